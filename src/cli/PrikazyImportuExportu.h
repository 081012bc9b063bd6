#pragma once

#include <QString>
#include <QTextStream>

// The import and export commands of trasomat-cli. Each returns the exit status
// (0 success, 1 refusal) and writes every message to `chyby`.

// import-csv VSTUP.csv VYSTUP.dat, import-cs2 VSTUP.cs2 VYSTUP.dat: a new race
// from a registration file, as the import menu commands make it, written to
// the race file.
int importCsv(const QString& vstup, const QString& vystup, QTextStream& chyby);
int importCs2(const QString& vstup, const QString& vystup, QTextStream& chyby);

// export-htm VSTUP.dat VYSTUP.htm, export-csv VSTUP.dat VYSTUP.csv: the results
// page or the complete data file of a race, byte for byte what the export menu
// commands write right after the race is opened.
int exportHtm(const QString& vstup, const QString& vystup, QTextStream& chyby);
int exportCsv(const QString& vstup, const QString& vystup, QTextStream& chyby);

// export-xlsx VSTUP.dat VYSTUP.xlsx: the results workbook, as the export menu
// command writes it right after the race is opened.
int exportXlsx(const QString& vstup, const QString& vystup, QTextStream& chyby);
