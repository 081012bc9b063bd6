/*
 * Runs the two registration imports. A file dialog picks the file, the file is opened read-only,
 * and the format's reader fills the race. When the reader accepts the file, the race is given the
 * new-race path and the working tables are refilled from it. importovatSoubor is everything after
 * the dialog, for callers that already have a path.
 */
#include "io/PrikazyImportu.h"

#include "dialogs/Dialogy.h"
#include "io/ImportCs2.h"
#include "io/ImportCsv.h"
#include "model/DuvodChyby.h"
#include "model/SlozkaDat.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QFile>
#include <cerrno>

QString zvolitSouborImportu(FormatImportu format, Dialogy& dialogy, const QString& slozkaProgramu) {
    const QString filtr =
        format == FormatImportu::Csv
            ? QStringLiteral("Soubory importu (*.csv)|*.csv|Všechny soubory (*.*)|*.*")
            : QStringLiteral("Soubory importu (*.cs2)|*.cs2|Všechny soubory (*.*)|*.*");
    // Trimming makes a path of blanks only count as a cancelled dialog.
    return dialogy
        .otevritSoubor(QStringLiteral("Import"), umisteniDat(slozkaProgramu).slozkaDialogu, filtr)
        .trimmed();
}

namespace {

bool importovat(FormatImportu format, PracovniData& data, Dialogy& dialogy,
                const QString& slozkaProgramu) {
    const QString cesta = zvolitSouborImportu(format, dialogy, slozkaProgramu);
    if (cesta.isEmpty())
        return false;
    const QString cestaNoveho = cestaNovehoZavodu(slozkaProgramu);
    return importovatSoubor(format, cesta, data, dialogy, cestaNoveho);
}

} // namespace

bool ImportCsv(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu) {
    return importovat(FormatImportu::Csv, data, dialogy, slozkaProgramu);
}

bool ImportCs2(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu) {
    return importovat(FormatImportu::Cs2, data, dialogy, slozkaProgramu);
}

bool importovatSoubor(FormatImportu format, const QString& cesta, PracovniData& data,
                      Dialogy& dialogy, const QString& cestaNovehoZavodu) {
    QFile soubor(cesta);
    // errno is cleared so that the number read after a failed open belongs to this open and not to
    // an earlier call; the reason combines it with the state of the path.
    errno = 0;
    if (!soubor.open(QIODevice::ReadOnly)) {
        const int cisloChyby = errno;
        const QString duvod =
            duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Cteni, cisloChyby);
        dialogy.selhani(QStringLiteral("Soubor nelze otevřít:\n\n%1\n\n%2").arg(cesta, duvod));
        return false;
    }
    const bool prijat = format == FormatImportu::Csv
                            ? importovatCsv(soubor, data.zavod(), data.nahoda(), dialogy)
                            : importovatCs2(soubor, data.zavod(), data.nahoda(), dialogy);
    // A refusing reader has shown its own messages and left the race alone, so the tables are not
    // touched.
    if (!prijat)
        return false;
    // The path is set after the reader, which keeps the old race's path; the tables are filled
    // last, from the finished race.
    data.zavod().CestaAktualnihoSouboru = cestaNovehoZavodu;
    NaplnitTabulky(data);
    return true;
}
