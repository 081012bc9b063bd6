/*
 * Tests for Mrizka, a grid of texts with per-column widths, a current cell, a selection end and Qt
 * signals for structure, cell, width, selection and enabled changes. Pocitadla counts those
 * signals. naplnitKlice builds a grid of numbered, keyed and tagged rows, so that
 * ocekavatCeleRadky can prove a sort moved whole rows. The tests check that counts cut and pad,
 * that cells outside the table are ignored, that the selection stays clamped, that sorts keep the
 * header and the order of equal keys, and that a HromadnaZmena scope turns all changes into one
 * structure notification.
 */
#include "tables/Mrizka.h"

#include "common/VypisQString.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Counts every notification of a grid.
struct Pocitadla {
    // One counter per signal, each starting at zero and only growing.
    int struktura = 0;
    int bunky = 0;
    int sirky = 0;
    int vyber = 0;
    // Row and column of each bunkaZmenena, in the order they were emitted.
    QList<std::pair<int, int>> zmeneneBunky;

    // Both objects live in one thread, so each connection counts as soon as the signal is emitted,
    // and the counts can be read right after the call under test.
    explicit Pocitadla(Mrizka& m) {
        QObject::connect(&m, &Mrizka::strukturaZmenena, [this] { ++struktura; });
        QObject::connect(&m, &Mrizka::bunkaZmenena, [this](int r, int s) {
            ++bunky;
            zmeneneBunky.append({r, s});
        });
        QObject::connect(&m, &Mrizka::sirkaSloupceZmenena, [this](int) { ++sirky; });
        QObject::connect(&m, &Mrizka::vyberZmenen, [this] { ++vyber; });
    }
};

// A grid of two columns: the key column 1 and a tag in column 0 (row number)
// that shows which original row ended where. Row 0 is a header.
void naplnitKlice(Mrizka& m, const QStringList& klice) {
    // Three columns: the original row number, the key and a tag r1, r2, and so on. Row 0 gets the
    // headers that ocekavatHlavicku checks.
    m.nastavPocetSloupcu(3);
    // One row per key plus the header row, so 12 keys give 13 rows.
    m.nastavPocetRadku(static_cast<int>(klice.size()) + 1);
    m.nastavText(0, 0, QStringLiteral("#"));
    m.nastavText(0, 1, QStringLiteral("klíč"));
    m.nastavText(0, 2, QStringLiteral("štítek"));
    for (int i = 0; i < klice.size(); ++i) {
        m.nastavText(i + 1, 0, QString::number(i + 1));
        m.nastavText(i + 1, 1, klice[i]);
        m.nastavText(i + 1, 2, QStringLiteral("r%1").arg(i + 1));
    }
}

// Reads column s from row 1 down, so the header is never part of the list.
QStringList sloupec(const Mrizka& m, int s) {
    QStringList texty;
    for (int r = 1; r < m.pocetRadku(); ++r)
        texty.append(m.text(r, s));
    return texty;
}

void ocekavatHlavicku(const Mrizka& m) {
    EXPECT_EQ(m.text(0, 0), QStringLiteral("#"));
    EXPECT_EQ(m.text(0, 1), QStringLiteral("klíč"));
    EXPECT_EQ(m.text(0, 2), QStringLiteral("štítek"));
}

// Every row must still carry its own tag: the sort moves whole rows.
void ocekavatCeleRadky(const Mrizka& m, const QStringList& puvodniKlice) {
    for (int r = 1; r < m.pocetRadku(); ++r) {
        // Column 0 holds the 1-based original index, which selects the key and tag this row
        // started with. The ASSERT stops the test before an empty or lost number turns into index
        // -1.
        const int puvodni = m.text(r, 0).toInt();
        ASSERT_GE(puvodni, 1);
        EXPECT_EQ(m.text(r, 1), puvodniKlice[puvodni - 1]) << "row " << r;
        EXPECT_EQ(m.text(r, 2), QStringLiteral("r%1").arg(puvodni)) << "row " << r;
    }
}

} // namespace

TEST(Mrizka, RowCountCutsFromTheEndAndAppendsEmptyRows) {
    Mrizka m(3, 2);
    m.nastavText(1, 0, QStringLiteral("a"));
    m.nastavText(2, 1, QStringLiteral("b"));

    // Growing from 3 to 5 rows keeps rows 0 to 2 and adds rows of empty cells.
    m.nastavPocetRadku(5);
    EXPECT_EQ(m.pocetRadku(), 5);
    EXPECT_EQ(m.text(1, 0), QStringLiteral("a"));
    EXPECT_EQ(m.text(2, 1), QStringLiteral("b"));
    for (int r = 3; r < 5; ++r)
        for (int s = 0; s < 2; ++s)
            EXPECT_TRUE(m.text(r, s).isEmpty()) << r << "," << s;

    // Cutting to 2 rows drops row 2 together with its "b".
    m.nastavPocetRadku(2);
    EXPECT_EQ(m.pocetRadku(), 2);
    EXPECT_EQ(m.text(1, 0), QStringLiteral("a"));
    EXPECT_TRUE(m.text(2, 1).isEmpty());

    // A row cut off does not come back with its old text.
    m.nastavPocetRadku(3);
    EXPECT_TRUE(m.text(2, 1).isEmpty());
}

TEST(Mrizka, ColumnCountCutsAndAppendsEmptyColumns) {
    Mrizka m(2, 3);
    m.nastavText(1, 2, QStringLiteral("c"));
    m.nastavSirkuSloupce(2, 700);

    m.nastavPocetSloupcu(5);
    EXPECT_EQ(m.pocetSloupcu(), 5);
    EXPECT_EQ(m.text(1, 2), QStringLiteral("c"));
    EXPECT_TRUE(m.text(1, 4).isEmpty());
    // A new column starts with width 0.
    EXPECT_EQ(m.sirkaSloupce(4), 0);
    m.nastavText(1, 4, QStringLiteral("nové"));
    EXPECT_EQ(m.text(1, 4), QStringLiteral("nové"));

    m.nastavPocetSloupcu(2);
    EXPECT_EQ(m.pocetSloupcu(), 2);
    EXPECT_TRUE(m.text(1, 2).isEmpty());
    // radek returns one text per column, so after the cut it has two.
    EXPECT_EQ(m.radek(1).size(), 2);

    m.nastavPocetSloupcu(3);
    EXPECT_TRUE(m.text(1, 2).isEmpty());
    // The width of 700 went away with the column, so the column that comes back has width 0.
    EXPECT_EQ(m.sirkaSloupce(2), 0);
}

TEST(Mrizka, TextOutsideTheTableReadsEmptyAndIsNotWritten) {
    Mrizka m(3, 4);
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 4; ++s)
            m.nastavText(r, s, QStringLiteral("%1/%2").arg(r).arg(s));
    Pocitadla p(m);

    // Negative indexes, an index equal to the count, and indexes far beyond it.
    const std::pair<int, int> mimo[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 4}, {3, 4}, {100, 100}};
    for (const auto& [r, s] : mimo) {
        EXPECT_TRUE(m.text(r, s).isEmpty()) << r << "," << s;
        m.nastavText(r, s, QStringLiteral("x"));
        EXPECT_TRUE(m.text(r, s).isEmpty()) << r << "," << s;
    }
    EXPECT_EQ(m.pocetRadku(), 3);
    EXPECT_EQ(m.pocetSloupcu(), 4);
    // Writes outside the table change nothing and emit neither a cell nor a structure signal.
    EXPECT_EQ(p.bunky, 0);
    EXPECT_EQ(p.struktura, 0);
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(m.text(r, s), QStringLiteral("%1/%2").arg(r).arg(s));
}

TEST(Mrizka, AppendedRowIsSplitAtTabsFromColumnZero) {
    struct Pripad {
        const char* text;
        QStringList bunky;
    };
    // Each case pairs an appended text with the three cells expected. Missing parts become empty,
    // extra parts are dropped and a leading tab leaves column 0 empty.
    const Pripad pripady[] = {
        {"a\tb", {"a", "b", ""}},
        {"a\tb\tc", {"a", "b", "c"}},
        {"a\tb\tc\td", {"a", "b", "c"}}, // more parts than columns
        {"", {"", "", ""}},
        {"\tx", {"", "x", ""}},
        {"jen jedna", {"jen jedna", "", ""}},
    };
    for (const auto& p : pripady) {
        Mrizka m(2, 3);
        // A filled row 1 shows that appending leaves the existing rows alone.
        m.nastavText(1, 0, QStringLiteral("stávající"));
        m.pridatRadek(QString::fromUtf8(p.text));
        ASSERT_EQ(m.pocetRadku(), 3) << p.text;
        EXPECT_EQ(m.text(1, 0), QStringLiteral("stávající"));
        EXPECT_EQ(m.radek(2), p.bunky) << p.text;
    }
}

TEST(Mrizka, RemovingARowMovesTheRowsBelowUp) {
    Mrizka m(1, 2);
    // Appends rows 1 to 4 as "i\tri" under the empty header, which gives 5 rows with r1 to r4 in
    // column 1.
    for (int i = 1; i <= 4; ++i)
        m.pridatRadek(QStringLiteral("%1\tr%1").arg(i));
    ASSERT_EQ(m.pocetRadku(), 5);

    // Removing row 2 (r2) moves r3 and r4 up to rows 2 and 3.
    m.odebratRadek(2);
    EXPECT_EQ(m.pocetRadku(), 4);
    EXPECT_EQ(sloupec(m, 1), (QStringList{"r1", "r3", "r4"}));

    // Row 3 now holds r4.
    m.odebratRadek(3);
    EXPECT_EQ(sloupec(m, 1), (QStringList{"r1", "r3"}));

    // Indexes outside the table remove nothing.
    m.odebratRadek(3);
    m.odebratRadek(-1);
    EXPECT_EQ(sloupec(m, 1), (QStringList{"r1", "r3"}));
}

TEST(Mrizka, RemovingTheSelectedLastRowKeepsTheSelectionInsideTheTable) {
    Mrizka m(4, 3);
    m.nastavAktualniBunku(3, 2);
    // The current cell was on the last row. After removing it, the current row and the selection
    // end row are clamped to the new last row 2, and the column stays 2.
    m.odebratRadek(3);
    EXPECT_EQ(m.aktualniRadek(), 2);
    EXPECT_EQ(m.radekKonceVyberu(), 2);
    EXPECT_EQ(m.aktualniSloupec(), 2);

    m.nastavAktualniBunku(2, 2);
    // Cutting to 2 rows moves the current row from 2 to 1. Cutting to 1 column then moves the
    // current column and the selection end column to 0.
    m.nastavPocetRadku(2);
    EXPECT_EQ(m.aktualniRadek(), 1);
    m.nastavPocetSloupcu(1);
    EXPECT_EQ(m.aktualniSloupec(), 0);
    EXPECT_EQ(m.sloupecKonceVyberu(), 0);
}

TEST(Mrizka, ColumnWidths) {
    Mrizka m(2, 4);
    Pocitadla p(m);
    m.nastavSirkuSloupce(1, 740);
    m.nastavSirkuSloupce(3, 0);
    EXPECT_EQ(m.sirkaSloupce(0), 0);
    EXPECT_EQ(m.sirkaSloupce(1), 740);
    EXPECT_EQ(m.sirkaSloupce(3), 0);
    // Only column 1 went from 0 to 740. Column 3 already had width 0.
    EXPECT_EQ(p.sirky, 1); // setting 0 on a column of width 0 changes nothing

    // A hidden column still holds its data.
    m.nastavText(1, 3, QStringLiteral("skryté"));
    EXPECT_EQ(m.text(1, 3), QStringLiteral("skryté"));

    // Same width again: no notification; a negative width hides the column.
    m.nastavSirkuSloupce(1, 740);
    EXPECT_EQ(p.sirky, 1);
    // -20 is stored as 0, which is a real change from 740 and gives one signal. -5 then also gives
    // 0, so no signal.
    m.nastavSirkuSloupce(1, -20);
    EXPECT_EQ(m.sirkaSloupce(1), 0);
    EXPECT_EQ(p.sirky, 2);
    m.nastavSirkuSloupce(1, -5);
    EXPECT_EQ(p.sirky, 2);

    // Outside the table.
    m.nastavSirkuSloupce(4, 100);
    m.nastavSirkuSloupce(-1, 100);
    EXPECT_EQ(m.sirkaSloupce(4), 0);
    EXPECT_EQ(m.sirkaSloupce(-1), 0);
    EXPECT_EQ(p.sirky, 2);
}

TEST(Mrizka, SettingTheCurrentCellCollapsesTheSelection) {
    Mrizka m(6, 5);
    m.nastavVyber(1, 1, 4, 3);
    // The first and last selected rows are the smaller and larger of the current row and the
    // selection end row.
    EXPECT_EQ(m.prvniVybranyRadek(), 1);
    EXPECT_EQ(m.posledniVybranyRadek(), 4);

    m.nastavAktualniBunku(2, 2);
    EXPECT_EQ(m.aktualniRadek(), 2);
    EXPECT_EQ(m.aktualniSloupec(), 2);
    EXPECT_EQ(m.radekKonceVyberu(), 2);
    EXPECT_EQ(m.sloupecKonceVyberu(), 2);
    EXPECT_EQ(m.prvniVybranyRadek(), 2);
    EXPECT_EQ(m.posledniVybranyRadek(), 2);
}

TEST(Mrizka, SelectionEndMayLieAboveAndLeftOfTheAnchor) {
    Mrizka m(6, 5);
    m.nastavAktualniBunku(4, 3);
    m.nastavKonecVyberu(1, 0);
    EXPECT_EQ(m.aktualniRadek(), 4);
    EXPECT_EQ(m.aktualniSloupec(), 3);
    EXPECT_EQ(m.radekKonceVyberu(), 1);
    EXPECT_EQ(m.sloupecKonceVyberu(), 0);
    // With the end above the anchor, the rows still read 1 to 4, smallest first.
    EXPECT_EQ(m.prvniVybranyRadek(), 1);
    EXPECT_EQ(m.posledniVybranyRadek(), 4);
}

TEST(Mrizka, SelectionIsKeptInsideTheTable) {
    Mrizka m(4, 3);
    // The arguments are current row, current column, end row and end column, each clamped into the
    // 4 by 3 table: -2 becomes 0, 7 becomes 2, 9 becomes 3 and -1 becomes 0.
    m.nastavVyber(-2, 7, 9, -1);
    EXPECT_EQ(m.aktualniRadek(), 0);
    EXPECT_EQ(m.aktualniSloupec(), 2);
    EXPECT_EQ(m.radekKonceVyberu(), 3);
    EXPECT_EQ(m.sloupecKonceVyberu(), 0);
}

TEST(Mrizka, SelectionNotifiesOnlyRealChanges) {
    Mrizka m(4, 3);
    Pocitadla p(m);
    // The first call moves away from the starting cell and signals. Repeating the same cell does
    // not.
    m.nastavAktualniBunku(2, 1);
    EXPECT_EQ(p.vyber, 1);
    m.nastavAktualniBunku(2, 1);
    EXPECT_EQ(p.vyber, 1);
    m.nastavKonecVyberu(3, 2);
    EXPECT_EQ(p.vyber, 2);
    // These four values are exactly the current selection, so no signal follows.
    m.nastavVyber(2, 1, 3, 2);
    EXPECT_EQ(p.vyber, 2);
}

TEST(Mrizka, AscendingSortUsesCzechCollationForTexts) {
    // Czech collation puts Ch after H, and Č, Ř, Š and Ž right after C, R, S and Z.
    const QStringList klice = {"Hrubý",   "Ivan",   "Chalupa", "Čermák", "Cibulka", "Adam",
                               "Šťastný", "Sýkora", "Žák",     "Zeman",  "Řehoř",   "Rys"};
    Mrizka m;
    naplnitKlice(m, klice);
    m.seradit(1, Mrizka::Razeni::Vzestupne);
    ocekavatHlavicku(m);
    ocekavatCeleRadky(m, klice);
    EXPECT_EQ(sloupec(m, 1), (QStringList{"Adam", "Cibulka", "Čermák", "Hrubý", "Chalupa", "Ivan",
                                          "Rys", "Řehoř", "Sýkora", "Šťastný", "Zeman", "Žák"}));
}

TEST(Mrizka, AscendingSortComparesTwoNumbersNumerically) {
    // Numbers use a decimal comma or point, may be negative and may have spaces around them.
    // Comparing values puts 9 before 10 and 100, which text order would not.
    const QStringList klice = {"10", "9", "100", "2,5", "-3", " 7 ", "1.5"};
    Mrizka m;
    naplnitKlice(m, klice);
    m.seradit(1, Mrizka::Razeni::Vzestupne);
    ocekavatHlavicku(m);
    ocekavatCeleRadky(m, klice);
    EXPECT_EQ(sloupec(m, 1), (QStringList{"-3", "1.5", "2,5", " 7 ", "9", "10", "100"}));
}

TEST(Mrizka, AscendingSortOfNumbersAndTextsGivesOneOrderWhateverTheStart) {
    // Numbers come first (among themselves by value), then texts by collation.
    // Words the number parser could mistake for a value are texts.
    QStringList klice = {"b", "10", "a", "9", "", "2", "nan", "inf"};
    const QStringList ocekavane = {"2", "9", "10", "", "a", "b", "inf", "nan"};
    // Sorting first lets next_permutation visit all 8! = 40320 orders. Each must give the same
    // result, so the comparison has to be one consistent order whatever the input.
    std::sort(klice.begin(), klice.end());
    do {
        Mrizka m;
        naplnitKlice(m, klice);
        m.seradit(1, Mrizka::Razeni::Vzestupne);
        ASSERT_EQ(sloupec(m, 1), ocekavane) << klice.join(QLatin1Char('|')).toStdString();
    } while (std::next_permutation(klice.begin(), klice.end()));
}

TEST(Mrizka, NumericSortsTreatNonNumbersAsZero) {
    struct Pripad {
        Mrizka::Razeni razeni;
        QStringList klice;
        // Keys that convert to the same number cannot show their order, so the expected order is
        // given by tags.
        QStringList ocekavane; // tags r1.. in the expected order
    };
    const Pripad pripady[] = {
        {Mrizka::Razeni::CiselneVzestupne,
         {"10", "", "2", "-1", "9"},
         {"r4", "r2", "r3", "r5", "r1"}},
        {Mrizka::Razeni::CiselneVzestupne,
         {"x", "0", "", "-0,5", "0,5"},
         {"r4", "r1", "r2", "r3", "r5"}},
        {Mrizka::Razeni::CiselneSestupne,
         {"10", "", "2", "-1", "100"},
         {"r5", "r1", "r3", "r2", "r4"}},
        {Mrizka::Razeni::CiselneSestupne, {"abc", "1.25", "1,5"}, {"r3", "r2", "r1"}},
    };
    for (const auto& p : pripady) {
        Mrizka m;
        naplnitKlice(m, p.klice);
        m.seradit(1, p.razeni);
        ocekavatHlavicku(m);
        ocekavatCeleRadky(m, p.klice);
        EXPECT_EQ(sloupec(m, 2), p.ocekavane) << p.klice.join(QLatin1Char('|')).toStdString();
    }
}

TEST(Mrizka, SortsKeepTheOrderOfEqualKeys) {
    struct Pripad {
        Mrizka::Razeni razeni;
        QStringList klice;
        QStringList ocekavane;
    };
    const Pripad pripady[] = {
        {Mrizka::Razeni::Vzestupne,
         {"Novák", "Adam", "Novák", "Adam", "Novák"},
         {"r2", "r4", "r1", "r3", "r5"}},
        {Mrizka::Razeni::Vzestupne, {"5", "1", "5,0", "1", "5"}, {"r2", "r4", "r1", "r3", "r5"}},
        {Mrizka::Razeni::CiselneVzestupne,
         {"5", "1", "", "1", "x", "5"},
         {"r3", "r5", "r2", "r4", "r1", "r6"}},
        {Mrizka::Razeni::CiselneSestupne,
         {"5", "1", "5", "1", "7"},
         {"r5", "r1", "r3", "r2", "r4"}},
    };
    for (const auto& p : pripady) {
        Mrizka m;
        naplnitKlice(m, p.klice);
        m.seradit(1, p.razeni);
        EXPECT_EQ(sloupec(m, 2), p.ocekavane) << p.klice.join(QLatin1Char('|')).toStdString();
    }
}

TEST(Mrizka, SortNeverMovesTheHeaderRow) {
    // A header that would sort after every body row and one that would sort before.
    for (const char* zahlavi : {"", "zzz", "0", "999"}) {
        for (auto razeni : {Mrizka::Razeni::Vzestupne, Mrizka::Razeni::CiselneVzestupne,
                            Mrizka::Razeni::CiselneSestupne}) {
            Mrizka m;
            naplnitKlice(m, {"5", "b", "1"});
            m.nastavText(0, 1, QString::fromUtf8(zahlavi));
            m.seradit(1, razeni);
            EXPECT_EQ(m.text(0, 1), QString::fromUtf8(zahlavi));
            EXPECT_EQ(m.text(0, 2), QStringLiteral("štítek"));
        }
    }
}

// The key column 1 becomes the current and end column, while the selected rows 2 and 3 are kept as
// they were.
TEST(Mrizka, SortSetsTheCurrentAndSelectionEndColumnToTheKey) {
    Mrizka m;
    naplnitKlice(m, {"3", "1", "2"});
    m.nastavVyber(2, 0, 3, 2);
    m.seradit(1, Mrizka::Razeni::CiselneVzestupne);
    EXPECT_EQ(m.aktualniSloupec(), 1);
    EXPECT_EQ(m.sloupecKonceVyberu(), 1);
    EXPECT_EQ(m.aktualniRadek(), 2);
    EXPECT_EQ(m.radekKonceVyberu(), 3);

    // Also when there is nothing to order.
    Mrizka jedna;
    naplnitKlice(jedna, {"x"});
    // A single body row has nothing to reorder, yet the selection columns still move to the key
    // column 2.
    jedna.seradit(2, Mrizka::Razeni::Vzestupne);
    EXPECT_EQ(jedna.aktualniSloupec(), 2);
    EXPECT_EQ(jedna.sloupecKonceVyberu(), 2);
    EXPECT_EQ(sloupec(jedna, 1), QStringList{"x"});
}

TEST(Mrizka, SortByAColumnOutsideTheTableChangesNothing) {
    Mrizka m;
    naplnitKlice(m, {"3", "1", "2"});
    Pocitadla p(m);
    // Column 3 equals the column count, so it lies outside the table, as does -1.
    m.seradit(3, Mrizka::Razeni::Vzestupne);
    m.seradit(-1, Mrizka::Razeni::Vzestupne);
    EXPECT_EQ(sloupec(m, 1), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(p.struktura, 0);
}

TEST(Mrizka, CellChangeIsNotifiedOnlyWhenTheTextChanges) {
    Mrizka m(3, 3);
    Pocitadla p(m);
    m.nastavText(1, 2, QStringLiteral("a"));
    m.nastavText(1, 2, QStringLiteral("a"));
    EXPECT_EQ(p.bunky, 1);
    EXPECT_EQ(p.zmeneneBunky, (QList<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(p.struktura, 0);
}

TEST(Mrizka, StructureChangesAreNotifiedEachOnTheirOwn) {
    Mrizka m(3, 3);
    Pocitadla p(m);
    m.nastavPocetRadku(5);
    m.nastavPocetSloupcu(4);
    m.pridatRadek(QStringLiteral("a"));
    m.odebratRadek(1);
    // Each of these five calls really changes the structure, and each signals once.
    m.vymenitRadky(1, 2);
    EXPECT_EQ(p.struktura, 5);
    // Setting the same counts again changes nothing.
    m.nastavPocetRadku(m.pocetRadku());
    m.nastavPocetSloupcu(m.pocetSloupcu());
    EXPECT_EQ(p.struktura, 5);
}

TEST(Mrizka, BatchNotifiesOneStructureChangeAndNoCells) {
    Mrizka m(3, 3);
    Pocitadla p(m);
    {
        // HromadnaZmena is a scope: nested scopes hold the notification back until the outermost
        // one ends. That gives one structure signal and no cell signals, although texts changed.
        // The rows go from 6 to 7 and back to 6.
        Mrizka::HromadnaZmena zmena(m);
        m.nastavPocetRadku(6);
        m.nastavText(1, 1, QStringLiteral("b"));
        m.nastavText(2, 1, QStringLiteral("a"));
        m.pridatRadek(QStringLiteral("x\ty"));
        m.odebratRadek(3);
        {
            Mrizka::HromadnaZmena vnorena(m);
            m.nastavRadek(4, {QStringLiteral("1"), QStringLiteral("2")}, 1);
            m.seradit(1, Mrizka::Razeni::Vzestupne);
        }
        EXPECT_EQ(p.struktura, 0);
    }
    EXPECT_EQ(p.struktura, 1);
    EXPECT_EQ(p.bunky, 0);
    EXPECT_EQ(m.pocetRadku(), 6);
}

TEST(Mrizka, WritingARowIsOneStructureChange) {
    Mrizka m(3, 4);
    Pocitadla p(m);
    // The last argument is the first column written, so column 0 stays empty. radek(1, 2) reads
    // from column 2 to the end.
    m.nastavRadek(1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1);
    EXPECT_EQ(m.radek(1), (QStringList{"", "a", "b", "c"}));
    EXPECT_EQ(m.radek(1, 2), (QStringList{"b", "c"}));
    EXPECT_EQ(p.struktura, 1);
    EXPECT_EQ(p.bunky, 0);

    // Texts past the last column are dropped.
    m.nastavRadek(2, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}, 2);
    EXPECT_EQ(m.radek(2), (QStringList{"", "", "x", "y"}));
}

TEST(Mrizka, ExchangingRowsFromAColumnOnLeavesTheColumnsBefore) {
    Mrizka m(1, 3);
    m.pridatRadek(QStringLiteral("1\ta\tA"));
    m.pridatRadek(QStringLiteral("2\tb\tB"));
    // The swap starts at column 1, so column 0 (1 and 2) stays in place while the rest of the rows
    // trade places.
    m.vymenitRadky(1, 2, 1);
    EXPECT_EQ(m.radek(1), (QStringList{"1", "b", "B"}));
    EXPECT_EQ(m.radek(2), (QStringList{"2", "a", "A"}));
    // Row 5 is outside the table, so nothing moves.
    m.vymenitRadky(1, 5);
    EXPECT_EQ(m.radek(1), (QStringList{"1", "b", "B"}));
}

TEST(Mrizka, EnabledState) {
    Mrizka m;
    std::vector<bool> oznameni;
    // povolenoZmeneno is emitted only when the value changes, so the second false adds nothing.
    QObject::connect(&m, &Mrizka::povolenoZmeneno, [&](bool b) { oznameni.push_back(b); });
    EXPECT_TRUE(m.povoleno());
    m.nastavPovoleno(false);
    m.nastavPovoleno(false);
    EXPECT_FALSE(m.povoleno());
    m.nastavPovoleno(true);
    EXPECT_EQ(oznameni, (std::vector<bool>{false, true}));
}
