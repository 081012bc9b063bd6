#pragma once

#include <QString>
#include <QTextStream>

class NahodnyZdroj;
struct Zavod;

// Reads a race file, or a race on a server (MistoZavodu), as opening it in the
// window does (repeated patrol IDs are re-drawn); what the window would show
// goes to the error stream. False when the race is refused.
bool otevritZavodCli(const QString& cesta, Zavod& zavod, NahodnyZdroj& nahoda, QTextStream& chyby);

// Writes a race to a race file, or to a server as a new race (MistoZavodu).
bool zapsatZavodCli(const QString& cesta, const Zavod& zavod, QTextStream& chyby);
