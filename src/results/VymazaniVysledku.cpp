#include "results/VymazaniVysledku.h"

#include "model/Zavod.h"
#include "shell/Dialogy.h"
#include "shell/PracovniData.h"
#include "shell/PracovniTabulky.h"

void vymazatVysledkyHlidky(Hlidka& h) {
    h.Umisteni = 0;
    h.VysledekKontroly.vyplnit(QString());
    h.Zdrzeni.vyplnit(0);
    h.CasStart = 0;
    h.CasCil = 0;
    h.CasNaTrati = 0;
    h.ZdrznyCas = 0;
    h.KonecnyCas = 0;
    h.TrestneMinuty = 0;
    h.Body = 0;
    h.Trida.clear();
    h.Postup.clear();
    h.DodatecnaDiskvalifikace = false;
    h.Diskvalifikace = false;
    h.DuvodDiskvalifikace.clear();
}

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
