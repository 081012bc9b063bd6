/*
 * Runs the CLI's reading and saving commands against damaged or unusual race files. The cases are
 * infinite final times, all patrols sharing one ID, a named pipe in place of the file, and a
 * target folder that does not exist. The fixture loads the sample race from the test data into
 * zavod and gives each test its own temporary folder. Each test edits zavod, saves it with ulozit
 * and runs a command with spustitCliVProcesu. It then checks the exit code, the JSON on stdout or
 * the exact text on stderr.
 */
#include "SpusteniCli.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sys/stat.h>

// The commands that read a race file meet damaged files as the window does.

namespace {

class PoskozeneSouboryCli : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(slozka.isValid());
        ASSERT_EQ(nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod),
                  QString());
        // At least three patrols are needed: two get infinite times and a third must still be able
        // to rank.
        ASSERT_GE(zavod->PocetHlidek, 3);
    }
    QString cesta(const char* nazev) const { return slozka.filePath(QString::fromUtf8(nazev)); }
    // A failed save is recorded by EXPECT, but the path is returned anyway so the test can go on.
    QString ulozit(const char* nazev) {
        const QString c = cesta(nazev);
        EXPECT_EQ(ulozitZavod(*zavod, c), QString());
        return c;
    }
    // Takes the "Hlidky" array from the JSON that vypis prints. Output that does not parse yields
    // an empty array, so a later size check fails instead of indexing out of range.
    static QJsonArray hlidky(const QString& json) {
        return QJsonDocument::fromJson(json.toUtf8())
            .object()
            .value(QStringLiteral("Hlidky"))
            .toArray();
    }

    QTemporaryDir slozka;
    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
};

// One rule with the window: an infinite final time is no result, so `setridit`
// gives it no place and `vypis` shows the empty time, not "27777777777:46:40".
TEST_F(PoskozeneSouboryCli, InfiniteFinalTimesAreNoResult) {
    // Every patrol is put in one category without disqualification, so all of them compete for the
    // same places.
    for (int i = 1; i <= zavod->PocetHlidek; ++i) {
        zavod->Hlidky[i].ZkratkaKategorie = zavod->VekoveKategorie[1].ZkratkaKategorie;
        zavod->Hlidky[i].Diskvalifikace = false;
        // Final times are fractions of a day, one hour plus i seconds. Patrol 3 gets 3603/86400,
        // the fastest finite time, so it should take place 1.
        zavod->Hlidky[i].KonecnyCas = (3600.0 + i) / 86400;
    }
    // Both signs of infinity are covered.
    zavod->Hlidky[1].KonecnyCas = std::numeric_limits<double>::infinity();
    zavod->Hlidky[2].KonecnyCas = -std::numeric_limits<double>::infinity();
    const QString vstup = ulozit("nekonecno.dat");
    const QString vystup = cesta("setrideny.dat");

    const BehCli setrideni = spustitCliVProcesu({QStringLiteral("setridit"), vstup, vystup});
    ASSERT_EQ(setrideni.kod, 0) << qPrintable(setrideni.chyby);
    const BehCli vypis = spustitCliVProcesu({QStringLiteral("vypis"), vystup});
    ASSERT_EQ(vypis.kod, 0);

    // Formatting an infinite time as hours would produce this huge number.
    EXPECT_FALSE(vypis.vystup.contains(QStringLiteral("27777777777")));
    const QJsonArray h = hlidky(vypis.vystup);
    ASSERT_EQ(h.size(), zavod->PocetHlidek);
    // The two without a result come first, without a place; the rest rank from 1.
    for (int i = 0; i < 2; ++i) {
        // The two infinite times come out as the empty time, printed "0:00:00".
        EXPECT_EQ(h[i][QStringLiteral("KonecnyCas")].toString(), QStringLiteral("0:00:00")) << i;
        EXPECT_EQ(h[i][QStringLiteral("Umisteni")].toInt(), 0) << i;
    }
    EXPECT_EQ(h[2][QStringLiteral("Umisteni")].toInt(), 1);
    // The winner of a category scores 100 points.
    EXPECT_EQ(h[2][QStringLiteral("Body")].toDouble(), 100.0);
}

TEST_F(PoskozeneSouboryCli, RepeatedIdsGetNewOnesAndStderrSaysSo) {
    for (int i = 1; i <= zavod->PocetHlidek; ++i)
        zavod->Hlidky[i].ID = 4242;
    const QString vstup = ulozit("stejna-id.dat");

    const BehCli vypis = spustitCliVProcesu({QStringLiteral("vypis"), vstup});
    ASSERT_EQ(vypis.kod, 0);
    // All but one patrol are renumbered; with three patrols the text reads "Nové ID dostalo
    // hlídek: 2".
    EXPECT_TRUE(vypis.chyby.contains(
        QStringLiteral("Nové ID dostalo hlídek: %1").arg(zavod->PocetHlidek - 1)))
        << qPrintable(vypis.chyby);
    QSet<int> id;
    for (const QJsonValue& h : hlidky(vypis.vystup))
        id.insert(h[QStringLiteral("ID")].toInt());
    // After renumbering, every ID is distinct.
    EXPECT_EQ(id.size(), zavod->PocetHlidek);
    // The one patrol that keeps its ID keeps 4242.
    EXPECT_TRUE(id.contains(4242));

    // The sorted file keeps the new IDs; reading it again re-draws nothing.
    const QString vystup = cesta("setrideny.dat");
    const BehCli setrideni = spustitCliVProcesu({QStringLiteral("setridit"), vstup, vystup});
    ASSERT_EQ(setrideni.kod, 0);
    // setridit reads the damaged input too, so it reports the renumbering as well.
    EXPECT_TRUE(setrideni.chyby.contains(QStringLiteral("Nové ID dostalo hlídek")));
    const BehCli znovu = spustitCliVProcesu({QStringLiteral("kontrola"), vystup});
    EXPECT_EQ(znovu.kod, 0);
    // The sorted file already has distinct IDs, so reading it leaves stderr empty.
    EXPECT_TRUE(znovu.chyby.isEmpty()) << qPrintable(znovu.chyby);
}

TEST_F(PoskozeneSouboryCli, ANamedPipeIsRefusedAtOnceByEveryReadingCommand) {
    const QString roura = cesta("roura.dat");
    // Creates a FIFO that only the owner can read and write.
    ASSERT_EQ(::mkfifo(QFile::encodeName(roura).constData(), 0600), 0);
    for (const char* prikaz : {"vypis", "kontrola", "kontrola-vysledku", "setridit"}) {
        QStringList argumenty{QString::fromLatin1(prikaz), roura};
        if (argumenty[0] == QStringLiteral("setridit"))
            argumenty.append(cesta("vystup.dat"));
        // The command runs on another thread, so a command that blocks opening the pipe can be
        // caught by the timeout below. The future is waited on within this loop pass.
        auto beh = std::async(std::launch::async, [&] { return spustitCliVProcesu(argumenty); });
        // A reader blocked in open on a FIFO is released once a writer opens it. Opening and
        // closing it here lets the thread finish, which matters because the future's destructor
        // waits for it.
        if (beh.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            QFile pisatel(roura);
            ASSERT_TRUE(pisatel.open(QIODevice::WriteOnly));
            pisatel.close();
            FAIL() << prikaz << " blocked on a named pipe";
        }
        const BehCli vysledek = beh.get();
        EXPECT_EQ(vysledek.kod, 1) << prikaz;
        // The refusal must come before any read, with the exact Czech message and status 1.
        EXPECT_EQ(vysledek.chyby, QStringLiteral("Soubor nelze otevřít:\n\n%1\n\nNejde o obyčejný "
                                                 "soubor (je to například roura nebo zařízení).\n")
                                      .arg(roura))
            << prikaz;
    }
}

TEST_F(PoskozeneSouboryCli, SaveIntoAMissingFolderGivesTheReasonInCzech) {
    // The parent folder is never created, and both names hold non-ASCII letters.
    const QString vystup = cesta("chybějící složka/závod.dat");
    // Both creating a race and saving a sorted one must fail the same way. ulozit first saves a
    // valid input for setridit.
    for (const QStringList& argumenty :
         {QStringList{QStringLiteral("novy"), vystup},
          QStringList{QStringLiteral("setridit"), ulozit("vstup.dat"), vystup}}) {
        const BehCli beh = spustitCliVProcesu(argumenty);
        EXPECT_EQ(beh.kod, 1);
        EXPECT_EQ(beh.chyby, QStringLiteral("Soubor nelze uložit:\n\n%1\n\nSložka, ve které má "
                                            "soubor být, neexistuje.\n")
                                 .arg(vystup))
            << qPrintable(argumenty[0]);
    }
}

} // namespace
