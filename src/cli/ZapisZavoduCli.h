#pragma once

#include <QString>
#include <QTextStream>

struct Zavod;

// Writes a race file from the command line: atomically, and never over a race
// that a running copy of the program holds (the window's lock). A lock left by
// a copy seen to be gone is taken over. False after a message on `chyby`.
bool zapsatSouborZavoduCli(const Zavod& zavod, const QString& cesta, QTextStream& chyby);
