/*
 * Prints one club's pre-presentation list through Strankovani. Each page's head gives the club's
 * name, the page number and the index, category and racers columns. Only rows whose first or
 * second club equals the trimmed club name are printed. Each is drawn by tisknoutZavodnikyRadku
 * with the club passed, so racers of other clubs are struck through.
 */
#include "print/TiskPredprezentacniListiny.h"

#include "print/PrvkyTisku.h"
#include "print/TiskStartovniListiny.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

using namespace PrvkyTisku;

namespace {

constexpr int RadkuNaStranu = 37;
const QList<int> Sloupce = {100, 350, 850, 2000};

} // namespace

void TiskPredprezentacniListiny(TiskoveZarizeni& z, const Mrizka& stl, const Zavod& zavod,
                                const QString& oddil) {
    const QString klub = oddil.trimmed();
    const auto hlavicka = [&](int strana) {
        stranka(z, TiskoveZarizeni::Orientace::NaVysku);
        text(z, pismo(Arial, 8), 100, 60,
             QStringLiteral("předprezentační listina pro oddíl: ") + klub);
        cisloStrany(z, 1860, 60, strana);
        ramecek(z, Sloupce, 100, 200);
        const Pismo nadpis = pismo(Arial, 9, true, true);
        text(z, nadpis, 190, 130, QStringLiteral("index"));
        text(z, nadpis, 525, 130, QStringLiteral("kategorie"));
        text(z, nadpis, 1350, 130, QStringLiteral("závodníci"));
    };
    Strankovani strankovani(z, RadkuNaStranu, hlavicka);
    int index = 0;
    for (int r = 1; r <= pocetHlidek(stl); ++r) {
        if (bunka(stl, r, Stl::Oddil1) != klub && bunka(stl, r, Stl::Oddil2) != klub)
            continue;
        // Row n of a page spans y 125 + 75n to 200 + 75n, so row 1 begins on the head box's bottom
        // line at 200.
        const int horni = 75 * strankovani.dalsiRadek() + 125;
        z.cara(100, horni + 75, 2000, horni + 75);
        svisleCary(z, Sloupce, horni, horni + 75);
        text(z, pismo(TimesNewRoman, 10, true), 180, horni + 15,
             QLatin1Char(' ') + QString::number(++index));
        text(z, pismo(TimesNewRoman, 8, false, true), 380, horni + 23,
             nazevKategorie(zavod, bunka(stl, r, Stl::Kategorie)));
        tisknoutZavodnikyRadku(z, stl, r, horni, &klub);
        strankovani.radekHotov();
    }
    strankovani.konec();
}
