/*
 * Tests the `zapsat-vysledky` command, which reads a semicolon-separated results file (number,
 * start, finish, then control values) and writes the accepted rows into a race file. The fixture
 * copies the sample race into a temporary folder and loads it into `pred` before any command runs.
 * `napsatVysledky` writes the results file, `zapsat` runs the command in-process and `po` loads
 * the race as the command left it. Refused rows are reported by line number, and when no row is
 * accepted or the results file is missing, the race file's bytes stay the same.
 */
#include "SpusteniCli.h"

#include "common/TestovaciData.h"
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The sample race: patrol no. 1 (category K5, planned start 9:00:00), no. 2
// (K6, planned 9:01:00) and a third without a start number.
class PrikazZapsatVysledky : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(slozka.isValid());
        ASSERT_TRUE(QFile::copy(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), zavod));
        // Gives the owner read and write access, whatever permissions the copy got, so the command
        // can write results into it.
        QFile::setPermissions(zavod, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(nacistZavod(zavod, *pred).isEmpty());
    }

    void napsatVysledky(const QStringList& radky) {
        QFile f(vysledky);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            (QStringLiteral("číslo;start;cíl\r\n") + radky.join(QStringLiteral("\r\n"))).toUtf8());
    }
    BehCli zapsat() {
        return spustitCliVProcesu({QStringLiteral("zapsat-vysledky"), zavod, vysledky});
    }
    std::unique_ptr<Zavod> po() {
        auto z = std::make_unique<Zavod>();
        EXPECT_TRUE(nacistZavod(zavod, *z).isEmpty());
        return z;
    }
    static QByteArray obsah(const QString& cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir slozka;
    const QString zavod = QDir(slozka.path()).filePath(QStringLiteral("zavod.dat"));
    const QString vysledky = QDir(slozka.path()).filePath(QStringLiteral("vysledky.csv"));
    std::unique_ptr<Zavod> pred = std::make_unique<Zavod>();
};

TEST_F(PrikazZapsatVysledky, RefusedLinesAreNamedAndTheOthersWritten) {
    napsatVysledky({QStringLiteral("1;9:00:00;10:10:00;3"), QStringLiteral("7;;10:00:00"),
                    QStringLiteral("2;;8:00:00"), QStringLiteral("2;;10:20:00;5;;;;D")});
    const BehCli beh = zapsat();
    EXPECT_EQ(beh.kod, 1);
    EXPECT_EQ(beh.chyby, QStringLiteral("Řádek 3: hlídka se startovním číslem 7 v závodě není.\n"
                                        "Řádek 4: Zadané časy jsou nelogické.\n"));
    const auto z = po();
    // Patrol 1 ran 10:10:00 − 9:00:00 = 1:10:00, and the expected 1:13:00 is 3 minutes more,
    // matching the 3 at its first control; patrol 2 likewise gives 10:20:00 − 9:01:00 = 1:19:00,
    // plus 5 = 1:24:00.
    EXPECT_EQ(casNaText(z->Hlidky[1].KonecnyCas), QStringLiteral("1:13:00"));
    EXPECT_EQ(z->Hlidky[1].VysledekKontroly[1], QStringLiteral("3"));
    // The planned start, and "D" at the fifth control (disqualifying for K6).
    EXPECT_EQ(casNaText(z->Hlidky[2].CasStart), QStringLiteral("9:01:00"));
    EXPECT_EQ(casNaText(z->Hlidky[2].KonecnyCas), QStringLiteral("1:24:00"));
    EXPECT_TRUE(z->Hlidky[2].Diskvalifikace);
    // Nothing else of the race changed.
    z->Hlidky[1] = pred->Hlidky[1];
    z->Hlidky[2] = pred->Hlidky[2];
    z->CestaAktualnihoSouboru = pred->CestaAktualnihoSouboru;
    // With both patrols and the file path taken from `pred`, the equality compares only what the
    // command was meant to leave alone.
    EXPECT_TRUE(*z == *pred);
}

TEST_F(PrikazZapsatVysledky, EveryLineAcceptedEndsWithZero) {
    napsatVysledky({QStringLiteral("2;9:01:00;10:00:00"), QStringLiteral("1;;10:00:00")});
    const BehCli beh = zapsat();
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    EXPECT_TRUE(beh.chyby.isEmpty());
    EXPECT_EQ(casNaText(po()->Hlidky[2].KonecnyCas), QStringLiteral("0:59:00"));
}

TEST_F(PrikazZapsatVysledky, ARaceWithNoLineAcceptedIsNotWritten) {
    napsatVysledky({QStringLiteral("1;;10:00:00;99;5")});
    // The bytes are taken before the run, so the check after it shows the file was not rewritten
    // at all.
    const QByteArray bajty = obsah(zavod);
    const BehCli beh = zapsat();
    EXPECT_EQ(beh.kod, 1);
    EXPECT_TRUE(beh.chyby.startsWith(QStringLiteral("Řádek 2: K2 je diskvalifikační kontrola")))
        << beh.chyby.toStdString();
    EXPECT_EQ(obsah(zavod), bajty);
}

TEST_F(PrikazZapsatVysledky, AResultsFileThatCannotBeReadChangesNothing) {
    const QByteArray bajty = obsah(zavod);
    // No results file was written in this test, so the command cannot open it.
    const BehCli beh = zapsat();
    EXPECT_EQ(beh.kod, 1);
    EXPECT_TRUE(beh.chyby.startsWith(QStringLiteral("Soubor nelze otevřít:\n\n") + vysledky))
        << beh.chyby.toStdString();
    EXPECT_EQ(obsah(zavod), bajty);

    const BehCli jedenArgument = spustitCliVProcesu({QStringLiteral("zapsat-vysledky"), zavod});
    EXPECT_EQ(jedenArgument.kod, 1);
    EXPECT_TRUE(
        jedenArgument.chyby.startsWith(QStringLiteral("Příkaz zapsat-vysledky potřebuje závod")));
}

} // namespace
