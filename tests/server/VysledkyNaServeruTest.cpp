// A results line written to a race on the throw-away cluster while another desk
// works on the same patrol.
#include "KlastrTestovaci.h"

#include "common/TestovaciData.h"
#include "common/VypisQString.h"
#include "io/SouborVysledku.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/OdberZmen.h"
#include "server/PrectenyZavod.h"
#include "server/VysledkyNaServeru.h"
#include "server/ZavodNaServeru.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class VysledkyNaServeru : public ::testing::Test {
protected:
    // Founds the sample race through the results desk and reads it back. It then rebuilds zavod
    // from that read, so the desk's race and precteny both match the server.
    void SetUp() override {
        ASSERT_TRUE(nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod)
                        .isEmpty());
        // The record filled by the founding call is not used further; precteny comes from the
        // separate read.
        PrectenyZavod zalozeny;
        ASSERT_TRUE(zalozitZavod(*vysledky, nazev, *zavod, zalozeny).isEmpty());
        ASSERT_TRUE(precistZavod(*vysledky, nazev, precteny).isEmpty());
        zavodZPrecteneho(precteny, *zavod);
        // The first slot's patrol is the one the lines and the other desk work on.
        id = zavod->Hlidky[1].ID;
    }

    // Another desk changes patrol no. 1 after this desk has read the race.
    void jinePracovisteZmeni(const std::function<void(Hlidka&)>& zmena) {
        // The other desk reads the race itself, so its write starts from the current server
        // record, not from this desk's.
        PrectenyZavod jeho;
        ASSERT_TRUE(precistZavod(*start, nazev, jeho).isEmpty());
        Hlidka h;
        ASSERT_TRUE(hlidkaZBajtu(jeho.hlidky.value(id).data, h));
        zmena(h);
        ASSERT_TRUE(zapsatHlidku(*start, jeho, h).uspech());
    }
    Hlidka naServeru() {
        PrectenyZavod r;
        EXPECT_TRUE(precistZavod(*start, nazev, r).isEmpty());
        Hlidka h;
        EXPECT_TRUE(hlidkaZBajtu(r.hlidky.value(id).data, h));
        return h;
    }
    static RadekVysledku radek(const QString& text) {
        // Splits the text at semicolons and hands the fields to the shared line parser.
        return rozebratRadekVysledku(2, text.split(QLatin1Char(';')));
    }

    // Two connections under different desk names play the two desks; each test gets a fresh race
    // name.
    std::unique_ptr<PripojeniKServeru> vysledky = klastr::pracoviste(QStringLiteral("Výsledky"));
    std::unique_ptr<PripojeniKServeru> start = klastr::pracoviste(QStringLiteral("Start"));
    QString nazev = klastr::novyNazev(QStringLiteral("Výsledky"));
    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
    PrectenyZavod precteny;
    qint32 id = 0;
};

TEST_F(VysledkyNaServeru, APatrolChangedMeanwhileTakesTheLineOnItsNewerRecord) {
    jinePracovisteZmeni([](Hlidka& h) { h.Prijmeni1 = QStringLiteral("Opravená"); });

    const ZapisRadkuNaServer zapis = zapsatRadekVysledkuNaServer(
        *vysledky, precteny, *zavod, radek(QStringLiteral("1;9:00:00;10:00:00;4")));
    ASSERT_TRUE(zapis.chyba.isEmpty()) << zapis.chyba.toStdString();
    const Hlidka h = naServeru();
    // The other desk's change stays; the line's result is on it.
    EXPECT_EQ(h.Prijmeni1, QStringLiteral("Opravená"));
    EXPECT_EQ(h.VysledekKontroly[1], QStringLiteral("4"));
    EXPECT_EQ(casNaText(h.KonecnyCas), QStringLiteral("1:04:00"));
    // The desk's race is the server's now, so the next line conflicts no more.
    EXPECT_EQ(zavod->Hlidky[1], h);
    EXPECT_EQ(precteny.hlidky.value(id).data, hlidkaNaBajty(h));
}

TEST_F(VysledkyNaServeru, ALineIsAppliedAgainToTheNewerRaceAndMayThenBeRefused) {
    // The start desk gave the patrol another number meanwhile: the line's
    // number names no patrol any more.
    jinePracovisteZmeni([](Hlidka& h) { h.StartovniCislo = 9; });
    const Hlidka pred = naServeru();

    const ZapisRadkuNaServer zapis = zapsatRadekVysledkuNaServer(
        *vysledky, precteny, *zavod, radek(QStringLiteral("1;9:00:00;10:00:00;4")));
    // The line is applied again to the newer record, where number 1 now names no patrol, so it is
    // refused.
    EXPECT_EQ(zapis.chyba, QStringLiteral("hlídka se startovním číslem 1 v závodě není."));
    // A refusal of the line is not a server failure, and nothing is written.
    EXPECT_FALSE(zapis.chybaServeru);
    EXPECT_EQ(naServeru(), pred);
}

TEST_F(VysledkyNaServeru, AWrittenLineIsAnnouncedToTheDesksOnTheRace) {
    // Subscribes through the start connection to changes of this race's ID.
    OdberZmen odber(*start, precteny.id);
    ASSERT_TRUE(odber.prihlasit().isEmpty());
    qint64 videno = 0;
    QObject::connect(&odber, &OdberZmen::zmenaZavodu, &odber, [&](qint64 v) { videno = v; });

    ASSERT_TRUE(zapsatRadekVysledkuNaServer(*vysledky, precteny, *zavod,
                                            radek(QStringLiteral("1;9:00:00;10:00:00")))
                    .chyba.isEmpty());
    // Waits up to 10 s for the announced version to reach the version that the write stored in
    // precteny.
    const QDeadlineTimer limit(10000);
    while (videno != precteny.verze && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(videno, precteny.verze);
}

TEST_F(VysledkyNaServeru, ALostServerIsNoRefusalOfTheLine) {
    // Closing the results connection's database stands for a lost server.
    vysledky->databaze().close();
    const ZapisRadkuNaServer zapis = zapsatRadekVysledkuNaServer(
        *vysledky, precteny, *zavod, radek(QStringLiteral("1;9:00:00;10:00:00")));
    EXPECT_FALSE(zapis.chyba.isEmpty());
    // chybaServeru tells a lost server apart from a refusal of the line itself.
    EXPECT_TRUE(zapis.chybaServeru);
}

} // namespace
