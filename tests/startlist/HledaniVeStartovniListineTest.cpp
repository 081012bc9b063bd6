/*
 * Checks stepping through a start-list grid with repeated presses of "find next". Each press
 * searches the start-number column top to bottom, then the first surnames, then the second
 * surnames. It returns the found row, or 0 once every column is exhausted, and the next press
 * starts over. Between presses the search keeps the column (fazeHledani) and the last found row
 * (radekNalezu) until zacitZnovu resets them. vysledek gives the text of the last press, and a
 * find selects its row. The static shoduje holds the cell comparison.
 */
#include "startlist/HledaniVeStartovniListine.h"

#include "common/VypisQString.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

struct Radek {
    const char* startovniCislo;
    const char* prijmeni1;
    const char* prijmeni2;
};

// Row 5's second surname and row 1's start number hold the searched texts
// in another case and inside longer texts.
const Radek Radky[] = {
    {"112", "Černý", "Nováková"}, {"12", "Novák", "Kos"},  {"5", "Dvořák", ""},
    {"", "Novotná", "Bílá"},      {"7", "Malá", " NOVÝ "},
};

class HledaniTest : public ::testing::Test {
protected:
    // The grid starts with row 0 alone, so the data rows are 1 to 5 and 0 can mean "not found".
    // Poradi gets the row number and ID gets 100 plus the row.
    HledaniTest() : stl(1, SloupcuStartovniListiny), hledani(stl) {
        for (const Radek& r : Radky) {
            const int i = stl.pocetRadku();
            stl.nastavPocetRadku(i + 1);
            stl.nastavText(i, Stl::Poradi, QString::number(i));
            stl.nastavText(i, Stl::StartovniCislo, QString::fromUtf8(r.startovniCislo));
            stl.nastavText(i, Stl::Prijmeni1, QString::fromUtf8(r.prijmeni1));
            stl.nastavText(i, Stl::Prijmeni2, QString::fromUtf8(r.prijmeni2));
            stl.nastavText(i, Stl::ID, QString::number(100 + i));
        }
        // The current cell is put on row 3, yet the first press still finds row 2, so a search
        // starts from its own position and not from the current cell.
        stl.nastavAktualniBunku(3, 4);
    }

    // The found rows of successive presses, 0 for "Nenalezeno".
    QList<int> stisky(const char* text, bool celaSlova, int kolik) {
        QList<int> radky;
        for (int i = 0; i < kolik; ++i)
            radky.append(hledani.najitDalsi(QString::fromUtf8(text), celaSlova));
        return radky;
    }

    Mrizka stl;
    HledaniVeStartovniListine hledani;
};

TEST_F(HledaniTest, PressesWalkStartNumbersThenSurnamesThenWrap) {
    struct Pripad {
        const char* text;
        bool celaSlova;
        QList<int> radky;
    };
    // Example for "nov": the first surnames give 2 (Novák) and 4 (Novotná), then the second
    // surnames give 1 (Nováková) and 5 (" NOVÝ "). A 0 marks the end, after which the search wraps
    // to 2 and 4.
    const Pripad pripady[] = {
        // both first surnames in turn, then the second-surname column
        {"nov", false, {2, 4, 1, 5, 0, 2, 4}},
        {"NOV", false, {2, 4, 1, 5, 0, 2}},
        // 12 alone, never 112
        {"12", true, {2, 0, 2, 0}},
        {"12", false, {1, 2, 0, 1}},
        {" novák ", true, {2, 0, 2}},
        {"novák", false, {2, 1, 0, 2}},
        {"nový", true, {5, 0, 5}},
        {"xyz", false, {0, 0}},
        {"xyz", true, {0}},
    };
    for (const Pripad& p : pripady) {
        // Each case starts from the top; otherwise it would go on from the previous case's
        // position.
        hledani.zacitZnovu();
        EXPECT_EQ(stisky(p.text, p.celaSlova, static_cast<int>(p.radky.size())), p.radky)
            << p.text << (p.celaSlova ? " (whole)" : "");
    }
}

// Before any press, the result text has no row number; a miss replaces it with "Nenalezeno".
TEST_F(HledaniTest, ResultTextFollowsEachPress) {
    EXPECT_EQ(hledani.vysledek(), QStringLiteral("Nalezeno na řádku:"));
    hledani.najitDalsi(QStringLiteral("dvořák"), false);
    EXPECT_EQ(hledani.vysledek(), QStringLiteral("Nalezeno na řádku: 3"));
    hledani.najitDalsi(QStringLiteral("dvořák"), false);
    EXPECT_EQ(hledani.vysledek(), QStringLiteral("Nenalezeno"));
    hledani.zacitZnovu();
    EXPECT_EQ(hledani.vysledek(), QStringLiteral("Nalezeno na řádku:"));
}

// After a miss, both the column and the row return to their start values, start numbers and 0.
TEST_F(HledaniTest, KeepsColumnAndRowBetweenPresses) {
    EXPECT_EQ(hledani.fazeHledani(), Stl::StartovniCislo);
    EXPECT_EQ(hledani.radekNalezu(), 0);

    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("nov"), false), 2);
    EXPECT_EQ(hledani.fazeHledani(), Stl::Prijmeni1);
    EXPECT_EQ(hledani.radekNalezu(), 2);
    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("nov"), false), 4);
    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("nov"), false), 1);
    EXPECT_EQ(hledani.fazeHledani(), Stl::Prijmeni2);
    EXPECT_EQ(hledani.radekNalezu(), 1);

    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("nov"), false), 5);
    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("nov"), false), 0);
    EXPECT_EQ(hledani.fazeHledani(), Stl::StartovniCislo);
    EXPECT_EQ(hledani.radekNalezu(), 0);
}

TEST_F(HledaniTest, NextPressGoesOnFromTheLastFindWithTheNewText) {
    // The position stays when only the check box or the text of a press
    // changes without a reset: "12" as a part finds 112 first, and a
    // whole-word press after it goes on below row 1.
    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("12"), false), 1);
    // The second press stays in the start-number column below row 1 and finds 12 on row 2, since
    // 112 is not a whole word.
    EXPECT_EQ(hledani.najitDalsi(QStringLiteral("12"), true), 2);
    // No start number below row 2 holds "novák", so the search moves to the first surnames from
    // the top and finds Novák on row 2. The next press finds only Nováková in the second surnames,
    // which is not a whole word, so it returns 0.
    EXPECT_EQ(hledani.najitDalsi(QStringLiteral("novák"), true), 2);
    EXPECT_EQ(hledani.najitDalsi(QStringLiteral("novák"), true), 0);

    // A reset starts over from the top of the start numbers.
    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("nov"), false), 2);
    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("nov"), false), 4);
    hledani.zacitZnovu();
    EXPECT_EQ(hledani.najitDalsi(QStringLiteral("nov"), false), 2);
}

// The selection covers the found row from Poradi to CasStart.
TEST_F(HledaniTest, SelectsTheFoundRowAcrossItsVisibleColumns) {
    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("bílá"), true), 4);
    EXPECT_EQ(stl.aktualniRadek(), 4);
    EXPECT_EQ(stl.radekKonceVyberu(), 4);
    EXPECT_EQ(stl.aktualniSloupec(), Stl::Poradi);
    EXPECT_EQ(stl.sloupecKonceVyberu(), Stl::CasStart);

    // Nothing found: the selection stays where it was.
    ASSERT_EQ(hledani.najitDalsi(QStringLiteral("bílá"), true), 0);
    EXPECT_EQ(stl.aktualniRadek(), 4);
    EXPECT_EQ(stl.radekKonceVyberu(), 4);
}

// Text in the first names, clubs and ID column is never matched.
TEST_F(HledaniTest, SearchesOnlyStartNumberAndSurnameColumns) {
    stl.nastavText(3, Stl::Jmeno1, QStringLiteral("Hledaný"));
    stl.nastavText(3, Stl::Oddil1, QStringLiteral("Hledaný"));
    stl.nastavText(3, Stl::ID, QStringLiteral("Hledaný"));
    EXPECT_EQ(hledani.najitDalsi(QStringLiteral("hledaný"), false), 0);
}

TEST_F(HledaniTest, EmptyTableFindsNothing) {
    // With only row 0 left, no data row exists to search.
    stl.nastavPocetRadku(1);
    EXPECT_EQ(hledani.najitDalsi(QStringLiteral("12"), false), 0);
    EXPECT_EQ(hledani.vysledek(), QStringLiteral("Nenalezeno"));
}

// Both texts are trimmed and compared without regard to case, but diacritics still count: "cizek"
// never matches "Čížek". Whole-word mode needs equal texts; part mode needs the cell to contain
// the searched text.
TEST(HledaniShoda, ComparesTrimmedAndCaseless) {
    struct Pripad {
        const char* bunka;
        const char* hledany;
        bool celaSlova;
        bool shoda;
    };
    const Pripad pripady[] = {
        {"Novák", "novák", true, true},      {"NOVÁK", "nOvÁk", true, true},
        {" Novák ", "Novák", true, true},    {"Nováková", "Novák", true, false},
        {"Nováková", "Novák", false, true},  {"Nováková", " ková ", false, true},
        {"Novák", "Nováková", false, false}, {"112", "12", true, false},
        {"112", "12", false, true},          {"Čížek", "ČÍŽ", false, true},
        {"Čížek", "cizek", false, false},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(HledaniVeStartovniListine::shoduje(QString::fromUtf8(p.bunka),
                                                     QString::fromUtf8(p.hledany), p.celaSlova),
                  p.shoda)
            << p.bunka << " / " << p.hledany;
}

} // namespace
