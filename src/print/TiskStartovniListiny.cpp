/*
 * Prints start lists on portrait pages, 37 patrols a page: the whole list, one club's list or one
 * category's. All three go through the shared tisk, which pages with Strankovani and draws every
 * start-list row that the bratRadek filter accepts. tisknoutZavodnikyRadku draws a row's two
 * racers and is also used by the pre-presentation list. The tisknout… functions first search the
 * rows and show a warning instead of printing when no row matches.
 */
#include "print/TiskStartovniListiny.h"

#include "dialogs/Dialogy.h"
#include "model/Zavod.h"
#include "print/PrvkyTisku.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <functional>

using namespace PrvkyTisku;

namespace {

constexpr int RadkuNaStranu = 37;
const QList<int> SloupceHlavicky = {100, 350, 850, 1700, 2000};

bool maOddil(const Mrizka& stl, int radek, const QString& oddil) {
    // The cells come trimmed from bunka, so only the searched name needs trimming; a match on
    // either club of the patrol is enough.
    const QString hledany = oddil.trimmed();
    return bunka(stl, radek, Stl::Oddil1) == hledany || bunka(stl, radek, Stl::Oddil2) == hledany;
}

void tisk(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod, const QString& titulek,
          int xCasu, const std::function<bool(int radek)>& bratRadek) {
    const auto hlavicka = [&](int strana) {
        stranka(z, TiskoveZarizeni::Orientace::NaVysku);
        text(z, pismo(Arial, 8), 100, 60, titulek);
        cisloStrany(z, 1860, 60, strana);
        ramecek(z, SloupceHlavicky, 100, 200);
        const Pismo nadpis = pismo(Arial, 9, true, true);
        text(z, nadpis, 190, 130, QStringLiteral("číslo"));
        text(z, nadpis, 525, 130, QStringLiteral("kategorie"));
        text(z, nadpis, 1200, 130, QStringLiteral("závodníci"));
        text(z, nadpis, 1750, 130, QStringLiteral("startovní čas"));
    };
    Strankovani strankovani(z, RadkuNaStranu, hlavicka);
    for (int r = 1; r <= pocetHlidek(stl); ++r) {
        if (!bratRadek(r))
            continue;
        // Same geometry as the pre-presentation list: row 1 spans y 200 to 275, directly under the
        // head box at 100–200.
        const int horni = 75 * strankovani.dalsiRadek() + 125;
        z.cara(100, horni + 75, 2000, horni + 75);
        svisleCary(z, SloupceHlavicky, horni, horni + 75);
        text(z, pismo(TimesNewRoman, 10, true), 180, horni + 15,
             bunka(stl, r, Stl::StartovniCislo));
        text(z, pismo(TimesNewRoman, 8, false, true), 380, horni + 23,
             nazevKategorie(zavod, bunka(stl, r, Stl::Kategorie)));
        tisknoutZavodnikyRadku(z, stl, r, horni, nullptr);
        text(z, pismo(TimesNewRoman, 10), xCasu, horni + 15, bunka(stl, r, Stl::CasStart));
        strankovani.radekHotov();
    }
    strankovani.konec();
}

} // namespace

void tisknoutZavodnikyRadku(TiskoveZarizeni& z, const Mrizka& stl, int radek, int horni,
                            const QString* oddil) {
    const Pismo obycejne = pismo(TimesNewRoman, 7);
    const auto jmeno = [&](int y, int sloupecJmena, int sloupecPrijmeni, int sloupecOddilu) {
        Pismo p = obycejne;
        // Struck through only when a club is given and this racer's club differs from it; with no
        // club passed, nothing is struck through.
        p.preskrtnute = oddil && bunka(stl, radek, sloupecOddilu) != oddil->trimmed();
        text(z, p, 860, y,
             bunka(stl, radek, sloupecJmena) + QLatin1Char(' ') +
                 bunka(stl, radek, sloupecPrijmeni));
    };
    jmeno(horni + 10, Stl::Jmeno1, Stl::Prijmeni1, Stl::Oddil1);
    text(z, obycejne, 1260, horni + 10, bunka(stl, radek, Stl::Rocnik1));
    text(z, obycejne, 1300, horni + 10, bunka(stl, radek, Stl::Oddil1));
    jmeno(horni + 40, Stl::Jmeno2, Stl::Prijmeni2, Stl::Oddil2);
    text(z, obycejne, 1260, horni + 40, bunka(stl, radek, Stl::Rocnik2));
    const QString oddil2 = bunka(stl, radek, Stl::Oddil2);
    // The second racer's club column stays blank for ZnackaJednotlivce.
    text(z, obycejne, 1300, horni + 40, oddil2 == ZnackaJednotlivce ? QString() : oddil2);
}

void TiskStartovniListiny(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod) {
    tisk(z, stl, zavod, QStringLiteral("kompletní startovní listina"), 1710,
         [](int) { return true; });
}

void TiskStartovniListinyOddilu(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod,
                                const QString& oddil) {
    tisk(z, stl, zavod, QStringLiteral("startovní listina pro oddíl: ") + oddil.trimmed(), 1800,
         [&](int r) { return maOddil(stl, r, oddil); });
}

void TiskStartovniListinyKategorie(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod,
                                   const QString& nazevKat, int pocetKategorii) {
    // The category name is turned back into its abbreviation, because the start list's category
    // cells hold abbreviations.
    const QString zkratka = zkratkaKategorie(zavod, nazevKat, pocetKategorii).trimmed();
    tisk(z, stl, zavod, QStringLiteral("startovní listina - kategorie: ") + nazevKat.trimmed(),
         1800, [&](int r) { return bunka(stl, r, Stl::Kategorie) == zkratka; });
}

void tisknoutOddilStartovniListiny(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod,
                                   Dialogy& dialogy, const QString& oddil) {
    // Searching first means a club absent from the list gives a warning and not an empty page.
    for (int r = 1; r <= pocetHlidek(stl); ++r) {
        if (maOddil(stl, r, oddil)) {
            TiskStartovniListinyOddilu(z, stl, zavod, oddil);
            return;
        }
    }
    dialogy.upozorneni(
        QStringLiteral("Oddíl %1 se nenachází ve startovní listině.").arg(oddil.trimmed()));
}

void tisknoutKategoriiStartovniListiny(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod,
                                       Dialogy& dialogy, int slot) {
    // slot indexes VekoveKategorie directly; rows are matched by its trimmed abbreviation, and the
    // name is passed on together with the race's full PocetKategorii.
    const Kategorie& kat = zavod.VekoveKategorie[slot];
    const QString zkratka = kat.ZkratkaKategorie.trimmed();
    for (int r = 1; r <= pocetHlidek(stl); ++r) {
        if (bunka(stl, r, Stl::Kategorie) == zkratka) {
            TiskStartovniListinyKategorie(z, stl, zavod, kat.NazevKategorie, zavod.PocetKategorii);
            return;
        }
    }
    dialogy.upozorneni(QStringLiteral("Věková kategorie %1 se nenachází ve startovní listině.")
                           .arg(kat.NazevKategorie.trimmed()));
}
