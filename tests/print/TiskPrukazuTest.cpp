/*
 * Checks the racer-card print against a race of ten patrols. TiskPrukazu draws into a ZaznamTisku,
 * and the tests split that record into documents and look up text operations by their exact
 * positions. They check how the calibration boxes move every text, what a card holds for single
 * racers, pairs and unknown categories, and that a bad row range records nothing. The fixture
 * builds the race and its tables anew for each test, and each test passes a VolbaPrukazu. It holds
 * the first and last row, the X and Y calibration text, and a flag that, as the tests show, turns
 * the course colour on.
 */
#include "print/TiskPrukazu.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/VypisQString.h"
#include "print/ZavodTisku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

class TiskPrukazuTest : public ::testing::Test {
protected:
    // nahoda is declared before data, so it is constructed first and data can take it in its
    // initializer; swapping the two member declarations would hand data a source not yet
    // constructed.
    TiskPrukazuTest() : data(nahoda) {
        Zavod& z = data.zavod();
        naplnitZavodTisku(z);
        pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K1"));
        pridatHlidku(z, QStringLiteral("Malý"), QStringLiteral("Brno"), QStringLiteral("K2"),
                     QStringLiteral("Velká"), QStringLiteral("Zlín"));
        // Patrols 3 to 10 are pairs from one club (Brno twice) in K9, a category the race does not
        // define; they give the tests rows 9 and 10 and a range ending at 10.
        for (int i = 3; i <= 10; ++i)
            pridatHlidku(z, QStringLiteral("H%1").arg(i), QStringLiteral("Brno"),
                         QStringLiteral("K9"), QStringLiteral("Sestra"), QStringLiteral("Brno"));
        // Runs only after the last patrol is added, so the tables behind data.startovniListina()
        // are filled from all ten patrols.
        NaplnitTabulky(data);
    }

    // Prints the chosen rows into zaznam and returns what TiskPrukazu returns, which the tests
    // read as success; the record is not cleared here, so a test that prints more than once calls
    // zaznam.vymazat() itself.
    bool tisk(const VolbaPrukazu& volba) {
        return TiskPrukazu(zaznam, data.startovniListina(), data.zavod(), volba);
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    ZaznamTisku zaznam;
};

// One calibration case: the X and Y box texts and the position where the start number "1" must
// land.
struct Kalibrace {
    QString x, y;
    int cisloX, cisloY;
};

// The calibration moves every text together: X and Y millimetres become 10 X - 35
// and 10 Y - 550 units; an empty box counts as 0.
TEST_F(TiskPrukazuTest, CalibrationMovesTheStartNumber) {
    // Traced: "4","55" gives dx = 10×4 − 35 = 5 and dy = 10×55 − 550 = 0, so the start number
    // lands at its base (1670, 1320) plus (5, 0) = (1675, 1320); "0","0" gives (−35, −550) and so
    // (1635, 770); empty boxes give the same as "0".
    for (const Kalibrace& k : {Kalibrace{QStringLiteral("0"), QStringLiteral("0"), 1635, 770},
                               Kalibrace{QStringLiteral("4"), QStringLiteral("55"), 1675, 1320},
                               Kalibrace{QString(), QString(), 1635, 770}}) {
        SCOPED_TRACE(k.x.toStdString() + "," + k.y.toStdString());
        // Cleared each round so that exactly one document per case can be asserted.
        zaznam.vymazat();
        ASSERT_TRUE(tisk({QStringLiteral("1"), QStringLiteral("1"), k.x, k.y, true}));
        const QList<Dokument> d = dokumenty(zaznam);
        ASSERT_EQ(d.size(), 1);
        const auto cislo = text(d[0], QStringLiteral("1"));
        ASSERT_TRUE(cislo);
        EXPECT_EQ(cislo->x, k.cisloX);
        EXPECT_EQ(cislo->y, k.cisloY);
        EXPECT_EQ(cislo->pismo, pismoTestu(QStringLiteral("Times New Roman"), 14, true));
    }
}

TEST_F(TiskPrukazuTest, CardOfASingleRacerWithItsCourseColour) {
    ASSERT_TRUE(tisk({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("4"),
                      QStringLiteral("55"), true}));
    const Dokument s = dokumenty(zaznam).front();
    // The page set-up line is compared as one whole line.
    EXPECT_EQ(s.front().radek(), QStringLiteral("stranka\t9\t2\t2100\t3010"));
    // Positions with dx = 5, dy = 0.
    const QList<std::tuple<int, int, int, QString>> ocekavane = {
        {1675, 1320, 14, QStringLiteral("1")},
        {2005, 1330, 10, QStringLiteral("Zlín")},
        {1855, 1420, 10, QStringLiteral("K1")},
        {1615, 1620, 9, QStringLiteral("J. Novák")},
        {1965, 1620, 9, QStringLiteral("2012")},
        {1615, 1710, 9, QStringLiteral(". ")},
        {1965, 1710, 9, QString()},
        {1835, 2010, 10, QStringLiteral("modrá")},
        {2835, 1340, 9, QStringLiteral("modrá")},
        {2675, 1430, 12, QStringLiteral("K1")},
        {2865, 1430, 12, QStringLiteral("1")},
        {2645, 1610, 9, QStringLiteral("J. Novák")},
        {2645, 1690, 9, QStringLiteral(". ")},
        {2705, 1775, 9, QStringLiteral("Zlín")},
    };
    // The count pins the card to these fourteen texts, so a text added or dropped fails here even
    // when every listed one is found.
    ASSERT_EQ(texty(s).size(), ocekavane.size());
    // A racer's name prints as first-name initial, dot and surname, so the absent second racer of
    // a single card comes out as ". " with an empty year; "modrá" appears twice because both
    // halves of the card carry K1's course colour.
    for (const auto& [x, y, velikost, obsah] : ocekavane) {
        const auto t = textNa(s, x, y);
        ASSERT_TRUE(t) << x << "," << y;
        EXPECT_EQ(t->text, obsah);
        EXPECT_EQ(t->pismo.velikost, velikost) << obsah.toStdString();
        EXPECT_EQ(t->pismo.nazev, QStringLiteral("Times New Roman"));
    }
    // No line operation may appear anywhere on the card.
    for (const Operace& o : s)
        EXPECT_NE(o.druh, Operace::Druh::Cara);
}

TEST_F(TiskPrukazuTest, TwoClubsAndNoColour) {
    // Row 2 is the pair Malý (Brno) and Velká (Zlín) in K2; X "3" gives dx = 10×3 − 35 = −5, and
    // the false flag leaves out the colour.
    ASSERT_TRUE(tisk({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("55"), false}));
    const Dokument s = dokumenty(zaznam).front();
    // dx = -5, dy = 0.
    EXPECT_EQ(textNa(s, 1995, 1290)->text, QStringLiteral("Brno"));
    EXPECT_EQ(textNa(s, 1995, 1335)->text, QStringLiteral("Zlín"));
    EXPECT_EQ(textNa(s, 2715, 1760)->text, QStringLiteral("Brno"));
    EXPECT_EQ(textNa(s, 2715, 1760)->pismo.velikost, 7);
    EXPECT_EQ(textNa(s, 2715, 1790)->text, QStringLiteral("Zlín"));
    EXPECT_EQ(textNa(s, 1605, 1710)->text, QStringLiteral("E. Velká"));
    // The colour slot would be at base 1830 − 5 = 1825, and K2's colour "červená" appears nowhere
    // on the page.
    EXPECT_FALSE(textNa(s, 1825, 2010));
    EXPECT_FALSE(text(s, QStringLiteral("červená")));
    // The two extra club lines make up for the two colour texts left out, so the count stays at
    // 14.
    EXPECT_EQ(texty(s).size(), 14);
}

// A patrol of one club whose second racer shares it shows the club once; a
// category no category has gives an empty colour.
TEST_F(TiskPrukazuTest, PairOfOneClubAndUnknownCategory) {
    // X and Y "0" give dx = −35 and dy = −550; rows 9 and 10 give one document per card.
    ASSERT_TRUE(tisk({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("0"),
                      QStringLiteral("0"), true}));
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 2);
    // Both cards carry the start number at 1670 − 35 = 1635.
    EXPECT_EQ(text(d[0], QStringLiteral("9"))->x, 1635);
    EXPECT_EQ(text(d[1], QStringLiteral("10"))->x, 1635);
    // The single-club position (2000, 1330) moved by (−35, −550) is (1965, 780); the first line of
    // a two-club card would be at (1965, 740) and must be absent, because both racers are from
    // Brno.
    EXPECT_EQ(textNa(d[0], 1965, 780)->text, QStringLiteral("Brno"));
    EXPECT_FALSE(textNa(d[0], 1965, 740));
    // The colour slot (1830, 2010) moved to (1795, 1460) still holds a text, but it is empty,
    // because K9 matches no category.
    EXPECT_EQ(textNa(d[0], 1795, 1460)->text, QString());
}

// One refused range: a label for the trace and the two row boxes as UTF-8 text.
struct Rozsah {
    const char* nazev;
    const char* od;
    const char* po;
};

// A bad range prints nothing (and there is no message to show).
TEST_F(TiskPrukazuTest, BadRangesPrintNothing) {
    // The start list has ten patrol rows, so "11" is past its end.
    for (const Rozsah& r :
         {Rozsah{"past the start list", "1", "11"}, Rozsah{"empty first box", "", "3"},
          Rozsah{"empty second box", "1", ""}, Rozsah{"first above second", "5", "4"},
          Rozsah{"row 0 is the header", "0", "2"}, Rozsah{"not a number", "1a", "2"}}) {
        SCOPED_TRACE(r.nazev);
        EXPECT_FALSE(tisk({QString::fromUtf8(r.od), QString::fromUtf8(r.po), QStringLiteral("0"),
                           QStringLiteral("0"), true}));
        // zaznam is not cleared between cases, so this also shows that no earlier case left
        // anything behind.
        EXPECT_TRUE(zaznam.operace().isEmpty());
    }
    // A valid range with empty calibration boxes still prints afterwards, which shows that the
    // refusals come from the ranges alone.
    EXPECT_TRUE(tisk({QStringLiteral("10"), QStringLiteral("10"), {}, {}, true}));
}

} // namespace
