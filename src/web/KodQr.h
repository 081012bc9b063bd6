#pragma once

#include <QList>
#include <QString>

// A QR code (libqrencode, error correction M) as rows of modules, true for a
// dark one, without the quiet zone around it; empty when the text does not fit
// a QR code.
QList<QList<bool>> kodQr(const QString& text);
