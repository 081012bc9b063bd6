/*
 * Checks the printing of cup standings and of the table of points by club flag. Patrols are added
 * to the working data, NaplnitTabulky fills the tables from them, and only then does
 * tisknoutPohary or tisknoutPriznaky draw into the record. Competition 0 prints every competition
 * side by side with clubs sorted by name; a single competition numbers the clubs by their points.
 * A fixed random source makes the working data repeatable.
 */
#include "print/TiskPoharu.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "print/ZavodTisku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

const QString Tnr = QStringLiteral("Times New Roman");

class TiskPoharuTest : public ::testing::Test {
protected:
    // nahoda is declared before data, so it is fully built before data receives it.
    TiskPoharuTest() : data(nahoda) { naplnitZavodTisku(data.zavod()); }

    // A finished patrol of the club in K1.
    void hlidka(const QString& oddil, const char* konecny) {
        // Patrols are named H1, H2, … by the race's patrol count at the time of the call.
        Hlidka& h =
            pridatHlidku(data.zavod(), QStringLiteral("H%1").arg(data.zavod().PocetHlidek + 1),
                         oddil, QStringLiteral("K1"));
        // Dereferences the parsed time directly; each caller passes a valid "h:mm:ss" literal.
        h.KonecnyCas = *textNaCas(QString::fromLatin1(konecny));
        // The time on course is set equal to the final time.
        h.CasNaTrati = h.KonecnyCas;
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    ZaznamTisku zaznam;
};

TEST_F(TiskPoharuTest, AllCompetitionsSideBySideByClubName) {
    hlidka(QStringLiteral("Zlín"), "1:00:00");
    hlidka(QStringLiteral("Brno"), "1:10:00");
    // The tables have to be filled after the patrols are added and before printing, or the print
    // sees none of them.
    NaplnitTabulky(data);
    // Competition 0 is the side-by-side overview of all cups and relays.
    tisknoutPohary(data, zaznam, 0);

    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    const Dokument& s = d[0];
    EXPECT_EQ(s.front().radek(), QStringLiteral("stranka\t9\t1\t3010\t2100"));
    EXPECT_EQ(textNa(s, 200, 100)->text, QStringLiteral("Poháry a štafety"));
    EXPECT_EQ(textNa(s, 200, 100)->pismo,
              pismoTestu(QStringLiteral("Bookman Old Style"), 13, true));
    EXPECT_EQ(textNa(s, 1750, 130)->text, QStringLiteral("strana: 1"));
    for (const auto& [x, nadpis] :
         QList<std::pair<int, QString>>{{450, QStringLiteral("oddíl")},
                                        {865, QStringLiteral("bílý pohár")},
                                        {1100, QStringLiteral("červený pohár")},
                                        {1365, QStringLiteral("štafeta - ženská")},
                                        {1635, QStringLiteral("štafeta - mužská")}}) {
        ASSERT_TRUE(textNa(s, x, 200)) << x;
        EXPECT_EQ(textNa(s, x, 200)->text, nadpis);
    }
    // Six dividers, one at each column edge from x 200 to 1900, cross the head from y 170 to 270.
    for (int x : {200, 800, 1075, 1350, 1625, 1900})
        EXPECT_TRUE(maCaru(s, x, 170, x, 270)) << x;
    // Clubs by name: Brno first.
    EXPECT_EQ(textNa(s, 250, 290)->text, QStringLiteral("Brno"));
    EXPECT_EQ(textNa(s, 250, 290)->pismo, pismoTestu(Tnr, 9));
    EXPECT_EQ(textNa(s, 250, 365)->text, QStringLiteral("Zlín"));
    for (int x : {900, 1175, 1450, 1725})
        EXPECT_TRUE(textNa(s, x, 290)) << x;
    EXPECT_TRUE(maCaru(s, 200, 345, 1900, 345));
    // The last divider continues through the first club row, down to its closing line at 345.
    EXPECT_TRUE(maCaru(s, 1625, 270, 1625, 345));
}

// One competition: clubs numbered in the order of its points.
TEST_F(TiskPoharuTest, OneCompetitionNumbersTheClubs) {
    Zavod& z = data.zavod();
    // Cup 1 is switched on for category 1 and counts up to three patrols per club.
    z.Pohary[1].MaxHlidek = 3;
    z.Pohary[1].ZapocitatKategorii[1] = true;
    hlidka(QStringLiteral("Brno"), "1:10:00");
    hlidka(QStringLiteral("Zlín"), "1:00:00");
    NaplnitTabulky(data);
    tisknoutPohary(data, zaznam, 1);
    const Dokument s = dokumenty(zaznam).front();
    EXPECT_EQ(textNa(s, 200, 100)->text, QStringLiteral("Bílý pohár"));
    EXPECT_EQ(textNa(s, 650, 200)->text, QStringLiteral("oddíl"));
    EXPECT_EQ(textNa(s, 1460, 200)->text, QStringLiteral("počet bodů"));
    // A single competition has two columns, divided at x 1200 instead of the overview's dividers.
    EXPECT_FALSE(maCaru(s, 800, 170, 800, 270));
    EXPECT_TRUE(maCaru(s, 1200, 170, 1200, 270));
    // Zlín finished faster, so it ranks first, with 100 points.
    EXPECT_EQ(textNa(s, 250, 290)->text, QStringLiteral("1. Zlín"));
    EXPECT_EQ(textNa(s, 1500, 290)->text, QStringLiteral("100"));
    EXPECT_EQ(textNa(s, 250, 365)->text, QStringLiteral("2. Brno"));
}

TEST_F(TiskPoharuTest, PagesOf36Clubs) {
    // Pairs of club count and expected pages. 36 clubs still make a second page, with no club row
    // at its top; a 37th club is the first row of page 2.
    for (const auto& [oddilu, stran] : QList<std::pair<int, int>>{{0, 1}, {36, 2}, {37, 2}}) {
        SCOPED_TRACE(oddilu);
        // The race is filled again so each case starts without the previous case's patrols.
        naplnitZavodTisku(data.zavod());
        for (int i = 1; i <= oddilu; ++i)
            hlidka(QStringLiteral("Oddíl %1").arg(i, 2, 10, QLatin1Char('0')), "1:00:00");
        NaplnitTabulky(data);
        // The record is emptied so the pages counted are only this case's.
        zaznam.vymazat();
        tisknoutPohary(data, zaznam, 0);
        const QList<Dokument> d = dokumenty(zaznam);
        ASSERT_EQ(d.size(), stran);
        EXPECT_EQ(textNa(d.back(), 1750, 130)->text, QStringLiteral("strana: %1").arg(stran));
        if (oddilu == 37) {
            EXPECT_EQ(textNa(d[1], 250, 290)->text, QStringLiteral("Oddíl 37"));
        }
        if (oddilu == 36) {
            EXPECT_FALSE(textNa(d[1], 250, 290));
        }
    }
}

// Every cell a box: row 0 50 high, the others 43; column 0 400 wide, the others 95.
TEST_F(TiskPoharuTest, FlagTableAsAGridOfBoxes) {
    Zavod& z = data.zavod();
    // The flag is the bracketed part at the end of a club's name, here [CZ] and [SK].
    z.Oddily[1].NazevOddilu = QStringLiteral("Zlín [CZ]");
    z.Oddily[2].NazevOddilu = QStringLiteral("Trenčín [SK]");
    hlidka(QStringLiteral("Zlín [CZ]"), "1:00:00");
    hlidka(QStringLiteral("Trenčín [SK]"), "1:10:00");
    NaplnitTabulky(data);
    tisknoutPriznaky(data, zaznam);

    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    const Dokument& s = d[0];
    // This sheet lies the other way: orientation 2, 2100 by 3010.
    EXPECT_EQ(s.front().radek(), QStringLiteral("stranka\t9\t2\t2100\t3010"));
    EXPECT_EQ(textNa(s, 200, 100)->text, QStringLiteral("Body podle příznaku oddílu"));
    const auto hlava = textNa(s, 210, 174);
    ASSERT_TRUE(hlava);
    EXPECT_EQ(hlava->text, QStringLiteral("věková kategorie"));
    EXPECT_EQ(hlava->pismo, pismoTestu(QStringLiteral("Arial"), 9, true, true));
    EXPECT_EQ(textNa(s, 610, 174)->text, QStringLiteral("[CZ]"));
    EXPECT_EQ(textNa(s, 705, 174)->text, QStringLiteral("[SK]"));
    // Row 1 (K1) starts at 220: the first place brings 7 points to [CZ].
    EXPECT_EQ(textNa(s, 210, 224)->text, QStringLiteral("Mladší žáci"));
    EXPECT_EQ(textNa(s, 210, 224)->pismo, pismoTestu(Tnr, 9));
    // The first and second places give 7 and 5 points, and text sits 10 in from each box's left
    // edge at x 600 and 695.
    EXPECT_EQ(textNa(s, 610, 224)->text, QStringLiteral("7"));
    EXPECT_EQ(textNa(s, 705, 224)->text, QStringLiteral("5"));
    // The last row (CELKEM) after two categories: 170 + 50 + 2 × 43.
    EXPECT_EQ(textNa(s, 210, 310)->text, QStringLiteral("CELKEM"));
    // Box edges: columns run 200–600, 600–695 and 695–790; rows run 170–220, 220–263 and so on,
    // each row after the head 43 high.
    EXPECT_TRUE(maCaru(s, 600, 170, 695, 170));
    EXPECT_TRUE(maCaru(s, 600, 170, 600, 220));
    EXPECT_TRUE(maCaru(s, 695, 220, 695, 263));
    // The CELKEM row spans 306 to 349, and column 2 closes at x 790.
    EXPECT_TRUE(maCaru(s, 790, 306, 790, 349));
}

} // namespace
