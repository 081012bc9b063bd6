/*
 * Tests ZamekZavodu, which claims a race through a file named like the race with ".lock" appended.
 * zamknout returns a state of Zamceno, DrziJiny, Opusteny or Chyba, the lock bytes it found, and
 * for DrziJiny a decoded holder. prevzit replaces a lock only if it still holds the bytes the
 * caller judged. Resetting the returned zamek releases the lock, but only when the file still
 * holds this copy's record. The fixture reads and writes the lock file directly to set up each
 * case.
 */
#include "model/ZamekZavodu.h"

#include "common/VypisQString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZamekZavoduTest : public ::testing::Test {
protected:
    QString zavod() const { return QDir(slozka.path()).filePath(QStringLiteral("podzim.dat")); }
    QByteArray zamek() const {
        QFile f(cestaZamku(zavod()));
        // An unreadable or missing lock reads as empty bytes, matching the "an empty lock" case
        // below.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void zapsatZamek(const QByteArray& bajty) const {
        QFile f(cestaZamku(zavod()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }

    QTemporaryDir slozka;
    const QDateTime ted{QDate(2026, 6, 13), QTime(9, 30, 5)};
};

TEST_F(ZamekZavoduTest, ASecondCopyLearnsWhoHoldsTheRaceUntilItIsReleased) {
    // prvni.zamek owns the lock until it is reset.
    auto prvni = ZamekZavodu::zamknout(zavod(), ted);
    ASSERT_EQ(prvni.stav, ZamekZavodu::Stav::Zamceno);
    EXPECT_EQ(cestaZamku(zavod()), zavod() + QStringLiteral(".lock"));

    // A second lock of the same process is another copy all the same.
    const auto druha = ZamekZavodu::zamknout(zavod(), ted.addSecs(60));
    // Holding a lock in the same process does not let the second call through; it reports the
    // holder instead.
    EXPECT_EQ(druha.stav, ZamekZavodu::Stav::DrziJiny);
    ASSERT_TRUE(druha.drzitel.has_value());
    EXPECT_EQ(druha.drzitel->pocitac, QSysInfo::machineHostName());
    EXPECT_EQ(druha.drzitel->pid, QCoreApplication::applicationPid());
    EXPECT_FALSE(druha.drzitel->uzivatel.isEmpty());
    EXPECT_EQ(druha.drzitel->od, ted);
    // The time opened comes from ted, written with day, month and year unpadded.
    EXPECT_EQ(popisDrzitele(druha.drzitel),
              QStringLiteral("Počítač: %1\nUživatel: %2\nOtevřen od: 13. 6. 2026 9:30:05")
                  .arg(QSysInfo::machineHostName(), druha.drzitel->uzivatel));

    // Resetting the handle deletes the lock file, so the next zamknout gets the race again.
    prvni.zamek.reset();
    EXPECT_FALSE(QFile::exists(cestaZamku(zavod())));
    EXPECT_EQ(ZamekZavodu::zamknout(zavod(), ted).stav, ZamekZavodu::Stav::Zamceno);
}

TEST_F(ZamekZavoduTest, ALockIsAbandonedOnlyWhenItsHolderIsSeenGone) {
    // tentoProces describes this process. The start time and machine boot fields must be filled so
    // the cases below can change them one at a time.
    const DrzitelZamku ja = tentoProces(ted);
    ASSERT_GT(ja.startProcesu, 0);
    ASSERT_FALSE(ja.spusteniPocitace.isEmpty());
    // The lambda copies ja, applies one change, and serialises the result with drzitelNaBajty.
    const auto upraveny = [&](auto zmena) {
        DrzitelZamku d = ja;
        zmena(d);
        return drzitelNaBajty(d);
    };
    struct Pripad {
        const char* popis;
        QByteArray zamek;
        ZamekZavodu::Stav stav;
    };
    // A lock counts as Opusteny when its holder on this computer is seen gone: no such pid, a
    // different boot, or a different start time under the same pid. Empty or unknown bytes also
    // count as Opusteny.
    const Pripad pripady[] = {
        {"this very process", drzitelNaBajty(ja), ZamekZavodu::Stav::DrziJiny},
        {"no process of that id", upraveny([](DrzitelZamku& d) { d.pid = 2147483646; }),
         ZamekZavodu::Stav::Opusteny},
        {"the computer has started since",
         upraveny([](DrzitelZamku& d) { d.spusteniPocitace = QStringLiteral("jine"); }),
         ZamekZavodu::Stav::Opusteny},
        {"another process under the id", upraveny([](DrzitelZamku& d) { d.startProcesu += 1; }),
         ZamekZavodu::Stav::Opusteny},
        // Nothing can be seen of a copy on another computer.
        {"another computer, no such process", upraveny([](DrzitelZamku& d) {
             // Another computer's processes cannot be checked from here, so even a pid that is not
             // running locally leaves the lock DrziJiny.
             d.pocitac = QStringLiteral("kancelar-2");
             d.pid = 2147483646;
             d.spusteniPocitace = QStringLiteral("jine");
         }),
         ZamekZavodu::Stav::DrziJiny},
        {"an empty lock", QByteArray(), ZamekZavodu::Stav::Opusteny},
        {"not a lock of this program", QByteArrayLiteral("12345\nmyapp\n"),
         ZamekZavodu::Stav::Opusteny},
    };
    // Each case rewrites the lock file, so the cases do not affect one another.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        zapsatZamek(p.zamek);
        const auto pokus = ZamekZavodu::zamknout(zavod(), ted);
        EXPECT_EQ(pokus.stav, p.stav);
        // nalezeny returns the exact bytes that were judged, which prevzit needs later.
        EXPECT_EQ(pokus.nalezeny, p.zamek);
        // The lock found is never replaced by a mere attempt.
        EXPECT_EQ(zamek(), p.zamek);
    }
}

TEST_F(ZamekZavoduTest, ATakeoverReplacesOnlyTheLockThatWasJudged) {
    // The record of this process with an unused pid reads as a holder that is gone.
    DrzitelZamku mrtvy = tentoProces(ted);
    mrtvy.pid = 2147483646;
    zapsatZamek(drzitelNaBajty(mrtvy));
    const auto pokus = ZamekZavodu::zamknout(zavod(), ted);
    ASSERT_EQ(pokus.stav, ZamekZavodu::Stav::Opusteny);
    EXPECT_EQ(popisDrzitele(std::nullopt),
              QStringLiteral("Zámek je poškozený, nelze z něj zjistit, kdo závod otevřel."));

    // Another copy took it over meanwhile: its lock stays.
    auto jiny = ZamekZavodu::prevzit(zavod(), pokus.nalezeny, ted);
    // The first takeover finds the judged bytes unchanged and replaces them.
    ASSERT_EQ(jiny.stav, ZamekZavodu::Stav::Zamceno);
    const QByteArray jehoZamek = zamek();
    // The second takeover with the same judged bytes now finds the first one's lock and must leave
    // it as it is.
    const auto pozde = ZamekZavodu::prevzit(zavod(), pokus.nalezeny, ted);
    EXPECT_EQ(pozde.stav, ZamekZavodu::Stav::DrziJiny);
    EXPECT_EQ(zamek(), jehoZamek);
}

TEST_F(ZamekZavoduTest, AReleasedLockLeavesALockTakenOverMeanwhile) {
    auto drzeny = ZamekZavodu::zamknout(zavod(), ted);
    ASSERT_EQ(drzeny.stav, ZamekZavodu::Stav::Zamceno);
    // Another record overwrites this copy's lock while it is held, so the release must see foreign
    // bytes and keep the file.
    zapsatZamek(QByteArrayLiteral("Trasomat\npid=1\n"));
    drzeny.zamek.reset();
    EXPECT_EQ(zamek(), QByteArrayLiteral("Trasomat\npid=1\n"));
}

TEST_F(ZamekZavoduTest, AFolderThatCannotHoldTheLockGivesTheReason) {
    // The folder "chybi" does not exist, so no lock file can be created and zamknout returns Chyba
    // with a reason.
    const QString chybi = QDir(slozka.path()).filePath(QStringLiteral("chybi/podzim.dat"));
    const auto pokus = ZamekZavodu::zamknout(chybi, ted);
    EXPECT_EQ(pokus.stav, ZamekZavodu::Stav::Chyba);
    EXPECT_FALSE(pokus.chyba.isEmpty());
}

} // namespace
