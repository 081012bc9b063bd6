/*
 * Tests the age-category settings, edited in a six-column grid: number, name, abbreviation, birth
 * year from, birth year to and course colour. Row 0 is the header. Categories are edited through
 * the current row, added or removed only at the end within a range of 1 to 40, reset to defaults
 * counted back from a year, and stored into the race. Storing refuses empty names and years that
 * are not 16-bit numbers. Storing with fewer categories also clears every reference to the removed
 * ones: patrol abbreviations in the race and sheets, control flags and cup flags. The fixture
 * gives patrols near-miss abbreviations so that the tests can show matching is exact apart from
 * surrounding spaces.
 */
#include "settings/NastaveniKategorii.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

using namespace TabulkaKategorii;

namespace {

// The messages are compared exactly with the recorded dialog text.
const QString PlnaKapacita =
    QStringLiteral("Maximální kapacita programu je 40 věkových kategorií.");
const QString PosledniKategorie = QStringLiteral("Alespoň jedna věková kategorie musí zůstat.");
const QString JinyPocet = QStringLiteral("Nastavte počet věkových kategorií na 18.");
const QString ChybiNazev = QStringLiteral("Není zadán název kategorie.");

// A new race whose patrols are spread over the categories, with the tables filled.
class NastaveniKategoriiTest : public ::testing::Test {
protected:
    // `data(nahoda)` relies on `nahoda` being declared first among the members, because members
    // are constructed in declaration order.
    NastaveniKategoriiTest() : data(nahoda) {
        Zavod& z = data.zavod();
        naplnitVychozimiHodnotami(z, nahoda);
        z.VekoveKategorie[4].RokOd = 2011;
        z.VekoveKategorie[4].RokDo = 2012;
        // Patrols 2 and 4 are in K18, one of them padded with spaces. "K180" and "k18" differ from
        // K18 only by an extra digit or by letter case, and the empty abbreviation belongs to no
        // category. The removal tests rely on this mix.
        const QStringList kategorie = {"K1", "K18", "K17", " K18 ", "K4", "", "K180", "k18"};
        z.PocetHlidek = static_cast<int16_t>(kategorie.size());
        for (int i = 1; i <= kategorie.size(); ++i) {
            Hlidka& h = z.Hlidky[i];
            h = prazdnaHlidka();
            h.ID = 100 + i;
            h.Prijmeni1 = QStringLiteral("Hlídka %1").arg(i);
            h.ZkratkaKategorie = kategorie[i - 1];
        }
        // A slot beyond the count is nobody's business.
        z.Hlidky[20].ZkratkaKategorie = QStringLiteral("K18");
        NaplnitTabulky(data);
        naplnitTabulkuKategorii(tabulka, z);
    }

    QStringList radek(int k) const { return tabulka.radek(k); }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    Mrizka tabulka;
};

// Names and colours are shown trimmed, and a year that is not set shows as an empty cell. The
// current-category fields are the current row without its number column.
TEST_F(NastaveniKategoriiTest, TableShowsTheCategoriesOfTheRace) {
    data.zavod().VekoveKategorie[2].NazevKategorie = QStringLiteral("  Nejmladší žáci   ");
    data.zavod().VekoveKategorie[2].BarvaTrate = QStringLiteral(" bílá ");
    naplnitTabulkuKategorii(tabulka, data.zavod());

    ASSERT_EQ(tabulka.pocetRadku(), 19);
    ASSERT_EQ(tabulka.pocetSloupcu(), 6);
    EXPECT_EQ(radek(0), QStringList({"", "název kategorie", "zkratka", "od", "do", "barva"}));
    EXPECT_EQ(radek(2), QStringList({"2", "Nejmladší žáci", "K2", "", "", "bílá"}));
    EXPECT_EQ(radek(4), QStringList({"4", "Mladší žáci", "K4", "2011", "2012", "bílá"}));
    EXPECT_EQ(radek(18), QStringList({"18", "Mimo soutěž", "K18", "", "", ""}));
    EXPECT_EQ(tabulka.aktualniRadek(), 1);
    EXPECT_EQ(textPoctuKategorii(tabulka), QStringLiteral("Počet kategorií: 18"));
    EXPECT_EQ(poleAktualniKategorie(tabulka),
              QStringList({"Nejmladší žákyně", "K1", "", "", "bílá"}));
}

// The abbreviation column is not touched by these writes. An empty colour clears the cell, and row
// 6 keeps its name.
TEST_F(NastaveniKategoriiTest, FieldsWriteTrimmedIntoTheCurrentRowOnly) {
    tabulka.nastavAktualniBunku(5, 0);
    zapsatDoAktualniKategorie(tabulka, Nazev, QStringLiteral("  Starší  "));
    zapsatDoAktualniKategorie(tabulka, RokOd, QStringLiteral("2009 "));
    zapsatDoAktualniKategorie(tabulka, Barva, QString());

    EXPECT_EQ(radek(5), QStringList({"5", "Starší", "K5", "2009", "", ""}));
    EXPECT_EQ(radek(6)[Nazev], QStringLiteral("Starší žáci"));
    EXPECT_EQ(poleAktualniKategorie(tabulka), QStringList({"Starší", "K5", "2009", "", ""}));
}

// The removal first brings the table to 17 categories. The appended row then gets its number and
// the generated abbreviation K18, but none of the old row's name, years or colour. The current row
// does not move to the new row.
TEST_F(NastaveniKategoriiTest, AddAppendsANumberedEmptyRow) {
    ubratKategorii(tabulka, dialogy);
    tabulka.nastavAktualniBunku(3, 0);

    EXPECT_TRUE(pridatKategorii(tabulka, dialogy));

    ASSERT_EQ(tabulka.pocetRadku(), 19);
    EXPECT_EQ(radek(18), QStringList({"18", "", "K18", "", "", ""}));
    EXPECT_EQ(tabulka.aktualniRadek(), 3);
    EXPECT_EQ(textPoctuKategorii(tabulka), QStringLiteral("Počet kategorií: 18"));
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

// The last row goes, not the selected one. After removing row 18, the new last row is "nad 70
// let".
TEST_F(NastaveniKategoriiTest, RemoveTakesTheLastRowWhicheverIsSelected) {
    tabulka.nastavAktualniBunku(3, 0);
    const QStringList treti = radek(3);

    EXPECT_TRUE(ubratKategorii(tabulka, dialogy));

    ASSERT_EQ(tabulka.pocetRadku(), 18);
    EXPECT_EQ(radek(3), treti);
    EXPECT_EQ(radek(17)[Nazev], QStringLiteral("nad 70 let"));
    EXPECT_EQ(tabulka.aktualniRadek(), 3);
}

// `pocetRadku() - 1` excludes the header. The loops bring the table to the limit with fresh
// dialogs, which must stay silent. At 40 categories adding is refused and at 1 removing is
// refused. Each refusal shows exactly one information dialog and leaves every row, header
// included, unchanged.
TEST_F(NastaveniKategoriiTest, CountStaysBetweenOneAndForty) {
    struct Pripad {
        int pocet;
        bool (*prikaz)(Mrizka&, Dialogy&);
        QString zprava;
    };
    const Pripad pripady[] = {{40, &pridatKategorii, PlnaKapacita},
                              {1, &ubratKategorii, PosledniKategorie}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pocet);
        SkriptovaneDialogy d;
        while (tabulka.pocetRadku() - 1 < p.pocet)
            pridatKategorii(tabulka, d);
        while (tabulka.pocetRadku() - 1 > p.pocet)
            ubratKategorii(tabulka, d);
        ASSERT_TRUE(d.zpravy().isEmpty());
        QList<QStringList> pred;
        for (int r = 0; r < tabulka.pocetRadku(); ++r)
            pred.append(radek(r));

        EXPECT_FALSE(p.prikaz(tabulka, d));

        ASSERT_EQ(d.volani().size(), 1);
        EXPECT_EQ(d.volani()[0].text, p.zprava);
        EXPECT_EQ(d.volani()[0].titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(d.volani()[0].ikona, Dialogy::Ikona::Informace);
        QList<QStringList> po;
        for (int r = 0; r < tabulka.pocetRadku(); ++r)
            po.append(radek(r));
        EXPECT_EQ(po, pred);
    }
}

// Every field is first overwritten so that the test shows what the defaults replace. For the year
// 2004 the first fourteen rows get names, colours and birth years counted back from the year. For
// example, rows 3 and 4 get 1992 to 1993, that is 12 and 11 years back, and "Muži - B" gets 1904
// to 1969, that is 100 and 35 years back. Rows 15 to 18 get only names. Rows 15 to 17 also turn
// red, row 18 keeps its typed colour, and the abbreviations stay as typed.
TEST_F(NastaveniKategoriiTest, DefaultsCountTheBirthYearsBackFromTheYear) {
    for (int k = 1; k <= 18; ++k) {
        tabulka.nastavAktualniBunku(k, 0);
        zapsatDoAktualniKategorie(tabulka, Nazev, QStringLiteral("x"));
        zapsatDoAktualniKategorie(tabulka, RokOd, QStringLiteral("1"));
        zapsatDoAktualniKategorie(tabulka, RokDo, QStringLiteral("2"));
        zapsatDoAktualniKategorie(tabulka, Barva, QStringLiteral("modrá"));
        tabulka.nastavText(k, Zkratka, QStringLiteral("Z%1").arg(k));
    }

    EXPECT_TRUE(doplnitImplicitniKategorie(tabulka, dialogy, 2004));

    // clang-format off
    const QList<QStringList> ocekavane = {
        {"Nejmladší žákyně", "1994", "2004", "bílá"},
        {"Nejmladší žáci", "1994", "2004", "bílá"},
        {"Mladší žákyně", "1992", "1993", "bílá"},
        {"Mladší žáci", "1992", "1993", "bílá"},
        {"Starší žákyně", "1990", "1991", "bílá"},
        {"Starší žáci", "1990", "1991", "bílá"},
        {"Mladší dorostenky", "1988", "1989", "červená"},
        {"Mladší dorostenci", "1988", "1989", "červená"},
        {"Starší dorostenky", "1986", "1987", "červená"},
        {"Starší dorostenci", "1986", "1987", "červená"},
        {"Ženy - A", "1969", "1985", "červená"},
        {"Muži - A", "1969", "1985", "červená"},
        {"Ženy - B", "1904", "1969", "červená"},
        {"Muži - B", "1904", "1969", "červená"},
        {"do 30 let", "1", "2", "červená"},
        {"od 30 do 70 let", "1", "2", "červená"},
        {"nad 70 let", "1", "2", "červená"},
        {"Mimo soutěž", "1", "2", "modrá"},
    };
    // clang-format on
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        const QStringList r = radek(k);
        EXPECT_EQ(QStringList({r[Nazev], r[RokOd], r[RokDo], r[Barva]}), ocekavane[k - 1]);
        EXPECT_EQ(r[Zkratka], QStringLiteral("Z%1").arg(k));
    }
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

// The table is refilled from the race on each pass, so it starts at 18 rows and is then set to 17
// or 19. The defaults must refuse with a single message and leave the row count and the typed name
// unchanged. Category 1 of a new race has no birth year, so its "from" cell stays empty.
TEST_F(NastaveniKategoriiTest, DefaultsNeedExactlyEighteenRows) {
    for (bool pridat : {false, true}) {
        naplnitTabulkuKategorii(tabulka, data.zavod());
        SkriptovaneDialogy d;
        if (pridat)
            pridatKategorii(tabulka, d);
        else
            ubratKategorii(tabulka, d);
        const int radku = tabulka.pocetRadku();
        tabulka.nastavText(1, Nazev, QStringLiteral("vlastní"));

        EXPECT_FALSE(doplnitImplicitniKategorie(tabulka, d, 2004));

        EXPECT_EQ(d.zpravy(), QStringList{JinyPocet});
        EXPECT_EQ(tabulka.pocetRadku(), radku);
        EXPECT_EQ(radek(1)[Nazev], QStringLiteral("vlastní"));
        EXPECT_EQ(radek(1)[RokOd], QString());
    }
}

// An unchanged table must store as a no-op: the race compares equal, the start and result sheet
// rows stay the same, and no message appears.
TEST_F(NastaveniKategoriiTest, StoringAnUnchangedTableChangesNothing) {
    const Zavod pred = data.zavod();
    const QStringList stl = data.startovniListina().radek(4);
    const QStringList vsl = data.vysledkovaListina().radek(4);

    EXPECT_TRUE(ulozitKategorie(data, tabulka, dialogy));

    EXPECT_TRUE(data.zavod() == pred);
    EXPECT_EQ(data.startovniListina().radek(4), stl);
    EXPECT_EQ(data.vysledkovaListina().radek(4), vsl);
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

// Category 25 lies beyond the count, so the store must leave it exactly as set before. The added
// row 19 is stored with the generated abbreviation K19, and its empty "to" year is stored as
// RokNenastaven. A 60-character name is cut to Kategorie::SirkaNazvu characters.
TEST_F(NastaveniKategoriiTest, StoresTheEditedTable) {
    Kategorie vyssi = data.zavod().VekoveKategorie[25];
    vyssi.NazevKategorie = QStringLiteral("stará");
    data.zavod().VekoveKategorie[25] = vyssi;
    pridatKategorii(tabulka, dialogy);
    tabulka.nastavAktualniBunku(19, 0);
    zapsatDoAktualniKategorie(tabulka, Nazev, QStringLiteral("Veteráni"));
    zapsatDoAktualniKategorie(tabulka, RokOd, QStringLiteral("1900"));
    zapsatDoAktualniKategorie(tabulka, Barva, QStringLiteral("zelená"));
    tabulka.nastavText(2, Nazev, QString(60, QLatin1Char('n')));
    tabulka.nastavText(2, RokDo, QStringLiteral("30000"));

    EXPECT_TRUE(ulozitKategorie(data, tabulka, dialogy));

    const Zavod& z = data.zavod();
    EXPECT_EQ(z.PocetKategorii, 19);
    const Kategorie& nova = z.VekoveKategorie[19];
    EXPECT_EQ(nova.NazevKategorie, QStringLiteral("Veteráni"));
    EXPECT_EQ(nova.ZkratkaKategorie, QStringLiteral("K19"));
    EXPECT_EQ(nova.RokOd, 1900);
    EXPECT_EQ(nova.RokDo, RokNenastaven);
    EXPECT_EQ(nova.BarvaTrate, QStringLiteral("zelená"));
    EXPECT_EQ(z.VekoveKategorie[2].NazevKategorie,
              QString(Kategorie::SirkaNazvu, QLatin1Char('n')));
    EXPECT_EQ(z.VekoveKategorie[2].RokDo, RokNenastaven);
    EXPECT_EQ(z.VekoveKategorie[25], vyssi);
}

// Row 3 holds an invalid year, and both row 7 (spaces only) and the added row 19 have no name. Yet
// only the missing-name message appears, so the name check runs and refuses before the years are
// checked, and the race stays untouched.
TEST_F(NastaveniKategoriiTest, EmptyNameRefusesBeforeAnythingElse) {
    const Zavod pred = data.zavod();
    pridatKategorii(tabulka, dialogy);
    tabulka.nastavText(3, RokOd, QStringLiteral("abc"));
    tabulka.nastavText(7, Nazev, QStringLiteral("   "));

    EXPECT_FALSE(ulozitKategorie(data, tabulka, dialogy));

    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_EQ(dialogy.volani()[0].text, ChybiNazev);
    EXPECT_EQ(dialogy.volani()[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_TRUE(data.zavod() == pred);
}

// A year is trimmed and must then parse as a signed 16-bit number. "0042" gives 42, and 32767 and
// -32768 are the accepted limits. 40000, -32769, letters and an inner space are refused with a
// message that names the row.
TEST_F(NastaveniKategoriiTest, YearThatIsNoSixteenBitNumberRefusesNamingItsRow) {
    struct Pripad {
        int radek;
        int sloupec;
        const char* text;
        bool ulozeno;
    };
    const Pripad pripady[] = {
        {3, RokOd, "12a", false},   {5, RokDo, "40000", false}, {18, RokOd, "-32769", false},
        {9, RokDo, "1 9", false},   {4, RokOd, "32767", true},  {4, RokDo, "-32768", true},
        {6, RokOd, " 0042 ", true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        // Each case starts from a table refilled from the current race, so a cell typed in an
        // earlier case cannot affect this one.
        naplnitTabulkuKategorii(tabulka, data.zavod());
        const Zavod pred = data.zavod();
        tabulka.nastavText(p.radek, p.sloupec, QString::fromUtf8(p.text));
        SkriptovaneDialogy d;

        EXPECT_EQ(ulozitKategorie(data, tabulka, d), p.ulozeno);

        if (p.ulozeno) {
            EXPECT_TRUE(d.zpravy().isEmpty());
            const Kategorie& k = data.zavod().VekoveKategorie[p.radek];
            EXPECT_EQ(p.sloupec == RokOd ? k.RokOd : k.RokDo,
                      QString::fromUtf8(p.text).trimmed().toInt());
        } else {
            EXPECT_EQ(
                d.zpravy(),
                QStringList{
                    QStringLiteral("Rok narození v řádku %1 není platné číslo.").arg(p.radek)});
            EXPECT_EQ(d.volani()[0].titulek, QStringLiteral("Upozornění"));
            EXPECT_TRUE(data.zavod() == pred);
        }
        // An accepted case changes the race, so the race is reset before the next case compares
        // against it.
        naplnitVychozimiHodnotami(data.zavod(), nahoda);
    }
}

// Every control and cup first flags all categories, so the test can show that only flags above the
// new count are cleared. The slot of the removed category 18 keeps its data. Patrols whose
// abbreviation is K18, padded or not, lose it in the race and in both sheets.
TEST_F(NastaveniKategoriiTest, RemovedCategoryIsClearedEverywhere) {
    Zavod& z = data.zavod();
    for (Disciplina& d : z.Discipliny)
        d.PlniKategorie.vyplnit(true);
    for (NastaveniPoharu& p : z.Pohary)
        p.ZapocitatKategorii.vyplnit(true);
    ubratKategorii(tabulka, dialogy);

    EXPECT_TRUE(ulozitKategorie(data, tabulka, dialogy));

    EXPECT_EQ(z.PocetKategorii, 17);
    EXPECT_EQ(z.VekoveKategorie[18].NazevKategorie, QStringLiteral("Mimo soutěž"));
    // Patrols 2 and 4 were in K18; "K180" and "k18" are no abbreviations of it.
    const QStringList ocekavane = {"K1", "", "K17", "", "K4", "", "K180", "k18"};
    for (int i = 1; i <= ocekavane.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z.Hlidky[i].ZkratkaKategorie, ocekavane[i - 1]);
        EXPECT_EQ(data.vysledkovaListina().text(i, Vsl::Kategorie), ocekavane[i - 1]);
    }
    QStringList startovni;
    for (int r = 1; r < data.startovniListina().pocetRadku(); ++r)
        startovni.append(data.startovniListina().text(r, Stl::Kategorie));
    // Both lists are sorted so that the comparison does not depend on the order of the start-list
    // rows.
    startovni.sort();
    QStringList serazene = ocekavane;
    serazene.sort();
    EXPECT_EQ(startovni, serazene);
    // Slot 20 lies beyond PocetHlidek and keeps its K18.
    EXPECT_EQ(z.Hlidky[20].ZkratkaKategorie, QStringLiteral("K18"));
    for (int k = 1; k <= MaxKategorii; ++k) {
        SCOPED_TRACE(k);
        for (const Disciplina& d : z.Discipliny)
            EXPECT_EQ(d.PlniKategorie[k], k <= 17);
        for (const NastaveniPoharu& p : z.Pohary)
            EXPECT_EQ(p.ZapocitatKategorii[k], k <= 17);
    }
}

// For each count the race is reset and the patrols are reassigned. Only patrols whose abbreviation
// names a category above the count lose it, and only cup flags above the count are cleared. For
// example, with 4 categories K18 and K17 go while K1 and K4 stay. With 40 nothing changes. "K180"
// and "k18" stay in every case.
TEST_F(NastaveniKategoriiTest, ClearingTakesEveryCategoryBeyondTheCount) {
    struct Pripad {
        int pocet;
        QStringList zustane;
    };
    const Pripad pripady[] = {
        {40, {"K1", "K18", "K17", "K18", "K4", "", "K180", "k18"}},
        {17, {"K1", "", "K17", "", "K4", "", "K180", "k18"}},
        {4, {"K1", "", "", "", "K4", "", "K180", "k18"}},
        {1, {"K1", "", "", "", "", "", "K180", "k18"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pocet);
        naplnitVychozimiHodnotami(data.zavod(), nahoda);
        const QStringList kategorie = {"K1", "K18", "K17", "K18", "K4", "", "K180", "k18"};
        data.zavod().PocetHlidek = static_cast<int16_t>(kategorie.size());
        for (int i = 1; i <= kategorie.size(); ++i) {
            data.zavod().Hlidky[i].ID = 100 + i;
            data.zavod().Hlidky[i].ZkratkaKategorie = kategorie[i - 1];
        }
        data.zavod().Pohary[3].ZapocitatKategorii.vyplnit(true);

        odstranitOdkazyNaKategorieZa(data, p.pocet);

        for (int i = 1; i <= kategorie.size(); ++i)
            EXPECT_EQ(data.zavod().Hlidky[i].ZkratkaKategorie, p.zustane[i - 1]) << i;
        for (int k = 1; k <= MaxKategorii; ++k)
            EXPECT_EQ(data.zavod().Pohary[3].ZapocitatKategorii[k], k <= p.pocet) << k;
    }
}

// Only the ASCII digits and backspace pass. Digits from other scripts, the superscript two, '/'
// and ':' are refused; '/' and ':' are the characters just before '0' and after '9' in ASCII. A
// minus sign, space and Enter are refused too.
TEST(KlavesyRoku, OnlyDigitsAndBackspacePass) {
    for (char32_t z : {U'0', U'5', U'9', U'\b'})
        EXPECT_TRUE(povolenZnakRoku(z)) << static_cast<int>(z);
    for (char32_t z : {U'a', U'-', U' ', U'\r', U'\t', U'²', U'٣', U'\U0001F600', U'/', U':'})
        EXPECT_FALSE(povolenZnakRoku(z)) << static_cast<int>(z);
}

} // namespace
