#include "model/SlozkaDat.h"

#include "model/PrefixyInstalace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// Through symbolic links where the folder exists (/usr/local may be one).
QString skutecnaCesta(const QString& slozka) {
    const QString skutecna = QFileInfo(slozka).canonicalFilePath();
    return skutecna.isEmpty() ? QDir::cleanPath(QDir(slozka).absolutePath()) : skutecna;
}

bool jePod(const QString& slozka, const QString& prefix) {
    const QString s = skutecnaCesta(slozka);
    QString p = skutecnaCesta(prefix);
    if (!p.endsWith(QLatin1Char('/')))
        p.append(QLatin1Char('/'));
    // By whole folder names: /usr2 is not below /usr.
    return s == p.chopped(1) || s.startsWith(p);
}

} // namespace

bool jePrenosnaKopie(const QString& slozkaProgramu, const QStringList& prefixyInstalace) {
    if (QFileInfo(QDir(slozkaProgramu).filePath(ZnackaPrenosneKopie)).isFile())
        return true;
    return std::none_of(
        prefixyInstalace.begin(), prefixyInstalace.end(),
        [&](const QString& prefix) { return !prefix.isEmpty() && jePod(slozkaProgramu, prefix); });
}

UmisteniDat umisteniDat(const QString& slozkaProgramu, const QString& slozkaDokumentu,
                        bool prenosna, const LzeZapsat& lzeZapsat) {
    if (prenosna) {
        const QString vedleProgramu = QDir(slozkaProgramu).filePath(QStringLiteral("data"));
        // An existing data folder decides by itself; a missing one must be creatable.
        if (QFileInfo(vedleProgramu).isDir() ? lzeZapsat(vedleProgramu) : lzeZapsat(slozkaProgramu))
            return {vedleProgramu, slozkaProgramu};
    }
    const QString vDokumentech = QDir(slozkaDokumentu).filePath(QStringLiteral("Trasomat"));
    return {vDokumentech, vDokumentech};
}

UmisteniDat umisteniDat(const QString& slozkaProgramu) {
    QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A file in the documents folder's place (left there by an older version's
    // save dialog) would make every save fail: the files go into the home then.
    if (dokumenty.isEmpty() || (QFileInfo::exists(dokumenty) && !QFileInfo(dokumenty).isDir()))
        dokumenty = QDir::homePath();
    const QStringList prefixy = {QStringLiteral(TRASOMAT_PREFIX_INSTALACE),
                                 QStringLiteral(TRASOMAT_PREFIX_BALICKU)};
    return umisteniDat(slozkaProgramu, dokumenty, jePrenosnaKopie(slozkaProgramu, prefixy),
                       lzeZapsatDoSlozky);
}

QString pripravitSlozkuDialogu(const QString& slozka) {
    if (slozka.isEmpty())
        return {};
    QDir().mkpath(slozka);
    QString cesta = QDir::cleanPath(QDir(slozka).absolutePath());
    while (!QFileInfo(cesta).isDir()) {
        const QString nadrazena = QFileInfo(cesta).path();
        if (nadrazena == cesta)
            return {};
        cesta = nadrazena;
    }
    return cesta;
}

bool lzeZapsatDoSlozky(const QString& slozka) {
    QTemporaryFile zkouska(QDir(slozka).filePath(QStringLiteral(".trasomat-zkouska-XXXXXX")));
    return zkouska.open();
}

QString cestaNovehoZavodu(const QString& slozkaProgramu) {
    return QDir(umisteniDat(slozkaProgramu).slozkaDat).filePath(QStringLiteral("New.dat"));
}
