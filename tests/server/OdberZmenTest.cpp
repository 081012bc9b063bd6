// Desks following a race: the news of another desk's change, the count of the
// desks on a race, and a server that went away and came back.
#include "KlastrTestovaci.h"

#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/OdberZmen.h"
#include "server/ZavodNaServeru.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>

namespace {

struct Zavod1 {
    std::unique_ptr<PripojeniKServeru> start = klastr::pracoviste(QStringLiteral("Start"));
    PrectenyZavod precteny;

    Zavod1() {
        auto zavod = std::make_unique<Zavod>();
        EXPECT_TRUE(nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod)
                        .isEmpty());
        const QString chyba =
            zalozitZavod(*start, klastr::novyNazev(QStringLiteral("Odběr")), *zavod, precteny);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    }
};

// Runs the event loop until `hotovo` or the time is up.
template <typename F> bool pockat(F hotovo, int ms = 5000) {
    QDeadlineTimer konec(ms);
    while (!hotovo() && !konec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return hotovo();
}

} // namespace

TEST(OdberZmenNaServeru, AnotherDesksChangeIsReportedWithTheNewVersion) {
    Zavod1 z;
    auto sledujici = klastr::pracoviste(QStringLiteral("Výsledky 2"));
    OdberZmen odber(*sledujici, z.precteny.id);
    ASSERT_TRUE(odber.prihlasit().isEmpty());
    QList<qint64> verze;
    QObject::connect(&odber, &OdberZmen::zmenaZavodu, &odber, [&](qint64 v) { verze.append(v); });

    Hlidka h;
    ASSERT_TRUE(hlidkaZBajtu(z.precteny.hlidky[1001].data, h));
    h.CasStart = 0.4;
    ASSERT_TRUE(zapsatHlidku(*z.start, z.precteny, h).uspech());
    ASSERT_TRUE(pockat([&] { return !verze.isEmpty(); }));
    EXPECT_EQ(verze, (QList<qint64>{z.precteny.verze}));

    // Its own writes are not news to the desk.
    PrectenyZavod vlastni;
    ASSERT_TRUE(precistZavod(*sledujici, z.precteny.nazev, vlastni).isEmpty());
    h.CasStart = 0.45;
    ASSERT_TRUE(zapsatHlidku(*sledujici, vlastni, h).uspech());
    h.CasStart = 0.5;
    ASSERT_TRUE(zapsatHlidku(*z.start, z.precteny, h, true).uspech());
    ASSERT_TRUE(pockat([&] { return verze.size() == 2; }));
    EXPECT_EQ(verze.back(), z.precteny.hlidky[1001].verze);
    EXPECT_EQ(verze.back(), vlastni.verze + 1);
}

TEST(OdberZmenNaServeru, DesksOnARaceAreCountedWhileConnected) {
    Zavod1 z;
    const auto pocet = [&] {
        int n = -1;
        EXPECT_TRUE(pocetPracovist(*z.start, z.precteny.id, n).isEmpty());
        return n;
    };
    EXPECT_EQ(pocet(), 0);
    auto prvni = klastr::pracoviste(QStringLiteral("Výsledky 1"));
    auto druhe = klastr::pracoviste(QStringLiteral("Výsledky 2"));
    auto odber1 = std::make_unique<OdberZmen>(*prvni, z.precteny.id);
    OdberZmen odber2(*druhe, z.precteny.id);
    ASSERT_TRUE(odber1->prihlasit().isEmpty());
    ASSERT_TRUE(odber2.prihlasit().isEmpty());
    ASSERT_TRUE(odber2.prihlasit().isEmpty()); // again: still one desk
    EXPECT_EQ(pocet(), 2);
    // A reader (the results web server) follows the race and is no desk.
    auto web = klastr::pracoviste(QStringLiteral("Web"));
    OdberZmen ctenar(*web, z.precteny.id, OdberZmen::Ucast::Ctenar);
    ASSERT_TRUE(ctenar.prihlasit().isEmpty());
    EXPECT_EQ(pocet(), 2);
    odber1.reset();
    prvni.reset();
    // The server sees the closed connection go a moment later.
    EXPECT_TRUE(pockat([&] { return pocet() == 1; }));
}

// The server stops in the middle of the work: the desk is told why in Czech,
// cannot connect while it is down, and works again once it is back.
TEST(OdberZmenNaServeru, StoppedServerIsReportedAndTheDeskConnectsAgain) {
    Zavod1 z;
    auto p = klastr::pracoviste(QStringLiteral("Výsledky"));
    PrectenyZavod r;
    ASSERT_TRUE(precistZavod(*p, z.precteny.nazev, r).isEmpty());

    ASSERT_TRUE(klastr::ovladat("zastavit"));
    Hlidka h;
    ASSERT_TRUE(hlidkaZBajtu(r.hlidky[1002].data, h));
    h.TrestneMinuty = 9;
    const VysledekZapisu preruseno = zapsatHlidku(*p, r, h);
    EXPECT_TRUE(preruseno.chyba.startsWith(QStringLiteral("Spojení se serverem se přerušilo.")) ||
                preruseno.chyba.startsWith(QStringLiteral("Server není dostupný")))
        << preruseno.chyba.toStdString();
    const QString dole = p->pripojit();
    EXPECT_TRUE(dole.startsWith(QStringLiteral("Server není dostupný (neběží, nebo je špatně jeho "
                                               "adresa či port).\nPodrobnosti: ")))
        << dole.toStdString();

    ASSERT_TRUE(klastr::ovladat("znovu"));
    ASSERT_EQ(p->pripojit(), QString());
    ASSERT_TRUE(zapsatHlidku(*p, r, h).uspech());
    PrectenyZavod ted;
    ASSERT_TRUE(precistZavod(*p, z.precteny.nazev, ted).isEmpty());
    Hlidka zpet;
    ASSERT_TRUE(hlidkaZBajtu(ted.hlidky[1002].data, zpet));
    EXPECT_EQ(zpet.TrestneMinuty, 9);
}
