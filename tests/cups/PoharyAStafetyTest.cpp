/*
 * Tests the cup and relay table: a header row, then one row per club with four point columns, one
 * per competition 1 to 4. PoharyAStafetySetridenehoZavodu builds the table from the race as
 * already ranked, while VyhodnotitPoharyAStafety ranks the race first. The fixture prepares a race
 * with pripravitZavodPoharu. zapocitat chooses which categories a competition counts and how many
 * patrols at most. pridatHlidku adds a patrol with its club, second club, category and points.
 * Points are printed with a decimal comma.
 */
#include "cups/PoharyAStafety.h"

#include "common/VypisQString.h"
#include "cups/ZavodPoharu.h"
#include "model/Cas.h"
#include "results/SetrideniVysledku.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

const QString Alfa = QStringLiteral("Alfa");
const QString Beta = QStringLiteral("Beta");
const QString Gama = QStringLiteral("Gama");
const QString K1 = QStringLiteral("K1");
const QString K2 = QStringLiteral("K2");
const QString K3 = QStringLiteral("K3");

// The row of a club, or an empty list when it has none.
QStringList radekOddilu(const TabulkaPoharu& tabulka, const QString& oddil) {
    // Row 0 is the header, so the search starts at 1; value(0) gives an empty string for an empty
    // row instead of failing.
    for (qsizetype r = 1; r < tabulka.size(); ++r)
        if (tabulka[r].value(0) == oddil)
            return tabulka[r];
    return {};
}

QStringList oddilyVPoradi(const TabulkaPoharu& tabulka) {
    QStringList oddily;
    for (qsizetype r = 1; r < tabulka.size(); ++r)
        oddily.append(tabulka[r].value(0));
    return oddily;
}

class PoharyAStafetyTest : public testing::Test {
protected:
    void SetUp() override { pripravitZavodPoharu(z); }

    void zapocitat(int soutez, std::initializer_list<int> kategorie, int maximum) {
        // MaxHlidek limits how many of a club's patrols count in this competition; a limit of 0
        // gives zero points.
        z.Pohary[soutez].MaxHlidek = static_cast<int16_t>(maximum);
        for (int k : kategorie)
            z.Pohary[soutez].ZapocitatKategorii[k] = true;
    }

    TabulkaPoharu tabulka(RazeniPoharu razeni = RazeniPoharu::Oddil) const {
        return PoharyAStafetySetridenehoZavodu(z, razeni);
    }

    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
    Zavod& z = *zavod;
};

TEST_F(PoharyAStafetyTest, HeaderAndOneRowPerClubMet) {
    pridatHlidku(z, Beta, ZnackaJednotlivce, K1, 50);
    pridatHlidku(z, Alfa, Beta, K2, 40);
    // The name is trimmed, so this patrol joins the Alfa row: the header plus two rows.
    pridatHlidku(z, QStringLiteral("  Alfa "), QStringLiteral("Alfa"), K1, 40);
    const TabulkaPoharu t = tabulka();
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0],
              (QStringList{QStringLiteral("oddíl"), QStringLiteral("bílý pohár"),
                           QStringLiteral("červený pohár"), QStringLiteral("štafeta - ženská"),
                           QStringLiteral("štafeta - mužská")}));
    // The default order is by club name.
    EXPECT_EQ(oddilyVPoradi(t), (QStringList{Alfa, Beta}));
    // The single-racer mark makes no row.
    EXPECT_TRUE(radekOddilu(t, ZnackaJednotlivce).isEmpty());
}

TEST_F(PoharyAStafetyTest, MixedPairGivesHalfToEachClubAlsoTheSecondOnly) {
    zapocitat(1, {1}, 5);
    // The 90 points are split 45 and 45. Beta, which appears only as the second club, still gets
    // its row and its half.
    pridatHlidku(z, Alfa, Beta, K1, 90);
    const TabulkaPoharu t = tabulka();
    EXPECT_EQ(radekOddilu(t, Alfa), (QStringList{Alfa, "45", "0", "0", "0"}));
    EXPECT_EQ(radekOddilu(t, Beta), (QStringList{Beta, "45", "0", "0", "0"}));
}

TEST_F(PoharyAStafetyTest, PairOfOneClubCountsOnceWithFullPoints) {
    zapocitat(1, {1}, 5);
    // "Alfa " is trimmed to the same club, so the patrol counts once with the full 80 points
    // rather than two halves.
    pridatHlidku(z, Alfa, QStringLiteral("Alfa "), K1, 80);
    const TabulkaPoharu t = tabulka();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(radekOddilu(t, Alfa).value(1), QStringLiteral("80"));
}

struct PripadMaxima {
    int maximum;
    const char* body;
};

void PrintTo(const PripadMaxima& p, std::ostream* os) {
    *os << "max " << p.maximum;
}

class MaximumHlidek : public PoharyAStafetyTest,
                      public testing::WithParamInterface<PripadMaxima> {};

// The best patrols count, whatever their record order.
TEST_P(MaximumHlidek, SumsTheBestEligiblePatrols) {
    zapocitat(1, {1}, GetParam().maximum);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, 60);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, 40);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, 80);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K2, 99); // K2 is not in the white cup
    // The K1 patrols sorted best first are 80, 60 and 40, giving 0, 80, 140, 180 and 180 for
    // maxima of 0, 1, 2, 3 and 99. The 99 points in K2 never count.
    EXPECT_EQ(radekOddilu(tabulka(), Alfa).value(1), QString::fromLatin1(GetParam().body));
}

INSTANTIATE_TEST_SUITE_P(Pripady, MaximumHlidek,
                         testing::Values(PripadMaxima{0, "0"}, PripadMaxima{1, "80"},
                                         PripadMaxima{2, "140"}, PripadMaxima{3, "180"},
                                         PripadMaxima{99, "180"}),
                         [](const testing::TestParamInfo<PripadMaxima>& pripad) {
                             // Gives the cases test names such as max0 and max99.
                             return "max" + std::to_string(pripad.param.maximum);
                         });

TEST_F(PoharyAStafetyTest, MaximumZeroGivesZeroEverywhere) {
    for (int c = 1; c <= 4; ++c)
        zapocitat(c, {1, 2, 3}, 0);
    pridatHlidku(z, Alfa, Beta, K1, 90);
    pridatHlidku(z, Gama, ZnackaJednotlivce, K2, 70);
    // mid(1) skips the header row, and radek.mid(1) skips the club name column.
    for (const QStringList& radek : tabulka().mid(1))
        EXPECT_EQ(radek.mid(1), (QStringList{"0", "0", "0", "0"})) << radek.join(';').toStdString();
}

TEST_F(PoharyAStafetyTest, ClubOutsideEveryCompetitionKeepsItsRow) {
    zapocitat(1, {1}, 3);
    zapocitat(2, {2}, 3);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, 70);
    pridatHlidku(z, Gama, ZnackaJednotlivce, K3, 95);
    // Gama's only patrol is in K3, which no competition counts, yet Gama still has a row of zeros.
    EXPECT_EQ(radekOddilu(tabulka(), Gama), (QStringList{Gama, "0", "0", "0", "0"}));
}

TEST_F(PoharyAStafetyTest, EachCompetitionTakesItsOwnCategoriesAndMaximum) {
    zapocitat(1, {1}, 5);
    zapocitat(2, {2}, 5);
    // Competition 3 counts K1 and K2 but takes only one patrol, so 41,2 wins over 30,5.
    zapocitat(3, {1, 2}, 1);
    // A category slot past the categories in use still counts.
    z.VekoveKategorie[7].ZkratkaKategorie = QStringLiteral("K7");
    zapocitat(4, {7}, 5);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, 30.5f);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K2, 41.2f);
    // The pair's 20 points in K7 go 10 to Alfa and 10 to Beta, in competition 4 only.
    pridatHlidku(z, Alfa, Beta, QStringLiteral("K7"), 20);
    EXPECT_EQ(radekOddilu(tabulka(), Alfa), (QStringList{Alfa, "30,5", "41,2", "41,2", "10"}));
    EXPECT_EQ(radekOddilu(tabulka(), Beta), (QStringList{Beta, "0", "0", "0", "10"}));
}

// The cell is rounded after each patrol: three halves of 0,3 (0,15 each) give
// 0,2 then 0,4 (0,35 → 0,4) then 0,6 (0,55 → 0,6), not 0,45 rounded once.
TEST_F(PoharyAStafetyTest, RoundsTheCellAfterEveryPatrol) {
    zapocitat(1, {1}, 5);
    for (int i = 0; i < 3; ++i)
        pridatHlidku(z, Alfa, Beta, K1, 0.3f);
    EXPECT_EQ(radekOddilu(tabulka(), Alfa).value(1), QStringLiteral("0,6"));
}

// A damaged file may hold points that are no number; they must not wipe the
// sum the club has so far.
TEST_F(PoharyAStafetyTest, PointsThatAreNoNumberCountNothing) {
    zapocitat(1, {1}, 5);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, 80);
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, std::numeric_limits<float>::quiet_NaN());
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, std::numeric_limits<float>::infinity());
    pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, 20);
    // 80 + 20 = 100; the NaN and infinite points add nothing.
    EXPECT_EQ(radekOddilu(tabulka(), Alfa).value(1), QStringLiteral("100"));
}

TEST_F(PoharyAStafetyTest, OrdersByNameOrByPointsMostFirst) {
    zapocitat(1, {1}, 5);
    zapocitat(2, {2}, 5);
    // Czech order: "Ch" comes after "H".
    pridatHlidku(z, QStringLiteral("Cheb"), ZnackaJednotlivce, K1, 50);
    pridatHlidku(z, QStringLiteral("Hodonín"), ZnackaJednotlivce, K1, 70);
    pridatHlidku(z, QStringLiteral("Dačice"), ZnackaJednotlivce, K2, 9.5f);
    // Cheb ends with 50 in the white cup and 10 in the red one.
    pridatHlidku(z, QStringLiteral("Cheb"), ZnackaJednotlivce, K2, 10);
    const QStringList podleJmena{QStringLiteral("Dačice"), QStringLiteral("Hodonín"),
                                 QStringLiteral("Cheb")};
    TabulkaPoharu t = tabulka();
    EXPECT_EQ(oddilyVPoradi(t), podleJmena);

    // White cup: Hodonín 70, Cheb 50, Dačice 0.
    SeraditPoharyAStafety(t, RazeniPoharu::BilyPohar);
    EXPECT_EQ(oddilyVPoradi(t), (QStringList{QStringLiteral("Hodonín"), QStringLiteral("Cheb"),
                                             QStringLiteral("Dačice")}));
    // Numeric, not text order: 10 before 9,5; the clubs without points keep their order.
    SeraditPoharyAStafety(t, RazeniPoharu::CervenyPohar);
    EXPECT_EQ(oddilyVPoradi(t), (QStringList{QStringLiteral("Cheb"), QStringLiteral("Dačice"),
                                             QStringLiteral("Hodonín")}));
    // Sorting by club again restores the name order, so re-sorting one table back and forth is
    // allowed.
    SeraditPoharyAStafety(t, RazeniPoharu::Oddil);
    EXPECT_EQ(oddilyVPoradi(t), podleJmena);
    // Passing an order to the evaluation sorts the table as it is built.
    EXPECT_EQ(oddilyVPoradi(tabulka(RazeniPoharu::BilyPohar)).front(), QStringLiteral("Hodonín"));
}

// The evaluation ranks the race first (points from the final times) and moves
// no record beyond what the ranking does.
TEST_F(PoharyAStafetyTest, RanksTheRaceAndLeavesTheRankedOrder) {
    zapocitat(1, {1}, 5);
    Hlidka& pomala = pridatHlidku(z, Alfa, ZnackaJednotlivce, K1, 0);
    pomala.KonecnyCas = *textNaCas(QStringLiteral("1:30:00"));
    Hlidka& rychla = pridatHlidku(z, Beta, Alfa, K1, 0);
    rychla.KonecnyCas = *textNaCas(QStringLiteral("1:00:00"));
    pridatHlidku(z, Gama, ZnackaJednotlivce, K1, 77); // no result: keeps its points

    auto ocekavany = std::make_unique<Zavod>(z);
    // The copy is ranked the same way the evaluation ranks, so the equality below shows the
    // evaluation changed nothing else in the race.
    SetriditVysledkovouListinu(*ocekavany);

    const TabulkaPoharu t = VyhodnotitPoharyAStafety(z);
    EXPECT_EQ(radekOddilu(t, Alfa).value(1), QStringLiteral("100")); // 50 + 100 / 2
    // The final times rank rychla with 100 and pomala with 50, so Beta gets half of 100.
    EXPECT_EQ(radekOddilu(t, Beta).value(1), QStringLiteral("50"));
    // Without a final time, Gama's patrol keeps its entered 77 points.
    EXPECT_EQ(radekOddilu(t, Gama).value(1), QStringLiteral("77"));
    EXPECT_TRUE(z == *ocekavany);
}

TEST(NazvyRazeniPoharu, FiveOrdersInTheirNumbering) {
    const QStringList nazvy = nazvyRazeniPoharu();
    ASSERT_EQ(nazvy.size(), 5);
    // The names are indexed by the numeric value of RazeniPoharu.
    EXPECT_EQ(nazvy[static_cast<int>(RazeniPoharu::Oddil)], QStringLiteral("oddíl"));
    EXPECT_EQ(nazvy[static_cast<int>(RazeniPoharu::StafetaMuzska)],
              QStringLiteral("štafeta - mužská"));
}

} // namespace
