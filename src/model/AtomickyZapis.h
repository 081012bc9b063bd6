#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file through a save file, so that a failed write leaves the
// previous file whole. Returns an empty text on success, else the reason in Czech.
QString zapsatAtomicky(const QString& cesta, const QByteArray& bajty);

// Reads a whole file; false when it cannot be read.
bool precistSoubor(const QString& cesta, QByteArray& bajty);
