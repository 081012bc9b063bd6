/*
 * Tests the patrol entry logic, ZadaniHlidky, against an in-memory start list, with no widgets.
 * The fixture builds default race data from a fixed random source and keeps a scripted dialog
 * recorder, and the logic object works on both. Each test fills the start list grid, selects rows,
 * and calls the logic in the order a page would: vybratRadek to show a row, pridat or upravit to
 * begin editing, potvrdit to store, and smazat to delete. Checks cover the entry row contents, the
 * edited row and ID, the mode, the patrol count, and the dialogs shown.
 */
#include "startlist/ZadaniHlidky.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

class ZadaniHlidkyTest : public ::testing::Test {
protected:
    // The race gets its default clubs and categories before any test runs, so category codes such
    // as K4 resolve to names.
    ZadaniHlidkyTest() { naplnitVychozimiHodnotami(data.zavod(), nahoda); }

    // The start list grid. Row 0 is the header, and patrols start at row 1.
    Mrizka& stl() { return data.startovniListina(); }

    // Patrols with IDs 101, 102, … and a surname telling their position.
    void naplnitHlidky(int pocet) {
        // One extra row for the header. The patrol count in the race is set to match, because the
        // logic reads it as well.
        stl().nastavPocetRadku(pocet + 1);
        for (int i = 1; i <= pocet; ++i) {
            stl().nastavText(i, Stl::Poradi, QString::number(i));
            stl().nastavText(i, Stl::Prijmeni1, QStringLiteral("H%1").arg(i));
            stl().nastavText(i, Stl::ID, QString::number(100 + i));
        }
        data.zavod().PocetHlidek = static_cast<int16_t>(pocet);
    }

    // Selects whole patrol rows, from the start number column to the ID column. konec may be
    // smaller than radek: the test that deletes four rows passes 5, 2.
    void vybrat(int radek, int konec) {
        stl().nastavVyber(radek, Stl::StartovniCislo, konec, Stl::ID);
    }

    // The texts of one column for every patrol row, skipping the header.
    QStringList sloupec(int s) {
        QStringList texty;
        for (int r = 1; r < stl().pocetRadku(); ++r)
            texty.append(stl().text(r, s));
        return texty;
    }

    // Members are built in declaration order: data takes nahoda, and zadani takes data and
    // dialogs. Moving these fields would hand unbuilt objects to constructors.
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data{nahoda};
    ZadaniHlidky zadani{data, dialogy};
};

TEST_F(ZadaniHlidkyTest, SelectingARowShowsItInTheEntryRow) {
    naplnitHlidky(3);
    // The values are written from the start number column onward. The padded " K4 " and " 777 "
    // show that selection trims cells before it reads the category code and the ID.
    stl().nastavRadek(2,
                      {"12", "Novák", "Jan", "85", "Brno", "Svoboda", "Petr", "86", "Zlín", " K4 ",
                       "10:05:00", " 777 "},
                      Stl::StartovniCislo);
    vybrat(2, 2);

    ObsahZadani dosavadni;
    dosavadni.kategorie = QStringLiteral("Muži - A");
    // The category cell K4 replaces the caller's "Muži - A" with its name "Mladší žáci". The time
    // cell "10:05:00" is split into three boxes.
    const ObsahZadani o = zadani.vybratRadek(dosavadni);

    EXPECT_EQ(zadani.radekUpravovaneHlidky(), 2);
    EXPECT_EQ(zadani.idUpravovaneHlidky(), 777);
    ObsahZadani ocekavany{"12", "Novák", "Jan",         "85", "Brno", "Svoboda", "Petr",
                          "86", "Zlín",  "Mladší žáci", "10", "05",   "00",      false};
    EXPECT_EQ(o, ocekavany);
}

TEST_F(ZadaniHlidkyTest, SelectingASingleRacerChecksJed) {
    naplnitHlidky(1);
    // "_" in the second club marks a single racer, so the second racer's fields come back empty
    // even though the row holds "Zbytek".
    stl().nastavRadek(1, {"", "Malá", "Eva", "90", "Brno", "Zbytek", "X", "91", "_", "K1"},
                      Stl::StartovniCislo);
    vybrat(1, 1);
    const ObsahZadani o = zadani.vybratRadek({});
    EXPECT_TRUE(o.jednotlivec);
    EXPECT_EQ(o.oddil2, QStringLiteral("_"));
    EXPECT_TRUE(o.prijmeni2.isEmpty());
    EXPECT_TRUE(o.jmeno2.isEmpty());
    EXPECT_TRUE(o.rocnik2.isEmpty());
}

TEST_F(ZadaniHlidkyTest, SelectingKeepsWhatTheRowCannotGive) {
    naplnitHlidky(2);
    stl().nastavText(1, Stl::Kategorie, QStringLiteral("K99"));
    // The ID "abc" does not parse, and K99 names no category.
    stl().nastavText(1, Stl::ID, QStringLiteral("abc"));
    stl().nastavText(1, Stl::Oddil1, QStringLiteral("Oddíl, který v seznamu není"));
    vybrat(2, 2);
    zadani.vybratRadek({});
    ASSERT_EQ(zadani.idUpravovaneHlidky(), 102);

    vybrat(1, 1);
    ObsahZadani dosavadni;
    dosavadni.kategorie = QStringLiteral("Ženy - B");
    // The ID of the previously selected patrol, 102, is kept, and so is the caller's category.
    // Only the row number follows the new selection.
    const ObsahZadani o = zadani.vybratRadek(dosavadni);
    EXPECT_EQ(zadani.radekUpravovaneHlidky(), 1);
    EXPECT_EQ(zadani.idUpravovaneHlidky(), 102);
    EXPECT_EQ(o.kategorie, QStringLiteral("Ženy - B"));
    // The row's own club, even one the race's list lacks.
    EXPECT_EQ(o.oddil1, QStringLiteral("Oddíl, který v seznamu není"));
}

// The cell is split on its colons. The hour keeps its own width ("8" stays "8"), and an empty cell
// gives three empty parts.
TEST(RozdelitCas, SplitsTheStartTimeCell) {
    const struct {
        const char* bunka;
        CasZadani cas;
    } pripady[] = {
        {"10:05:00", {"10", "05", "00"}},
        {"8:05:30", {"8", "05", "30"}},
        {"0:00:00", {"0", "00", "00"}},
        {"", {"", "", ""}},
    };
    for (const auto& p : pripady) {
        const CasZadani c = rozdelitCas(QString::fromUtf8(p.bunka));
        EXPECT_EQ(c.hodiny, p.cas.hodiny) << p.bunka;
        EXPECT_EQ(c.minuty, p.cas.minuty) << p.bunka;
        EXPECT_EQ(c.sekundy, p.cas.sekundy) << p.bunka;
    }
}

// The name is trimmed, its first letter made upper case and all others lower case, Czech letters
// included. An apostrophe starts no new capital, and an all-blank name becomes empty.
TEST(UpravitJmeno, FirstLetterUpperTheRestLower) {
    const struct {
        const char* jmeno;
        const char* vysledek;
    } pripady[] = {
        {"NOVÁK", "Novák"}, {"novák", "Novák"}, {"  čížek ", "Čížek"},
        {"ŘÍHA", "Říha"},   {"x", "X"},         {"o'NEILL", "O'neill"},
        {"", ""},           {"   ", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(upravitJmeno(QString::fromUtf8(p.jmeno)), QString::fromUtf8(p.vysledek))
            << p.jmeno;
}

// The drawn number times 1e8 is the candidate ID: 4242e-8 gives 4242. A candidate is drawn again
// while it is 0 or matches any ID already in the race, in a row or in an unused slot.
TEST_F(ZadaniHlidkyTest, AddingAppendsARowWithAFreshId) {
    naplnitHlidky(2);
    data.zavod().Hlidky[300].ID = 5000; // an unused slot still counts
    // Draws: 0, the ID of a row, the ID of a slot, then a free one.
    nahoda.pridat(0.0);
    nahoda.pridat(102e-8);
    nahoda.pridat(5000e-8);
    nahoda.pridat(4242e-8);

    ObsahZadani o{"7",  "Novák", "Jan",      "85", "Brno", "Svoboda", "Petr",
                  "86", "Zlín",  "Muži - A", "9",  "30",   "15",      true};
    // Adding a patrol appends a row with the new ID, renumbers the order column, selects the new
    // row and switches to editing mode.
    ASSERT_TRUE(zadani.pridat(o));

    ASSERT_EQ(stl().pocetRadku(), 4);
    EXPECT_EQ(stl().text(3, Stl::ID), QStringLiteral("4242"));
    EXPECT_EQ(zadani.idUpravovaneHlidky(), 4242);
    EXPECT_EQ(zadani.radekUpravovaneHlidky(), 3);
    EXPECT_EQ(zadani.rezim(), RezimZadani::Upravy);
    EXPECT_EQ(data.zavod().PocetHlidek, 3);
    EXPECT_EQ(sloupec(Stl::Poradi), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(stl().aktualniRadek(), 3);
    EXPECT_EQ(stl().radekKonceVyberu(), 3);
    // After adding, the names, years and start number are cleared, and the time is set to 0/00/00.
    // Both clubs, the category and the jed flag stay for the next patrol.
    const ObsahZadani ocekavany{"", "",     "",         "",  "Brno", "",   "",
                                "", "Zlín", "Muži - A", "0", "00",   "00", true};
    EXPECT_EQ(o, ocekavany);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(ZadaniHlidkyTest, The500thPatrolIsTheLast) {
    naplnitHlidky(499);
    ObsahZadani o;
    // Patrol 500 still fits: 501 rows, counting the header.
    ASSERT_TRUE(zadani.pridat(o));
    EXPECT_EQ(stl().pocetRadku(), 501);
    EXPECT_EQ(data.zavod().PocetHlidek, 500);
    // Confirming returns to browsing mode, which the failed add below must leave unchanged.
    zadani.potvrdit(o);

    o.prijmeni1 = QStringLiteral("Zůstane");
    // At 500 patrols, adding is refused with a warning. The grid, the count and the typed content
    // stay untouched.
    EXPECT_FALSE(zadani.pridat(o));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Maximální kapacita programu je 500 závodníků/závodních "
                                         "dvojic.")});
    EXPECT_EQ(dialogy.volani().front().titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(stl().pocetRadku(), 501);
    EXPECT_EQ(data.zavod().PocetHlidek, 500);
    EXPECT_EQ(zadani.rezim(), RezimZadani::Prohlizeni);
    EXPECT_EQ(o.prijmeni1, QStringLiteral("Zůstane"));
}

TEST_F(ZadaniHlidkyTest, ConfirmingWritesTheRowOfTheEditedIdWherever) {
    naplnitHlidky(3);
    ObsahZadani o;
    ASSERT_TRUE(zadani.pridat(o));
    // The new patrol's ID, which is the key used when confirming.
    const QString id = stl().text(4, Stl::ID);
    // The list is reordered while the patrol is being typed.
    stl().vymenitRadky(1, 4, Stl::StartovniCislo);

    o.startovniCislo = QStringLiteral(" 12 ");
    o.prijmeni1 = QStringLiteral("NOVÁK");
    o.jmeno1 = QStringLiteral("jan");
    o.rocnik1 = QStringLiteral("85");
    o.oddil1 = QStringLiteral("Brno");
    o.prijmeni2 = QStringLiteral("svoboda");
    o.jmeno2 = QStringLiteral("PETR");
    o.rocnik2 = QStringLiteral("86");
    o.oddil2 = QStringLiteral("Zlín");
    o.kategorie = QStringLiteral("Mladší žáci");
    o.hodiny = QStringLiteral("9");
    o.minuty = QStringLiteral("5");
    o.sekundy = QStringLiteral("00");
    // Confirming looks up the row by the edited ID, not by row number. After the swap, the patrol
    // is written to row 1 and row 4 keeps H1.
    zadani.potvrdit(o);

    // Names are normalised, the start number is trimmed and the category name becomes its code K4.
    // The time parts are joined as typed, "9:5:00", because padding belongs to leaving the box,
    // not to confirming.
    EXPECT_EQ(stl().radek(1, Stl::StartovniCislo),
              (QStringList{"12", "Novák", "Jan", "85", "Brno", "Svoboda", "Petr", "86", "Zlín",
                           "K4", "9:5:00", id}));
    EXPECT_EQ(stl().text(4, Stl::Prijmeni1), QStringLiteral("H1"));
    EXPECT_EQ(zadani.rezim(), RezimZadani::Prohlizeni);
}

TEST_F(ZadaniHlidkyTest, ConfirmingWithoutASecondRacerStoresASingleRacer) {
    naplnitHlidky(1);
    const struct {
        // The second racer's surname, name and year, or the jed flag, decide whether the patrol is
        // a single racer. A single racer is stored with "_" as the second club and an empty second
        // year.
        ObsahZadani obsah;
        bool jednotlivec;
    } pripady[] = {
        {{"", "Malá", "Eva", "90", "Brno", "", "", "", "Zlín", "Mladší žáci", "0", "00", "00",
          false},
         true},
        {{"", "Malá", "Eva", "90", "Brno", "", "", "", "_", "Mladší žáci", "0", "00", "00", true},
         true},
        {{"", "Malá", "Eva", "90", "Brno", "", "", "91", "Zlín", "Mladší žáci", "0", "00", "00",
          false},
         false},
    };
    for (const auto& p : pripady) {
        vybrat(1, 1);
        zadani.vybratRadek({});
        // Each case selects the same row again and starts editing before confirming, so every case
        // overwrites row 1.
        zadani.upravit();
        zadani.potvrdit(p.obsah);
        EXPECT_EQ(stl().text(1, Stl::Oddil2),
                  p.jednotlivec ? QStringLiteral("_") : QStringLiteral("Zlín"));
        EXPECT_EQ(stl().text(1, Stl::Rocnik2), p.jednotlivec ? QString() : QStringLiteral("91"));
        EXPECT_EQ(zadanJednotlivec(p.obsah), p.jednotlivec);
    }
}

TEST_F(ZadaniHlidkyTest, ConfirmingAnUnknownCategoryKeepsTheCell) {
    naplnitHlidky(1);
    stl().nastavText(1, Stl::Kategorie, QStringLiteral("K3"));
    vybrat(1, 1);
    ObsahZadani o = zadani.vybratRadek({});
    zadani.upravit();
    // A category name missing from the race's list leaves the row's code K3 in place.
    o.kategorie = QStringLiteral("Zrušená kategorie");
    zadani.potvrdit(o);
    EXPECT_EQ(stl().text(1, Stl::Kategorie), QStringLiteral("K3"));
}

TEST_F(ZadaniHlidkyTest, DeletingFourRowsAsksNothing) {
    naplnitHlidky(8);
    vybrat(5, 2);
    // Four rows, 2 to 5, go without a question. The order column is renumbered, and the selection
    // moves to row 1, from column 0 to the start time column.
    zadani.smazat();
    EXPECT_TRUE(dialogy.volani().isEmpty());
    EXPECT_EQ(sloupec(Stl::ID), (QStringList{"101", "106", "107", "108"}));
    EXPECT_EQ(sloupec(Stl::Poradi), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(data.zavod().PocetHlidek, 4);
    EXPECT_EQ(stl().aktualniRadek(), 1);
    EXPECT_EQ(stl().radekKonceVyberu(), 1);
    EXPECT_EQ(stl().aktualniSloupec(), 0);
    EXPECT_EQ(stl().sloupecKonceVyberu(), Stl::CasStart);
}

TEST_F(ZadaniHlidkyTest, DeletingFiveRowsAsksFirst) {
    for (const auto odpoved : {Dialogy::Odpoved::Ano, Dialogy::Odpoved::Ne}) {
        SCOPED_TRACE(odpoved == Dialogy::Odpoved::Ano ? "Ano" : "Ne");
        dialogy.vymazat();
        naplnitHlidky(8);
        vybrat(2, 6);
        // The scripted answer is returned by the next question that has Yes/No buttons.
        dialogy.odpovedet(odpoved);
        zadani.smazat();

        ASSERT_EQ(dialogy.volani().size(), 1);
        const auto& v = dialogy.volani().front();
        EXPECT_EQ(v.text, QStringLiteral("Opravdu chcete smazat vybrané hlídky?"));
        EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(v.ikona, Dialogy::Ikona::Informace);
        EXPECT_EQ(v.tlacitka, Dialogy::Tlacitka::AnoNe);
        if (odpoved == Dialogy::Odpoved::Ano) {
            EXPECT_EQ(sloupec(Stl::ID), (QStringList{"101", "107", "108"}));
            EXPECT_EQ(data.zavod().PocetHlidek, 3);
            EXPECT_EQ(stl().radekKonceVyberu(), 1);
        } else {
            EXPECT_EQ(stl().pocetRadku(), 9);
            EXPECT_EQ(data.zavod().PocetHlidek, 8);
            EXPECT_EQ(stl().prvniVybranyRadek(), 1);
            EXPECT_EQ(stl().posledniVybranyRadek(), 8);
        }
    }
}

TEST_F(ZadaniHlidkyTest, ButtonsFollowTheSelection) {
    const struct {
        int hlidek;
        int od;
        int po;
        // The first flag is on only when exactly one row is selected. The second is on only when
        // at least one patrol stays unselected.
        PovoleniTlacitek povoleni;
    } pripady[] = {
        {1, 1, 1, {true, false}}, // the last patrol cannot go
        {3, 2, 2, {true, true}},   {3, 1, 2, {false, true}},
        {3, 3, 1, {false, false}}, // every patrol selected
        {6, 1, 5, {false, true}},
    };
    for (const auto& p : pripady) {
        // Refilling the grid in each case replaces the previous case's rows and patrol count.
        naplnitHlidky(p.hlidek);
        vybrat(p.od, p.po);
        EXPECT_EQ(zadani.povoleniTlacitek(), p.povoleni) << p.hlidek << " " << p.od << ".." << p.po;
    }
}

} // namespace
