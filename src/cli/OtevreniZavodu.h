#pragma once

#include <QString>
#include <QTextStream>

class NahodnyZdroj;
struct Zavod;

// Reads a race file as opening it in the window does (repeated patrol IDs are
// re-drawn); what the window would show goes to the error stream. False when
// the file is refused.
bool otevritZavodCli(const QString& cesta, Zavod& zavod, NahodnyZdroj& nahoda, QTextStream& chyby);
