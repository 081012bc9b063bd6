/*
 * Dispatches a trasomat-cli command line. spustitCli answers help and version itself, then looks
 * the first argument up in a static table of commands. For commands that declare a fixed number of
 * arguments, it refuses a wrong count or an empty argument before the command runs. The command is
 * then called with the remaining arguments and the output and error streams. The commands defined
 * in this file open or write a race through the shared CLI helpers and MistoZavodu, while the rest
 * come from their own headers. Every command returns the exit status and writes its messages to
 * the error stream.
 */
#include "cli/PrikazovaRadka.h"

#include "cli/MistoZavodu.h"
#include "cli/OtevreniZavodu.h"
#include "cli/PrikazTisku.h"
#include "cli/PrikazWeb.h"
#include "cli/PrikazZapsatVysledky.h"
#include "cli/PrikazyImportuExportu.h"
#include "cli/PrikazyPoharu.h"
#include "cli/PrikazyServeru.h"
#include "io/VypisZavodu.h"
#include "model/NahodnyZdroj.h"
#include "model/OpakovanaId.h"
#include "model/SouborZavodu.h"
#include "model/Verze.h"
#include "model/VychoziZavod.h"
#include "results/KontrolaVysledkoveListiny.h"
#include "results/SetrideniVysledku.h"
#include "startlist/KontrolaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QIODevice>
#include <QList>
#include <algorithm>
#include <functional>

#include <memory>

namespace {

constexpr int Uspech = 0;
constexpr int Odmitnuti = 1;

// The race is filled by naplnitVychozimiHodnotami, which is given the system random source, and
// then written to the path, replacing any file already there.
int novy(const QString& cesta, QTextStream& chyby) {
    auto zavod = std::make_unique<Zavod>();
    SystemovyNahodnyZdroj nahoda;
    naplnitVychozimiHodnotami(*zavod, nahoda);
    return zapsatZavodCli(cesta, *zavod, chyby) ? Uspech : Odmitnuti;
}

// Opens the race from the path and prints the whole race as JSON text on the output stream.
int vypis(const QString& cesta, QTextStream& vystup, QTextStream& chyby) {
    auto zavod = std::make_unique<Zavod>();
    SystemovyNahodnyZdroj nahoda;
    if (!otevritZavodCli(cesta, *zavod, nahoda, chyby))
        return Odmitnuti;
    const QByteArray json = zavodNaJsonText(*zavod);
    // The text is UTF-8 already: to a device it goes as it is, without a round
    // trip through UTF-16 (a full race writes over a megabyte).
    if (QIODevice* zarizeni = vystup.device();
        zarizeni && vystup.encoding() == QStringConverter::Utf8) {
        // Flushing first keeps anything already buffered in the stream ahead of the JSON written
        // straight to the device.
        vystup.flush();
        zarizeni->write(json);
    } else {
        // Another encoding, or a stream with no device such as one over a QString, goes through
        // QString so that the stream does the conversion.
        vystup << QString::fromUtf8(json);
    }
    return Uspech;
}

// Gives the start-list check the function-pointer signature that vypsatKontrolu takes;
// KontrolaVysledkoveListiny is passed as it is.
QStringList kontrolaStartovniListiny(PracovniData& data) {
    return KontrolaStartovniListiny(data);
}

// Fills the working tables from the file as opening it in the program does and
// prints the report of a check, a line to a line.
int vypsatKontrolu(const QString& cesta, QStringList (*kontrola)(PracovniData&),
                   QTextStream& vystup, QTextStream& chyby) {
    SystemovyNahodnyZdroj nahoda;
    // The race is opened straight into data.zavod(), so the working data holds it before the
    // tables are filled.
    PracovniData data(nahoda);
    if (!otevritZavodCli(cesta, data.zavod(), nahoda, chyby))
        return Odmitnuti;
    // Must run after the race has been loaded and before the check, which is handed the filled
    // working data.
    NaplnitTabulky(data);
    // Each returned string becomes one line of output. An empty report prints nothing and still
    // succeeds.
    for (const QString& radek : kontrola(data))
        vystup << radek << '\n';
    return Uspech;
}

// Ranks a race; with one location in place (on a server only the rows that
// changed are written), with two into the second.
int setridit(const QStringList& argumenty, QTextStream& chyby) {
    // Accepts one or two arguments, none of them empty.
    if ((argumenty.size() != 1 && argumenty.size() != 2) || argumenty.contains(QString())) {
        chyby << QStringLiteral("Příkaz setridit potřebuje jeden argument (závod, který setřídí "
                                "na místě), nebo dva (vstupní a výstupní závod).\n"
                                "Nápovědu vypíše: trasomat-cli --help\n");
        return Odmitnuti;
    }
    auto zavod = std::make_unique<Zavod>();
    SystemovyNahodnyZdroj nahoda;
    // Writing back through vstup goes to the same place the race came from, whether a file or a
    // race on a server.
    MistoZavodu vstup(argumenty[0]);
    if (!vstup.otevrit(*zavod, nahoda, chyby))
        return Odmitnuti;
    // Ranks the result list in memory only; nothing is stored until one of the writes below.
    SetriditVysledkovouListinu(*zavod);
    // The race is ranked in place when there is no second argument or it is the same string as the
    // first. The comparison is textual, so `setridit a.dat ./a.dat` goes through zapsatZavodCli as
    // if to another file.
    if (argumenty.size() == 1 || argumenty[1] == argumenty[0])
        return vstup.zapsat(*zavod, chyby) ? Uspech : Odmitnuti;
    // The output location gets the whole race written by zapsatZavodCli, not only the changed
    // rows.
    return zapsatZavodCli(argumenty[1], *zavod, chyby) ? Uspech : Odmitnuti;
}

} // namespace

// Help text printed to the output stream for -h or --help, and to the error stream when no
// arguments are given.
QString napovedaCli() {
    return QStringLiteral(
        "Použití: trasomat-cli PŘÍKAZ SOUBOR.dat [VÝSTUP.dat]\n"
        "\n"
        "Příkazy:\n"
        "  novy SOUBOR.dat    zapíše nový závod s výchozími hodnotami do souboru\n"
        "                     (existující soubor přepíše)\n"
        "  vypis SOUBOR.dat   přečte soubor závodu a vypíše ho na standardní výstup\n"
        "                     jako JSON v kódování UTF-8\n"
        "  kontrola SOUBOR.dat\n"
        "                     vypíše kontrolu startovní listiny závodu\n"
        "  kontrola-vysledku SOUBOR.dat\n"
        "                     vypíše, kolik hlídek v každé kategorii nemá výsledek\n"
        "  setridit ZAVOD.dat [VYSTUP.dat]\n"
        "                     setřídí výsledkovou listinu (umístění, body, třídy)\n"
        "                     a zapíše závod zpět, nebo do výstupního souboru\n"
        "  zapsat-vysledky ZAVOD.dat VYSLEDKY.csv\n"
        "                     zapíše výsledky hlídek ze souboru tak, jako je zapisuje\n"
        "                     rámec výsledků; řádek souboru je jedna hlídka, první\n"
        "                     řádek je záhlaví; pole oddělená \";\" (UTF-8 nebo\n"
        "                     Windows-1250): startovní číslo; startovní čas H:MM:SS\n"
        "                     (prázdný: předpokládaný); cílový čas; výsledky K1 až K12\n"
        "                     (trestné minuty, D za nesplněnou diskvalifikační kontrolu,\n"
        "                     prázdné: 0 nebo splněno); zdržení K1 až K12 v sekundách;\n"
        "                     dodatečná diskvalifikace (ano, nebo prázdné); důvod\n"
        "                     diskvalifikace. Odmítnutý řádek vypíše jako „Řádek N:\n"
        "                     důvod“, ostatní zapíše (na serveru každý zvlášť) a skončí\n"
        "                     s kódem 1\n"
        "  import-csv VSTUP.csv VYSTUP.dat\n"
        "  import-cs2 VSTUP.cs2 VYSTUP.dat\n"
        "                     založí nový závod z přihlášek (CSV oddělené středníkem,\n"
        "                     CS2 z internetové databáze) a zapíše ho do souboru závodu\n"
        "  export-htm VSTUP.dat VYSTUP.htm\n"
        "                     zapíše výsledky závodu jako stránku HTML\n"
        "  export-csv VSTUP.dat VYSTUP.csv\n"
        "                     zapíše kompletní datové pole závodu (CSV)\n"
        "  export-xlsx VSTUP.dat VYSTUP.xlsx\n"
        "                     zapíše výsledky, kompletní datové pole, poháry a body podle\n"
        "                     příznaku oddílu jako sešit tabulkového procesoru (XLSX)\n"
        "  pohary SOUBOR.dat  setřídí výsledkovou listinu a vypíše body oddílů v pohárech\n"
        "                     a štafetách (řádky podle oddílů, buňky oddělené \";\")\n"
        "  priznaky SOUBOR.dat\n"
        "                     setřídí výsledkovou listinu a vypíše body podle příznaku\n"
        "                     oddílu ([CZ], [SK] ...)\n"
        "  sumarizace [--max N] [--porovnavat 1,2,3,4,5,6] [--strohy SOUBOR.csv]\n"
        "             [--upraveny SOUBOR.csv] --kategorie OTEVRENY.dat ZAVOD.dat ...\n"
        "                     sestaví pohár ze dvou až deseti závodů; N nejlepších\n"
        "                     výsledků (výchozí 3), porovnávání podle 1 ID, 2 jména,\n"
        "                     3 příjmení, 4 oddílu, 5 věkové kategorie, 6 ročníku\n"
        "                     (výchozí všechna); kategorie bere ze závodu --kategorie\n"
        "  tisk DRUH SOUBOR.dat (--pdf VYSTUP.pdf | --operace) [VOLBY]\n"
        "                     vytiskne závod ze souboru do jednoho souboru PDF, nebo\n"
        "                     s --operace vypíše kreslicí operace (po řádcích, pole\n"
        "                     oddělená tabulátorem: stranka, text, cara, konec);\n"
        "                     zprávy tisku jdou na chybový výstup\n"
        "                     DRUH a jeho volby:\n"
        "                       startovni [--oddil NAZEV | --kategorie NAZEV |\n"
        "                                  --vsechny-oddily | --vsechny-kategorie]\n"
        "                       predprezentace (--oddil NAZEV | --vsechny-oddily)\n"
        "                       prukazy --od N --do N [--kalibrace X,Y] [--bez-barvy]\n"
        "                       vysledky (--kategorie NAZEV | --oddil NAZEV |\n"
        "                                 --vsechny-kategorie | --vsechny-oddily)\n"
        "                       pohary [--pohar 0..4]\n"
        "                       priznaky\n"
        "                       vrchni-list [--na-sirku]\n"
        "                       pocty-oddily, pocty-kategorie, legenda\n"
        "  nahrat [--prepsat] SOUBOR.dat ADRESA\n"
        "                     nahraje soubor závodu na server jako nový závod\n"
        "                     (s --prepsat nahradí závod toho jména)\n"
        "  stahnout ADRESA SOUBOR.dat\n"
        "                     zapíše závod ze serveru do souboru závodu\n"
        "  zavody ADRESA-SERVERU\n"
        "                     vypíše závody na serveru (název, počet hlídek, poslední\n"
        "                     změna, pracoviště; oddělené tabulátorem)\n"
        "  web ZAVOD [--port N] [--adresa ADRESA]\n"
        "                     zveřejní výsledky závodu (soubor nebo závod na serveru)\n"
        "                     jen ke čtení přes HTTP (výchozí port 8080 a adresa\n"
        "                     127.0.0.1; port 0: kterýkoli volný); stránky ukážou každou\n"
        "                     změnu závodu do tří sekund; ukončí ho Ctrl+C nebo SIGTERM\n"
        "\n"
        "Závod na serveru PostgreSQL se zadává místo souboru závodu adresou\n"
        "  postgresql://UŽIVATEL@SERVER:PORT/DATABÁZE?zavod=NÁZEV\n"
        "(ADRESA-SERVERU je tatáž bez ?zavod=NÁZEV). Heslo se bere z proměnné\n"
        "PGPASSWORD nebo ze souboru ~/.pgpass, nikdy z adresy; pracoviště se jmenuje\n"
        "podle proměnné PGAPPNAME (jinak trasomat-cli). Na serveru se zapíšou jen\n"
        "změněné hlídky; změnilo-li je mezitím jiné pracoviště, nezapíše se nic.\n"
        "\n"
        "Volby:\n"
        "  -h, --help         zobrazí tuto nápovědu\n"
        "  -v, --version      vypíše verzi programu\n"
        "\n"
        "Návratový kód je 0 při úspěchu a 1, když příkaz nelze provést;\n"
        "zprávy se píší na standardní chybový výstup.\n");
}

namespace {

// Sentinel value of pocetArgumentu. With it, the dispatcher passes every argument after the name
// unchecked, empty strings included.
constexpr int VolneArgumenty = -1;

// One row of the command table: the name matched against the first argument, the argument count
// the dispatcher enforces, and the callable that runs the command with the remaining arguments and
// both streams.
struct Prikaz {
    const char* nazev;
    int pocetArgumentu; // VolneArgumenty: the command checks its arguments itself
    std::function<int(const QStringList&, QTextStream&, QTextStream&)> spustit;
};

// Built once, on the first call, as a function-local static. spustitCli walks it in order and
// takes the first row whose name matches exactly.
const QList<Prikaz>& prikazy() {
    static const QList<Prikaz> seznam = {
        {"novy", 1,
         [](const QStringList& a, QTextStream&, QTextStream& e) { return novy(a[0], e); }},
        {"vypis", 1,
         [](const QStringList& a, QTextStream& o, QTextStream& e) { return vypis(a[0], o, e); }},
        {"kontrola", 1,
         [](const QStringList& a, QTextStream& o, QTextStream& e) {
             return vypsatKontrolu(a[0], kontrolaStartovniListiny, o, e);
         }},
        {"kontrola-vysledku", 1,
         [](const QStringList& a, QTextStream& o, QTextStream& e) {
             return vypsatKontrolu(a[0], KontrolaVysledkoveListiny, o, e);
         }},
        {"setridit", VolneArgumenty,
         [](const QStringList& a, QTextStream&, QTextStream& e) { return setridit(a, e); }},
        {"pohary", 1, prikazPohary},
        {"priznaky", 1, prikazPriznaky},
        {"sumarizace", VolneArgumenty, prikazSumarizace},
        {"tisk", VolneArgumenty, prikazTisku},
        {"zapsat-vysledky", VolneArgumenty, prikazZapsatVysledky},
        {"import-csv", 2,
         [](const QStringList& a, QTextStream&, QTextStream& e) {
             return importCsv(a[0], a[1], e);
         }},
        {"import-cs2", 2,
         [](const QStringList& a, QTextStream&, QTextStream& e) {
             return importCs2(a[0], a[1], e);
         }},
        {"export-htm", 2,
         [](const QStringList& a, QTextStream&, QTextStream& e) {
             return exportHtm(a[0], a[1], e);
         }},
        {"export-csv", 2,
         [](const QStringList& a, QTextStream&, QTextStream& e) {
             return exportCsv(a[0], a[1], e);
         }},
        {"export-xlsx", 2,
         [](const QStringList& a, QTextStream&, QTextStream& e) {
             return exportXlsx(a[0], a[1], e);
         }},
        {"nahrat", VolneArgumenty, prikazNahrat},
        {"stahnout", VolneArgumenty, prikazStahnout},
        {"zavody", VolneArgumenty, prikazZavody},
        {"web", VolneArgumenty, prikazWeb},
    };
    return seznam;
}

} // namespace

// The first argument is the command name or an option, and the rest belong to the command. The
// return value is the exit status.
int spustitCli(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby) {
    // With no arguments at all, the help goes to the error stream and the status is 1.
    if (argumenty.isEmpty()) {
        chyby << napovedaCli();
        return Odmitnuti;
    }
    const QString& nazev = argumenty.front();
    const bool napoveda = nazev == QLatin1String("--help") || nazev == QLatin1String("-h");
    const bool verze = nazev == QLatin1String("--version") || nazev == QLatin1String("-v");
    // Help and version must stand alone, so `--help vypis` is refused instead of ignoring the
    // rest.
    if (napoveda || verze) {
        if (argumenty.size() != 1) {
            chyby << QStringLiteral("Volba %1 nemá žádné další argumenty.\n").arg(nazev);
            return Odmitnuti;
        }
        // TRASOMAT_VERZE is a string literal macro joined to the text at compile time.
        vystup << (napoveda ? napovedaCli() : QStringLiteral("trasomat-cli " TRASOMAT_VERZE "\n"));
        return Uspech;
    }
    // A linear search over the table; a name can match at most one row.
    for (const Prikaz& prikaz : prikazy()) {
        if (nazev != QLatin1String(prikaz.nazev))
            continue;
        // Arguments after the command name. A command with a fixed count gets them only when there
        // are exactly that many and none is empty.
        const QStringList parametry = argumenty.mid(1);
        const bool prazdny = std::any_of(parametry.begin(), parametry.end(),
                                         [](const QString& p) { return p.isEmpty(); });
        // For example, `vypis a.dat b.dat` has two parameters against one and gets the
        // one-argument message. `export-csv a.dat ""` has the right count but is refused for the
        // empty path.
        if (prikaz.pocetArgumentu != VolneArgumenty &&
            (parametry.size() != prikaz.pocetArgumentu || prazdny)) {
            // The fixed counts in the table are 1 or 2, so the second message covers every count
            // other than 1.
            chyby << (prikaz.pocetArgumentu == 1
                          ? QStringLiteral("Příkaz %1 potřebuje právě jeden argument: cestu k "
                                           "souboru závodu.\n")
                          : QStringLiteral("Příkaz %1 potřebuje právě dva argumenty: cestu ke "
                                           "vstupnímu a k výstupnímu souboru závodu.\n"))
                         .arg(nazev)
                  << QStringLiteral("Nápovědu vypíše: trasomat-cli --help\n");
            return Odmitnuti;
        }
        // Commands with VolneArgumenty reach this call with any number of arguments and do their
        // own checking.
        return prikaz.spustit(parametry, vystup, chyby);
    }
    // Reached only when no row matched, including options other than help and version, such as
    // --foo.
    chyby << QStringLiteral("Neznámý příkaz: %1\n"
                            "Nápovědu vypíše: trasomat-cli --help\n")
                 .arg(nazev);
    return Odmitnuti;
}
