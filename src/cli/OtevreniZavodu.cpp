/*
 * Each call builds its own MistoZavodu, so no connection or read race carries over from opening to
 * writing.
 */
#include "cli/OtevreniZavodu.h"

#include "cli/MistoZavodu.h"

bool otevritZavodCli(const QString& cesta, Zavod& zavod, NahodnyZdroj& nahoda, QTextStream& chyby) {
    return MistoZavodu(cesta).otevrit(zavod, nahoda, chyby);
}

bool zapsatZavodCli(const QString& cesta, const Zavod& zavod, QTextStream& chyby) {
    return MistoZavodu(cesta).zapsat(zavod, chyby);
}
