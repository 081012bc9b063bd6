/*
 * Tests trasomat-cli's command-line handling: help and version output, refusal of unknown commands
 * and wrong argument counts, and the `novy`, `vypis`, `kontrola`, `kontrola-vysledku` and
 * `setridit` commands. Most tests run the CLI in the test process through `spustitCliVProcesu`,
 * which returns the exit code, standard output and error text. One test starts the built program
 * as a separate process to check the same behaviour end to end. Race files are written into
 * temporary folders, read back with `nacistZavod`, and compared with races built in the test or
 * with the sample race's expected JSON listing.
 */
#include "SpusteniCli.h"

#include "PorovnaniJson.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"
#include "model/Verze.h"
#include "model/VychoziZavod.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Novy = QStringLiteral("novy");
const QString Vypis = QStringLiteral("vypis");

QString ukazkovyZavod() {
    return cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"));
}

// Reads the expected JSON listing of the sample race; a file that cannot be opened fails the test
// and yields an empty object.
QJsonObject ukazkovyJson() {
    QFile f(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.json")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace

TEST(PrikazovaRadka, WithoutArgumentsHelpGoesToErrorsAndTheRunFails) {
    const BehCli beh = spustitCliVProcesu({});
    EXPECT_EQ(beh.kod, 1);
    EXPECT_TRUE(beh.vystup.isEmpty());
    EXPECT_EQ(beh.chyby, napovedaCli());
    EXPECT_TRUE(napovedaCli().contains(QStringLiteral("Použití: trasomat-cli")));
    EXPECT_TRUE(napovedaCli().contains(QStringLiteral("novy SOUBOR.dat")));
    EXPECT_TRUE(napovedaCli().contains(QStringLiteral("vypis SOUBOR.dat")));
}

TEST(PrikazovaRadka, HelpAndVersionOptionsPrintAndSucceed) {
    // The expected version text is assembled at compile time by string-literal concatenation with
    // the TRASOMAT_VERZE macro.
    const QString verze = QStringLiteral("trasomat-cli " TRASOMAT_VERZE "\n");
    const struct {
        QString volba;
        QString vystup;
    } pripady[] = {
        {QStringLiteral("--help"), napovedaCli()},
        {QStringLiteral("-h"), napovedaCli()},
        {QStringLiteral("--version"), verze},
        {QStringLiteral("-v"), verze},
    };
    for (const auto& p : pripady) {
        const BehCli beh = spustitCliVProcesu({p.volba});
        EXPECT_EQ(beh.kod, 0) << p.volba.toStdString();
        EXPECT_EQ(beh.vystup, p.vystup) << p.volba.toStdString();
        EXPECT_TRUE(beh.chyby.isEmpty());
    }
    // Checks the macro itself has a dotted numeric form such as 1.2 or 1.2.3, since the cases
    // above only compare the program against the same macro.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^trasomat-cli \\d+(\\.\\d+)+\n$"))
                    .match(verze)
                    .hasMatch())
        << verze.toStdString();
    EXPECT_TRUE(napovedaCli().contains(QStringLiteral("--version")));
}

TEST(PrikazovaRadka, WrongCommandsAreRefused) {
    struct Pripad {
        QStringList argumenty;
        QString vChybach;
    };
    // Command names are case-sensitive (VYPIS is unknown), an empty-string argument counts as a
    // missing one, and --help or --version followed by anything is refused with the option named
    // in the error.
    const Pripad pripady[] = {
        {{QStringLiteral("smazat"), QStringLiteral("a.dat")},
         QStringLiteral("Neznámý příkaz: smazat")},
        {{QStringLiteral("VYPIS"), QStringLiteral("a.dat")},
         QStringLiteral("Neznámý příkaz: VYPIS")},
        {{Vypis}, QStringLiteral("Příkaz vypis potřebuje právě jeden argument")},
        {{Novy}, QStringLiteral("Příkaz novy potřebuje právě jeden argument")},
        {{Vypis, ukazkovyZavod(), ukazkovyZavod()}, QStringLiteral("právě jeden argument")},
        {{Novy, QString()}, QStringLiteral("právě jeden argument")},
        {{QStringLiteral("--help"), Vypis}, QStringLiteral("--help")},
        {{QStringLiteral("--version"), Vypis}, QStringLiteral("--version")},
        {{QStringLiteral("--verze")}, QStringLiteral("Neznámý příkaz: --verze")},
    };
    for (const Pripad& p : pripady) {
        const BehCli beh = spustitCliVProcesu(p.argumenty);
        EXPECT_EQ(beh.kod, 1) << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(beh.vystup.isEmpty()) << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(beh.chyby.contains(p.vChybach)) << beh.chyby.toStdString();
    }
}

TEST(PrikazovaRadka, ListingAFileThatIsNoRaceFails) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString kratky = slozka.filePath(QStringLiteral("kratky.dat"));
    {
        QFile f(kratky);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, ' '));
    }
    // Three paths that are not a race: a 1000-byte file of spaces, a file that does not exist and
    // a folder; each error must name the path.
    for (const QString& cesta :
         {kratky, slozka.filePath(QStringLiteral("neni.dat")), slozka.path()}) {
        const BehCli beh = spustitCliVProcesu({Vypis, cesta});
        EXPECT_EQ(beh.kod, 1) << cesta.toStdString();
        EXPECT_TRUE(beh.vystup.isEmpty());
        EXPECT_TRUE(beh.chyby.contains(cesta)) << beh.chyby.toStdString();
    }
}

TEST(PrikazovaRadka, NewWritesTheDefaultRace) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("New.dat"));
    {
        // Whatever was there is replaced.
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 300000 bytes is more than the 240561 a new race takes, so the size check below also
        // shows the old content was truncated rather than partly overwritten.
        f.write(QByteArray(300000, 'x'));
    }
    const BehCli beh = spustitCliVProcesu({Novy, cesta});
    ASSERT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    EXPECT_TRUE(beh.vystup.isEmpty());
    EXPECT_TRUE(beh.chyby.isEmpty());
    EXPECT_EQ(QFileInfo(cesta).size(), 240561);

    auto precteny = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(cesta, *precteny), QString());
    auto ocekavany = std::make_unique<Zavod>();
    // The expected race is filled by the same defaults function with a fixed random source given
    // 0.5, so the first patrol's ID is the one value left to copy from the file before comparing.
    PevnyNahodnyZdroj nahoda({0.5});
    naplnitVychozimiHodnotami(*ocekavany, nahoda);
    // The first patrol's ID is drawn by the system's source.
    EXPECT_NE(precteny->Hlidky[1].ID, 0);
    // The drawn ID must be non-zero and at most 100000000.
    EXPECT_LE(precteny->Hlidky[1].ID, 100000000);
    ocekavany->Hlidky[1].ID = precteny->Hlidky[1].ID;
    EXPECT_TRUE(*precteny == *ocekavany);

    // And it lists as the new race it is.
    const BehCli vypis = spustitCliVProcesu({Vypis, cesta});
    ASSERT_EQ(vypis.kod, 0);
    const QJsonObject o = QJsonDocument::fromJson(vypis.vystup.toUtf8()).object();
    // 18 categories, just the default club and a single patrol are what the default race holds.
    EXPECT_EQ(o.value(QStringLiteral("PocetKategorii")), 18);
    EXPECT_EQ(o.value(QStringLiteral("Oddily")), QJsonArray{QStringLiteral("neregistrován(a)")});
    EXPECT_EQ(o.value(QStringLiteral("Hlidky")).toArray().size(), 1);
}

TEST(PrikazovaRadka, NewToAPathThatCannotBeWrittenFails) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    // The folder `neni` does not exist, so saving fails and no file may be left at the path.
    const QString cesta = slozka.filePath(QStringLiteral("neni/zavod.dat"));
    const BehCli beh = spustitCliVProcesu({Novy, cesta});
    EXPECT_EQ(beh.kod, 1);
    EXPECT_TRUE(beh.chyby.contains(QStringLiteral("Soubor nelze uložit")));
    EXPECT_TRUE(beh.chyby.contains(cesta));
    EXPECT_FALSE(QFileInfo::exists(cesta));
}

// The built program, run as a user runs it: exit codes and the two streams.
TEST(PrikazovaRadka, ProgramRunEndToEnd) {
    // Runs the built program with a 30-second limit; standard output stays raw bytes for the JSON
    // parser, while the error stream is decoded as UTF-8.
    const auto spustit = [](const QStringList& argumenty) {
        QProcess proces;
        proces.start(QStringLiteral(TRASOMAT_CLI_PATH), argumenty);
        EXPECT_TRUE(proces.waitForFinished(30000)) << argumenty.join(' ').toStdString();
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
        return std::tuple{proces.exitCode(), proces.readAllStandardOutput(),
                          QString::fromUtf8(proces.readAllStandardError())};
    };

    const auto [kod, vystup, chyby] = spustit({Vypis, ukazkovyZavod()});
    EXPECT_EQ(kod, 0);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.toStdString();
    QJsonParseError chybaJson{};
    const QJsonDocument json = QJsonDocument::fromJson(vystup, &chybaJson);
    ASSERT_EQ(chybaJson.error, QJsonParseError::NoError);
    // An empty result means the listings agree; otherwise the text it returns is shown in the
    // failure.
    EXPECT_EQ(prvniRozdilJson(ukazkovyJson(), json.object()).toStdString(), "");

    const auto [kodBez, vystupBez, chybyBez] = spustit({});
    EXPECT_EQ(kodBez, 1);
    EXPECT_TRUE(vystupBez.isEmpty());
    EXPECT_TRUE(chybyBez.startsWith(QStringLiteral("Použití: trasomat-cli")))
        << chybyBez.toStdString();

    const auto [kodNapoveda, vystupNapoveda, chybyNapoveda] = spustit({QStringLiteral("--help")});
    EXPECT_EQ(kodNapoveda, 0);
    EXPECT_EQ(QString::fromUtf8(vystupNapoveda), napovedaCli());
    EXPECT_TRUE(chybyNapoveda.isEmpty());

    const auto [kodVerze, vystupVerze, chybyVerze] = spustit({QStringLiteral("--version")});
    EXPECT_EQ(kodVerze, 0);
    EXPECT_EQ(QString::fromUtf8(vystupVerze), QStringLiteral("trasomat-cli " TRASOMAT_VERZE "\n"));
    EXPECT_TRUE(chybyVerze.isEmpty());

    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    // A file name with a non-ASCII letter checks that the path survives being passed through the
    // process arguments.
    const QString novy = slozka.filePath(QStringLiteral("závod.dat"));
    const auto [kodNovy, vystupNovy, chybyNovy] = spustit({Novy, novy});
    EXPECT_EQ(kodNovy, 0) << chybyNovy.toStdString();
    EXPECT_EQ(QFileInfo(novy).size(), 240561);

    const auto [kodChyba, vystupChyba, chybyChyba] =
        spustit({Vypis, slozka.filePath(QStringLiteral("neni.dat"))});
    EXPECT_EQ(kodChyba, 1);
    EXPECT_TRUE(vystupChyba.isEmpty());
    EXPECT_TRUE(chybyChyba.contains(QStringLiteral("Soubor nelze otevřít")))
        << chybyChyba.toStdString();
}

TEST(PrikazovaRadka, ChecksPrintTheReportOfTheOpenedRace) {
    for (const QString& prikaz :
         {QStringLiteral("kontrola"), QStringLiteral("kontrola-vysledku")}) {
        const BehCli beh = spustitCliVProcesu({prikaz, ukazkovyZavod()});
        EXPECT_EQ(beh.kod, 0) << prikaz.toStdString();
        EXPECT_TRUE(beh.chyby.isEmpty()) << prikaz.toStdString();
        // More than one newline shows the check printed a report, not a single line.
        EXPECT_GT(beh.vystup.count(QLatin1Char('\n')), 1) << prikaz.toStdString();

        const BehCli chybny = spustitCliVProcesu({prikaz, QStringLiteral("/neexistuje/z.dat")});
        EXPECT_EQ(chybny.kod, 1);
        EXPECT_TRUE(chybny.vystup.isEmpty());
        EXPECT_TRUE(chybny.chyby.contains(QStringLiteral("/neexistuje/z.dat")));
    }
}

TEST(PrikazovaRadka, SortWritesTheRankedRaceToTheSecondFileOrInPlace) {
    QTemporaryDir slozka;
    const QString vystup = slozka.filePath(QStringLiteral("setrideny.dat"));
    const BehCli beh = spustitCliVProcesu({QStringLiteral("setridit"), ukazkovyZavod(), vystup});
    ASSERT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    // The sorted race must have the standard race-file size.
    EXPECT_EQ(QFileInfo(vystup).size(), VelikostSouboruZavodu);

    auto zavod = std::make_unique<Zavod>();
    ASSERT_TRUE(nacistZavod(vystup, *zavod).isEmpty());
    ASSERT_EQ(zavod->PocetHlidek, 3);
    // Categories in table order: K3 (no result), K5 (ranked), K6 (disqualified).
    EXPECT_EQ(zavod->Hlidky[1].Prijmeni1, QStringLiteral("Malý"));
    EXPECT_EQ(zavod->Hlidky[2].Prijmeni1, QStringLiteral("Nováková"));
    // The ranked patrol is first with 100 points, while the disqualified one below keeps place 0.
    EXPECT_EQ(zavod->Hlidky[2].Umisteni, 1);
    EXPECT_FLOAT_EQ(zavod->Hlidky[2].Body, 100.0f);
    EXPECT_EQ(zavod->Hlidky[3].Prijmeni1, QStringLiteral("Dvořák"));
    EXPECT_EQ(zavod->Hlidky[3].Umisteni, 0);

    // With one file the race is ranked in place.
    const QString naMiste = slozka.filePath(QStringLiteral("na-miste.dat"));
    ASSERT_TRUE(QFile::copy(ukazkovyZavod(), naMiste));
    const BehCli jedenSoubor = spustitCliVProcesu({QStringLiteral("setridit"), naMiste});
    ASSERT_EQ(jedenSoubor.kod, 0) << jedenSoubor.chyby.toStdString();
    QFile setrideny(vystup);
    QFile mistni(naMiste);
    ASSERT_TRUE(setrideny.open(QIODevice::ReadOnly) && mistni.open(QIODevice::ReadOnly));
    // Sorting in place must give exactly the bytes written to a separate file from the same race.
    EXPECT_EQ(mistni.readAll(), setrideny.readAll());

    // Three file arguments are one more than `setridit` accepts.
    const BehCli triSoubory =
        spustitCliVProcesu({QStringLiteral("setridit"), naMiste, vystup, vystup});
    EXPECT_EQ(triSoubory.kod, 1);
    EXPECT_TRUE(triSoubory.chyby.contains(QStringLiteral("jeden argument")));
}
