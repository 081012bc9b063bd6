/*
 * Implements the cup, club-flag and summary commands on race files. pohary and priznaky share one
 * template: it checks that there is a single path, opens the race through otevritZavodCli and
 * prints the returned rows to `vystup` as lines of cells joined by semicolons. sumarizace parses
 * its options, opens the race that supplies the categories from a file or a server address, adds
 * each listed race to a SumarizacePoharu in turn, and only then evaluates. Messages from each step
 * go to `chyby` as they come; the log goes to `vystup` only when evaluation succeeds.
 */
#include "cli/PrikazyPoharu.h"

#include "cli/OtevreniZavodu.h"
#include "cups/PoharyAStafety.h"
#include "cups/PriznakOddilu.h"
#include "cups/SumarizacePoharu.h"
#include "model/NahodnyZdroj.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/AdresaServeru.h"

#include <memory>
#include <optional>

namespace {

constexpr int Uspech = 0;
constexpr int Odmitnuti = 1;

const QString Napoveda = QStringLiteral("Nápovědu vypíše: trasomat-cli --help\n");

void vypsatTabulku(const QList<QStringList>& tabulka, QTextStream& vystup) {
    for (const QStringList& radek : tabulka)
        vystup << radek.join(QLatin1Char(';')) << '\n';
}

// Reads the one race file of a table command and prints what `tabulka` makes of it.
template <typename Vyhodnoceni>
int vypsatTabulkuZavodu(const char* nazev, const QStringList& argumenty, Vyhodnoceni tabulka,
                        QTextStream& vystup, QTextStream& chyby) {
    // An empty path is refused here together with a wrong argument count, so it gets the usage
    // help and not an error from opening a file.
    if (argumenty.size() != 1 || argumenty[0].isEmpty()) {
        chyby << QStringLiteral("Příkaz %1 potřebuje právě jeden argument: cestu k souboru "
                                "závodu.\n")
                     .arg(QString::fromLatin1(nazev))
              << Napoveda;
        return Odmitnuti;
    }
    auto zavod = std::make_unique<Zavod>();
    SystemovyNahodnyZdroj nahoda;
    if (!otevritZavodCli(argumenty[0], *zavod, nahoda, chyby))
        return Odmitnuti;
    vypsatTabulku(tabulka(*zavod), vystup);
    return Uspech;
}

void vypsatZpravy(const ZpravySumarizace& zpravy, QTextStream& chyby) {
    for (const ZpravaSumarizace& zprava : zpravy)
        chyby << zprava.text << '\n';
}

// "1,2,6" → those switches on; nullopt for anything but numbers 1 to 6.
std::optional<PorovnavaciPrepinace> prepinace(const QString& text) {
    PorovnavaciPrepinace p{};
    // Empty pieces are skipped, so "1,,3" turns on switches 1 and 3, and an empty value leaves
    // every switch off.
    for (const QString& cast : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = cast.trimmed().toInt(&ok);
        if (!ok || i < 1 || i > 6)
            return std::nullopt;
        // The number is used directly as the index, so "2,6" sets p[2] and p[6].
        p[static_cast<std::size_t>(i)] = true;
    }
    return p;
}

} // namespace

int prikazPohary(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby) {
    return vypsatTabulkuZavodu(
        "pohary", argumenty, [](Zavod& z) { return VyhodnotitPoharyAStafety(z); }, vystup, chyby);
}

int prikazPriznaky(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby) {
    return vypsatTabulkuZavodu(
        "priznaky", argumenty, [](Zavod& z) { return VyhodnotitPriznakyOddilu(z); }, vystup, chyby);
}

int prikazSumarizace(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby) {
    NastaveniSumarizace nastaveni;
    nastaveni.csvStrohy = false;
    nastaveni.csvUpraveny = false;
    QString cestaStrohe;
    QString cestaUpravene;
    QString cestaKategorii;
    QStringList zavody;
    const auto chybnyPouziti = [&](const QString& zprava) {
        chyby << zprava << '\n' << Napoveda;
        return Odmitnuti;
    };
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        // Any argument that does not start with "--" is a race path, whether it comes before or
        // after the options: "a.dat --max 3 b.dat" lists a.dat and b.dat.
        if (!a.startsWith(QLatin1String("--"))) {
            zavody.append(a);
            continue;
        }
        // Every option takes a value, so an option given as the last argument is refused before
        // argumenty[++i] could read past the end.
        if (i + 1 >= argumenty.size())
            return chybnyPouziti(QStringLiteral("Volba %1 potřebuje hodnotu.").arg(a));
        // Incrementing i here uses up the value, so it is never taken as a race path or as an
        // option.
        const QString hodnota = argumenty[++i];
        if (a == QLatin1String("--max")) {
            nastaveni.pocetZapocitavanych = hodnota;
        } else if (a == QLatin1String("--porovnavat")) {
            const auto p = prepinace(hodnota);
            if (!p)
                return chybnyPouziti(
                    QStringLiteral("Volba --porovnavat bere čísla 1 až 6 oddělená čárkou "
                                   "(1 ID, 2 jméno, 3 příjmení, 4 oddíl, 5 věková kategorie, "
                                   "6 ročník)."));
            nastaveni.porovnavat = *p;
        } else if (a == QLatin1String("--strohy")) {
            // Both CSV outputs are switched off at the start of the function; giving a path is the
            // only way to turn each one on.
            nastaveni.csvStrohy = true;
            cestaStrohe = hodnota;
        } else if (a == QLatin1String("--upraveny")) {
            nastaveni.csvUpraveny = true;
            cestaUpravene = hodnota;
        } else if (a == QLatin1String("--kategorie")) {
            cestaKategorii = hodnota;
        } else {
            return chybnyPouziti(QStringLiteral("Neznámá volba příkazu sumarizace: %1").arg(a));
        }
    }
    if (cestaKategorii.isEmpty())
        return chybnyPouziti(QStringLiteral(
            "Příkaz sumarizace potřebuje volbu --kategorie se souborem otevřeného závodu."));

    auto otevreny = std::make_unique<Zavod>();
    // A server address opens the same way as in the other commands; a plain path is read with
    // nacistZavod, and its error text is printed as it is.
    if (jeAdresaServeru(cestaKategorii)) {
        SystemovyNahodnyZdroj nahoda;
        if (!otevritZavodCli(cestaKategorii, *otevreny, nahoda, chyby))
            return Odmitnuti;
    } else if (const QString chyba = nacistZavod(cestaKategorii, *otevreny); !chyba.isEmpty()) {
        chyby << chyba << '\n';
        return Odmitnuti;
    }
    // This limit is checked only after the category race has opened, so a bad --kategorie is
    // reported first.
    if (zavody.size() > MaxNactenychZavodu) {
        chyby << QStringLiteral("Maximální počet načtených soborů je deset.\n");
        return Odmitnuti;
    }
    SumarizacePoharu sumarizace(*otevreny);
    for (const QString& cesta : zavody) {
        ZpravySumarizace zpravy;
        // Messages are printed even when the race is added; the first race that fails stops the
        // command before evaluation.
        const bool nacten = sumarizace.pridatZavod(cesta, zpravy);
        vypsatZpravy(zpravy, chyby);
        if (!nacten)
            return Odmitnuti;
    }
    ZpravySumarizace zpravy;
    const bool hotovo = sumarizace.vyhodnotit(nastaveni, cestaStrohe, cestaUpravene, zpravy);
    vypsatZpravy(zpravy, chyby);
    if (hotovo)
        for (const QString& radek : sumarizace.log())
            vystup << radek << '\n';
    return hotovo ? Uspech : Odmitnuti;
}
