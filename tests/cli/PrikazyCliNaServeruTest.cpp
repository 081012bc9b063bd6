// Every command of trasomat-cli on a race on the throw-away cluster: the same
// output as on the race file, and the race written back as the file would be.
#include "SpusteniCli.h"

#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"
#include "results/SetrideniVysledku.h"
#include "server/KlastrTestovaci.h"
#include "server/OdberZmen.h"
#include "server/ZavodNaServeru.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString ukazkovyZavod() {
    return cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"));
}

// Reads a whole file as bytes; a file that cannot be opened fails the test and gives an empty
// array.
QByteArray bajty(const QString& cesta) {
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return f.readAll();
}

// Runs the CLI inside the test process.
BehCli cli(const QStringList& argumenty) {
    return spustitCliVProcesu(argumenty);
}

// The sample race on the server under a fresh name; its address.
QString nahranyUkazkovy() {
    const QString adresa = klastr::adresaZavodu(klastr::novyNazev(QStringLiteral("Ukázkový")));
    // Uploads with `nahrat`; a failed upload is reported, but the address is still returned, so
    // later steps fail on their own checks.
    const BehCli beh = cli({QStringLiteral("nahrat"), ukazkovyZavod(), adresa});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    return adresa;
}

// trasomat-cli as its own process, with the given changes of the environment.
BehCli cliProces(const QStringList& argumenty, const QList<QPair<QString, QString>>& prostredi) {
    QProcess proces;
    // Used where each run needs its own environment variables, which an in-process run would share
    // with the test; the given pairs override the inherited environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [klic, hodnota] : prostredi)
        env.insert(klic, hodnota);
    proces.setProcessEnvironment(env);
    proces.start(QStringLiteral(TRASOMAT_CLI_PATH), argumenty);
    // A run that takes more than 30 seconds fails the test, but its code and streams are still
    // read.
    EXPECT_TRUE(proces.waitForFinished(30000));
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}

} // namespace

TEST(PrikazyCliNaServeru, UploadAndDownloadGiveTheFileBack) {
    QTemporaryDir slozka;
    const QString adresa = nahranyUkazkovy();
    const QString stazeny = slozka.filePath(QStringLiteral("stazeny.dat"));
    const BehCli stazeni = cli({QStringLiteral("stahnout"), adresa, stazeny});
    ASSERT_EQ(stazeni.kod, 0) << stazeni.chyby.toStdString();
    // Downloading the uploaded race gives back the same bytes as the file it came from.
    EXPECT_EQ(bajty(stazeny), bajty(ukazkovyZavod()));

    // A second upload under the name is refused; --prepsat replaces the race.
    const QString novy = slozka.filePath(QStringLiteral("novy.dat"));
    ASSERT_EQ(cli({QStringLiteral("novy"), novy}).kod, 0);
    const BehCli znovu = cli({QStringLiteral("nahrat"), novy, adresa});
    EXPECT_EQ(znovu.kod, 1);
    EXPECT_TRUE(znovu.chyby.contains(QStringLiteral("na serveru už je. Nahradí ho: trasomat-cli "
                                                    "nahrat --prepsat")))
        << znovu.chyby.toStdString();
    // `--prepsat` comes before the positional arguments.
    ASSERT_EQ(cli({QStringLiteral("nahrat"), QStringLiteral("--prepsat"), novy, adresa}).kod, 0);
    ASSERT_EQ(cli({QStringLiteral("stahnout"), adresa, stazeny}).kod, 0);
    EXPECT_EQ(bajty(stazeny), bajty(novy));
}

// Each reading command prints the same from the server as from the file.
TEST(PrikazyCliNaServeru, ReadingCommandsPrintAsOnTheFile) {
    const QString adresa = nahranyUkazkovy();
    const QList<QStringList> prikazy = {
        {QStringLiteral("vypis")},
        {QStringLiteral("kontrola")},
        {QStringLiteral("kontrola-vysledku")},
        {QStringLiteral("pohary")},
        {QStringLiteral("priznaky")},
        {QStringLiteral("tisk"), QStringLiteral("vysledky"), QStringLiteral("@"),
         QStringLiteral("--vsechny-kategorie"), QStringLiteral("--operace")},
    };
    for (const QStringList& prikaz : prikazy) {
        const auto s = [&](const QString& zavod) {
            QStringList a = prikaz;
            // `@` marks where the race address goes in a command that takes more arguments after
            // it; the other commands get the race appended at the end.
            if (const qsizetype i = a.indexOf(QStringLiteral("@")); i >= 0)
                a[i] = zavod;
            else
                a.append(zavod);
            return cli(a);
        };
        const BehCli zeSouboru = s(ukazkovyZavod());
        const BehCli zeServeru = s(adresa);
        EXPECT_EQ(zeServeru.kod, 0)
            << prikaz.join(' ').toStdString() << zeServeru.chyby.toStdString();
        EXPECT_FALSE(zeServeru.vystup.isEmpty()) << prikaz.join(' ').toStdString();
        // Standard output and the error text must both match the run on the file, not just the
        // exit code.
        EXPECT_EQ(zeServeru.vystup, zeSouboru.vystup) << prikaz.join(' ').toStdString();
        EXPECT_EQ(zeServeru.chyby, zeSouboru.chyby) << prikaz.join(' ').toStdString();
    }
    QTemporaryDir slozka;
    // The export commands write files, so their outputs are compared byte for byte.
    for (const QString& prikaz : {QStringLiteral("export-htm"), QStringLiteral("export-csv")}) {
        const QString zeSouboru = slozka.filePath(prikaz + QStringLiteral("-soubor"));
        const QString zeServeru = slozka.filePath(prikaz + QStringLiteral("-server"));
        ASSERT_EQ(cli({prikaz, ukazkovyZavod(), zeSouboru}).kod, 0);
        ASSERT_EQ(cli({prikaz, adresa, zeServeru}).kod, 0);
        EXPECT_EQ(bajty(zeServeru), bajty(zeSouboru)) << prikaz.toStdString();
    }
}

// setridit with one server race ranks it in place: the race downloaded is the
// file that setridit writes from the file; the desks following it are told.
TEST(PrikazyCliNaServeru, SortInPlaceOnTheServerAsOnTheFile) {
    QTemporaryDir slozka;
    const QString adresa = nahranyUkazkovy();
    AdresaServeru a;
    // The address is parsed with the race required, which gives the race name in `a.zavod`.
    ASSERT_TRUE(rozebratAdresuServeru(adresa, ZavodVAdrese::Povinny, a).isEmpty());
    // A second connection, as a desk named Výsledky, reads the race's id and version and
    // subscribes to its changes before the CLI writes anything.
    auto sledujici = klastr::pracoviste(QStringLiteral("Výsledky"));
    PrectenyZavod precteny;
    ASSERT_TRUE(precistZavod(*sledujici, a.zavod, precteny).isEmpty());
    OdberZmen odber(*sledujici, precteny.id);
    ASSERT_TRUE(odber.prihlasit().isEmpty());
    qint64 verze = 0;
    // The slot records the version announced with a change; 0 means none has come yet.
    QObject::connect(&odber, &OdberZmen::zmenaZavodu, &odber, [&](qint64 v) { verze = v; });

    const BehCli setrideni = cli({QStringLiteral("setridit"), adresa});
    ASSERT_EQ(setrideni.kod, 0) << setrideni.chyby.toStdString();
    const QString zeSouboru = slozka.filePath(QStringLiteral("setrideny.dat"));
    // Sorting the sample file into a separate file gives the bytes the server race must match once
    // downloaded.
    ASSERT_EQ(cli({QStringLiteral("setridit"), ukazkovyZavod(), zeSouboru}).kod, 0);
    const QString stazeny = slozka.filePath(QStringLiteral("stazeny.dat"));
    ASSERT_EQ(cli({QStringLiteral("stahnout"), adresa, stazeny}).kod, 0);
    EXPECT_EQ(bajty(stazeny), bajty(zeSouboru));

    // Change notices arrive through the event loop, so events are pumped 20 ms at a time for up to
    // 5 seconds until one comes.
    QDeadlineTimer konec(5000);
    while (verze == 0 && !konec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Sorting in place must write exactly one new version: the one read before, plus 1.
    EXPECT_EQ(verze, precteny.verze + 1);
    // Ranking a ranked race changes nothing, so nothing is written.
    ASSERT_EQ(cli({QStringLiteral("setridit"), adresa}).kod, 0);
    PrectenyZavod ted;
    ASSERT_TRUE(precistZavod(*sledujici, a.zavod, ted).isEmpty());
    // Still one above the version read at the start, so the second sort wrote nothing.
    EXPECT_EQ(ted.verze, precteny.verze + 1);
}

// Commands that write a new race store it on the server under a new name, and
// refuse a name that is taken rather than replace a race desks may be using.
TEST(PrikazyCliNaServeru, NewRaceAndImportGoToTheServer) {
    const QString adresa = klastr::adresaZavodu(klastr::novyNazev(QStringLiteral("Nový")));
    // `novy` given a server address creates the race there instead of in a file.
    ASSERT_EQ(cli({QStringLiteral("novy"), adresa}).kod, 0);
    const BehCli znovu = cli({QStringLiteral("novy"), adresa});
    EXPECT_EQ(znovu.kod, 1);
    EXPECT_TRUE(znovu.chyby.contains(QStringLiteral("na serveru už je.")))
        << znovu.chyby.toStdString();

    // The imported race on the server holds what the import into a file holds
    // (the IDs of a CSV import are drawn, so the patrols are compared without them).
    const QString csv = cestaTestovacichDat(QStringLiteral("import/prihlasky-utf8-bom.csv"));
    const QString importovany = klastr::adresaZavodu(klastr::novyNazev(QStringLiteral("Import")));
    // The same CSV is imported once to the server and once to a file, and the server race is
    // downloaded so that the two can be compared.
    const BehCli import = cli({QStringLiteral("import-csv"), csv, importovany});
    ASSERT_EQ(import.kod, 0) << import.chyby.toStdString();
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("import.dat"));
    const QString stazeny = slozka.filePath(QStringLiteral("stazeny.dat"));
    ASSERT_EQ(cli({QStringLiteral("import-csv"), csv, soubor}).kod, 0);
    ASSERT_EQ(cli({QStringLiteral("stahnout"), importovany, stazeny}).kod, 0);
    auto zeSouboru = std::make_unique<Zavod>();
    auto zeServeru = std::make_unique<Zavod>();
    ASSERT_TRUE(nacistZavod(soubor, *zeSouboru).isEmpty());
    ASSERT_TRUE(nacistZavod(stazeny, *zeServeru).isEmpty());
    ASSERT_GT(zeSouboru->PocetHlidek, 0);
    // Patrol slots run from 1 to MaxHlidek; every slot's ID is zeroed in both races, whether used
    // or not.
    for (int i = 1; i <= MaxHlidek; ++i)
        zeSouboru->Hlidky[i].ID = zeServeru->Hlidky[i].ID = 0;
    EXPECT_TRUE(*zeSouboru == *zeServeru);
}

TEST(PrikazyCliNaServeru, RacesOfAServerAreListed) {
    const QString adresa = nahranyUkazkovy();
    AdresaServeru a;
    ASSERT_TRUE(rozebratAdresuServeru(adresa, ZavodVAdrese::Povinny, a).isEmpty());
    const BehCli seznam = cli({QStringLiteral("zavody"), klastr::adresaServeru()});
    ASSERT_EQ(seznam.kod, 0) << seznam.chyby.toStdString();
    // Each listed race is a tab-separated line beginning with its name; the tab in the search
    // keeps a name that merely starts the same way from matching.
    const QStringList radky = seznam.vystup.split(QLatin1Char('\n'));
    const auto radek = std::find_if(radky.begin(), radky.end(), [&](const QString& r) {
        return r.startsWith(a.zavod + QLatin1Char('\t'));
    });
    ASSERT_NE(radek, radky.end()) << seznam.vystup.toStdString();
    const QStringList pole = radek->split(QLatin1Char('\t'));
    ASSERT_EQ(pole.size(), 4);
    // The second field, 3, matches the sample race's three patrols; the fourth must read
    // trasomat-cli.
    EXPECT_EQ(pole[1], QStringLiteral("3"));
    EXPECT_EQ(pole[3], QStringLiteral("trasomat-cli"));

    const BehCli sZavodem = cli({QStringLiteral("zavody"), adresa});
    EXPECT_EQ(sZavodem.kod, 1);
    // `zavody` takes only a server, so an address that names a race is refused.
    EXPECT_TRUE(sZavodem.chyby.startsWith(QStringLiteral("Tady se zadává jen server")));
}

// What goes wrong with the server reaches the user as a Czech reason; the
// password never comes on the command line.
TEST(PrikazyCliNaServeru, ServerFailuresGiveCzechReasons) {
    const QString server = klastr::adresaServeru();
    QUrl url(server);
    QTemporaryDir slozka;
    const QString spatneHeslo = slozka.filePath(QStringLiteral("pgpass"));
    {
        // A password file whose single wildcard line matches every host, port, database and user,
        // with a wrong password.
        QFile f(spatneHeslo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("*:*:*:*:spatne\n");
        // Owner-only permissions, since libpq ignores a password file that others can read.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Each address variant breaks one thing: a database that does not exist, port 1, or a password
    // written into the URL.
    QUrl bezDatabaze = url;
    bezDatabaze.setPath(QStringLiteral("/neni"));
    QUrl zavrenyPort = url;
    zavrenyPort.setPort(1);
    QUrl sHeslem = url;
    sHeslem.setPassword(QStringLiteral("tajne"));
    // The test's own password file is kept for the cases that are meant to fail on the address,
    // not on the password.
    const QString pgpass = qEnvironmentVariable("PGPASSFILE");
    const struct {
        QString adresa;
        QString pgpass;
        QString zprava;
    } pripady[] = {
        {server, spatneHeslo, QStringLiteral("Server odmítl přihlášení: špatné heslo")},
        {server, slozka.filePath(QStringLiteral("zadny")),
         QStringLiteral("Server žádá heslo: zadejte ho v proměnné PGPASSWORD")},
        {bezDatabaze.toString(), pgpass, QStringLiteral("Taková databáze na serveru není.")},
        {zavrenyPort.toString(), pgpass, QStringLiteral("Server není dostupný")},
        {sHeslem.toString(), pgpass, QStringLiteral("Heslo do adresy serveru nepatří")},
    };
    for (const auto& p : pripady) {
        // A fixed locale is set so the run does not depend on the machine's language settings.
        const BehCli beh = cliProces({QStringLiteral("zavody"), p.adresa},
                                     {{QStringLiteral("PGPASSFILE"), p.pgpass},
                                      {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}});
        EXPECT_EQ(beh.kod, 1) << p.adresa.toStdString();
        EXPECT_TRUE(beh.chyby.contains(p.zprava)) << p.adresa.toStdString() << "\n"
                                                  << beh.chyby.toStdString();
        // The password from the URL must not be echoed back in any error.
        EXPECT_FALSE(beh.chyby.contains(QStringLiteral("tajne")));
    }
}
