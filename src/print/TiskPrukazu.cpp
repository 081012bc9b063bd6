/*
 * Prints patrol cards from start-list rows, one landscape document per row. The public overload
 * turns the window's boxes into a row range and a shift in print units, then calls the one-card
 * overload for each row. That overload reads the row's trimmed cells and places most pieces twice:
 * once in a left block around x 1600–2000 and once in a right block around x 2640–2860. The course
 * colour is looked up by category abbreviation only when it is asked for.
 */
#include "print/TiskPrukazu.h"

#include "model/CisloText.h"
#include "model/Zavod.h"
#include "print/PrvkyTisku.h"
#include "print/SouborTisku.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <algorithm>
#include <optional>

using namespace PrvkyTisku;

namespace {

// A box of the window holds digits only; its number, or nothing when it is
// empty or not a number.
std::optional<long long> cislo(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return textNaCeleCislo(text);
}

QString barvaTrate(const Zavod& zavod, const QString& zkratka) {
    QString barva;
    for (int k = 1; k <= std::min<int>(zavod.PocetKategorii, MaxKategorii); ++k)
        if (zavod.VekoveKategorie[k].ZkratkaKategorie.trimmed() == zkratka)
            barva = zavod.VekoveKategorie[k].BarvaTrate.trimmed();
    return barva;
}

QString kratkeJmeno(const QString& jmeno, const QString& prijmeni) {
    // Example: "Jana", "Nová" gives "J. Nová".
    return jmeno.left(1) + QStringLiteral(". ") + prijmeni;
}

} // namespace

void TiskPrukazu(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod, int r, int dx, int dy,
                 bool sBarvou) {
    const QString cisloHlidky = bunka(stl, r, Stl::StartovniCislo);
    const QString oddil1 = bunka(stl, r, Stl::Oddil1);
    const QString oddil2 = bunka(stl, r, Stl::Oddil2);
    const QString kategorie = bunka(stl, r, Stl::Kategorie);
    const QString zavodnik1 =
        kratkeJmeno(bunka(stl, r, Stl::Jmeno1), bunka(stl, r, Stl::Prijmeni1));
    const QString zavodnik2 =
        kratkeJmeno(bunka(stl, r, Stl::Jmeno2), bunka(stl, r, Stl::Prijmeni2));
    // A patrol of one club, or one with ZnackaJednotlivce as its second club, shows one club line;
    // otherwise both clubs are printed on two lines.
    const bool jedenOddil = oddil2 == ZnackaJednotlivce || oddil2 == oddil1;
    const QString barva = sBarvou ? barvaTrate(zavod, kategorie) : QString();

    const auto t = [&](int velikost, bool tucne, int x, int y, const QString& obsah) {
        text(z, pismo(TimesNewRoman, velikost, tucne), x + dx, y + dy, obsah);
    };

    stranka(z, TiskoveZarizeni::Orientace::NaSirku);
    t(14, true, 1670, 1320, cisloHlidky);
    if (jedenOddil) {
        t(10, false, 2000, 1330, oddil1);
    } else {
        t(10, false, 2000, 1290, oddil1);
        t(10, false, 2000, 1335, oddil2);
    }
    t(10, false, 1850, 1420, kategorie);
    t(9, false, 1610, 1620, zavodnik1);
    t(9, false, 1960, 1620, bunka(stl, r, Stl::Rocnik1));
    t(9, false, 1610, 1710, zavodnik2);
    t(9, false, 1960, 1710, bunka(stl, r, Stl::Rocnik2));
    if (sBarvou) {
        t(10, false, 1830, 2010, barva);
        t(9, false, 2830, 1340, barva);
    }
    t(12, false, 2670, 1430, kategorie);
    t(12, false, 2860, 1430, cisloHlidky);
    t(9, false, 2640, 1610, zavodnik1);
    t(9, false, 2640, 1690, zavodnik2);
    if (jedenOddil) {
        t(9, false, 2700, 1775, oddil1);
    } else {
        t(7, false, 2720, 1760, oddil1);
        t(7, false, 2720, 1790, oddil2);
    }
    z.konecDokumentu();
}

bool TiskPrukazu(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod,
                 const VolbaPrukazu& volba) {
    // The title is set before the range is checked, so a refused range leaves it set with nothing
    // printed.
    z.nastavTitulek(titulekTisku(QStringLiteral("Průkazy"), zavod));
    const auto od = cislo(volba.odRadku);
    const auto po = cislo(volba.doRadku);
    // Row 0 is the table's header row: a first row of 0 is refused like any
    // other range outside the start list.
    if (!od || !po || *od < 1 || *od > *po || *po > pocetHlidek(stl))
        return false;
    // Ten print units to the millimetre: empty boxes give dx -35 and dy -550, and a box of 3 gives
    // dx -5.
    const int dx = 10 * static_cast<int>(cislo(volba.kalibraceX).value_or(0)) - 35;
    const int dy = 10 * static_cast<int>(cislo(volba.kalibraceY).value_or(0)) - 550;
    // Each card is a document of its own, because the one-card overload ends it with
    // konecDokumentu.
    for (long long r = *od; r <= *po; ++r)
        TiskPrukazu(z, stl, zavod, static_cast<int>(r), dx, dy, volba.barvaTrate);
    return true;
}
