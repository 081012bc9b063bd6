#include "results/VymazaniVysledku.h"

#include "dialogs/Dialogy.h"
#include "model/Zavod.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

bool VymazatVysledkovouListinu(PracovniData& data, Dialogy& dialogy) {
    const auto odpoved = dialogy.zprava(
        QStringLiteral("Opravdu chcete vymazat celou výsledkovou listinu?"),
        QStringLiteral("Upozornění"), Dialogy::Ikona::Informace, Dialogy::Tlacitka::AnoNe);
    if (odpoved != Dialogy::Odpoved::Ano)
        return false;
    // Unused slots too, so that nothing of the old results is left in the file.
    for (Hlidka& h : data.zavod().Hlidky)
        vymazatVysledkyHlidky(h);
    NaplnitTabulky(data);
    return true;
}
