#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Backups of race files: when a save replaces a race file, the file being
// replaced is kept in the folder `zalohy` beside it as
// "<name>-yyyyMMdd-HHmmss-zNNNN.dat", NNNN counting the race's backups. The
// count, not the time, gives their order, so a clock set back changes nothing.
// Names of earlier versions, "<name>-yyyyMMdd-HHmmss.dat" with "-2", "-3"… for
// a second one in the same second, are older than every counted one. The
// newest PocetZaloh backups of each race stay; older ones of that race go.

inline constexpr int PocetZaloh = 30;

QString slozkaZaloh(const QString& cestaSouboru);

// The backups of one race in `slozka`, oldest first (file names only).
QStringList zalohyZavodu(const QString& slozka, const QString& jmenoZavodu);

// A name in `slozka` made of `zaklad` and ".dat" that no file has yet: a
// suffix "-2", "-3"… is added when needed.
QString volnyNazev(const QString& slozka, const QString& zaklad);

struct VysledekUlozeni {
    QString chyba;       // the file was not written; the previous one is whole
    QString chybaZalohy; // written, but the replaced file could not be kept
};

// Writes `bajty` to `cesta` atomically and keeps the file it replaces. The
// save comes first: the replaced file becomes the backup by a second name for
// its bytes, which takes no room; where the file system has no such names, its
// bytes are written as the backup after the save, into the room the save freed.
// No backup is made when the file is not there, holds `bajty` already, or is
// byte for byte the race's newest backup.
VysledekUlozeni ulozitSeZalohou(const QString& cesta, const QByteArray& bajty,
                                const QDateTime& cas);
