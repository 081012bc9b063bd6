/*
 * Checks the print title. titulekTisku joins the kind of print to the race name. The second test
 * runs twelve print commands, each into a fresh ZaznamTisku. It checks that each command leaves
 * this title on its device, and that replaying the record into another device carries the title
 * along.
 */
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "print/PrikazyTisku.h"
#include "print/SouborTisku.h"
#include "print/TiskPoharu.h"
#include "print/TiskPrukazu.h"
#include "print/ZavodTisku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(TitulekTisku, KindAndRaceName) {
    Zavod z;
    // The spaces around the race name are trimmed before joining.
    z.Informace.NazevZavodu = QStringLiteral("  Jarní závod hlídek ");
    EXPECT_EQ(titulekTisku(QStringLiteral("Startovní listina"), z),
              QStringLiteral("Startovní listina - Jarní závod hlídek"));
    // A name of spaces alone leaves the kind without " - ".
    z.Informace.NazevZavodu = QStringLiteral("   ");
    EXPECT_EQ(titulekTisku(QStringLiteral("Startovní listina"), z),
              QStringLiteral("Startovní listina"));
}

// Every print command names what it prints before its first page, so that the
// device (a PDF, a printer's queue) can show it.
TEST(TitulekTisku, EveryPrintCommandSetsItsTitle) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    SkriptovaneDialogy dialogy;
    naplnitZavodTisku(data.zavod());
    data.zavod().Informace.NazevZavodu = QStringLiteral("Závod");
    pridatHlidku(data.zavod(), QStringLiteral("Novák"), QStringLiteral("Zlín"),
                 QStringLiteral("K1"))
        .KonecnyCas = *textNaCas(QStringLiteral("1:00:00"));
    NaplnitTabulky(data);

    using Tisk = std::function<void(TiskoveZarizeni&)>;
    // Two kinds appear twice, because two commands print each of them.
    const std::pair<const char*, Tisk> pripady[] = {
        {"Startovní listina",
         [&](TiskoveZarizeni& z) { tisknoutKompletniStartovniListinu(data, z); }},
        {"Startovní listina",
         [&](TiskoveZarizeni& z) {
             tisknoutStartovniListinuKategorie(data, dialogy, z, VolbaKategorie{1, false});
         }},
        {"Předprezentační listina",
         [&](TiskoveZarizeni& z) {
             tisknoutPredprezentacniListinu(data, dialogy, z,
                                            VolbaOddilu{QStringLiteral("Zlín"), false});
         }},
        {"Průkazy",
         [&](TiskoveZarizeni& z) {
             TiskPrukazu(z, data.startovniListina(), data.zavod(),
                         VolbaPrukazu{QStringLiteral("1"), QStringLiteral("1"), {}, {}, true});
         }},
        {"Výsledková listina",
         [&](TiskoveZarizeni& z) {
             tisknoutVysledkyKategorie(data, dialogy, z, VolbaKategorie{1, false});
         }},
        {"Výsledková listina",
         [&](TiskoveZarizeni& z) {
             tisknoutVysledkyOddilu(data, dialogy, z, VolbaOddilu{QStringLiteral("Zlín"), false});
         }},
        {"Poháry a štafety", [&](TiskoveZarizeni& z) { tisknoutPohary(data, z, 0); }},
        {"Body podle příznaku oddílu", [&](TiskoveZarizeni& z) { tisknoutPriznaky(data, z); }},
        {"Vrchní list",
         [&](TiskoveZarizeni& z) { tisknoutOstatni(data, z, OstatniTisk::VrchniList, false); }},
        {"Počty hlídek podle oddílů",
         [&](TiskoveZarizeni& z) { tisknoutOstatni(data, z, OstatniTisk::PoctyOddilu, false); }},
        {"Počty hlídek podle kategorií",
         [&](TiskoveZarizeni& z) { tisknoutOstatni(data, z, OstatniTisk::PoctyKategorii, false); }},
        {"Legenda disciplín",
         [&](TiskoveZarizeni& z) { tisknoutOstatni(data, z, OstatniTisk::Legenda, false); }},
    };
    for (const auto& [druh, tisk] : pripady) {
        // A fresh record for each command, so a title left by an earlier command cannot make a
        // later check pass.
        ZaznamTisku zaznam;
        tisk(zaznam);
        EXPECT_GT(zaznam.pocetStranek(), 0) << druh;
        EXPECT_EQ(zaznam.titulek(), QString::fromUtf8(druh) + QStringLiteral(" - Závod")) << druh;
        // The preview prints and saves what it recorded: the title goes along.
        ZaznamTisku kopie;
        // prehratZaznam replays the record into a second device; the title has to reach it along
        // with the pages.
        prehratZaznam(zaznam, kopie);
        EXPECT_EQ(kopie.titulek(), zaznam.titulek()) << druh;
    }
    // After all twelve commands the dialog script must have nothing left over.
    EXPECT_TRUE(dialogy.vseSpotrebovano());
}

} // namespace
