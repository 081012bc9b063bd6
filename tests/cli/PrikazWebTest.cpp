/*
 * Runs trasomat-cli in the test process with malformed `web` argument lists and checks, for each,
 * exit code 1, an error text containing the expected reason and an empty standard output; it then
 * checks that `--help` documents the command's syntax.
 */
#include "SpusteniCli.h"
#include "common/TestovaciData.h"

#include <gtest/gtest.h>

// Every wrong use of `web` is refused with its reason before anything listens,
// so none of these returns only when stopped.
TEST(PrikazWeb, WrongUseIsRefusedWithItsReasonAndNothingListens) {
    const QString zavod = cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"));
    struct Pripad {
        QStringList argumenty;
        QString duvod;
    };
    // Each reason is matched as a substring of the error text, so a case names only the part that
    // tells it apart from the others, such as the path for a missing file.
    const Pripad pripady[] = {
        {{"web"}, QStringLiteral("Příkaz web potřebuje závod")},
        {{"web", zavod, zavod}, QStringLiteral("potřebuje jeden závod")},
        {{"web", zavod, "--port"}, QStringLiteral("Volba --port potřebuje hodnotu.")},
        {{"web", zavod, "--port", "70000"}, QStringLiteral("Port musí být číslo od 1 do 65535")},
        {{"web", zavod, "--port", "osm"}, QStringLiteral("Port musí být číslo od 1 do 65535")},
        {{"web", zavod, "--adresa", "localhost"}, QStringLiteral("„localhost“ není adresa IP.")},
        {{"web", zavod, "--nevim"}, QStringLiteral("potřebuje jeden závod")},
        {{"web", "/neexistuje/zavod.dat"}, QStringLiteral("/neexistuje/zavod.dat")},
        {{"web", "postgresql://u@h:5432/db"}, QStringLiteral("zavod=")},
    };
    for (const Pripad& p : pripady) {
        const BehCli beh = spustitCliVProcesu(p.argumenty);
        EXPECT_EQ(beh.kod, 1) << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(beh.chyby.contains(p.duvod))
            << p.argumenty.join(' ').toStdString() << ": " << beh.chyby.toStdString();
        // Empty standard output shows the refusal came before anything was printed.
        EXPECT_TRUE(beh.vystup.isEmpty()) << beh.vystup.toStdString();
    }
    EXPECT_TRUE(spustitCliVProcesu({"--help"})
                    .vystup.contains(QStringLiteral("web ZAVOD [--port N] [--adresa ADRESA]")));
}
