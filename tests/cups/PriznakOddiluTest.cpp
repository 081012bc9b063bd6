/*
 * Tests the flag evaluation. PriznakOddilu takes a club's bracketed flag, or [_] when there is
 * none. bodyZaUmisteni turns places 1 to 6 into 7, 5, 4, 3, 2 and 1 points. The flag table has one
 * column per flag in the order the flags first appear in the club list, one row per category group
 * (Žáci, Dorost, Dospělí) and a CELKEM row. A pair of clubs splits a place's points.
 * VyhodnotitPriznakyOddilu ranks the race first, while PriznakyOddiluSetridenehoZavodu uses the
 * places as they stand.
 */
#include "cups/PriznakOddilu.h"

#include "common/VypisQString.h"
#include "cups/ZavodPoharu.h"
#include "model/Cas.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct PripadPriznaku {
    const char* nazev;
    const char* priznak;
};

void PrintTo(const PripadPriznaku& p, std::ostream* os) {
    *os << '"' << p.nazev << '"';
}

class Priznak : public testing::TestWithParam<PripadPriznaku> {};

TEST_P(Priznak, FromTheLastOpeningToTheLastClosingBracket) {
    EXPECT_EQ(PriznakOddilu(QString::fromUtf8(GetParam().nazev)),
              QString::fromUtf8(GetParam().priznak));
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, Priznak,
    testing::Values(PripadPriznaku{"Klub Brno [CZ]", "[CZ]"}, PripadPriznaku{"Klub Brno", "[_]"},
                    PripadPriznaku{"X [A] [B]", "[B]"}, PripadPriznaku{"  Žilina [SK]  ", "[SK]"},
                    PripadPriznaku{"Vlajka [CZ] uprostřed", "[CZ]"}, PripadPriznaku{"A [B", "[_]"},
                    PripadPriznaku{"A B]", "[_]"},
                    // The last "]" before the last "[".
                    PripadPriznaku{"A] B [C", "[_]"}, PripadPriznaku{"Prázdný []", "[]"}));

TEST(BodyZaUmisteni, SevenFiveFourThreeTwoOne) {
    // The index is the place: place 0 and places from 7 on score nothing, and so does -1.
    const int ocekavane[] = {0, 7, 5, 4, 3, 2, 1, 0, 0};
    for (int umisteni = 0; umisteni <= 8; ++umisteni)
        EXPECT_EQ(bodyZaUmisteni(umisteni), ocekavane[umisteni]) << umisteni;
    EXPECT_EQ(bodyZaUmisteni(-1), 0);
}

const QString A = QStringLiteral("A [CZ]");
const QString B = QStringLiteral("B [SK]");
const QString C = QStringLiteral("C [CZ]");
const QString D = QStringLiteral("D");

class PriznakyOddiluTest : public testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the prepared race with four extra clubs, two of them [CZ].
        pripravitZavodPoharu(z);
        // The club list: neregistrován(a), A [CZ], B [SK], C [CZ], D.
        for (const QString& oddil : {A, B, C, D})
            pridatOddil(z, oddil);
    }

    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
    Zavod& z = *zavod;
};

TEST_F(PriznakyOddiluTest, FlagColumnsInOrderOfFirstOccurrence) {
    // Renaming the first listed club makes [SK] the first flag seen, so it takes the first column.
    z.Oddily[1].NazevOddilu = QStringLiteral("Start [SK]");
    const TabulkaPriznaku t = PriznakyOddiluSetridenehoZavodu(z);
    // The header, three category rows and the CELKEM row.
    ASSERT_EQ(t.size(), 3 + 2);
    EXPECT_EQ(t[0], (QStringList{QStringLiteral("věková kategorie"), "[SK]", "[CZ]", "[_]"}));
    EXPECT_EQ(t[1], (QStringList{QStringLiteral("Žáci"), "0", "0", "0"}));
    EXPECT_EQ(t[3].value(0), QStringLiteral("Dospělí"));
    EXPECT_EQ(t[4], (QStringList{QStringLiteral("CELKEM"), "0", "0", "0"}));
}

TEST_F(PriznakyOddiluTest, PlacePointsByFlagWithHalvesForPairs) {
    const QString K1 = QStringLiteral("K1");
    const QString K2 = QStringLiteral("K2");
    pridatHlidku(z, A, ZnackaJednotlivce, K1, 0, 1); // 7 to [CZ]
    pridatHlidku(z, A, B, K1, 0, 2);                 // 2,5 to [CZ] and 2,5 to [SK]
    pridatHlidku(z, A, C, K1, 0, 3);                 // both halves to [CZ]: 4
    pridatHlidku(z, B, ZnackaJednotlivce, K1, 0, 7); // seventh: nothing
    pridatHlidku(z, B, ZnackaJednotlivce, K1, 0, 0); // no place: nothing
    pridatHlidku(z, QStringLiteral("Mimo seznam"), ZnackaJednotlivce, K1, 0,
                 4); // not a listed club
    // A shared first place scores 7 for each patrol.
    pridatHlidku(z, B, ZnackaJednotlivce, K2, 0, 1);
    pridatHlidku(z, D, ZnackaJednotlivce, K2, 0, 1);
    pridatHlidku(z, D, B, K2, 0, 6); // half a point each
    // A patrol of a category the race does not list.
    pridatHlidku(z, A, ZnackaJednotlivce, QStringLiteral("K9"), 0, 1);

    const TabulkaPriznaku t = PriznakyOddiluSetridenehoZavodu(z);
    ASSERT_EQ(t[0], (QStringList{QStringLiteral("věková kategorie"), "[_]", "[CZ]", "[SK]"}));
    // [CZ] gets 7 + 2,5 + 4 = 13,5 and [SK] gets 2,5. The unlisted club and the K9 patrol add
    // nothing.
    EXPECT_EQ(t[1], (QStringList{QStringLiteral("Žáci"), "0", "13,5", "2,5"}));
    // [_] gets D's 7 plus half of 1, and [SK] gets B's 7 plus the other half.
    EXPECT_EQ(t[2], (QStringList{QStringLiteral("Dorost"), "7,5", "0", "7,5"}));
    EXPECT_EQ(t[3], (QStringList{QStringLiteral("Dospělí"), "0", "0", "0"}));
    EXPECT_EQ(t[4], (QStringList{QStringLiteral("CELKEM"), "7,5", "13,5", "10"}));
}

TEST_F(PriznakyOddiluTest, WithoutBracketsOneColumnCollectsEverything) {
    for (int c = 2; c <= z.PocetOddilu; ++c)
        z.Oddily[c].NazevOddilu = QStringLiteral("Oddíl %1").arg(c);
    pridatHlidku(z, QStringLiteral("Oddíl 2"), ZnackaJednotlivce, QStringLiteral("K1"), 0, 1);
    pridatHlidku(z, NeregistrovanyOddil, QStringLiteral("Oddíl 3"), QStringLiteral("K3"), 0, 2);
    const TabulkaPriznaku t = PriznakyOddiluSetridenehoZavodu(z);
    // With no bracketed names, every club falls into the one [_] column.
    ASSERT_EQ(t[0], (QStringList{QStringLiteral("věková kategorie"), "[_]"}));
    EXPECT_EQ(t[1].value(1), QStringLiteral("7"));
    EXPECT_EQ(t[3].value(1), QStringLiteral("5"));
    // 7 for first place in K1 plus 5 for the pair's second place in K3, both halves going to [_].
    EXPECT_EQ(t[4].value(1), QStringLiteral("12"));
}

// The places come from the ranking that the evaluation runs first.
TEST_F(PriznakyOddiluTest, RanksTheRaceBeforeCounting) {
    const QString K1 = QStringLiteral("K1");
    Hlidka& druha = pridatHlidku(z, A, ZnackaJednotlivce, K1, 0, 1);
    druha.KonecnyCas = *textNaCas(QStringLiteral("1:20:00"));
    Hlidka& prvni = pridatHlidku(z, B, ZnackaJednotlivce, K1, 0, 5);
    prvni.KonecnyCas = *textNaCas(QStringLiteral("1:10:00"));
    Hlidka& diskvalifikovana = pridatHlidku(z, C, ZnackaJednotlivce, K1, 0, 2);
    diskvalifikovana.KonecnyCas = *textNaCas(QStringLiteral("1:00:00"));
    diskvalifikovana.Diskvalifikace = true;

    const TabulkaPriznaku t = VyhodnotitPriznakyOddilu(z);
    ASSERT_EQ(t[0], (QStringList{QStringLiteral("věková kategorie"), "[_]", "[CZ]", "[SK]"}));
    // The ranking replaces the places given when adding: B at 1:10:00 is first (7 to [SK]) and A
    // is second (5 to [CZ]). The disqualified C, though fastest, gives nothing.
    EXPECT_EQ(t[1], (QStringList{QStringLiteral("Žáci"), "0", "5", "7"}));
}

} // namespace
