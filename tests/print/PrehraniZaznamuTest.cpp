#include "common/VypisQString.h"
#include "print/TiskOstatni.h"
#include "print/ZavodTisku.h"
#include "print/ZaznamTisku.h"

#include <gtest/gtest.h>

namespace {

// A record played again on another device draws the same pages, fonts
// included: what a preview shows and saves is what was recorded.
TEST(PrehraniZaznamuTest, ReplayDrawsEveryOperationAgain) {
    Zavod zavod;
    naplnitZavodTisku(zavod);
    for (int i = 0; i < 40; ++i)
        pridatHlidku(zavod, QStringLiteral("Hlídka %1").arg(i), QStringLiteral("Zlín"),
                     QStringLiteral("K1"));
    ZaznamTisku zaznam;
    TiskPoctuHlidekOddilu(zaznam, zavod);
    TiskLegendyDisciplin(zaznam, zavod); // underlined title, then plain
    TiskVrchnihoListu(zaznam, zavod, true);
    ASSERT_GE(zaznam.pocetStranek(), 3);

    ZaznamTisku znovu;
    prehratZaznam(zaznam, znovu);
    EXPECT_EQ(znovu.radky(), zaznam.radky());
    EXPECT_EQ(znovu.pocetStranek(), zaznam.pocetStranek());
}

// The measure given to the record is the one the layouts centre by: the cover
// sheet centres the race name on the page by its width.
TEST(PrehraniZaznamuTest, GivenMeasureCentresTheCoverSheetTitle) {
    Zavod zavod;
    naplnitZavodTisku(zavod);
    zavod.Informace.NazevZavodu = QStringLiteral("Závod");
    QList<int> sirkyStranky;
    ZaznamTisku zaznam(
        [&](const Pismo&, const QString&, TiskoveZarizeni::Orientace, int sirkaStranky) {
            sirkyStranky.append(sirkaStranky);
            return 1000;
        });
    TiskVrchnihoListu(zaznam, zavod, false);
    const auto nazev = text(dokumenty(zaznam).value(0), QStringLiteral("Závod"));
    ASSERT_TRUE(nazev.has_value());
    EXPECT_EQ(nazev->x, 550);
    EXPECT_EQ(sirkyStranky, QList<int>{2100});
    // A recording is no printer's queue: a batch into it never waits.
    EXPECT_FALSE(zaznam.posilaUlohyTiskarne());
}

} // namespace
