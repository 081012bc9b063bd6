/*
 * Enters results from a file into a race. The results file is read into rows first, and then the
 * race location picks one of two writers. For a file, every row is applied to one in-memory race,
 * and the race is written once if at least one row changed it. For a server, the race is read once
 * and each row is written separately by zapsatRadekVysledkuNaServer. In both cases a refused row
 * is reported with its line number and later rows are still tried, except that a server error
 * stops the rest.
 */
#include "cli/PrikazZapsatVysledky.h"

#include "cli/MistoZavodu.h"
#include "io/SouborVysledku.h"
#include "model/DuvodChyby.h"
#include "model/NahodnyZdroj.h"
#include "model/Zavod.h"
#include "server/PrectenyZavod.h"
#include "server/PripojeniKServeru.h"
#include "server/VysledkyNaServeru.h"
#include "server/ZavodNaServeru.h"

#include <QFile>
#include <cerrno>
#include <memory>

namespace {

constexpr int Uspech = 0;
constexpr int Odmitnuti = 1;

bool precistRadky(const QString& cesta, QList<RadekVysledku>& radky, QTextStream& chyby) {
    QFile soubor(cesta);
    // Cleared so that the errno captured after a failed open belongs to this open and not to an
    // earlier call.
    errno = 0;
    if (!soubor.open(QIODevice::ReadOnly)) {
        const int cisloChyby = errno;
        chyby << QStringLiteral("Soubor nelze otevřít:\n\n%1\n\n%2\n")
                     .arg(cesta, duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Cteni,
                                                   cisloChyby));
        return false;
    }
    radky = precistSouborVysledku(soubor);
    return true;
}

// A race file: every line applied in memory, the race written once.
int zapsatDoSouboru(MistoZavodu& misto, const QList<RadekVysledku>& radky, QTextStream& chyby) {
    auto zavod = std::make_unique<Zavod>();
    SystemovyNahodnyZdroj nahoda;
    if (!misto.otevrit(*zavod, nahoda, chyby))
        return Odmitnuti;
    // odmitnut decides the exit status and zmenen decides whether the file is written at all. When
    // every row is refused, the file is left untouched and the status is 1.
    bool odmitnut = false;
    bool zmenen = false;
    for (const RadekVysledku& radek : radky) {
        const UplatnenyRadek uplatneny = uplatnitRadekVysledku(*zavod, radek);
        if (!uplatneny.chyba.isEmpty()) {
            chyby << zpravaOdmitnutehoRadku(radek.cisloRadku, uplatneny.chyba) << '\n';
            odmitnut = true;
            continue;
        }
        // Rows for the same patrol overwrite one another in memory, so the last accepted row for a
        // patrol is the one written.
        zavod->Hlidky[uplatneny.hlidka] = uplatneny.zaznam;
        zmenen = true;
    }
    if (zmenen && !misto.zapsat(*zavod, chyby))
        return Odmitnuti;
    // For example, with ten rows and two refused, eight are written and the status is 1.
    return odmitnut ? Odmitnuti : Uspech;
}

// A race on a server: each line a patrol written in its own transaction, so
// that the desks see the results come in and a refused line holds up nothing.
int zapsatNaServer(const QString& adresa, const QList<RadekVysledku>& radky, QTextStream& chyby) {
    QString nazev;
    // On success this fills nazev, which precistZavod then uses to read the race over the same
    // connection.
    const auto pripojeni = pripojitCli(adresa, true, nazev, chyby);
    if (!pripojeni)
        return Odmitnuti;
    PrectenyZavod precteny;
    if (const QString chyba = precistZavod(*pripojeni, nazev, precteny); !chyba.isEmpty()) {
        chyby << chyba << '\n';
        return Odmitnuti;
    }
    auto zavod = std::make_unique<Zavod>();
    // The in-memory race built from what was read is passed, together with precteny, to every row
    // write.
    zavodZPrecteneho(precteny, *zavod);
    bool odmitnut = false;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const ZapisRadkuNaServer zapis =
            zapsatRadekVysledkuNaServer(*pripojeni, precteny, *zavod, radky[i]);
        if (zapis.chyba.isEmpty())
            continue;
        chyby << zpravaOdmitnutehoRadku(radky[i].cisloRadku, zapis.chyba) << '\n';
        odmitnut = true;
        // A server error ends the loop. Failing on the fourth of ten rows names the fifth row's
        // line number as the first one not written; after the last row no such line is printed. A
        // refusal of the row itself only moves on to the next row.
        if (zapis.chybaServeru) {
            if (i + 1 < radky.size())
                chyby << QStringLiteral("Řádky od %1 dál se nezapsaly.\n")
                             .arg(radky[i + 1].cisloRadku);
            return Odmitnuti;
        }
    }
    return odmitnut ? Odmitnuti : Uspech;
}

} // namespace

int prikazZapsatVysledky(const QStringList& argumenty, QTextStream&, QTextStream& chyby) {
    // An empty argument counts as missing.
    if (argumenty.size() != 2 || argumenty.contains(QString())) {
        chyby << QStringLiteral("Příkaz zapsat-vysledky potřebuje závod (soubor nebo adresu "
                                "závodu na serveru) a soubor výsledků: zapsat-vysledky "
                                "ZAVOD VYSLEDKY.csv\n"
                                "Nápovědu vypíše: trasomat-cli --help\n");
        return Odmitnuti;
    }
    QList<RadekVysledku> radky;
    // The results file is read before the race is opened, so an unreadable results file is refused
    // without touching the race.
    if (!precistRadky(argumenty[1], radky, chyby))
        return Odmitnuti;
    MistoZavodu misto(argumenty[0]);
    // The server writer gets the original address string rather than misto and makes its own
    // connection.
    return misto.jeServer() ? zapsatNaServer(argumenty[0], radky, chyby)
                            : zapsatDoSouboru(misto, radky, chyby);
}
