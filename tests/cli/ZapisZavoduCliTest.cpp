/*
 * Checks that each command-line command that writes a race file respects the race's lock file.
 * SetUp writes a one-row application CSV and a one-row results CSV and copies the sample race into
 * a temporary folder, so each command in prikazy has valid input and a real race to overwrite. One
 * test holds the lock in this process and expects each command to fail, naming the lock time and
 * leaving the file unchanged, also when run as a separate program. The other writes a lock whose
 * holder has pid 2147483646 and expects each command to succeed and remove the lock.
 */
#include "SpusteniCli.h"

#include "common/TestovaciData.h"
#include "model/ZamekZavodu.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZapisZavoduCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(slozka.isValid());
        QFile csv(vstupCsv);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("a;b;c;d;e;f;g;h;i;j\r\n3;hruba;iva;11;TJ Lesy;;;;;mzd\r\n");
        csv.close();
        QFile vysledky(vysledkyCsv);
        ASSERT_TRUE(vysledky.open(QIODevice::WriteOnly));
        vysledky.write("cislo;start;cil\r\n1;;10:00:00\r\n");
        vysledky.close();
        ASSERT_TRUE(QFile::copy(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), zavod));
        // Owner read and write permission lets the commands open the copied race for writing.
        QFile::setPermissions(zavod, QFile::ReadOwner | QFile::WriteOwner);
    }
    static QByteArray obsah(const QString& cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every command that writes a race file, writing `zavod`.
    QList<QStringList> prikazy() const {
        // Results first: the sample race has the patrol they are for.
        return {{QStringLiteral("zapsat-vysledky"), zavod, vysledkyCsv},
                {QStringLiteral("novy"), zavod},
                {QStringLiteral("setridit"), zavod, zavod},
                {QStringLiteral("import-csv"), vstupCsv, zavod}};
    }

    QTemporaryDir slozka;
    const QString zavod = QDir(slozka.path()).filePath(QStringLiteral("zavod.dat"));
    const QString vstupCsv = QDir(slozka.path()).filePath(QStringLiteral("prihlasky.csv"));
    const QString vysledkyCsv = QDir(slozka.path()).filePath(QStringLiteral("vysledky.csv"));
};

TEST_F(ZapisZavoduCli, ARaceAnotherCopyHoldsIsNotWritten) {
    // The time given here is what the error message must show after "Otevřen od".
    const auto okno = ZamekZavodu::zamknout(zavod, QDateTime(QDate(2026, 6, 13), QTime(8, 0)));
    ASSERT_EQ(okno.stav, ZamekZavodu::Stav::Zamceno);
    const QByteArray pred = obsah(zavod);
    for (const QStringList& argumenty : prikazy()) {
        SCOPED_TRACE(argumenty.join(QLatin1Char(' ')).toStdString());
        const BehCli beh = spustitCliVProcesu(argumenty);
        EXPECT_EQ(beh.kod, 1);
        EXPECT_TRUE(beh.chyby.startsWith(
            QStringLiteral(
                "Soubor závodu je otevřen v jiné kopii programu, nelze ho přepsat:\n\n") +
            zavod))
            << beh.chyby.toStdString();
        EXPECT_TRUE(beh.chyby.contains(QStringLiteral("Otevřen od: 13. 6. 2026 8:00:00")));
        // The race file is compared byte for byte with its content before the command ran.
        EXPECT_EQ(obsah(zavod), pred);
    }

    // The program itself: the message on its error stream, exit code 1.
    QProcess cli;
    // TRASOMAT_CLI_PATH is a compile-time definition with the path of the built program, which
    // gets up to 30 seconds to finish.
    cli.start(QStringLiteral(TRASOMAT_CLI_PATH), {QStringLiteral("novy"), zavod});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError())
                    .startsWith(QStringLiteral("Soubor závodu je otevřen v jiné kopii programu")));
    EXPECT_EQ(obsah(zavod), pred);
}

TEST_F(ZapisZavoduCli, ALockOfACopyThatIsGoneIsTakenOverAndReleased) {
    for (const QStringList& argumenty : prikazy()) {
        SCOPED_TRACE(argumenty.join(QLatin1Char(' ')).toStdString());
        // The lock is written again on each pass, because the previous command is expected to have
        // removed it.
        DrzitelZamku mrtvy = tentoProces(QDateTime::currentDateTime());
        mrtvy.pid = 2147483646;
        QFile zamek(cestaZamku(zavod));
        ASSERT_TRUE(zamek.open(QIODevice::WriteOnly));
        zamek.write(drzitelNaBajty(mrtvy));
        zamek.close();

        const BehCli beh = spustitCliVProcesu(argumenty);

        EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
        EXPECT_FALSE(QFile::exists(cestaZamku(zavod)));
    }
}

} // namespace
