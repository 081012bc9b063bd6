/*
 * Checks the cover sheet, the patrol counts per club and per category, and the legend of controls.
 * Each case draws into a recording device and then inspects the recorded operations with
 * dokumenty, textNa, text and maCaru. Positions are in the page units of the recorded page line.
 * The fixture gives each test a race filled by naplnitZavodTisku and an empty record; vymazat
 * empties the record when a test draws twice.
 */
#include "print/TiskOstatni.h"
#include "common/VypisQString.h"
#include "print/ZavodTisku.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Tnr = QStringLiteral("Times New Roman");

// The race sits on the heap and the record is built fresh for every test, so nothing carries over
// between tests.
class TiskOstatniTest : public ::testing::Test {
protected:
    TiskOstatniTest() : zavod(std::make_unique<Zavod>()) { naplnitZavodTisku(*zavod); }

    std::unique_ptr<Zavod> zavod;
    ZaznamTisku zaznam;
};

// One centring case: the name's length in characters and the x its text must start at.
struct Nazev {
    int znaku;
    int x; // with the recording device's width of 28 units a character (14 pt)
};

// The race name is centred on 2100 units, a half rounded to even, or starts at
// 110 when wider than the page.
TEST_F(TiskOstatniTest, CoverSheetCentresTheRaceName) {
    // At 28 units a character: 10 characters are 280 wide, so (2100 - 280) / 2 = 910. 75
    // characters fill exactly 2100, giving 0. 76 characters (2128) are wider than the page and
    // start at 110. One character gives (2100 - 28) / 2 = 1036.
    for (const Nazev& n : {Nazev{10, 910}, Nazev{75, 0}, Nazev{76, 110}, Nazev{1, 1036}}) {
        SCOPED_TRACE(n.znaku);
        zaznam.vymazat();
        zavod->Informace.NazevZavodu = QString(n.znaku, QLatin1Char('N'));
        TiskVrchnihoListu(zaznam, *zavod, false);
        const auto t = text(dokumenty(zaznam).front(), zavod->Informace.NazevZavodu);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, n.x);
        // Height and font do not depend on the name's length.
        EXPECT_EQ(t->y, 900);
        EXPECT_EQ(t->pismo, pismoTestu(QStringLiteral("Bookman Old Style"), 14, true));
    }
}

TEST_F(TiskOstatniTest, CoverSheetPortraitFrameAndOfficials) {
    zavod->Informace.MistoKonani = QStringLiteral("Zlín ");
    zavod->Informace.Datum = QStringLiteral("1. 5. 2026");
    zavod->Informace.Poradatel = QStringLiteral("Oddíl Zlín");
    zavod->Informace.PredsedaPoctarskeKomise = QStringLiteral("Eva Malá");
    TiskVrchnihoListu(zaznam, *zavod, false);
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    const Dokument& s = d[0];
    // The page line of the portrait sheet; the landscape sheet below differs in the orientation
    // field and the last number.
    EXPECT_EQ(s.front().radek(), QStringLiteral("stranka\t9\t1\t3010\t2100"));
    // Only the portrait sheet draws a frame, from x 100 to 2000 and y 130 to 3000.
    EXPECT_TRUE(maCaru(s, 100, 130, 2000, 130));
    EXPECT_TRUE(maCaru(s, 100, 3000, 2000, 3000));
    EXPECT_TRUE(maCaru(s, 100, 130, 100, 3000));
    EXPECT_TRUE(maCaru(s, 2000, 130, 2000, 3000));
    // The place "Zlín " is printed without its trailing space.
    EXPECT_EQ(textNa(s, 210, 230)->text, QStringLiteral("Zlín"));
    EXPECT_EQ(textNa(s, 210, 230)->pismo, pismoTestu(Tnr, 11));
    EXPECT_EQ(textNa(s, 1600, 230)->text, QStringLiteral("1. 5. 2026"));
    EXPECT_EQ(textNa(s, 310, 2400)->text, QStringLiteral("Pořadatel:"));
    EXPECT_EQ(textNa(s, 700, 2400)->text, QStringLiteral("Oddíl Zlín"));
    EXPECT_EQ(textNa(s, 310, 2470)->text, QStringLiteral("Ředitel závodu:"));
    EXPECT_EQ(textNa(s, 310, 2680)->text, QStringLiteral("Počtářská komise:"));
    EXPECT_EQ(textNa(s, 700, 2680)->text, QStringLiteral("Eva Malá"));

    zaznam.vymazat();
    // In landscape not a single line is drawn, yet the officials keep their positions.
    TiskVrchnihoListu(zaznam, *zavod, true);
    const Dokument naSirku = dokumenty(zaznam).front();
    EXPECT_EQ(naSirku.front().radek(), QStringLiteral("stranka\t9\t2\t3010\t1900"));
    for (const Operace& o : naSirku)
        EXPECT_NE(o.druh, Operace::Druh::Cara);
    EXPECT_EQ(textNa(naSirku, 700, 2400)->text, QStringLiteral("Oddíl Zlín"));
}

// A single Zlín patrol, a Zlín pair and a mixed Zlín–Brno pair: Zlín counts 2, and the mixed pair
// is counted nowhere.
TEST_F(TiskOstatniTest, CountsPerClubLeaveMixedPatrolsOut) {
    pridatHlidku(*zavod, QStringLiteral("A"), QStringLiteral("Zlín"), QStringLiteral("K1"));
    pridatHlidku(*zavod, QStringLiteral("B"), QStringLiteral("Zlín"), QStringLiteral("K1"),
                 QStringLiteral("C"), QStringLiteral("Zlín"));
    pridatHlidku(*zavod, QStringLiteral("D"), QStringLiteral("Zlín"), QStringLiteral("K1"),
                 QStringLiteral("E"), QStringLiteral("Brno"));
    TiskPoctuHlidekOddilu(zaznam, *zavod);
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    const Dokument& s = d[0];
    EXPECT_EQ(textNa(s, 200, 100)->text, QStringLiteral("Počty hlídek v jednotlivých oddílech"));
    EXPECT_EQ(textNa(s, 1750, 130)->text, QStringLiteral("strana: 1"));
    EXPECT_EQ(textNa(s, 650, 200)->text, QStringLiteral("oddíl"));
    EXPECT_EQ(textNa(s, 1460, 200)->text, QStringLiteral("počet hlídek"));
    // Rows are 75 apart from y 290, so the third club is at 440 and numbered "3. -".
    EXPECT_EQ(textNa(s, 250, 290)->text, QStringLiteral("1. - Zlín"));
    EXPECT_EQ(textNa(s, 1500, 290)->text, QStringLiteral("2"));
    EXPECT_EQ(textNa(s, 1500, 365)->text, QStringLiteral("0"));
    EXPECT_EQ(textNa(s, 250, 440)->text, QStringLiteral("3. - Praha"));
    EXPECT_TRUE(maCaru(s, 200, 345, 1900, 345));
    EXPECT_TRUE(maCaru(s, 1200, 270, 1200, 345));
    // The note is at x 1170 and y 500, i.e. 75 × 4 + 200.
    const auto poznamka = textNa(s, 1170, 75 * 4 + 200);
    ASSERT_TRUE(poznamka);
    EXPECT_EQ(poznamka->text,
              QStringLiteral("do součtu nejsou zahrnovány hlídky složené z různých oddílů"));
    EXPECT_EQ(poznamka->pismo, pismoTestu(Tnr, 8, false, true));
}

// When the last club fills a page, the note stands alone on a fresh page at y 275.
TEST_F(TiskOstatniTest, NoteAfterAFullPageGoesToAFreshPage) {
    // 36 clubs fill the first page; the last row sits at 75 × 36 + 215 = 2915.
    zavod->PocetOddilu = 36;
    for (int i = 1; i <= 36; ++i)
        zavod->Oddily[i].NazevOddilu = QStringLiteral("Oddíl %1").arg(i);
    TiskPoctuHlidekOddilu(zaznam, *zavod);
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(textNa(d[0], 250, 75 * 36 + 215)->text, QStringLiteral("36. - Oddíl 36"));
    EXPECT_EQ(textNa(d[1], 1750, 130)->text, QStringLiteral("strana: 2"));
    // The second page carries its page number and the note at y 275, but no club row at 290.
    EXPECT_TRUE(textNa(d[1], 1170, 275));
    EXPECT_FALSE(textNa(d[1], 250, 290));
}

// A patrol whose category matches none is in no row and not in the total.
TEST_F(TiskOstatniTest, CountsPerCategoryWithTotal) {
    // K9 matches no category, so only the two K2 patrols count and the total is 2.
    pridatHlidku(*zavod, QStringLiteral("A"), QStringLiteral("Zlín"), QStringLiteral("K2"));
    pridatHlidku(*zavod, QStringLiteral("B"), QStringLiteral("Zlín"), QStringLiteral("K2"));
    pridatHlidku(*zavod, QStringLiteral("C"), QStringLiteral("Zlín"), QStringLiteral("K9"));
    TiskPoctuHlidekKategorii(zaznam, *zavod);
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    const Dokument& s = d[0];
    EXPECT_EQ(textNa(s, 200, 100)->text, QStringLiteral("Počty hlídek v jednotlivých kategoriích"));
    // Unlike the per-club counts, this sheet prints no page number.
    EXPECT_FALSE(text(s, QStringLiteral("strana: 1")));
    // Category rows are 66 apart, from 281; the total row follows a line at 402.
    EXPECT_EQ(textNa(s, 250, 281)->text, QStringLiteral("K1"));
    EXPECT_EQ(textNa(s, 460, 281)->text, QStringLiteral("Mladší žáci"));
    EXPECT_EQ(textNa(s, 1500, 281)->text, QStringLiteral("0"));
    EXPECT_EQ(textNa(s, 1500, 347)->text, QStringLiteral("2"));
    EXPECT_TRUE(maCaru(s, 200, 402, 1900, 402));
    EXPECT_EQ(textNa(s, 1000, 413)->text, QStringLiteral("CELKEM"));
    EXPECT_EQ(textNa(s, 1000, 413)->pismo, pismoTestu(Tnr, 9, true));
    EXPECT_EQ(textNa(s, 1500, 413)->text, QStringLiteral("2"));
    EXPECT_EQ(textNa(s, 1500, 413)->pismo, pismoTestu(Tnr, 10, true));
}

// Control 2's name is trimmed and set in capitals; control 12, with both texts cleared, still gets
// its row, with empty text.
TEST_F(TiskOstatniTest, LegendListsAllTwelveControlsInCapitals) {
    zavod->Discipliny[2].NazevKontroly = QStringLiteral("stavba stanu ");
    zavod->Discipliny[12].ZkratkaKontroly.clear();
    zavod->Discipliny[12].NazevKontroly.clear();
    TiskLegendyDisciplin(zaznam, *zavod);
    const Dokument s = dokumenty(zaznam).front();
    const auto nadpis = textNa(s, 200, 200);
    ASSERT_TRUE(nadpis);
    EXPECT_EQ(nadpis->text, QStringLiteral("LEGENDA DISCIPLÍN"));
    Pismo p = pismoTestu(Tnr, 13);
    p.podtrzene = true;
    EXPECT_EQ(nadpis->pismo, p);
    EXPECT_EQ(textNa(s, 200, 365)->text, QStringLiteral("K2"));
    EXPECT_EQ(textNa(s, 400, 365)->text, QStringLiteral("STAVBA STANU"));
    EXPECT_EQ(textNa(s, 400, 365)->pismo, pismoTestu(Tnr, 10));
    // Rows are 75 apart from K1 at 290, so control 12 is at 75 × 12 + 215 = 1115.
    EXPECT_EQ(textNa(s, 200, 75 * 12 + 215)->text, QString());
    // One title plus an abbreviation and a name for each of the twelve controls: 1 + 12 × 2 = 25
    // texts.
    EXPECT_EQ(texty(s).size(), 25);
}

} // namespace
