#include "web/SledovanySoubor.h"

#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "web/ZverejneniZavodu.h"

#include <QFileInfo>
#include <memory>

namespace {

// How often the file is looked at when no watch has said anything.
constexpr int KontrolaMs = 1000;

QString otiskSouboru(const QString& cesta) {
    const QFileInfo info(cesta);
    if (!info.exists())
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

} // namespace

SledovanySoubor::SledovanySoubor(QString cesta, ZverejneniZavodu& zverejneni, QObject* rodic)
    : QObject(rodic), m_cesta(QFileInfo(cesta).absoluteFilePath()), m_zverejneni(zverejneni) {
    m_hlidac.addPath(QFileInfo(m_cesta).absolutePath());
    m_hlidac.addPath(m_cesta);
    connect(&m_hlidac, &QFileSystemWatcher::fileChanged, this, [this] { zkontrolovat(); });
    connect(&m_hlidac, &QFileSystemWatcher::directoryChanged, this, [this] { zkontrolovat(); });
    connect(&m_kontrola, &QTimer::timeout, this, [this] { zkontrolovat(); });
    m_kontrola.start(KontrolaMs);
}

QString SledovanySoubor::nacist() {
    m_otisk = otiskSouboru(m_cesta);
    auto zavod = std::make_unique<Zavod>();
    const QString chyba = nacistZavod(m_cesta, *zavod);
    if (!chyba.isEmpty())
        return chyba;
    m_zverejneni.zverejnit(*zavod, QFileInfo(m_cesta).lastModified());
    return {};
}

void SledovanySoubor::zkontrolovat() {
    // A save puts a new file in place of the old one: the watch of the file
    // went with the old one.
    if (!m_hlidac.files().contains(m_cesta) && QFileInfo::exists(m_cesta))
        m_hlidac.addPath(m_cesta);
    if (otiskSouboru(m_cesta) != m_otisk)
        nacist();
}
