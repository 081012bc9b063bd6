/*
 * Checks the start-list prints against a fixture race. Each test adds patrols, fills the tables,
 * prints into a ZaznamTisku and inspects the documents by exact text positions, fonts and drawn
 * lines. The tests cover the head and row layout of the complete list and the blank cells of a
 * single racer or an unknown category. They also cover page breaks every 37 rows, and the club and
 * category commands, which report through SkriptovaneDialogy when a club or category has no
 * patrol. SkriptovaneDialogy records each message and each dialog call for the tests to compare.
 */
#include "print/TiskStartovniListiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "print/PrikazyTisku.h"
#include "print/ZavodTisku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

class TiskStartovniListinyTest : public ::testing::Test {
protected:
    // Only the race is prepared here; each test adds its patrols first and then calls naplnit to
    // fill the tables.
    TiskStartovniListinyTest() : data(nahoda) { naplnitZavodTisku(data.zavod()); }

    void naplnit() { NaplnitTabulky(data); }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    SkriptovaneDialogy dialogy;
    ZaznamTisku zaznam;
};

TEST_F(TiskStartovniListinyTest, HeadAndFirstRowOfTheCompleteList) {
    Zavod& z = data.zavod();
    pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K2"),
                 QStringLiteral("Malá"), QStringLiteral("Brno"));
    naplnit();
    // Prints the complete list straight into zaznam, without the dialogs that the club and
    // category commands take.
    TiskStartovniListiny(zaznam, data.startovniListina(), z);

    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    const Dokument& s = d[0];
    // Compared as one whole line.
    EXPECT_EQ(s.front().radek(), QStringLiteral("stranka\t9\t1\t3010\t2100"));
    EXPECT_EQ(s.back().druh, Operace::Druh::Konec);

    // On every page the title sits at (100, 60) and the page number at (1860, 60).
    const auto titulek = textNa(s, 100, 60);
    ASSERT_TRUE(titulek);
    EXPECT_EQ(titulek->text, QStringLiteral("kompletní startovní listina"));
    EXPECT_EQ(titulek->pismo, pismoTestu(QStringLiteral("Arial"), 8));
    ASSERT_TRUE(textNa(s, 1860, 60));
    EXPECT_EQ(textNa(s, 1860, 60)->text, QStringLiteral("strana: 1"));
    for (const auto& [x, nadpis] :
         QList<std::pair<int, QString>>{{190, QStringLiteral("číslo")},
                                        {525, QStringLiteral("kategorie")},
                                        {1200, QStringLiteral("závodníci")},
                                        {1750, QStringLiteral("startovní čas")}}) {
        const auto t = textNa(s, x, 130);
        ASSERT_TRUE(t) << x;
        EXPECT_EQ(t->text, nadpis);
        EXPECT_EQ(t->pismo, pismoTestu(QStringLiteral("Arial"), 9, true, true));
    }
    // The head is boxed between y 100 and 200, with column rules at x 100, 350, 850, 1700 and
    // 2000.
    EXPECT_TRUE(maCaru(s, 100, 100, 2000, 100));
    EXPECT_TRUE(maCaru(s, 100, 200, 2000, 200));
    for (int x : {100, 350, 850, 1700, 2000})
        EXPECT_TRUE(maCaru(s, x, 100, x, 200)) << x;

    // Row 1: band 200..275.
    EXPECT_TRUE(maCaru(s, 100, 275, 2000, 275));
    for (int x : {100, 350, 850, 1700, 2000})
        EXPECT_TRUE(maCaru(s, x, 200, x, 275)) << x;
    const QString tnr = QStringLiteral("Times New Roman");
    // Each racer of the pair has a line of its own in the row, at y 210 and 240. The start time
    // 10:01:00 comes from pridatHlidku, which gives patrol 1 a start of (10×60 + 1)/(24×60) of a
    // day. "Starší žáci" is the name looked up from the patrol's K2.
    const QList<std::tuple<int, int, QString, Pismo>> radek = {
        {180, 215, QStringLiteral("1"), pismoTestu(tnr, 10, true)},
        {380, 223, QStringLiteral("Starší žáci"), pismoTestu(tnr, 8, false, true)},
        {860, 210, QStringLiteral("Jan Novák"), pismoTestu(tnr, 7)},
        {1260, 210, QStringLiteral("2012"), pismoTestu(tnr, 7)},
        {1300, 210, QStringLiteral("Zlín"), pismoTestu(tnr, 7)},
        {860, 240, QStringLiteral("Eva Malá"), pismoTestu(tnr, 7)},
        {1260, 240, QStringLiteral("2013"), pismoTestu(tnr, 7)},
        {1300, 240, QStringLiteral("Brno"), pismoTestu(tnr, 7)},
        {1710, 215, QStringLiteral("10:01:00"), pismoTestu(tnr, 10)},
    };
    for (const auto& [x, y, obsah, p] : radek) {
        const auto t = textNa(s, x, y);
        ASSERT_TRUE(t) << x << "," << y;
        EXPECT_EQ(t->text, obsah);
        EXPECT_EQ(t->pismo, p) << obsah.toStdString();
    }
}

TEST_F(TiskStartovniListinyTest, SingleRacerHasABlankSecondLineAndUnknownCategoryAnEmptyCell) {
    pridatHlidku(data.zavod(), QStringLiteral("Novák"), QStringLiteral("Zlín"),
                 QStringLiteral("K7"));
    naplnit();
    TiskStartovniListiny(zaznam, data.startovniListina(), data.zavod());
    const Dokument s = dokumenty(zaznam).front();
    // The absent second racer still gets a text on the second line, a single space, and its club
    // cell is an empty text.
    EXPECT_EQ(textNa(s, 860, 240)->text, QStringLiteral(" "));
    EXPECT_EQ(textNa(s, 1300, 240)->text, QString());
    // K7 matches no category, so the category cell holds an empty text rather than nothing.
    EXPECT_EQ(textNa(s, 380, 223)->text, QString());
}

// Page breaks: 37 rows a page; a count that fills its pages ends with a page of
// the head only; an empty list prints the head.
TEST_F(TiskStartovniListinyTest, PagesOf37Rows) {
    // Traced: 0 patrols print one page with the head only. 37 fill page 1 and leave page 2 with
    // the head only. 38 put row 38 on page 2. 75 = 2×37 + 1 need three pages.
    for (const auto& [hlidek, stran] :
         QList<std::pair<int, int>>{{0, 1}, {37, 2}, {38, 2}, {75, 3}}) {
        SCOPED_TRACE(hlidek);
        // naplnitZavodTisku resets the whole race, so the patrols of one case do not pile onto the
        // next.
        naplnitZavodTisku(data.zavod());
        for (int i = 1; i <= hlidek; ++i)
            pridatHlidku(data.zavod(), QStringLiteral("H%1").arg(i), QStringLiteral("Zlín"),
                         QStringLiteral("K1"));
        naplnit();
        // The record is cleared for the same reason.
        zaznam.vymazat();
        TiskStartovniListiny(zaznam, data.startovniListina(), data.zavod());
        const QList<Dokument> d = dokumenty(zaznam);
        ASSERT_EQ(d.size(), stran);
        for (int p = 0; p < stran; ++p) {
            EXPECT_EQ(d[p].front().druh, Operace::Druh::Stranka);
            EXPECT_EQ(textNa(d[p], 1860, 60)->text, QStringLiteral("strana: %1").arg(p + 1));
        }
        if (hlidek >= 38) {
            // Row n's names are at y 135 + 75n, so row 37 ends page 1 at 2910 and row 38 starts
            // page 2 at 210, the position of row 1.
            EXPECT_EQ(textNa(d[0], 860, 75 * 37 + 135)->text, QStringLiteral("Jan H37"));
            EXPECT_EQ(textNa(d[1], 860, 210)->text, QStringLiteral("Jan H38"));
            EXPECT_EQ(textNa(d[1], 180, 215)->text, QStringLiteral("38"));
        }
        // Also covers 0 patrols, where the only page is also the last.
        if (hlidek % 37 == 0) {
            EXPECT_FALSE(textNa(d.back(), 180, 215)) << "the last page carries the head only";
        }
    }
}

TEST_F(TiskStartovniListinyTest, ClubListTakesBothClubsOfAPairAndReportsAnAbsentClub) {
    Zavod& z = data.zavod();
    pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K1"));
    pridatHlidku(z, QStringLiteral("Malý"), QStringLiteral("Brno"), QStringLiteral("K1"),
                 QStringLiteral("Velká"), QStringLiteral("Zlín"));
    pridatHlidku(z, QStringLiteral("Černý"), QStringLiteral("Brno"), QStringLiteral("K2"));
    naplnit();

    // Patrol 1 (Zlín) and patrol 2 (Brno with Zlín) are listed and numbered 1 and 2, in rows 75
    // apart. Patrol 3 (Brno alone) is not, so nothing sits at y 365.
    tisknoutStartovniListinuOddilu(data, dialogy, zaznam, {QStringLiteral("Zlín"), false});
    QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(textNa(d[0], 100, 60)->text, QStringLiteral("startovní listina pro oddíl: Zlín"));
    EXPECT_EQ(textNa(d[0], 180, 215)->text, QStringLiteral("1"));
    EXPECT_EQ(textNa(d[0], 180, 290)->text, QStringLiteral("2"));
    EXPECT_FALSE(textNa(d[0], 180, 365));
    // In the club list the start time stands at x 1800, not at 1710 as in the complete list.
    EXPECT_EQ(textNa(d[0], 1800, 215)->text, QStringLiteral("10:01:00"));
    EXPECT_TRUE(dialogy.zpravy().isEmpty());

    zaznam.vymazat();
    // The record was just cleared, so the empty check covers this call alone; Praha has no patrol.
    tisknoutStartovniListinuOddilu(data, dialogy, zaznam, {QStringLiteral("Praha"), false});
    EXPECT_TRUE(zaznam.operace().isEmpty());
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Oddíl Praha se nenachází ve startovní listině.")});
    // The warning is shown under the title "Upozornění".
    EXPECT_EQ(dialogy.volani().front().titulek, QStringLiteral("Upozornění"));
}

TEST_F(TiskStartovniListinyTest, CategoryListsInTurnReportTheEmptyOnes) {
    Zavod& z = data.zavod();
    // A third category, K3, is stored at index 3, as the fixture stores K1 and K2 at 1 and 2.
    z.PocetKategorii = 3;
    z.VekoveKategorie[3] = {QStringLiteral("Dospělí"), QStringLiteral("K3"), 1900, 2010, {}};
    pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K1"));
    pridatHlidku(z, QStringLiteral("Malý"), QStringLiteral("Brno"), QStringLiteral("K3"));
    naplnit();

    QList<int> vybrane;
    // With the second field true, the categories are printed in turn, and the callback receives
    // each one's index: here 0, 1 and 2.
    tisknoutStartovniListinuKategorie(data, dialogy, zaznam, {1, true},
                                      [&](int i) { vybrane.append(i); });
    EXPECT_EQ(vybrane, (QList<int>{0, 1, 2}));
    const QList<Dokument> d = dokumenty(zaznam);
    // K2 has no patrol, so it gets a message instead of a document, which leaves two documents,
    // for K1 and K3.
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(textNa(d[0], 100, 60)->text,
              QStringLiteral("startovní listina - kategorie: Mladší žáci"));
    EXPECT_EQ(textNa(d[0], 860, 210)->text, QStringLiteral("Jan Novák"));
    EXPECT_EQ(textNa(d[1], 100, 60)->text,
              QStringLiteral("startovní listina - kategorie: Dospělí"));
    EXPECT_EQ(textNa(d[1], 860, 210)->text, QStringLiteral("Jan Malý"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral(
                  "Věková kategorie Starší žáci se nenachází ve startovní listině.")});
}

} // namespace
