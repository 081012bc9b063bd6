#pragma once

#include <QStringList>
#include <QTextStream>

// `trasomat-cli tisk DRUH SOUBOR.dat (--pdf VYSTUP.pdf | --operace) [VOLBY]`:
// one print of the race as opened from the file, into one PDF file or as the
// list of drawing operations on `vystup`. The messages a print window would
// show go to `chyby`, and a batch does not wait. `argumenty` follow "tisk".
// Returns 0 when at least one page was printed, 1 on a refusal and when
// nothing was printed.
int prikazTisku(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);

// True when the arguments ask for a PDF, which needs a QGuiApplication.
bool tiskDoPdf(const QStringList& argumenty);
