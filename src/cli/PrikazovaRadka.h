#pragma once

#include <QStringList>
#include <QTextStream>

// The text of `trasomat-cli --help`.
QString napovedaCli();

// Runs one command of trasomat-cli. `argumenty` are the arguments after the
// program name; the JSON of "vypis" goes to `vystup`, "--help" and "--version" too,
// every message to `chyby`. Returns the exit status: 0 on success, 1 on any refusal.
int spustitCli(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby);
