#pragma once

#include <QStringList>
#include <QTextStream>

// The club competition commands of trasomat-cli. Each takes the arguments after
// its name and returns the exit status (0 success, 1 refusal); tables and the
// summary's log go to `vystup`, every message to `chyby`.

// pohary SOUBOR.dat: the cups and relays table in club order, a row to a line,
// cells joined by ";", header first.
int prikazPohary(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);

// priznaky SOUBOR.dat: the club-flag table the same way.
int prikazPriznaky(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);

// sumarizace [--max N] [--porovnavat 1,2,3,4,5,6] [--strohy SOUBOR.csv]
//            [--upraveny SOUBOR.csv] --kategorie OTEVRENY.dat ZAVOD.dat ...
int prikazSumarizace(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);
