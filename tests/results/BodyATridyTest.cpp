/*
 * Checks the point and class rules of results. bodyZaCas turns a patrol's final time and its
 * category's best time into points, and udelitBody applies that to a patrol record together with
 * disqualification, a missing result and a missing category. maKonecnyCas tells whether a time
 * counts as a result, and tridaZaBody maps points and a race level to a performance class. Every
 * time is built from clock text through textNaCas.
 */
#include "results/BodyATridy.h"

#include "common/VypisQString.h"
#include "model/Cas.h"
#include "model/Zavod.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Parses a clock text into the model's time value. value() assumes the text parses, so every case
// text must be a valid time.
double cas(const char* text) {
    return textNaCas(QString::fromLatin1(text)).value();
}

// One case of points for a time: the patrol's final time, the reference (best) time and the
// expected points.
struct PripadBodu {
    const char* konecny;
    const char* referencni;
    float body;
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadBodu& p, std::ostream* os) {
    *os << p.konecny << " / " << p.referencni;
}

class BodyZaCas : public testing::TestWithParam<PripadBodu> {};

TEST_P(BodyZaCas, FollowTheBestTimeOfTheCategory) {
    const PripadBodu& p = GetParam();
    // EXPECT_FLOAT_EQ allows only a few ulps, so the expected points must be the rounded tenth as
    // a float. For example, 1:06:00 against 1:00:00 is 6 minutes, or 10 % over, which gives 100 −
    // 10 = 90.
    EXPECT_FLOAT_EQ(bodyZaCas(cas(p.konecny), cas(p.referencni)), p.body)
        << p.konecny << " against " << p.referencni;
}

// The cases show one point lost for each percent over the best time, clamped at zero and rounded
// to one decimal. For example, 1:06:09 is 369 s over 3600 s, or 10.25 %, which gives 89.75; that
// is an exact half, so it goes to the even tenth 89.8.
INSTANTIATE_TEST_SUITE_P(
    Pripady, BodyZaCas,
    testing::Values(PripadBodu{"1:00:00", "1:00:00", 100.0f}, // the best patrol
                    PripadBodu{"1:06:00", "1:00:00", 90.0f},
                    PripadBodu{"2:00:00", "1:00:00", 0.0f},  // twice the best time
                    PripadBodu{"2:10:00", "1:00:00", 0.0f},  // negative
                    PripadBodu{"2:00:04", "1:00:00", 0.0f},  // -0.1 is negative too
                    PripadBodu{"1:23:45", "1:00:00", 60.4f}, // 60.41666…
                    PripadBodu{"1:00:03", "1:00:00", 99.9f}, // 99.91666…
                    // Exact halves go to the even tenth, up and down alike.
                    PripadBodu{"1:06:09", "1:00:00", 89.8f}, // 89.75
                    PripadBodu{"1:06:27", "1:00:00", 89.2f}, // 89.25
                    PripadBodu{"1:50:39", "1:40:00", 89.4f}, // 89.35
                    PripadBodu{"1:50:33", "1:40:00", 89.4f}, // 89.45
                    // Halves that the division misses by its last bit.
                    PripadBodu{"2:08:03", "1:40:00", 72.0f},  // 71.95
                    PripadBodu{"2:08:57", "1:40:00", 71.0f},  // 71.05
                    PripadBodu{"0:00:51", "0:00:40", 72.5f},  // already one decimal place
                    PripadBodu{"1:00:00", "0:00:00", 0.0f})); // no reference time

// A case for udelitBody: a label, the category abbreviation (spaces allowed), the final time, the
// disqualification flag and the expected points.
struct PripadUdeleni {
    const char* popis;
    QString kategorie;
    const char* konecny;
    bool diskvalifikace;
    float ocekavane;
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadUdeleni& p, std::ostream* os) {
    *os << p.popis;
}

class UdelitBody : public testing::TestWithParam<PripadUdeleni> {};

// Every patrol starts with 55 points from an earlier ranking.
TEST_P(UdelitBody, AppliesTheRulesOfThePatrol) {
    const PripadUdeleni& p = GetParam();
    Hlidka h;
    h.ZkratkaKategorie = p.kategorie;
    h.KonecnyCas = cas(p.konecny);
    h.Diskvalifikace = p.diskvalifikace;
    // Any result other than the starting 55 shows that udelitBody overwrote the points, so a case
    // expecting 55 proves they were left alone.
    h.Body = 55.0f;
    // Every case uses a one-hour reference, so "1:06:00" gives 90 points, as it does in bodyZaCas.
    udelitBody(h, cas("1:00:00"));
    EXPECT_FLOAT_EQ(h.Body, p.ocekavane) << p.popis;
}

// A patrol without a final time keeps its points even when disqualified. A blank or empty category
// gives 0 whatever else holds, while " K1 " with spaces still counts as a category.
// Disqualification with a time gives 0.
INSTANTIATE_TEST_SUITE_P(
    Pripady, UdelitBody,
    testing::Values(PripadUdeleni{"ranked", QStringLiteral("K1"), "1:06:00", false, 90.0f},
                    PripadUdeleni{"disqualified", QStringLiteral("K1"), "1:00:00", true, 0.0f},
                    PripadUdeleni{"no result keeps its points", QStringLiteral(" K1 "), "0:00:00",
                                  false, 55.0f},
                    PripadUdeleni{"no result, disqualified", QStringLiteral("K1"), "0:00:00", true,
                                  55.0f},
                    PripadUdeleni{"no category", QStringLiteral("  "), "1:00:00", false, 0.0f},
                    PripadUdeleni{"no category, no result", QString(), "0:00:00", false, 0.0f}));

TEST(BodyATridy, ATimeBelowOneSecondIsNoResult) {
    Hlidka h;
    // Times are fractions of a day, so dividing seconds by 86400 gives 0.4 s and 0.6 s. The
    // threshold for a result lies between them.
    h.KonecnyCas = 0.4 / 86400.0;
    EXPECT_FALSE(maKonecnyCas(h));
    h.KonecnyCas = 0.6 / 86400.0;
    EXPECT_TRUE(maKonecnyCas(h));
}

// A class case: the race level index, the points and the expected class text, which is empty when
// no class is reached.
struct PripadTridy {
    int stupen;
    float body;
    const char* trida;
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadTridy& p, std::ostream* os) {
    *os << "stupeň " << p.stupen << ", body " << p.body;
}

class TridaZaBody : public testing::TestWithParam<PripadTridy> {};

// Comparisons are strict: exactly 90.0 points at level 0 is not above 90, so it falls to "II. VT".
TEST_P(TridaZaBody, ComparesStrictlyAtEveryLevel) {
    const PripadTridy& p = GetParam();
    EXPECT_EQ(tridaZaBody(p.body, p.stupen), QString::fromUtf8(p.trida))
        << "level " << p.stupen << ", " << p.body << " points";
}

// Level 0 gives I/II/III above 90/80/70, and level 1 starts one class lower. Level 2 gives III
// only for points above 90 and not above 100. Level 3 adds "M" above 95. Any other level yields no
// class.
INSTANTIATE_TEST_SUITE_P(Pripady, TridaZaBody,
                         testing::Values(
                             // "I - stupeň"
                             PripadTridy{0, 100.0f, "I. VT"}, PripadTridy{0, 90.1f, "I. VT"},
                             PripadTridy{0, 90.0f, "II. VT"}, PripadTridy{0, 80.1f, "II. VT"},
                             PripadTridy{0, 80.0f, "III. VT"}, PripadTridy{0, 70.1f, "III. VT"},
                             PripadTridy{0, 70.0f, ""}, PripadTridy{0, 0.0f, ""},
                             // "II - stupeň"
                             PripadTridy{1, 100.0f, "II. VT"}, PripadTridy{1, 90.1f, "II. VT"},
                             PripadTridy{1, 90.0f, "III. VT"}, PripadTridy{1, 80.1f, "III. VT"},
                             PripadTridy{1, 80.0f, ""}, PripadTridy{1, 75.0f, ""},
                             // "III - stupeň": only within 10 % of the best time
                             PripadTridy{2, 100.0f, "III. VT"}, PripadTridy{2, 95.0f, "III. VT"},
                             PripadTridy{2, 90.1f, "III. VT"}, PripadTridy{2, 90.0f, ""},
                             PripadTridy{2, 100.1f, ""}, PripadTridy{2, 0.0f, ""},
                             // "M - mistrovství"
                             PripadTridy{3, 100.0f, "M"}, PripadTridy{3, 95.1f, "M"},
                             PripadTridy{3, 95.0f, "I. VT"}, PripadTridy{3, 90.1f, "I. VT"},
                             PripadTridy{3, 90.0f, "II. VT"}, PripadTridy{3, 80.1f, "II. VT"},
                             PripadTridy{3, 80.0f, "III. VT"}, PripadTridy{3, 70.1f, "III. VT"},
                             PripadTridy{3, 70.0f, ""},
                             // A level the race cannot have
                             PripadTridy{4, 100.0f, ""}));

} // namespace
