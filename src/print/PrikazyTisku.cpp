/*
 * Carries out each print command against PracovniData and a TiskoveZarizeni. Each entry point sets
 * the job title first, then hands a club name or category slot to one of the Tisk* routines. A
 * single choice prints directly. "All" goes through poPolozkach into HromadnyTisk, which calls
 * back with each list index, and the optional vybrat runs before each item. Result and "other"
 * prints first copy the tables into the records, and result prints also rank them. The
 * pre-presentation list sorts the start list by category, in place for printing or on a copy for a
 * preview.
 */
#include "print/PrikazyTisku.h"

#include "dialogs/Dialogy.h"
#include "model/Zavod.h"
#include "print/HromadnyTisk.h"
#include "print/SouborTisku.h"
#include "print/TiskOstatni.h"
#include "print/TiskPredprezentacniListiny.h"
#include "print/TiskStartovniListiny.h"
#include "print/TiskVysledku.h"
#include "print/TiskoveZarizeni.h"
#include "results/SetrideniVysledku.h"
#include "startlist/RazeniStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <algorithm>

namespace {

const QString DruhStartovniListina = QStringLiteral("Startovní listina");
const QString DruhVysledkovaListina = QStringLiteral("Výsledková listina");

// Gives the title text for each kind; the final return only covers values outside the four
// enumerators.
QString druhOstatnihoTisku(OstatniTisk tisk) {
    switch (tisk) {
    case OstatniTisk::VrchniList:
        return QStringLiteral("Vrchní list");
    case OstatniTisk::PoctyOddilu:
        return QStringLiteral("Počty hlídek podle oddílů");
    case OstatniTisk::PoctyKategorii:
        return QStringLiteral("Počty hlídek podle kategorií");
    case OstatniTisk::Legenda:
        return QStringLiteral("Legenda disciplín");
    }
    return {};
}

// Runs `zpracovat` for the chosen item, or for every item through the batch rule.
void poPolozkach(const QStringList& polozky, bool vsechny, int vybrana, Dialogy& dialogy,
                 const TiskoveZarizeni& z, const VyberPolozky& vybrat,
                 const std::function<void(int)>& zpracovat) {
    // A single choice bypasses HromadnyTisk, so it never brings up the printer wait.
    if (!vsechny) {
        zpracovat(vybrana);
        return;
    }
    // posilaUlohyTiskarne decides whether the batch waits. vybrat runs before zpracovat so the
    // window shows the item about to print.
    HromadnyTisk(polozky, dialogy, z.posilaUlohyTiskarne(), [&](int i) {
        if (vybrat)
            vybrat(i);
        zpracovat(i);
    });
}

// The club of a single print is its text, which need not be in the club list.
void poOddilech(const Zavod& zavod, const VolbaOddilu& volba, Dialogy& dialogy,
                const TiskoveZarizeni& z, const VyberPolozky& vybrat,
                const std::function<void(const QString&)>& tisk) {
    const QStringList polozky = polozkyOddilu(zavod);
    // A single club prints volba.oddil as given; only "all" uses the list items.
    if (!volba.vsechny) {
        tisk(volba.oddil);
        return;
    }
    // "All" passes the trimmed names from polozkyOddilu, so "  Sokol " prints as "Sokol".
    poPolozkach(polozky, true, 0, dialogy, z, vybrat, [&](int i) { tisk(polozky[i]); });
}

void poKategoriich(const Zavod& zavod, const VolbaKategorie& volba, Dialogy& dialogy,
                   const TiskoveZarizeni& z, const VyberPolozky& vybrat,
                   const std::function<void(int slot)>& tisk) {
    // A single slot outside 1..min(PocetKategorii, MaxKategorii) prints nothing and reports
    // nothing; with 4 categories, slot 0 or slot 5 returns at once.
    if (!volba.vsechny &&
        (volba.slot < 1 || volba.slot > std::min<int>(zavod.PocetKategorii, MaxKategorii)))
        return;
    // Slots start at 1 and list indexes at 0: slot 3 becomes index 2 here and returns to 3 in the
    // callback. When vsechny is set, the index argument is not used.
    poPolozkach(polozkyKategorii(zavod), volba.vsechny, volba.slot - 1, dialogy, z, vybrat,
                [&](int i) { tisk(i + 1); });
}

// Compares trimmed abbreviations over the patrols in use; false leads the caller to report the
// category as absent.
bool kategorieMaHlidku(const Zavod& zavod, int slot) {
    const QString zkratka = zavod.VekoveKategorie[slot].ZkratkaKategorie.trimmed();
    for (int i = 1; i <= std::min<int>(zavod.PocetHlidek, MaxHlidek); ++i)
        if (zavod.Hlidky[i].ZkratkaKategorie.trimmed() == zkratka)
            return true;
    return false;
}

// A patrol belongs to a club through either member's club field.
bool oddilMaHlidku(const Zavod& zavod, const QString& oddil) {
    const QString klub = oddil.trimmed();
    for (int i = 1; i <= std::min<int>(zavod.PocetHlidek, MaxHlidek); ++i) {
        const Hlidka& h = zavod.Hlidky[i];
        if (h.Oddil1.trimmed() == klub || h.Oddil2.trimmed() == klub)
            return true;
    }
    return false;
}

} // namespace

bool jeCoTisknout(bool zvoleno, Dialogy& dialogy) {
    if (!zvoleno)
        dialogy.upozorneni(QStringLiteral("Vyberte, co se má vytisknout."));
    return zvoleno;
}

// Stops at MaxOddilu even when PocetOddilu is larger, so the loop never reads past the array.
QStringList polozkyOddilu(const Zavod& zavod) {
    QStringList polozky;
    for (int i = 1; i <= std::min<int>(zavod.PocetOddilu, MaxOddilu); ++i)
        polozky.append(zavod.Oddily[i].NazevOddilu.trimmed());
    return polozky;
}

QStringList polozkyKategorii(const Zavod& zavod) {
    QStringList polozky;
    for (int k = 1; k <= std::min<int>(zavod.PocetKategorii, MaxKategorii); ++k)
        polozky.append(zavod.VekoveKategorie[k].NazevKategorie.trimmed());
    return polozky;
}

void tisknoutKompletniStartovniListinu(PracovniData& data, TiskoveZarizeni& z) {
    z.nastavTitulek(titulekTisku(DruhStartovniListina, data.zavod()));
    TiskStartovniListiny(z, data.startovniListina(), data.zavod());
}

void tisknoutStartovniListinuOddilu(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                                    const VolbaOddilu& volba, const VyberPolozky& vybrat) {
    z.nastavTitulek(titulekTisku(DruhStartovniListina, data.zavod()));
    poOddilech(data.zavod(), volba, dialogy, z, vybrat, [&](const QString& oddil) {
        tisknoutOddilStartovniListiny(z, data.startovniListina(), data.zavod(), dialogy, oddil);
    });
}

void tisknoutStartovniListinuKategorie(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                                       const VolbaKategorie& volba, const VyberPolozky& vybrat) {
    z.nastavTitulek(titulekTisku(DruhStartovniListina, data.zavod()));
    poKategoriich(data.zavod(), volba, dialogy, z, vybrat, [&](int slot) {
        tisknoutKategoriiStartovniListiny(z, data.startovniListina(), data.zavod(), dialogy, slot);
    });
}

namespace {

// The sort happens before any page prints and stays in stl, so the grid the caller passes decides
// whether the new order persists.
void tisknoutSerazenou(Mrizka& stl, const Zavod& zavod, Dialogy& dialogy, TiskoveZarizeni& z,
                       const VolbaOddilu& volba, const VyberPolozky& vybrat) {
    z.nastavTitulek(titulekTisku(QStringLiteral("Předprezentační listina"), zavod));
    SeraditPodleKategorie(stl, zavod);
    poOddilech(zavod, volba, dialogy, z, vybrat,
               [&](const QString& oddil) { TiskPredprezentacniListiny(z, stl, zavod, oddil); });
}

} // namespace

void tisknoutPredprezentacniListinu(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                                    const VolbaOddilu& volba, const VyberPolozky& vybrat) {
    tisknoutSerazenou(data.startovniListina(), data.zavod(), dialogy, z, volba, vybrat);
}

void ukazatPredprezentacniListinu(const PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                                  const VolbaOddilu& volba, const VyberPolozky& vybrat) {
    const Mrizka& stl = data.startovniListina();
    // Rows are copied into a new grid of the same size, so sorting leaves the caller's const start
    // list untouched.
    Mrizka kopie(stl.pocetRadku(), stl.pocetSloupcu());
    for (int r = 0; r < stl.pocetRadku(); ++r)
        kopie.nastavRadek(r, stl.radek(r));
    tisknoutSerazenou(kopie, data.zavod(), dialogy, z, volba, vybrat);
}

// The ranking reads the records, so the tables must be copied into them first.
void pripravitVysledkyKTisku(PracovniData& data) {
    UlozitTabulkyDoZaznamu(data);
    SetriditVysledkovouListinu(data.zavod());
}

void tisknoutVysledkyKategorie(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                               const VolbaKategorie& volba, const VyberPolozky& vybrat) {
    z.nastavTitulek(titulekTisku(DruhVysledkovaListina, data.zavod()));
    // Preparation runs once before the loop, so every item of a batch prints from the same
    // ranking.
    pripravitVysledkyKTisku(data);
    const Zavod& zavod = data.zavod();
    poKategoriich(zavod, volba, dialogy, z, vybrat, [&](int slot) {
        const QString nazev = zavod.VekoveKategorie[slot].NazevKategorie.trimmed();
        if (kategorieMaHlidku(zavod, slot))
            TiskVysledkuKategorie(z, zavod, nazev, zavod.PocetKategorii);
        else
            dialogy.upozorneni(
                QStringLiteral("Věková kategorie %1 se nenachází ve startovní listině.")
                    .arg(nazev));
    });
}

void tisknoutVysledkyOddilu(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                            const VolbaOddilu& volba, const VyberPolozky& vybrat) {
    z.nastavTitulek(titulekTisku(DruhVysledkovaListina, data.zavod()));
    pripravitVysledkyKTisku(data);
    const Zavod& zavod = data.zavod();
    poOddilech(zavod, volba, dialogy, z, vybrat, [&](const QString& oddil) {
        // The club text is compared after trimming, so a single choice with extra spaces still
        // finds its patrols.
        if (oddilMaHlidku(zavod, oddil))
            TiskVysledkuOddilu(z, zavod, oddil);
        else
            dialogy.upozorneni(
                QStringLiteral("Oddíl %1 se nenachází ve startovní listině.").arg(oddil.trimmed()));
    });
}

void tisknoutOstatni(PracovniData& data, TiskoveZarizeni& z, OstatniTisk tisk, bool naSirku) {
    z.nastavTitulek(titulekTisku(druhOstatnihoTisku(tisk), data.zavod()));
    // Runs before the switch, so every "other" print reads current records.
    UlozitTabulkyDoZaznamu(data);
    switch (tisk) {
    case OstatniTisk::VrchniList:
        TiskVrchnihoListu(z, data.zavod(), naSirku);
        break;
    case OstatniTisk::PoctyOddilu:
        TiskPoctuHlidekOddilu(z, data.zavod());
        break;
    case OstatniTisk::PoctyKategorii:
        TiskPoctuHlidekKategorii(z, data.zavod());
        break;
    case OstatniTisk::Legenda:
        TiskLegendyDisciplin(z, data.zavod());
        break;
    }
}
