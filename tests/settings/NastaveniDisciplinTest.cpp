/*
 * Tests the control (discipline) settings: how the control list is laid out, the category table
 * with one yes/no flag per category, the checks on a typed name and abbreviation, and how storing
 * or clearing a control changes the race and the result sheet. The fixture builds a new race from
 * a fixed random source, adds three patrols with a result and a delay at every control, and then
 * fills the working tables and the category table. Each test calls a settings function with the
 * race data, scripted dialogs and the grid. It then compares the race, the result-sheet cells and
 * the messages the dialogs recorded. The patrol values are arithmetic in the patrol and control
 * numbers, so any expected value can be worked out by hand.
 */
#include "settings/NastaveniDisciplin.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "model/VychoziZavod.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The messages are compared with the recorded dialog text character for character, so they must
// match the settings code exactly, diacritics and final full stop included.
const QString NeniVybrana = QStringLiteral("Není vybrána žádná položka.");
const QString NeniZadan = QStringLiteral("Není zadán název nebo zkratka disciplíny.");
const QString NazevExistuje = QStringLiteral("Tento název disciplíny již existuje.");
const QString ZkratkaExistuje = QStringLiteral("Tato zkratka disciplíny již existuje.");

// A new race with three patrols whose results are entered at every control.
class NastaveniDisciplinTest : public ::testing::Test {
protected:
    // `data` is built from `nahoda`, which works only because `nahoda` is declared before `data`.
    // Members are constructed in declaration order, not in the order of the initializer list.
    NastaveniDisciplinTest() : data(nahoda) {
        naplnitVychozimiHodnotami(data.zavod(), nahoda);
        Zavod& z = data.zavod();
        z.PocetHlidek = 3;
        for (int i = 1; i <= 3; ++i) {
            Hlidka& h = z.Hlidky[i];
            h = prazdnaHlidka();
            h.ID = 100 + i;
            h.Prijmeni1 = QStringLiteral("Hlídka %1").arg(i);
            h.ZkratkaKategorie = QStringLiteral("K5");
            for (int k = 1; k <= PocetKontrol; ++k) {
                // The result of patrol i at control k is i + k and its delay is 10·k + i. For
                // example, patrol 1 at control 3 has "4", and patrol 2 at control 6 has a delay of
                // 62. Later tests check these exact values.
                h.VysledekKontroly[k] = QString::number(i + k);
                h.Zdrzeni[k] = static_cast<int16_t>(10 * k + i);
            }
            // The penalty minutes (40 + i) and the final time (3600 + i seconds) are distinct per
            // patrol, so the clearing test can prove that these totals are left alone.
            h.TrestneMinuty = static_cast<int16_t>(40 + i);
            h.KonecnyCas = sekundyNaCas(3600 + i);
        }
        // The working tables are filled only after the patrols are set, so the result sheet shows
        // their values. The category table is filled last, from the finished race.
        NaplnitTabulky(data);
        naplnitTabulkuPlneni(tabulka, z);
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    SkriptovaneDialogy dialogy;
    Mrizka tabulka;
};

// Each line has a leading space, the number and a dot padded to four characters, the abbreviation
// padded to six, and then " - " and the trimmed name. "Šest12" fills the six characters exactly.
// An empty abbreviation and name still give the full padding and a trailing space.
TEST(SeznamKontrol, LinesLineUpInAFixedFont) {
    struct Pripad {
        int kontrola;
        const char* zkratka;
        const char* nazev;
        const char* radek;
    };
    const Pripad pripady[] = {
        {1, "V", "Odhad vzdálenosti", " 1.  V      - Odhad vzdálenosti"},
        {9, "TT", "Turistické značky", " 9.  TT     - Turistické značky"},
        {10, "D", "Určování dřevin", " 10. D      - Určování dřevin"},
        {11, "KPČ", "  Kultura  ", " 11. KPČ    - Kultura"},
        {12, "", "", " 12.        - "},
        {4, "Šest12", "Plná", " 4.  Šest12 - Plná"},
    };
    for (const Pripad& p : pripady) {
        Disciplina d;
        d.ZkratkaKontroly = QString::fromUtf8(p.zkratka);
        d.NazevKontroly = QString::fromUtf8(p.nazev);
        EXPECT_EQ(radekSeznamuKontrol(p.kontrola, d), QString::fromUtf8(p.radek)) << p.kontrola;
    }
}

// Row 0 is control 1. In a new race control 4 is "Om" and control 12 has neither an abbreviation
// nor a name.
TEST_F(NastaveniDisciplinTest, ListHasALinePerControlInOrder) {
    const QStringList radky = seznamKontrol(data.zavod());
    ASSERT_EQ(radky.size(), PocetKontrol);
    EXPECT_EQ(radky[0], QStringLiteral(" 1.  V      - Odhad vzdálenosti"));
    EXPECT_EQ(radky[3], QStringLiteral(" 4.  Om     - Orientace mapy"));
    EXPECT_EQ(radky[11], QStringLiteral(" 12.        - "));
}

// Row 0 is the header and rows 1 to PocetKategorii are the categories. The flag column stays empty
// until `zobrazitPlneni` writes "ano" or "ne" for a chosen control.
TEST_F(NastaveniDisciplinTest, CategoryTableShowsTheFlagsOfTheChosenControl) {
    const Zavod& z = data.zavod();
    ASSERT_EQ(tabulka.pocetRadku(), z.PocetKategorii + 1);
    EXPECT_EQ(tabulka.radek(0), (QStringList{"", "název kategorie", "zkratka", "ano/ne"}));
    EXPECT_EQ(tabulka.radek(2), (QStringList{"2", z.VekoveKategorie[2].NazevKategorie.trimmed(),
                                             QStringLiteral("K2"), QString()}));
    EXPECT_EQ(tabulka.aktualniRadek(), 1);

    // Orientace mapy is taken by categories 1..4 and 18 of a new race.
    zobrazitPlneni(tabulka, z, 4);
    for (int k = 1; k <= z.PocetKategorii; ++k)
        EXPECT_EQ(tabulka.text(k, PlneniKategorii::Plni),
                  (k <= 4 || k == 18) ? QStringLiteral("ano") : QStringLiteral("ne"))
            << k;
}

// Control 12 starts with "ne" in every row. Only the current row, 3, changes, even though rows 3
// to 5 are selected.
TEST_F(NastaveniDisciplinTest, AnoAndNeChangeOnlyTheCurrentRow) {
    zobrazitPlneni(tabulka, data.zavod(), 12);
    // Rows 3..5 highlighted from row 3.
    tabulka.nastavVyber(3, 1, 5, 3);
    nastavitPlneniAktualnihoRadku(tabulka, true);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(tabulka.text(k, PlneniKategorii::Plni),
                  k == 3 ? QStringLiteral("ano") : QStringLiteral("ne"))
            << k;
    nastavitPlneniAktualnihoRadku(tabulka, false);
    EXPECT_EQ(tabulka.text(3, PlneniKategorii::Plni), QStringLiteral("ne"));
}

// The expected lists put the missing-field message first, then the name clash, then the
// abbreviation clash. A control's own name does not clash. A typed name is trimmed before it is
// compared with the other controls ("  Uzly "), and the comparison is case sensitive, so "uzly"
// with "u" passes.
TEST_F(NastaveniDisciplinTest, ChecksNamesAndAbbreviationsInOrder) {
    struct Pripad {
        int kontrola;
        const char* nazev;
        const char* zkratka;
        QStringList chyby;
    };
    const Pripad pripady[] = {
        {3, "Orientace azimutu", "Oa", {}},
        {3, "Orientace mapy", "Oa", {NazevExistuje}},
        {3, "Orientace azimutu", "Om", {ZkratkaExistuje}},
        {3, "Uzly", "U", {NazevExistuje, ZkratkaExistuje}},
        {3, "  Uzly ", "Oa", {NazevExistuje}},
        {3, "uzly", "u", {}},
        {12, "Hod granátem", "H", {}},
        {12, "", "", {NeniZadan}},
        // A typed text is compared as typed with the control's own.
        {12, "Hod", " ", {NeniZadan, ZkratkaExistuje}},
        {3, "Orientace azimutu ", "Oa", {NazevExistuje}},
        // An emptied name is also the name of the unused control 12.
        {1, "", "V", {NeniZadan, NazevExistuje}},
        {1, "Odhad vzdálenosti", "", {NeniZadan, ZkratkaExistuje}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(chybyKontroly(data.zavod(), p.kontrola, QString::fromUtf8(p.nazev),
                                QString::fromUtf8(p.zkratka)),
                  p.chyby)
            << p.kontrola << " " << p.nazev << " / " << p.zkratka;
}

// "Uzly" and "M" both belong to other controls, so both messages appear. Each appears in an
// information dialog titled "Upozornění" with a single OK button. The race is compared with a copy
// taken beforehand, and the heading of control 3's result column must still read "Oa".
TEST_F(NastaveniDisciplinTest, RefusedControlStoresNothing) {
    const auto pred = std::make_unique<Zavod>(data.zavod());
    zobrazitPlneni(tabulka, data.zavod(), 3);
    EXPECT_FALSE(ulozitKontrolu(data, dialogy, 3,
                                {QStringLiteral("Uzly"), QStringLiteral("M"), false}, tabulka));

    EXPECT_EQ(dialogy.zpravy(), (QStringList{NazevExistuje, ZkratkaExistuje}));
    for (const auto& v : dialogy.volani()) {
        EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(v.ikona, Dialogy::Ikona::Informace);
        EXPECT_EQ(v.tlacitka, Dialogy::Tlacitka::Ok);
    }
    EXPECT_EQ(data.zavod(), *pred);
    EXPECT_EQ(data.vysledkovaListina().text(0, Vsl::Kontrola1 + 2), QStringLiteral("Oa"));
}

// Category 30 lies beyond the categories in use, so the table cannot show it. Its flag must
// survive the store. The flag cells are read trimmed: " ne " gives false and " ano " gives true.
TEST_F(NastaveniDisciplinTest, StoredControlTakesTheTableAndRenamesTheColumn) {
    Zavod& z = data.zavod();
    z.Discipliny[3].PlniKategorie[30] = true; // beyond the categories in use
    zobrazitPlneni(tabulka, z, 3);
    tabulka.nastavText(1, PlneniKategorii::Plni, QStringLiteral("ano"));
    tabulka.nastavText(5, PlneniKategorii::Plni, QStringLiteral(" ne "));
    tabulka.nastavText(6, PlneniKategorii::Plni, QStringLiteral(" ano "));

    ASSERT_TRUE(ulozitKontrolu(data, dialogy, 3,
                               {QStringLiteral("Azimut"), QStringLiteral("Az"), false}, tabulka));

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    const Disciplina& d = z.Discipliny[3];
    EXPECT_EQ(d.NazevKontroly, QStringLiteral("Azimut"));
    EXPECT_EQ(d.ZkratkaKontroly, QStringLiteral("Az"));
    EXPECT_FALSE(d.Diskvalifikacni);
    for (int k = 1; k <= z.PocetKategorii; ++k)
        EXPECT_EQ(d.PlniKategorie[k], k == 1 || k >= 6) << k;
    EXPECT_TRUE(d.PlniKategorie[30]);
    EXPECT_EQ(data.vysledkovaListina().text(0, Vsl::Kontrola1 + 2), QStringLiteral("Az"));
    // Results already entered stay.
    EXPECT_EQ(data.vysledkovaListina().text(1, Vsl::Kontrola1 + 2), QStringLiteral("4"));
    EXPECT_EQ(z.Hlidky[1].VysledekKontroly[3], QStringLiteral("4"));
}

// With every category slot in use, all forty table rows must reach the stored flags. Every third
// category is set to "ne". The third field of the initializer list sets the disqualifying flag,
// which is expected to be stored as true. Control 12's column is Kontrola1 + 11.
TEST_F(NastaveniDisciplinTest, FortyCategoriesAreAllStored) {
    Zavod& z = data.zavod();
    z.PocetKategorii = MaxKategorii;
    for (int k = 1; k <= MaxKategorii; ++k)
        z.VekoveKategorie[k].ZkratkaKategorie = QStringLiteral("K%1").arg(k);
    naplnitTabulkuPlneni(tabulka, z);
    ASSERT_EQ(tabulka.pocetRadku(), MaxKategorii + 1);
    EXPECT_EQ(tabulka.text(40, PlneniKategorii::Zkratka), QStringLiteral("K40"));
    zobrazitPlneni(tabulka, z, 12);
    for (int k = 1; k <= MaxKategorii; ++k)
        tabulka.nastavText(k, PlneniKategorii::Plni, anoNe(k % 3 != 0));

    ASSERT_TRUE(ulozitKontrolu(data, dialogy, 12,
                               {QStringLiteral("Hod"), QStringLiteral("H"), true}, tabulka));

    for (int k = 1; k <= MaxKategorii; ++k)
        EXPECT_EQ(z.Discipliny[12].PlniKategorie[k], k % 3 != 0) << k;
    EXPECT_TRUE(z.Discipliny[12].Diskvalifikacni);
    EXPECT_EQ(data.vysledkovaListina().text(0, Vsl::Kontrola1 + 11), QStringLiteral("H"));
}

// Column 16 holds control 5's result and column 28 its delay. After clearing, the result heading
// and cells are empty, the delay heading stays and the delay cells read "0". The penalty minutes
// and final time keep their fixture values (40 + r and 3600 + r), so clearing does not recompute
// totals. No dialog is shown.
TEST_F(NastaveniDisciplinTest, ClearingAControlEmptiesItsResultsButKeepsTheTotals) {
    const Mrizka& vsl = data.vysledkovaListina();
    const Zavod& z = data.zavod();
    const QStringList radek2 = vsl.radek(2);

    ASSERT_TRUE(smazatKontrolu(data, dialogy, 5));

    EXPECT_TRUE(dialogy.volani().isEmpty());
    EXPECT_EQ(z.Discipliny[5], Disciplina{});
    EXPECT_EQ(vsl.text(0, 16), QString());
    EXPECT_EQ(vsl.text(0, 28), QStringLiteral("K5 - zdržení"));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(vsl.text(r, 16), QString()) << r;
        EXPECT_EQ(vsl.text(r, 28), QStringLiteral("0")) << r;
        EXPECT_EQ(z.Hlidky[r].VysledekKontroly[5], QString()) << r;
        EXPECT_EQ(z.Hlidky[r].Zdrzeni[5], 0) << r;
        EXPECT_EQ(z.Hlidky[r].TrestneMinuty, 40 + r) << r;
        EXPECT_EQ(z.Hlidky[r].KonecnyCas, sekundyNaCas(3600 + r)) << r;
    }
    // Every other cell of a row stays as it was.
    QStringList ocekavany = radek2;
    // Only the two cleared cells differ from the earlier copy of row 2. Patrol 2 keeps "6" (2 + 4)
    // at control 4 and a delay of 62 (10·6 + 2) at control 6.
    ocekavany[16] = QString();
    ocekavany[28] = QStringLiteral("0");
    EXPECT_EQ(vsl.radek(2), ocekavany);
    EXPECT_EQ(z.Hlidky[2].VysledekKontroly[4], QStringLiteral("6"));
    EXPECT_EQ(z.Hlidky[2].Zdrzeni[6], 62);
}

// Control 0 means that nothing is selected. Both `smazatKontrolu` and `jeVybranaKontrola` then
// show "nothing selected" and change nothing. Control 12 passes silently, so exactly two messages
// are recorded.
TEST_F(NastaveniDisciplinTest, NothingSelectedIsRefused) {
    const auto pred = std::make_unique<Zavod>(data.zavod());
    const QStringList radek1 = data.vysledkovaListina().radek(1);

    EXPECT_FALSE(smazatKontrolu(data, dialogy, 0));
    EXPECT_FALSE(jeVybranaKontrola(dialogy, 0));
    EXPECT_TRUE(jeVybranaKontrola(dialogy, 12));

    EXPECT_EQ(dialogy.zpravy(), (QStringList{NeniVybrana, NeniVybrana}));
    EXPECT_EQ(data.zavod(), *pred);
    EXPECT_EQ(data.vysledkovaListina().radek(1), radek1);
}

} // namespace
