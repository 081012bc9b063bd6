#pragma once

#include <QStringList>
#include <QTextStream>

// trasomat-cli web ZAVOD [--port N] [--adresa ADRESA]: serves the race (a race
// file or a race on a server) read-only over HTTP until SIGINT or SIGTERM ends
// it; every save of the file and every change on the server is served within
// moments. Returns the exit status of trasomat-cli.
int prikazWeb(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);
