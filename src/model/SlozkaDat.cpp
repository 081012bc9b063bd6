#include "model/SlozkaDat.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

UmisteniDat umisteniDat(const QString& slozkaProgramu, const QString& slozkaDokumentu,
                        const LzeZapsat& lzeZapsat) {
    const QString vedleProgramu = QDir(slozkaProgramu).filePath(QStringLiteral("data"));
    // An existing data folder decides by itself; a missing one must be creatable.
    const bool jeVedleProgramu =
        QFileInfo(vedleProgramu).isDir() ? lzeZapsat(vedleProgramu) : lzeZapsat(slozkaProgramu);
    if (jeVedleProgramu)
        return {vedleProgramu, slozkaProgramu};
    const QString vDokumentech = QDir(slozkaDokumentu).filePath(QStringLiteral("Trasomat"));
    return {vDokumentech, QFileInfo(vDokumentech).isDir() ? vDokumentech : slozkaDokumentu};
}

UmisteniDat umisteniDat(const QString& slozkaProgramu) {
    QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dokumenty.isEmpty())
        dokumenty = QDir::homePath();
    return umisteniDat(slozkaProgramu, dokumenty, lzeZapsatDoSlozky);
}

bool lzeZapsatDoSlozky(const QString& slozka) {
    QTemporaryFile zkouska(QDir(slozka).filePath(QStringLiteral(".trasomat-zkouska-XXXXXX")));
    return zkouska.open();
}

QString cestaNovehoZavodu(const QString& slozkaProgramu) {
    return QDir(umisteniDat(slozkaProgramu).slozkaDat).filePath(QStringLiteral("New.dat"));
}
