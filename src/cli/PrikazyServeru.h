#pragma once

#include <QStringList>
#include <QTextStream>

// The commands between race files and a server: nahrat (a file as a new race
// on the server), stahnout (a server race as a file) and zavody (the races on
// a server). Each returns the exit status of trasomat-cli.
int prikazNahrat(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);
int prikazStahnout(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);
int prikazZavody(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);
