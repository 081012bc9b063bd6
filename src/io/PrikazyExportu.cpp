#include "io/PrikazyExportu.h"

#include "dialogs/Dialogy.h"
#include "io/ExportCsv.h"
#include "io/ExportHtm.h"
#include "io/PodkladyExportu.h"
#include "io/RadkyTextu.h"
#include "model/AtomickyZapis.h"
#include "model/DuvodChyby.h"
#include "model/SlozkaDat.h"
#include "tables/PracovniData.h"

#include <QDir>
#include <memory>

namespace {

using Sestaveni = QStringList (*)(const PodkladyExportu&);

// The race takes the effects of the ranking only when the file is written.
QString exportovat(Zavod& zavod, const QString& cesta, Sestaveni sestavit) {
    auto kopie = std::make_unique<Zavod>(zavod);
    const PodkladyExportu podklady = pripravitPodkladyExportu(*kopie);
    const QString chyba = zapsatRadkyDoSouboru(sestavit(podklady), cesta);
    if (chyba.isEmpty())
        zavod = std::move(*kopie);
    return chyba;
}

VysledekExportu exportovatDoSlozky(Zavod& zavod, const QString& slozkaDat, const QString& nazev,
                                   Sestaveni sestavit) {
    const QString cesta = QDir(slozkaDat).filePath(nazev);
    const QString duvod = vytvoritSlozku(slozkaDat);
    const QString chyba = duvod.isEmpty() ? exportovat(zavod, cesta, sestavit)
                                          : QStringLiteral("Složku nelze vytvořit. ") + duvod;
    if (!chyba.isEmpty())
        return {false, QStringLiteral("Soubor nelze uložit:\n\n%1\n\n%2").arg(cesta, chyba)};
    return {true, QStringLiteral("Export byl proveden do souboru:\n\n") + cesta};
}

bool oznamit(const VysledekExportu& vysledek, Dialogy& dialogy) {
    if (vysledek.zapsano)
        dialogy.upozorneni(vysledek.zprava);
    else
        dialogy.chybaSouboru(vysledek.zprava);
    return vysledek.zapsano;
}

} // namespace

// The reason of a failure in Czech, as a race save gives it.
QString zapsatRadkyDoSouboru(const QStringList& radky, const QString& cesta) {
    return zapsatAtomicky(cesta, radkyNaWin1250(radky));
}

QString exportovatHtm(Zavod& zavod, const QString& cesta) {
    return exportovat(zavod, cesta, radkyVysledkuHtm);
}

QString exportovatCsv(Zavod& zavod, const QString& cesta) {
    return exportovat(zavod, cesta, radkyKompletnihoPole);
}

VysledekExportu exportovatHtmDoSlozky(Zavod& zavod, const QString& slozkaDat) {
    return exportovatDoSlozky(zavod, slozkaDat, NazevSouboruVysledku, radkyVysledkuHtm);
}

VysledekExportu exportovatCsvDoSlozky(Zavod& zavod, const QString& slozkaDat) {
    return exportovatDoSlozky(zavod, slozkaDat, NazevKompletnihoPole, radkyKompletnihoPole);
}

bool ExportHtm(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu) {
    const QString slozkaDat = umisteniDat(slozkaProgramu).slozkaDat;
    return oznamit(exportovatHtmDoSlozky(data.zavod(), slozkaDat), dialogy);
}

bool ExportCsv(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu) {
    const QString slozkaDat = umisteniDat(slozkaProgramu).slozkaDat;
    return oznamit(exportovatCsvDoSlozky(data.zavod(), slozkaDat), dialogy);
}
