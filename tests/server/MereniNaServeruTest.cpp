// Timings on the throw-away cluster, run by hand (they assert nothing about
// the machine's speed, so ctest leaves them out):
// with a cluster of tests/server/klastr.sh running (TRASOMAT_TEST_KLASTR and
// PGPASSFILE pointing to it), run the test program with
//   --gtest_filter='MereniNaServeru.*' --gtest_also_run_disabled_tests
#include "KlastrTestovaci.h"

#include "cli/SpusteniCli.h"
#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/OdberZmen.h"
#include "server/ZavodNaServeru.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

// 500 patrols made from the sample race's three, each with its own ID, start
// and finish, so that ranking has work in every category.
std::unique_ptr<Zavod> plnyZavod() {
    auto zavod = std::make_unique<Zavod>();
    EXPECT_TRUE(
        nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod).isEmpty());
    const int vzoru = zavod->PocetHlidek;
    for (int i = 1; i <= MaxHlidek; ++i) {
        Hlidka h = zavod->Hlidky[(i - 1) % vzoru + 1];
        h.ID = 10000 + i;
        h.StartovniCislo = static_cast<int16_t>(i);
        h.KonecnyCas = 0.02 + (i * 7919 % 500) / 100000.0;
        zavod->Hlidky[i] = h;
    }
    zavod->PocetHlidek = MaxHlidek;
    return zavod;
}

double ms(qint64 ns) {
    return ns / 1e6;
}

void vypsat(const char* co, QList<qint64> casy) {
    std::sort(casy.begin(), casy.end());
    const auto podil = [&](double p) {
        return ms(casy[std::min<qsizetype>(casy.size() - 1, qsizetype(p * casy.size()))]);
    };
    std::printf("%s: n=%lld median %.2f ms, p99 %.2f ms, max %.2f ms\n", co,
                static_cast<long long>(casy.size()), podil(0.5), podil(0.99), ms(casy.back()));
}

} // namespace

TEST(MereniNaServeru, DISABLED_OnePatrolWrittenAndSeenByAnotherDesk) {
    auto zapisujici = klastr::pracoviste(QStringLiteral("Výsledky 1"));
    auto sledujici = klastr::pracoviste(QStringLiteral("Výsledky 2"));
    PrectenyZavod r;
    ASSERT_TRUE(
        zalozitZavod(*zapisujici, klastr::novyNazev(QStringLiteral("Měření")), *plnyZavod(), r)
            .isEmpty());
    OdberZmen odber(*sledujici, r.id);
    ASSERT_TRUE(odber.prihlasit().isEmpty());
    qint64 videno = 0;
    QObject::connect(&odber, &OdberZmen::zmenaZavodu, &odber, [&](qint64 v) { videno = v; });
    Hlidka h;
    ASSERT_TRUE(hlidkaZBajtu(r.hlidky[10250].data, h));
    QList<qint64> casy;
    QElapsedTimer t;
    for (int i = 0; i < 500; ++i) {
        h.TrestneMinuty = static_cast<int16_t>(i);
        t.start();
        ASSERT_TRUE(zapsatHlidku(*zapisujici, r, h).uspech());
        while (videno != r.verze)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1000);
        casy.append(t.nsecsElapsed());
    }
    vypsat("zápis hlídky a oznámení druhému pracovišti", casy);
}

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
        const QByteArray soubor = zavodNaBajty(*zavod);
        stazeni.append(t.nsecsElapsed());
        ASSERT_EQ(soubor.size(), VelikostSouboruZavodu);
    }
    vypsat("stažení závodu s 500 hlídkami (čtení, složení, bajty souboru)", stazeni);

    const QString adresa = klastr::adresaZavodu(nazev);
    for (const char* kolo : {"první (mění umístění, body, třídy i pořadí)", "druhé (nic nemění)"}) {
        t.start();
        const BehCli beh = spustitCliVProcesu({QStringLiteral("setridit"), adresa});
        ASSERT_EQ(beh.kod, 0) << beh.chyby.toStdString();
        std::printf("setridit na serveru, %s: %.1f ms\n", kolo, ms(t.nsecsElapsed()));
    }
}
