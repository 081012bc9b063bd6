// Several desks entering results at once into one race on the throw-away
// cluster end with the race that one desk entering them all into a race file
// ends with.
#include "common/TestovaciData.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/KlastrTestovaci.h"
#include "server/PrectenyZavod.h"
#include "server/ZavodNaServeru.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sixty patrols; the expected line numbers of the refused lines and the expected server version
// are both derived from this count.
constexpr int Hlidek = 60;
// Lines are dealt round-robin to these four desks, so each desk writes about a quarter of them.
constexpr int Pracovist = 4;

// Sixty patrols made of the sample race's two with results, each with its own
// ID, start number and planned start.
std::unique_ptr<Zavod> zavodHlidek() {
    auto zavod = std::make_unique<Zavod>();
    EXPECT_TRUE(
        nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod).isEmpty());
    // These are the sample race's patrols 1 and 2; even i copies the first and odd i the second.
    // The loop then overwrites slots 1 to 60, including both of these.
    const Hlidka vzory[] = {zavod->Hlidky[1], zavod->Hlidky[2]};
    for (int i = 1; i <= Hlidek; ++i) {
        Hlidka h = vzory[i % 2];
        h.ID = 7000 + i;
        h.StartovniCislo = static_cast<int16_t>(i);
        // The planned start is 9:00:00 plus i minutes, so patrol 3 is planned for 9:03:00.
        h.PredpokladanyCasStart = sekundyNaCas(9 * 3600 + i * 60);
        zavod->Hlidky[i] = h;
    }
    zavod->PocetHlidek = Hlidek;
    return zavod;
}

// A line for every patrol, of every kind the frame takes, and two refused.
QStringList radkyVysledku() {
    QStringList radky;
    for (int i = 1; i <= Hlidek; ++i) {
        // Fields left unset stay empty, so each line always has 29 fields with 28 separators.
        QStringList pole(29);
        pole[0] = QString::number(i);
        // Every third patrol gets an actual start 30 s after its planned one, e.g. patrol 3 at
        // 9:03:30; the others leave field 1 empty.
        if (i % 3 == 0)
            pole[1] = casNaText(sekundyNaCas(9 * 3600 + i * 60 + 30));
        // The finish is 10:00:00 plus 97 s per patrol: patrol 1 finishes at 10:01:37 and patrol 60
        // at 11:37:00, which is after every planned start.
        pole[2] = casNaText(sekundyNaCas(10 * 3600 + i * 97));
        pole[3] = QString::number(i % 10); // K1, penalty minutes
        if (i % 13 == 0)
            pole[4] = QStringLiteral("D");      // K2, disqualifying for both categories
        // The holding time cycles through 0, 15, 30, 45 and 60 as i goes up.
        pole[15] = QString::number(i % 5 * 15); // holding at K1
        // Only patrols 17, 34 and 51 get fields 27 and 28.
        if (i % 17 == 0) {
            pole[27] = QStringLiteral("ano");
            pole[28] = QStringLiteral("Přišli pozdě");
        }
        radky.append(pole.join(QLatin1Char(';')));
    }
    // Start number 99 is outside 1 to 60. Patrol 5 is planned for 9:05:00 but would finish at
    // 8:00:00. These are the two lines that must be refused.
    radky.append(QStringLiteral("99;;10:00:00"));
    radky.append(QStringLiteral("5;;8:00:00"));
    return radky;
}

bool zapsatSoubor(const QString& cesta, const QStringList& radky) {
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((QStringLiteral("číslo;start;cíl\r\n") + radky.join(QStringLiteral("\r\n"))).toUtf8());
    return true;
}

QByteArray bajty(const QString& cesta) {
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return f.readAll();
}

int spustit(QProcess& proces, const QStringList& argumenty) {
    proces.start(QStringLiteral(TRASOMAT_CLI_PATH), argumenty);
    // Returns 0 once the process has started within 30 s; the caller still has to wait for it to
    // finish.
    return proces.waitForStarted(30000) ? 0 : -1;
}

TEST(ZapsatVysledkyNaServeru, FourDesksAtOnceLeaveTheRaceOneDeskLeavesInAFile) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QDir dir(slozka.path());
    const QString puvodni = dir.filePath(QStringLiteral("zavod.dat"));
    ASSERT_TRUE(ulozitZavod(*zavodHlidek(), puvodni).isEmpty());
    const QStringList radky = radkyVysledku();

    // One desk, one file: every line after another.
    const QString soubor = dir.filePath(QStringLiteral("soubor.dat"));
    // The single desk writes into a copy, which leaves puvodni unchanged for the upload to the
    // server.
    ASSERT_TRUE(QFile::copy(puvodni, soubor));
    const QString vsechny = dir.filePath(QStringLiteral("vsechny.csv"));
    ASSERT_TRUE(zapsatSoubor(vsechny, radky));
    QProcess jeden;
    ASSERT_EQ(spustit(jeden, {QStringLiteral("zapsat-vysledky"), soubor, vsechny}), 0);
    ASSERT_TRUE(jeden.waitForFinished(30000));
    // Exit code 1 reflects the refused lines. The accepted lines are still written, because this
    // file is later compared with the server's race.
    EXPECT_EQ(jeden.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(jeden.readAllStandardError()),
              QStringLiteral("Řádek %1: hlídka se startovním číslem 99 v závodě není.\n"
                             "Řádek %2: Zadané časy jsou nelogické.\n")
                  .arg(Hlidek + 2)
                  .arg(Hlidek + 3));

    // Four desks on the server, each a quarter of the lines, all at once.
    const QString adresa = klastr::adresaZavodu(klastr::novyNazev(QStringLiteral("Čtyři")));
    QProcess nahrani;
    ASSERT_EQ(spustit(nahrani, {QStringLiteral("nahrat"), puvodni, adresa}), 0);
    ASSERT_TRUE(nahrani.waitForFinished(30000));
    ASSERT_EQ(nahrani.exitCode(), 0) << nahrani.readAllStandardError().toStdString();
    QProcess pracoviste[Pracovist];
    for (int p = 0; p < Pracovist; ++p) {
        QStringList ctvrtina;
        // Desk p takes lines p, p+4, p+8 and so on. Of 62 lines, desks 0 and 1 get 16 each and
        // desks 2 and 3 get 15 each. The refused lines at indexes 60 and 61 go to desks 0 and 1.
        for (qsizetype i = p; i < radky.size(); i += Pracovist)
            ctvrtina.append(radky[i]);
        const QString cesta = dir.filePath(QStringLiteral("ctvrtina%1.csv").arg(p));
        ASSERT_TRUE(zapsatSoubor(cesta, ctvrtina));
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        // PGAPPNAME sets the PostgreSQL application name, so each desk's connection has its own
        // name.
        prostredi.insert(QStringLiteral("PGAPPNAME"), QStringLiteral("Výsledky %1").arg(p + 1));
        pracoviste[p].setProcessEnvironment(prostredi);
        pracoviste[p].setArguments({QStringLiteral("zapsat-vysledky"), adresa, cesta});
        pracoviste[p].setProgram(QStringLiteral(TRASOMAT_CLI_PATH));
    }
    // All four processes are configured first and then started back to back, so that their writes
    // overlap.
    for (QProcess& p : pracoviste)
        p.start();
    int odmitnutych = 0;
    for (QProcess& p : pracoviste) {
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString chyby = QString::fromUtf8(p.readAllStandardError());
        // Each desk's file has its own header, so the line numbers differ from the single-desk
        // run; only the total count of refusals is checked.
        odmitnutych += static_cast<int>(chyby.count(QStringLiteral("Řádek ")));
        // A desk with no error output must exit 0, and a desk with any must exit 1.
        EXPECT_EQ(p.exitCode(), chyby.isEmpty() ? 0 : 1) << chyby.toStdString();
    }
    EXPECT_EQ(odmitnutych, 2);

    const QString stazeny = dir.filePath(QStringLiteral("stazeny.dat"));
    QProcess stazeni;
    ASSERT_EQ(spustit(stazeni, {QStringLiteral("stahnout"), adresa, stazeny}), 0);
    ASSERT_TRUE(stazeni.waitForFinished(30000));
    ASSERT_EQ(stazeni.exitCode(), 0) << stazeni.readAllStandardError().toStdString();
    // The race downloaded from the server must match the single desk's file byte for byte.
    EXPECT_TRUE(bajty(stazeny) == bajty(soubor));

    // Each accepted line one change of the race: none lost, none written twice.
    auto kontrola = klastr::pracoviste(QStringLiteral("Kontrola"));
    AdresaServeru a;
    ASSERT_TRUE(rozebratAdresuServeru(adresa, ZavodVAdrese::Povinny, a).isEmpty());
    PrectenyZavod precteny;
    ASSERT_TRUE(precistZavod(*kontrola, a.zavod, precteny).isEmpty());
    // One version for the upload plus one per accepted line: 62 lines minus 2 refused leaves 60,
    // so 61.
    EXPECT_EQ(precteny.verze, 1 + Hlidek);
}

} // namespace
