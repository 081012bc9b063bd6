/*
 * Moves races between race files and a server and lists the races on a server. Each command first
 * checks the form of its arguments. jeSoubor accepts any non-empty text that is not a server
 * address, so the order of file and address decides which form matches. nahrat opens the file,
 * connects, and then creates the race, or overwrites an existing one only with --prepsat. stahnout
 * opens a race from the server and writes it to a file through MistoZavodu, and zavody prints one
 * tab-separated line per race.
 */
#include "cli/PrikazyServeru.h"

#include "cli/MistoZavodu.h"
#include "model/NahodnyZdroj.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/AdresaServeru.h"
#include "server/PripojeniKServeru.h"
#include "server/ZavodNaServeru.h"
#include "server/ZpravyKonfliktu.h"

#include <memory>

namespace {

constexpr int Uspech = 0;
constexpr int Odmitnuti = 1;

const QString Napoveda = QStringLiteral("Nápovědu vypíše: trasomat-cli --help\n");

int chybnePouziti(const QString& zprava, QTextStream& chyby) {
    chyby << zprava << '\n' << Napoveda;
    return Odmitnuti;
}

bool jeSoubor(const QString& umisteni) {
    return !umisteni.isEmpty() && !jeAdresaServeru(umisteni);
}

} // namespace

int prikazNahrat(const QStringList& argumenty, QTextStream&, QTextStream& chyby) {
    QStringList zbyle = argumenty;
    // The flag may appear anywhere among the arguments, even more than once; every copy is removed
    // before the two remaining arguments are checked.
    const bool prepsat = zbyle.removeAll(QStringLiteral("--prepsat")) > 0;
    if (zbyle.size() != 2 || !jeSoubor(zbyle[0]) || !jeAdresaServeru(zbyle[1]))
        return chybnePouziti(
            QStringLiteral("Příkaz nahrat potřebuje soubor závodu a adresu "
                           "závodu na serveru: nahrat [--prepsat] SOUBOR.dat "
                           "postgresql://UŽIVATEL@SERVER:PORT/DATABÁZE?zavod=NÁZEV"),
            chyby);
    auto zavod = std::make_unique<Zavod>();
    SystemovyNahodnyZdroj nahoda;
    MistoZavodu soubor(zbyle[0]);
    if (!soubor.otevrit(*zavod, nahoda, chyby))
        return Odmitnuti;

    QString nazev;
    // nazev is filled by this call and names the race in every later server step and message.
    const auto pripojeni = pripojitCli(zbyle[1], true, nazev, chyby);
    if (!pripojeni)
        return Odmitnuti;
    PrectenyZavod precteny;
    // A successful read means the race is already on the server; when the read returns an error,
    // the command goes on to create the race.
    const QString chybaCteni = precistZavod(*pripojeni, nazev, precteny);
    if (chybaCteni.isEmpty()) {
        // Without --prepsat an existing race is left untouched and the command fails, telling the
        // user how to replace it.
        if (!prepsat) {
            chyby << QStringLiteral("Závod „%1“ na serveru už je. Nahradí ho: trasomat-cli nahrat "
                                    "--prepsat SOUBOR.dat ADRESA\n")
                         .arg(nazev);
            return Odmitnuti;
        }
        // Replaced as a desk's write of the whole race: every changed row is
        // logged and the desks on the race are told.
        Prepsat vse;
        vse.vse = true;
        const VysledekZapisu v = zapsatZavod(*pripojeni, precteny, *zavod, vse);
        if (!v.chyba.isEmpty()) {
            chyby << v.chyba << '\n';
            return Odmitnuti;
        }
        return Uspech;
    }
    const QString chyba = zalozitZavod(*pripojeni, nazev, *zavod, precteny);
    if (!chyba.isEmpty()) {
        chyby << chyba << '\n';
        return Odmitnuti;
    }
    return Uspech;
}

int prikazStahnout(const QStringList& argumenty, QTextStream&, QTextStream& chyby) {
    if (argumenty.size() != 2 || !jeAdresaServeru(argumenty[0]) || !jeSoubor(argumenty[1]))
        return chybnePouziti(QStringLiteral("Příkaz stahnout potřebuje adresu závodu na serveru a "
                                            "soubor závodu: stahnout postgresql://UŽIVATEL@SERVER:"
                                            "PORT/DATABÁZE?zavod=NÁZEV SOUBOR.dat"),
                             chyby);
    // The file is written only after the server race has fully opened into memory, so a failed
    // download leaves the target path unwritten.
    auto zavod = std::make_unique<Zavod>();
    SystemovyNahodnyZdroj nahoda;
    MistoZavodu server(argumenty[0]);
    if (!server.otevrit(*zavod, nahoda, chyby))
        return Odmitnuti;
    // Written as "Uložit" writes the race a desk has opened from the server.
    MistoZavodu soubor(argumenty[1]);
    return soubor.zapsat(*zavod, chyby) ? Uspech : Odmitnuti;
}

int prikazZavody(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby) {
    // zavody accepts exactly one argument, and it must be a server address; the usage text asks
    // for one without a race name.
    if (argumenty.size() != 1 || !jeAdresaServeru(argumenty[0]))
        return chybnePouziti(QStringLiteral("Příkaz zavody potřebuje adresu serveru bez závodu: "
                                            "zavody postgresql://UŽIVATEL@SERVER:PORT/DATABÁZE"),
                             chyby);
    QString nazev;
    const auto pripojeni = pripojitCli(argumenty[0], false, nazev, chyby);
    if (!pripojeni)
        return Odmitnuti;
    QList<ZavodVSeznamu> zavody;
    const QString chyba = seznamZavodu(*pripojeni, zavody);
    if (!chyba.isEmpty()) {
        chyby << chyba << '\n';
        return Odmitnuti;
    }
    // Each line holds the name, the number of patrols, the time of the last change as casZmeny
    // formats it, and the zmenilo field, separated by tabs.
    for (const ZavodVSeznamu& z : zavody)
        vystup << z.nazev << '\t' << z.pocetHlidek << '\t' << casZmeny(z.zmenen) << '\t'
               << z.zmenilo << '\n';
    return Uspech;
}
