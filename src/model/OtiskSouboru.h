#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// What a file looked like when the program read or wrote it: its size, its
// modification time and a checksum of its bytes. A file whose print differs
// has been changed by someone else meanwhile.
struct OtiskSouboru {
    qint64 velikost = 0;
    QDateTime zmena;
    QByteArray soucet;

    bool operator==(const OtiskSouboru&) const = default;
};

OtiskSouboru otiskBajtu(const QByteArray& bajty, const QDateTime& zmena);

// The print of the file now; none when there is no file or it cannot be read.
std::optional<OtiskSouboru> zjistitOtisk(const QString& cesta);
