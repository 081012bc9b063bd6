// Carrying one state's change over onto another: what a desk takes in from
// the server while keeping its unsent rows, and what an undo puts back.
#include "server/PrenosZmen.h"

#include <gtest/gtest.h>

namespace {

// Rows stand for patrols by their bytes; the rule never reads inside them.
RozlozenyZavod stav(const QByteArray& nastaveni,
                    const QList<std::pair<qint32, QByteArray>>& hlidky) {
    // Puts each ID in poradi in list order and its bytes in hlidky. A repeated ID would appear
    // twice in poradi but keep only its last bytes.
    RozlozenyZavod r;
    r.nastaveni = nastaveni;
    for (const auto& [id, data] : hlidky) {
        r.poradi.append(id);
        r.hlidky.insert(id, data);
    }
    return r;
}

// Precedence callbacks: vzdyZmena lets the change win every collision, and nikdyZmena lets the
// target keep its value.
const auto vzdyZmena = [](const RadekZavodu&) { return true; };
const auto nikdyZmena = [](const RadekZavodu&) { return false; };

struct Pripad {
    const char* popis;
    // The change is what turned z into na; it is carried onto cil. For example, z = {1:a, 2:b}, na
    // = {1:a2, 2:b} and cil = {1:a, 2:b3} give {1:a2, 2:b3}.
    RozlozenyZavod z, na, cil;
    bool prednost;
    RozlozenyZavod ocekavany;
};

class PrenosZmen : public ::testing::TestWithParam<int> {};

// The table is built once and shared by every parameterised run.
const QList<Pripad>& pripady() {
    static const QList<Pripad> seznam = {
        {"a changed row is carried, the target's other change stays",
         stav("N", {{1, "a"}, {2, "b"}}), stav("N", {{1, "a2"}, {2, "b"}}),
         stav("N", {{1, "a"}, {2, "b3"}}), false, stav("N", {{1, "a2"}, {2, "b3"}})},
        {"a collision is the target's when the change has no precedence", stav("N", {{1, "a"}}),
         stav("N", {{1, "a2"}}), stav("N", {{1, "a3"}}), false, stav("N", {{1, "a3"}})},
        {"a collision is the change's with precedence", stav("N", {{1, "a"}}),
         stav("N", {{1, "a2"}}), stav("N", {{1, "a3"}}), true, stav("N", {{1, "a2"}})},
        {"the same value on both sides is no collision", stav("N", {{1, "a"}}),
         stav("N", {{1, "a2"}}), stav("N", {{1, "a2"}}), false, stav("N", {{1, "a2"}})},
        {"an added patrol goes after the target's patrols", stav("N", {{1, "a"}}),
         stav("N", {{1, "a"}, {7, "n"}}), stav("N", {{1, "a"}, {5, "m"}}), false,
         stav("N", {{1, "a"}, {5, "m"}, {7, "n"}})},
        {"a deletion is carried", stav("N", {{1, "a"}, {2, "b"}}), stav("N", {{2, "b"}}),
         stav("N", {{2, "b"}, {1, "a"}}), false, stav("N", {{2, "b"}})},
        {"a reorder keeps the change's order, the target's new patrol after it",
         stav("N", {{1, "a"}, {2, "b"}}), stav("N", {{2, "b"}, {1, "a"}}),
         stav("N", {{1, "a"}, {2, "b"}, {3, "c"}}), false,
         stav("N", {{2, "b"}, {1, "a"}, {3, "c"}})},
        {"without a reorder the target's order stands", stav("N", {{1, "a"}, {2, "b"}}),
         stav("N", {{1, "a2"}, {2, "b"}}), stav("N", {{2, "b"}, {1, "a"}}), false,
         stav("N", {{2, "b"}, {1, "a2"}})},
        {"the settings are a row like a patrol", stav("N", {{1, "a"}}), stav("N2", {{1, "a"}}),
         stav("N3", {{1, "a"}}), false, stav("N3", {{1, "a"}})},
    };
    return seznam;
}

TEST_P(PrenosZmen, CarriesTheChangeOntoTheTarget) {
    const Pripad& p = pripady()[GetParam()];
    const RozlozenyZavod v = prenestZmeny(
        p.z, p.na, p.cil, p.prednost ? PrednostZmeny(vzdyZmena) : PrednostZmeny(nikdyZmena));
    // The three parts are compared separately, so a failure shows which part differs.
    EXPECT_EQ(v.nastaveni, p.ocekavany.nastaveni) << p.popis;
    EXPECT_EQ(v.poradi, p.ocekavany.poradi) << p.popis;
    EXPECT_EQ(v.hlidky, p.ocekavany.hlidky) << p.popis;
}

// The range is half-open, so indices 0 to 8 cover the nine cases. A new case needs a higher bound.
INSTANTIATE_TEST_SUITE_P(Pripady, PrenosZmen, ::testing::Range(0, 9));

TEST(PrenosZmenOtazky, OnlyCollisionsAreAskedInStartListOrder) {
    QList<qint32> otazky;
    // Patrol 3 (c to c2, target c3) and patrol 2 (b to b2, target b3) collide. Patrol 1 does not,
    // because the target still holds the base value a. The questions therefore come as 3, then 2,
    // following poradi.
    prenestZmeny(stav("N", {{3, "c"}, {1, "a"}, {2, "b"}}),
                 stav("N", {{3, "c2"}, {1, "a2"}, {2, "b2"}}),
                 stav("N", {{3, "c3"}, {1, "a"}, {2, "b3"}}), [&](const RadekZavodu& r) {
                     otazky.append(r.id);
                     // Answering false keeps the target's value for each collision.
                     return false;
                 });
    EXPECT_EQ(otazky, (QList<qint32>{3, 2}));
}

TEST(PrenosZmenOtazky, TheDifferenceCountsRowsAndTheOrder) {
    const RozdilStavu r = rozdilStavu(stav("N", {{1, "a"}, {2, "b"}, {3, "c"}}),
                                      stav("N2", {{2, "b"}, {1, "a2"}, {4, "d"}}));
    // The settings row comes first as {true, 0}. Here changed patrol 1 and added patrol 4 follow
    // in the new order, then deleted patrol 3. Unchanged patrol 2 is not listed.
    EXPECT_EQ(r.radky, (QList<RadekZavodu>{{true, 0}, {false, 1}, {false, 4}, {false, 3}}));
    // Patrols 1 and 2 swapped places, so the order counts as changed too.
    EXPECT_TRUE(r.poradi);
    EXPECT_TRUE(rozdilStavu(stav("N", {{1, "a"}}), stav("N", {{1, "a"}})).prazdny());
}

} // namespace
