/*
 * Encodes text as a QR module matrix through libqrencode, with the version chosen automatically
 * (0), and copies the modules into nested lists.
 */
#include "web/KodQr.h"

#include <memory>
#include <qrencode.h>

QList<QList<bool>> kodQr(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The deleter frees the code on every return, including the empty one.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    QList<QList<bool>> radky;
    if (!kod)
        return radky;
    for (int y = 0; y < kod->width; ++y) {
        QList<bool> radek;
        radek.reserve(kod->width);
        // The lowest bit of each byte is the module's colour.
        for (int x = 0; x < kod->width; ++x)
            radek.append((kod->data[y * kod->width + x] & 1) != 0);
        radky.append(radek);
    }
    return radky;
}
