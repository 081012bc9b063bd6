/*
 * Builds a race whose second patrol is a copy of the first, so both carry one ID, and saves it to
 * a temporary file. It then runs each command that reads a race in process on that file. Each
 * command must end with status 0 and print to stderr the renumbering message for exactly one
 * patrol. Filling from default values with a fixed random source makes the saved file the same on
 * every run.
 */
#include "cli/SpusteniCli.h"
#include "common/PevnyNahodnyZdroj.h"
#include "model/OpakovanaId.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every command that reads a race opens it as the window does: two patrols with
// one ID would otherwise share their results through the tables.
TEST(OtevreniZavoduCliTest, EveryCommandReportsRepeatedPatrolIds) {
    QTemporaryDir slozka;
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("zavod.dat"));
    auto zavod = std::make_unique<Zavod>();
    PevnyNahodnyZdroj nahoda;
    naplnitVychozimiHodnotami(*zavod, nahoda);
    // Patrols are indexed from 1, so a count of 2 uses Hlidky[1] and Hlidky[2].
    zavod->PocetHlidek = 2;
    // Copying the whole patrol copies its ID too. The surname is then changed so the two differ in
    // everything else.
    zavod->Hlidky[2] = zavod->Hlidky[1];
    zavod->Hlidky[2].Prijmeni1 = QStringLiteral("Druhý");
    ASSERT_TRUE(ulozitZavod(*zavod, cesta).isEmpty());
    const QString vystup = QDir(slozka.path()).filePath(QStringLiteral("vystup"));

    const QList<QStringList> prikazy = {
        {"vypis", cesta},
        {"kontrola", cesta},
        {"setridit", cesta, vystup + ".dat"},
        {"pohary", cesta},
        {"priznaky", cesta},
        {"export-csv", cesta, vystup + ".csv"},
        {"export-htm", cesta, vystup + ".htm"},
        {"tisk", "pocty-oddily", cesta, "--operace"},
    };
    for (const QStringList& argumenty : prikazy) {
        const BehCli beh = spustitCliVProcesu(argumenty);
        EXPECT_EQ(beh.kod, 0) << argumenty.join(' ').toStdString();
        // One of the two keeps the ID and only the other is renumbered, hence the message for 1
        // patrol.
        EXPECT_TRUE(beh.chyby.contains(zpravaOPrecislovani(1)))
            << argumenty.join(' ').toStdString() << ": " << beh.chyby.toStdString();
    }
}

} // namespace
