/*
 * Starts the built program as a child process with a temporary home and either no window system at
 * all or Qt's offscreen platform. It checks that the version, the help and wrong command lines are
 * answered on standard output or error with the expected exit status and without waiting on a
 * window. spustitOkno gathers each run into a Beh.
 */
#include "model/Verze.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// skoncil stays false when the run was killed after the timeout; kod is -1 unless the process
// exited normally.
struct Beh {
    bool skoncil = false;
    int kod = -1;
    QString vystup;
    QString chyby;
};

// Runs the built window program. Without `obrazovka` it has no window system
// at all, as in a terminal over ssh.
Beh spustitOkno(const QStringList& argumenty, bool obrazovka) {
    // HOME and XDG_DATA_HOME point into this directory, so whatever the program stores under them
    // goes where the test removes it on return.
    QTemporaryDir domov;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    // With all three removed there is no display to reach; the offscreen platform then lets Qt
    // start its window system without one.
    for (const char* nazev : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        prostredi.remove(QString::fromLatin1(nazev));
    if (obrazovka)
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    prostredi.insert(QStringLiteral("HOME"), domov.path());
    prostredi.insert(QStringLiteral("XDG_DATA_HOME"), domov.filePath(QStringLiteral("data")));
    QProcess proces;
    proces.setProcessEnvironment(prostredi);
    proces.start(QStringLiteral(TRASOMAT_APP_PATH), argumenty);
    Beh beh;
    // A window that opened instead of answering never ends by itself.
    beh.skoncil = proces.waitForFinished(15000);
    if (!beh.skoncil) {
        proces.kill();
        proces.waitForFinished();
    }
    // A crash or the kill gives -1 whatever exit code is reported.
    beh.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    beh.vystup = QString::fromUtf8(proces.readAllStandardOutput());
    beh.chyby = QString::fromUtf8(proces.readAllStandardError());
    return beh;
}

TEST(SpusteniOkna, VersionIsPrintedWithoutAnyWindowSystem) {
    for (const QString& volba : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        SCOPED_TRACE(volba.toStdString());
        const Beh beh = spustitOkno({volba}, false);
        ASSERT_TRUE(beh.skoncil);
        EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
        // Exactly one line with the program's name and version, nothing more.
        EXPECT_EQ(beh.vystup, QStringLiteral("trasomat " TRASOMAT_VERZE "\n"));
        // An empty standard error also shows that starting without any display printed no warning.
        EXPECT_EQ(beh.chyby, QString());
    }
}

TEST(SpusteniOkna, HelpIsCzechAndNeedsNoWindowSystem) {
    for (const QString& volba : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        SCOPED_TRACE(volba.toStdString());
        const Beh beh = spustitOkno({volba}, false);
        ASSERT_TRUE(beh.skoncil);
        EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
        for (const QString& text :
             {QStringLiteral("Použití: "), QStringLiteral("[SOUBOR.dat]"),
              QStringLiteral("-h, --help"), QStringLiteral("Vypíše tuto nápovědu."),
              QStringLiteral("-v, --version"), QStringLiteral("Vypíše verzi programu."),
              QStringLiteral("Soubor závodu, který se po spuštění otevře.")})
            EXPECT_TRUE(beh.vystup.contains(text)) << text.toStdString() << "\n"
                                                   << beh.vystup.toStdString();
        EXPECT_EQ(beh.chyby, QString());
    }
}

// A wrong command line is refused on stderr with status 2 before any window
// opens (a window would try to open "--nesmysl" as a race file).
TEST(SpusteniOkna, WrongArgumentsAreRefusedInCzech) {
    const struct {
        QStringList argumenty;
        QString chyba;
    } pripady[] = {
        {{QStringLiteral("--nesmysl")}, QStringLiteral("trasomat: Neznámá volba: --nesmysl\n")},
        {{QStringLiteral("-x"), QStringLiteral("zavod.dat")},
         QStringLiteral("trasomat: Neznámá volba: -x\n")},
        {{QStringLiteral("--verze=2")}, QStringLiteral("trasomat: Neznámá volba: --verze\n")},
        // Qt's own options are Qt's: only the unknown one is named.
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--nesmysl")},
         QStringLiteral("trasomat: Neznámá volba: --nesmysl\n")},
        {{QStringLiteral("a.dat"), QStringLiteral("b.dat")},
         QStringLiteral("trasomat: Program otevře jen jeden soubor závodu.\n")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.argumenty.join(QLatin1Char(' ')).toStdString());
        // With a display available a window would open and stay, so a command line that slipped
        // through would fail on skoncil instead of passing.
        const Beh beh = spustitOkno(p.argumenty, true);
        ASSERT_TRUE(beh.skoncil);
        // Status 2 tells a wrong command line apart from success (0).
        EXPECT_EQ(beh.kod, 2);
        EXPECT_EQ(beh.vystup, QString());
        EXPECT_TRUE(beh.chyby.contains(p.chyba)) << beh.chyby.toStdString();
        // Each refusal, whatever its reason, ends by pointing to the help.
        EXPECT_TRUE(beh.chyby.contains(QStringLiteral("Nápovědu vypíše: trasomat --help")));
    }
}

} // namespace
