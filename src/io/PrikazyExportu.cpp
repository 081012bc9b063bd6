/*
 * Carries out the three result exports. Each format has a writer, and a common routine ranks a
 * copy of the race, writes the file and only then puts the ranked copy in place of the race. The
 * folder variants join a fixed file name to the data folder, create the folder and turn the
 * outcome into a message. The main-window commands resolve that folder from the program folder and
 * show the message through the dialogs.
 */
#include "io/PrikazyExportu.h"

#include "dialogs/Dialogy.h"
#include "io/ExportCsv.h"
#include "io/ExportHtm.h"
#include "io/PodkladyExportu.h"
#include "io/RadkyTextu.h"
#include "io/SesitVysledku.h"
#include "io/ZapisXlsx.h"
#include "model/AtomickyZapis.h"
#include "model/DuvodChyby.h"
#include "model/SlozkaDat.h"
#include "tables/PracovniData.h"

#include <QDir>
#include <memory>

namespace {

// Writes the file of one export from what it writes; an empty text on success.
using Zapis = QString (*)(const PodkladyExportu&, const QString& cesta);

QString zapsatHtm(const PodkladyExportu& podklady, const QString& cesta) {
    return zapsatRadkyDoSouboru(radkyVysledkuHtm(podklady), cesta);
}

QString zapsatKompletniPole(const PodkladyExportu& podklady, const QString& cesta) {
    return zapsatRadkyDoSouboru(radkyKompletnihoPole(podklady), cesta);
}

QString zapsatSesit(const PodkladyExportu& podklady, const QString& cesta) {
    return zapsatXlsx(sesitVysledku(podklady), titulekSesitu(podklady), cesta);
}

// The race takes the effects of the ranking only when the file is written.
QString exportovat(Zavod& zavod, const QString& cesta, Zapis zapsat) {
    // Ranking and cup evaluation change the records they work on, so they run on a copy. When
    // writing fails, the copy is dropped and `zavod` keeps exactly what it had.
    auto kopie = std::make_unique<Zavod>(zavod);
    const PodkladyExportu podklady = pripravitPodkladyExportu(*kopie);
    const QString chyba = zapsat(podklady, cesta);
    if (chyba.isEmpty())
        zavod = std::move(*kopie);
    return chyba;
}

VysledekExportu exportovatDoSlozky(Zavod& zavod, const QString& slozkaDat, const QString& nazev,
                                   Zapis zapsat) {
    // The path is formed first so that both kinds of failure, folder and file, name the file path
    // in their message.
    const QString cesta = QDir(slozkaDat).filePath(nazev);
    const QString duvod = vytvoritSlozku(slozkaDat);
    // If the folder cannot be made, the export is not attempted and the race stays unchanged; the
    // folder's reason follows "Složku nelze vytvořit. ".
    const QString chyba = duvod.isEmpty() ? exportovat(zavod, cesta, zapsat)
                                          : QStringLiteral("Složku nelze vytvořit. ") + duvod;
    if (!chyba.isEmpty())
        return {false, zpravaNelzeUlozit(cesta, chyba)};
    return {true, QStringLiteral("Export byl proveden do souboru:\n\n") + cesta};
}

} // namespace

bool oznamitExport(const VysledekExportu& vysledek, Dialogy& dialogy) {
    // A success goes out as a notice and a failure through `selhani`, and the same outcome is
    // returned to the caller.
    if (vysledek.zapsano)
        dialogy.upozorneni(vysledek.zprava);
    else
        dialogy.selhani(vysledek.zprava);
    return vysledek.zapsano;
}

// The reason of a failure in Czech, as a race save gives it.
QString zapsatRadkyDoSouboru(const QStringList& radky, const QString& cesta) {
    // The text from zapsatAtomicky is passed on unchanged: empty on success, else the reason.
    return zapsatAtomicky(cesta, radkyNaWin1250(radky));
}

QString exportovatHtm(Zavod& zavod, const QString& cesta) {
    return exportovat(zavod, cesta, zapsatHtm);
}

QString exportovatCsv(Zavod& zavod, const QString& cesta) {
    return exportovat(zavod, cesta, zapsatKompletniPole);
}

QString exportovatXlsx(Zavod& zavod, const QString& cesta) {
    return exportovat(zavod, cesta, zapsatSesit);
}

VysledekExportu exportovatHtmDoSlozky(Zavod& zavod, const QString& slozkaDat) {
    return exportovatDoSlozky(zavod, slozkaDat, NazevSouboruVysledku, zapsatHtm);
}

VysledekExportu exportovatCsvDoSlozky(Zavod& zavod, const QString& slozkaDat) {
    return exportovatDoSlozky(zavod, slozkaDat, NazevKompletnihoPole, zapsatKompletniPole);
}

VysledekExportu exportovatXlsxDoSlozky(Zavod& zavod, const QString& slozkaDat) {
    return exportovatDoSlozky(zavod, slozkaDat, NazevSesituVysledku, zapsatSesit);
}

bool ExportHtm(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu) {
    // The data folder is resolved anew from the program folder on each command.
    const QString slozkaDat = umisteniDat(slozkaProgramu).slozkaDat;
    return oznamitExport(exportovatHtmDoSlozky(data.zavod(), slozkaDat), dialogy);
}

bool ExportCsv(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu) {
    const QString slozkaDat = umisteniDat(slozkaProgramu).slozkaDat;
    return oznamitExport(exportovatCsvDoSlozky(data.zavod(), slozkaDat), dialogy);
}

bool ExportXlsx(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu) {
    const QString slozkaDat = umisteniDat(slozkaProgramu).slozkaDat;
    return oznamitExport(exportovatXlsxDoSlozky(data.zavod(), slozkaDat), dialogy);
}
