#include "cli/PrikazovaRadka.h"

#include "cli/VypisZavodu.h"
#include "model/NahodnyZdroj.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"

#include <memory>

namespace {

constexpr int Uspech = 0;
constexpr int Odmitnuti = 1;

int novy(const QString& cesta, QTextStream& chyby) {
    auto zavod = std::make_unique<Zavod>();
    SystemovyNahodnyZdroj nahoda;
    naplnitVychozimiHodnotami(*zavod, nahoda);
    const QString chyba = ulozitZavod(*zavod, cesta);
    if (!chyba.isEmpty()) {
        chyby << QStringLiteral("Soubor nelze uložit:\n\n%1\n\n%2\n").arg(cesta, chyba);
        return Odmitnuti;
    }
    return Uspech;
}

int vypis(const QString& cesta, QTextStream& vystup, QTextStream& chyby) {
    auto zavod = std::make_unique<Zavod>();
    const QString chyba = nacistZavod(cesta, *zavod);
    if (!chyba.isEmpty()) {
        chyby << chyba << '\n';
        return Odmitnuti;
    }
    vystup << QString::fromUtf8(zavodNaJsonText(*zavod));
    return Uspech;
}

} // namespace

QString napovedaCli() {
    return QStringLiteral(
        "Použití: trasomat-cli PŘÍKAZ SOUBOR.dat\n"
        "\n"
        "Příkazy:\n"
        "  novy SOUBOR.dat    zapíše nový závod s výchozími hodnotami do souboru\n"
        "                     (existující soubor přepíše)\n"
        "  vypis SOUBOR.dat   přečte soubor závodu a vypíše ho na standardní výstup\n"
        "                     jako JSON v kódování UTF-8\n"
        "\n"
        "Volby:\n"
        "  -h, --help         zobrazí tuto nápovědu\n"
        "\n"
        "Návratový kód je 0 při úspěchu a 1, když příkaz nelze provést;\n"
        "zprávy se píší na standardní chybový výstup.\n");
}

int spustitCli(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby) {
    if (argumenty.isEmpty()) {
        chyby << napovedaCli();
        return Odmitnuti;
    }
    const QString& prikaz = argumenty.front();
    if (prikaz == QLatin1String("--help") || prikaz == QLatin1String("-h")) {
        if (argumenty.size() != 1) {
            chyby << QStringLiteral("Volba %1 nemá žádné další argumenty.\n").arg(prikaz);
            return Odmitnuti;
        }
        vystup << napovedaCli();
        return Uspech;
    }
    if (prikaz != QLatin1String("novy") && prikaz != QLatin1String("vypis")) {
        chyby << QStringLiteral("Neznámý příkaz: %1\n"
                                "Nápovědu vypíše: trasomat-cli --help\n")
                     .arg(prikaz);
        return Odmitnuti;
    }
    if (argumenty.size() != 2 || argumenty[1].isEmpty()) {
        chyby << QStringLiteral(
                     "Příkaz %1 potřebuje právě jeden argument: cestu k souboru závodu.\n"
                     "Nápovědu vypíše: trasomat-cli --help\n")
                     .arg(prikaz);
        return Odmitnuti;
    }
    if (prikaz == QLatin1String("novy"))
        return novy(argumenty[1], chyby);
    return vypis(argumenty[1], vystup, chyby);
}
