#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes a whole file through a save file, so that a failed write leaves the
// previous file whole. The new file keeps the group and permissions of the one
// it replaces. Returns an empty text on success, else the reason in Czech.
QString zapsatAtomicky(const QString& cesta, const QByteArray& bajty);

// The failure of a file the user asked to write, with its reason.
QString zpravaNelzeUlozit(const QString& cesta, const QString& duvod);

// Reads a whole file; false when it cannot be read.
bool precistSoubor(const QString& cesta, QByteArray& bajty);

// Save files of `cesta` left beside it by a write that was killed before it
// could put the file in place ("zavod.dat.AbCdEf"), no bigger than
// `nejvetsiVelikost`. Only the one who holds the file may remove them: another
// writer's save file looks the same while it is being written.
QStringList nedokonceneZapisy(const QString& cesta, qint64 nejvetsiVelikost);
void odstranitNedokonceneZapisy(const QString& cesta, qint64 nejvetsiVelikost);
