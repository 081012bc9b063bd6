#include "cli/OtevreniZavodu.h"

#include "model/OpakovanaId.h"
#include "model/SouborZavodu.h"

bool otevritZavodCli(const QString& cesta, Zavod& zavod, NahodnyZdroj& nahoda, QTextStream& chyby) {
    const OtevrenyZavod otevreny = otevritZavod(cesta, zavod, nahoda);
    if (!otevreny.chyba.isEmpty()) {
        chyby << otevreny.chyba << '\n';
        return false;
    }
    if (otevreny.precislovanychHlidek > 0)
        chyby << zpravaOPrecislovani(otevreny.precislovanychHlidek) << '\n';
    return true;
}
