// Timings on the throw-away cluster, run by hand (they assert nothing about
// the machine's speed, so ctest leaves them out):
// with a cluster of tests/server/klastr.sh running (TRASOMAT_TEST_KLASTR and
// PGPASSFILE pointing to it), run the test program with
//   --gtest_filter='MereniNaServeru.*' --gtest_also_run_disabled_tests
#include "KlastrTestovaci.h"

#include "cli/SpusteniCli.h"
#include "common/TestovaciData.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/OdberZmen.h"
#include "server/ZavodNaServeru.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// 500 patrols made from the sample race's three, each with its own ID, start
// and finish, so that ranking has work in every category.
std::unique_ptr<Zavod> plnyZavod() {
    // The loaded sample race supplies the patterns that each of the 500 patrols copies.
    auto zavod = std::make_unique<Zavod>();
    EXPECT_TRUE(
        nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod).isEmpty());
    const int vzoru = zavod->PocetHlidek;
    for (int i = 1; i <= MaxHlidek; ++i) {
        // Patterns are taken in turn from the 1-based Hlidky. With three sample patrols, i = 4
        // copies patrol 1 and i = 5 copies patrol 2.
        Hlidka h = zavod->Hlidky[(i - 1) % vzoru + 1];
        // The IDs run from 10001 upward, so patrol 10250, which the timing test reads, is one of
        // the copies.
        h.ID = 10000 + i;
        h.StartovniCislo = static_cast<int16_t>(i);
        // 7919 shares no factor with 500, so for i = 1..500 the remainder takes every value 0..499
        // once, and no two final times tie. For example, i = 1 gives 419 and 0.02419.
        h.KonecnyCas = 0.02 + (i * 7919 % 500) / 100000.0;
        zavod->Hlidky[i] = h;
    }
    // The count is set only after the loop, so vzoru stays the sample's count while copying.
    zavod->PocetHlidek = MaxHlidek;
    return zavod;
}

double ms(qint64 ns) {
    return ns / 1e6;
}

// casy is taken by value, so sorting it leaves the caller's list untouched.
void vypsat(const char* co, QList<qint64> casy) {
    std::sort(casy.begin(), casy.end());
    // podil(p) takes the sorted element at index p·n, capped at n − 1, with no interpolation. For
    // n = 500, the median is element 250 and p99 is element 495.
    const auto podil = [&](double p) {
        return ms(casy[std::min<qsizetype>(casy.size() - 1, qsizetype(p * casy.size()))]);
    };
    std::printf("%s: n=%lld median %.2f ms, p99 %.2f ms, max %.2f ms\n", co,
                static_cast<long long>(casy.size()), podil(0.5), podil(0.99), ms(casy.back()));
}

} // namespace

// Measures the time from one desk's write of a patrol until another desk's subscription reports
// the new version, over 500 writes.
TEST(MereniNaServeru, DISABLED_OnePatrolWrittenAndSeenByAnotherDesk) {
    auto zapisujici = klastr::pracoviste(QStringLiteral("Výsledky 1"));
    auto sledujici = klastr::pracoviste(QStringLiteral("Výsledky 2"));
    PrectenyZavod r;
    ASSERT_TRUE(
        zalozitZavod(*zapisujici, klastr::novyNazev(QStringLiteral("Měření")), *plnyZavod(), r)
            .isEmpty());
    OdberZmen odber(*sledujici, r.id);
    // The subscription is made before the first write, so no notice of a write can be missed.
    ASSERT_TRUE(odber.prihlasit().isEmpty());
    qint64 videno = 0;
    // The lambda keeps only the latest version reported. Using odber as context ties the
    // connection to its lifetime.
    QObject::connect(&odber, &OdberZmen::zmenaZavodu, &odber, [&](qint64 v) { videno = v; });
    Hlidka h;
    ASSERT_TRUE(hlidkaZBajtu(r.hlidky[10250].data, h));
    QList<qint64> casy;
    QElapsedTimer t;
    for (int i = 0; i < 500; ++i) {
        // Each round sets a different penalty, so every write carries a new value.
        h.TrestneMinuty = static_cast<int16_t>(i);
        t.start();
        ASSERT_TRUE(zapsatHlidku(*zapisujici, r, h).uspech());
        // The write updates r.verze, and the wait lasts until the notice shows that version. Each
        // processEvents call waits up to a second, but the loop itself has no overall limit.
        while (videno != r.verze)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1000);
        casy.append(t.nsecsElapsed());
    }
    vypsat("zápis hlídky a oznámení druhému pracovišti", casy);
}

// Times three things: uploading the 500-patrol race once, 20 full downloads, and two rankings
// through the command-line tool.
TEST(MereniNaServeru, DISABLED_FullRaceDownloadAndRanking) {
    const QString nazev = klastr::novyNazev(QStringLiteral("Plný"));
    auto p = klastr::pracoviste(QStringLiteral("Kancelář"));
    PrectenyZavod r;
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(zalozitZavod(*p, nazev, *plnyZavod(), r).isEmpty());
    std::printf("nahrání závodu s 500 hlídkami: %.1f ms\n", ms(t.nsecsElapsed()));

    QList<qint64> stazeni;
    auto zavod = std::make_unique<Zavod>();
    for (int i = 0; i < 20; ++i) {
        t.start();
        PrectenyZavod precteny;
        ASSERT_TRUE(precistZavod(*p, nazev, precteny).isEmpty());
        zavodZPrecteneho(precteny, *zavod);
        // The timing of a download also covers rebuilding the Zavod and turning it into file
        // bytes, which must reach the full file size.
        const QByteArray soubor = zavodNaBajty(*zavod);
        stazeni.append(t.nsecsElapsed());
        ASSERT_EQ(soubor.size(), VelikostSouboruZavodu);
    }
    vypsat("stažení závodu s 500 hlídkami (čtení, složení, bajty souboru)", stazeni);

    const QString adresa = klastr::adresaZavodu(nazev);
    // The first ranking changes placings, points, classes and order, while the second finds
    // nothing to change. The two times show the cost of the work against a run that changes
    // nothing.
    for (const char* kolo : {"první (mění umístění, body, třídy i pořadí)", "druhé (nic nemění)"}) {
        t.start();
        const BehCli beh = spustitCliVProcesu({QStringLiteral("setridit"), adresa});
        ASSERT_EQ(beh.kod, 0) << beh.chyby.toStdString();
        std::printf("setridit na serveru, %s: %.1f ms\n", kolo, ms(t.nsecsElapsed()));
    }
}

namespace {

// A results line for each patrol of plnyZavod (categories K5 and K6 of the
// sample race): penalties at K1, "D" at K2 now and then, holding at K1.
QStringList radkyVysledku() {
    // Fields of line i: 0 is the number, 1 is a start of 8:00:00 plus 20 s·i, 2 is a finish of
    // 11:00:00 plus 37 s·i, 3 is the K1 penalty i % 10, 4 is "D" on every 13th line, and 15 is the
    // K1 holding (i % 5)·15. For i = 13, this gives 8:04:20, 11:08:01, 3, "D" and 45.
    QStringList radky;
    for (int i = 1; i <= MaxHlidek; ++i) {
        QStringList pole(29);
        pole[0] = QString::number(i);
        pole[1] = casNaText(sekundyNaCas(8 * 3600 + i * 20));
        pole[2] = casNaText(sekundyNaCas(11 * 3600 + i * 37));
        pole[3] = QString::number(i % 10);
        if (i % 13 == 0)
            pole[4] = QStringLiteral("D");
        pole[15] = QString::number(i % 5 * 15);
        radky.append(pole.join(QLatin1Char(';')));
    }
    return radky;
}

void zapsatRadky(const QString& cesta, const QStringList& radky) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header comes first, then the rows joined by CRLF, with none after the last row, all
    // written as UTF-8.
    f.write((QStringLiteral("číslo;start;cíl\r\n") + radky.join(QStringLiteral("\r\n"))).toUtf8());
}

// trasomat-cli processes started at once; the time until the last has ended.
qint64 spustitNaraz(const QList<QStringList>& argumenty) {
    // All processes are started before any is waited on, so they run at the same time. The timer
    // covers everything from the first start to the last finish.
    QElapsedTimer t;
    t.start();
    QList<QProcess*> procesy;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        auto* p = new QProcess;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        // Each process gets its own application name for libpq, "Výsledky 1", "Výsledky 2" and so
        // on, so the server sees separate clients.
        prostredi.insert(QStringLiteral("PGAPPNAME"), QStringLiteral("Výsledky %1").arg(i + 1));
        p->setProcessEnvironment(prostredi);
        p->start(QStringLiteral(TRASOMAT_CLI_PATH), argumenty[i]);
        procesy.append(p);
    }
    for (QProcess* p : procesy) {
        // Each process gets up to 120 s. Its error output is shown only if its exit code is not 0,
        // and it is deleted after the checks.
        EXPECT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        delete p;
    }
    return t.nsecsElapsed();
}

} // namespace

// In each of three rounds, compares entering all 500 results into a race file with one process
// against entering them on the server with four processes, each doing a quarter, at once.
TEST(MereniNaServeru, DISABLED_FourDesksEnteringResultsAgainstARaceFile) {
    QTemporaryDir slozka;
    const QDir dir(slozka.path());
    const QString puvodni = dir.filePath(QStringLiteral("plny.dat"));
    ASSERT_TRUE(ulozitZavod(*plnyZavod(), puvodni).isEmpty());
    const QStringList radky = radkyVysledku();
    const QString vsechny = dir.filePath(QStringLiteral("vsechny.csv"));
    zapsatRadky(vsechny, radky);
    QList<QStringList> ctvrtiny;
    for (int p = 0; p < 4; ++p) {
        const QString cesta = dir.filePath(QStringLiteral("ctvrtina%1.csv").arg(p));
        zapsatRadky(cesta, radky.mid(p * 125, 125));
        ctvrtiny.append({cesta});
    }

    for (int kolo = 1; kolo <= 3; ++kolo) {
        const QString soubor = dir.filePath(QStringLiteral("soubor%1.dat").arg(kolo));
        // Each round writes into a fresh copy of the unfilled race file, so no round starts with
        // results already in place.
        ASSERT_TRUE(QFile::copy(puvodni, soubor));
        const qint64 doSouboru =
            spustitNaraz({{QStringLiteral("zapsat-vysledky"), soubor, vsechny}});

        // Each round also gets a new race name on the server, uploaded from the same unfilled
        // file, so both sides start alike.
        const QString adresa = klastr::adresaZavodu(klastr::novyNazev(QStringLiteral("Měření")));
        ASSERT_EQ(spustitCliVProcesu({QStringLiteral("nahrat"), puvodni, adresa}).kod, 0);
        QList<QStringList> prikazy;
        for (const QStringList& c : ctvrtiny)
            prikazy.append({QStringLiteral("zapsat-vysledky"), adresa, c.front()});
        const qint64 naServer = spustitNaraz(prikazy);
        // The ratio is server time over file time, so a value above 1 means the server route was
        // slower.
        std::printf("500 výsledků: do souboru jedním procesem %.1f ms, na server čtyřmi "
                    "procesy naráz %.1f ms (%.1f ×)\n",
                    ms(doSouboru), ms(naServer), double(naServer) / double(doSouboru));
    }
}
