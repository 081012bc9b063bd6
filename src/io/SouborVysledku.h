#pragma once

#include "results/RadekVysledku.h"

#include <QList>
#include <QStringList>

class QIODevice;

// The fields of a results line, in the order the file holds them: start
// number, start, finish, the results at K1..K12, the holding at K1..K12, the
// additional disqualification and the reason of a disqualification.
inline constexpr int PoliRadkuVysledku = 29;

// One record of a results file (the fields as split at ";") read into a line:
// every field trimmed; missing fields at the end count as empty. The form of
// each field is checked here, against no race: the start number and the
// holding seconds are digits, the times H:MM:SS (each part as many digits as
// its box of the frame takes; an empty start is the planned one, the finish is
// required), a result digits of the penalty box's width, "D", "ok", "--" or
// empty, the additional disqualification "ano" or empty, the reason at most as
// long as the frame's input box takes. A line of the wrong form comes back
// with `chyba` set.
RadekVysledku rozebratRadekVysledku(int cisloRadku, const QStringList& pole);

// Reads a results file for trasomat-cli zapsat-vysledky: ";"-separated as
// spreadsheets write it, in UTF-8 or Windows-1250 as the imports read. The
// first record is a header and is skipped, and so are empty lines and rows a
// spreadsheet left empty; every other record is one line, in file order, each
// numbered by the line it begins on.
QList<RadekVysledku> precistSouborVysledku(QIODevice& vstup);
