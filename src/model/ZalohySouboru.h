#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Backups of race files: before a save replaces a race file, the file being
// replaced is kept in the folder `zalohy` beside it as
// "<name>-yyyyMMdd-HHmmss.dat" ("-2", "-3"… when that name is taken). The
// newest PocetZaloh backups of each race stay; older ones of that race go.

inline constexpr int PocetZaloh = 30;

QString slozkaZaloh(const QString& cestaSouboru);

// The backups of one race in `slozka`, oldest first (file names only).
QStringList zalohyZavodu(const QString& slozka, const QString& jmenoZavodu);

// A name in `slozka` made of `zaklad` and ".dat" that no file has yet: a
// suffix "-2", "-3"… is added when needed.
QString volnyNazev(const QString& slozka, const QString& zaklad);

// Keeps the file at `cesta` before it is replaced. Nothing is written when the
// file does not exist or is byte for byte the race's newest backup. Returns an
// empty text on success, else the reason in Czech.
QString zalohovatPredPrepsanim(const QString& cesta, const QDateTime& cas);
