#include "model/OtiskSouboru.h"

#include <QCryptographicHash>
#include <QFile>

OtiskSouboru otiskBajtu(const QByteArray& bajty, const QDateTime& zmena) {
    return {bajty.size(), zmena, QCryptographicHash::hash(bajty, QCryptographicHash::Sha256)};
}

std::optional<OtiskSouboru> zjistitOtisk(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The time of the file as it is open, not of a name replaced meanwhile.
    const QDateTime zmena = soubor.fileTime(QFileDevice::FileModificationTime);
    const QByteArray bajty = soubor.readAll();
    if (soubor.error() != QFileDevice::NoError)
        return std::nullopt;
    return otiskBajtu(bajty, zmena);
}
