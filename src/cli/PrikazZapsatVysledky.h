#pragma once

#include <QStringList>
#include <QTextStream>

// zapsat-vysledky ZAVOD VYSLEDKY.csv: enters the results of a file, one patrol
// per line, as the result entry frame does, into a race file (written once at
// the end) or a race on a server (each line in a transaction of its own). A
// refused line is named on the error stream and the others are written; the
// exit status is 1 when any line was refused.
int prikazZapsatVysledky(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);
