/*
 * Tests ulozitSeZalohou. When a save replaces an existing race file, the old file moves into the
 * "zalohy" folder under a name built from the race name, the save time and a counter, for example
 * podzim-20260613-093005-z0001.dat. The fixture works in a temporary folder with a fixed race path
 * and a fixed time, and its helper ulozit also checks that both messages are empty and that the
 * file holds the new bytes. The tests cover skipping content already backed up, moving the file
 * instead of copying it, pruning to PocetZaloh, names in the older format and names of other
 * races, a blocked backup folder, a nearly full disk, and keeping the file's group and mode.
 */
#include "model/ZalohySouboru.h"

#include "MalyDisk.h"
#include "common/VypisQString.h"
#include "model/SouborZavodu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

class ZalohySouboru : public ::testing::Test {
protected:
    // Builds paths inside the temporary folder, which is removed with the fixture.
    QString cesta(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }
    void zapsat(const QString& soubor, const QByteArray& obsah) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    QByteArray precist(const QString& soubor) {
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(soubor);
        return f.readAll();
    }
    QStringList zalohy() const {
        // Lists every file in the backup folder sorted by name, the files of other races included.
        return QDir(cesta(QStringLiteral("zalohy"))).entryList(QDir::Files, QDir::Name);
    }
    QStringList zalohyPodzimu() const {
        // Lists only this race's backups, oldest first; the tests below rely on this order through
        // first() and last().
        return zalohyZavodu(cesta(QStringLiteral("zalohy")), QStringLiteral("podzim"));
    }
    // Saves `obsah` over the race and expects no message.
    void ulozit(const QByteArray& obsah, const QDateTime& kdy) {
        // chyba reports a failed save and chybaZalohy a failed backup; a successful save needs
        // both empty.
        const VysledekUlozeni v = ulozitSeZalohou(zavod, obsah, kdy);
        EXPECT_EQ(v.chyba, QString());
        EXPECT_EQ(v.chybaZalohy, QString());
        EXPECT_EQ(precist(zavod), obsah);
    }

    QTemporaryDir slozka;
    const QString zavod = cesta(QStringLiteral("podzim.dat"));
    // A fixed time gives fixed names, here the date part 20260613 and the time part 093005.
    const QDateTime cas{QDate(2026, 6, 13), QTime(9, 30, 5)};
};

TEST_F(ZalohySouboru, KeepsTheReplacedBytesAndNothingThatRepeats) {
    ulozit("první", cas);
    EXPECT_TRUE(zalohy().isEmpty()); // nothing was replaced

    ulozit("druhý", cas);
    // The replaced bytes "první" go into the first backup, whose counter starts at z0001.
    EXPECT_EQ(zalohy(), QStringList{QStringLiteral("podzim-20260613-093005-z0001.dat")});
    EXPECT_EQ(precist(cesta(QStringLiteral("zalohy/podzim-20260613-093005-z0001.dat"))), "první");

    // Saved again without a change: nothing is replaced, nothing kept.
    ulozit("druhý", cas.addSecs(60));
    EXPECT_EQ(zalohy().size(), 1);

    // Changed within the same second: the count tells them apart.
    ulozit("třetí", cas);
    EXPECT_EQ(zalohyPodzimu(), (QStringList{QStringLiteral("podzim-20260613-093005-z0001.dat"),
                                            QStringLiteral("podzim-20260613-093005-z0002.dat")}));
    EXPECT_EQ(precist(cesta(QStringLiteral("zalohy/podzim-20260613-093005-z0002.dat"))), "druhý");

    // Someone put the newest backup back in place: it is kept once.
    zapsat(zavod, "druhý");
    ulozit("čtvrtý", cas);
    EXPECT_EQ(zalohy().size(), 2);
}

// A matching inode shows the old file was renamed into the folder rather than copied. A link count
// of 1 shows no second name for it is left behind.
TEST_F(ZalohySouboru, TheReplacedFileBecomesTheBackupWithoutACopyOfItsBytes) {
    ulozit("první", cas);
#ifdef Q_OS_UNIX
    struct stat pred {};
    ASSERT_EQ(stat(QFile::encodeName(zavod).constData(), &pred), 0);
    ulozit("druhý", cas);
    struct stat zaloha {};
    ASSERT_EQ(
        stat(QFile::encodeName(cesta(QStringLiteral("zalohy/") + zalohy().value(0))).constData(),
             &zaloha),
        0);
    EXPECT_EQ(zaloha.st_ino, pred.st_ino);
    EXPECT_EQ(zaloha.st_nlink, 1u);
#endif
}

// Each save backs up the previous one, whatever the clock says.
TEST_F(ZalohySouboru, AClockSetBackKeepsTheNewestBackups) {
    // The first save replaces nothing. Each later one goes back a day, so sorting by the time in
    // the name would reverse the real order of the backups.
    ulozit(QByteArray::number(0), cas);
    // This makes PocetZaloh+5 backups holding 0..PocetZaloh+4. Keeping the newest PocetZaloh drops
    // 0..4, so 5 is left as the oldest.
    for (int i = 1; i <= PocetZaloh + 5; ++i)
        ulozit(QByteArray::number(i), cas.addDays(-i));

    const QStringList zavodu = zalohyPodzimu();
    ASSERT_EQ(zavodu.size(), PocetZaloh);
    // The newest is the file the last save replaced, the oldest the 30th before it.
    EXPECT_EQ(precist(cesta(QStringLiteral("zalohy/") + zavodu.last())),
              QByteArray::number(PocetZaloh + 4));
    EXPECT_EQ(precist(cesta(QStringLiteral("zalohy/") + zavodu.first())), QByteArray::number(5));
}

TEST_F(ZalohySouboru, EarlierNamesAreOlderThanCountedOnesAndOtherFilesStay) {
    // These are PocetZaloh names in the form without a counter, dated 2099, plus a name ending in
    // "-2". One more save gives PocetZaloh+2 candidates. Afterwards day 01 and its "-2" name are
    // no longer listed, and day 02 is the oldest.
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("zalohy")));
    // Earlier names, in a year to come: still the oldest.
    for (int den = 1; den <= PocetZaloh; ++den)
        zapsat(
            cesta(QStringLiteral("zalohy/podzim-209905%1-120000.dat").arg(den, 2, 10, QChar('0'))),
            QByteArray::number(den));
    zapsat(cesta(QStringLiteral("zalohy/podzim-20990501-120000-2.dat")), "1b");
    // Names of another race, or with extra parts after "podzim-", must be neither counted nor
    // deleted.
    const QStringList cizi = {QStringLiteral("jaro-20260101-120000.dat"),
                              QStringLiteral("jaro-20260101-120000-z0001.dat"),
                              QStringLiteral("podzim-obnova-20260101-120000.dat"),
                              QStringLiteral("podzim-2025-20260101-120000.dat"),
                              QStringLiteral("podzim-x-20260101-120000.dat")};
    for (const QString& nazev : cizi)
        zapsat(cesta(QStringLiteral("zalohy/") + nazev), "cizí");
    // The race must already exist, or the save has nothing to back up.
    zapsat(zavod, "nový");

    ulozit("novější", cas);

    const QStringList zavodu = zalohyPodzimu();
    ASSERT_EQ(zavodu.size(), PocetZaloh);
    EXPECT_EQ(zavodu.first(), QStringLiteral("podzim-20990502-120000.dat"));
    EXPECT_EQ(zavodu.last(), QStringLiteral("podzim-20260613-093005-z0001.dat"));
    EXPECT_FALSE(zavodu.contains(QStringLiteral("podzim-20990501-120000-2.dat")));
    for (const QString& nazev : cizi)
        EXPECT_TRUE(zalohy().contains(nazev)) << qPrintable(nazev);
}

TEST_F(ZalohySouboru, AFolderThatCannotBeMadeStillSavesAndGivesTheReason) {
    zapsat(zavod, "obsah");
    // A plain file named "zalohy" stops the folder from being created. The save must still succeed
    // and only chybaZalohy explains why.
    zapsat(cesta(QStringLiteral("zalohy")), "soubor místo složky");

    const VysledekUlozeni v = ulozitSeZalohou(zavod, "nový", cas);

    EXPECT_EQ(v.chyba, QString());
    EXPECT_FALSE(v.chybaZalohy.isEmpty());
    EXPECT_EQ(precist(zavod), "nový");
}

// A disk with room for the new file but not for a copy of the old one beside
// it: the save must fit.
TEST(ZalohySouboruNaPlnemDisku, ASaveThatFitsIsMadeAndTheOldFileKept) {
    // The disk holds 1 MiB, so filling it to a set free space is quick.
    MalyDisk disk(1024 * 1024);
    POTREBUJE_MALY_DISK(disk);
    const QString zavod = disk.cesta(QStringLiteral("podzim.dat"));
    const QByteArray stary(VelikostSouboruZavodu, 's');
    const QByteArray novy(VelikostSouboruZavodu, 'n');
    ASSERT_EQ(ulozitSeZalohou(zavod, stary, QDateTime::currentDateTime()).chyba, QString());
    // The folder exists beforehand, so free space is the only thing that can stop the backup.
    ASSERT_TRUE(QDir().mkpath(slozkaZaloh(zavod)));
    // Room for one more file and a little, not for two.
    disk.zaplnit(VelikostSouboruZavodu + 64 * 1024);

    // This can succeed only if the old file is moved into the backups and not copied beside the
    // new one.
    const VysledekUlozeni v = ulozitSeZalohou(zavod, novy, QDateTime::currentDateTime());

    EXPECT_EQ(v.chyba, QString());
    EXPECT_EQ(v.chybaZalohy, QString());
    QFile f(zavod);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), novy);
    const QStringList zalohy = zalohyZavodu(slozkaZaloh(zavod), QStringLiteral("podzim"));
    ASSERT_EQ(zalohy.size(), 1);
    QFile z(QDir(slozkaZaloh(zavod)).filePath(zalohy[0]));
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_EQ(z.readAll(), stary);
}

TEST(ZalohySouboruNaPlnemDisku, ASaveThatDoesNotFitLeavesThePreviousFileWhole) {
    MalyDisk disk(1024 * 1024);
    POTREBUJE_MALY_DISK(disk);
    const QString zavod = disk.cesta(QStringLiteral("podzim.dat"));
    const QByteArray stary(VelikostSouboruZavodu, 's');
    ASSERT_EQ(ulozitSeZalohou(zavod, stary, QDateTime::currentDateTime()).chyba, QString());
    // With half a file's room left, the new bytes cannot be written. The old file must stay whole
    // and no backup may appear.
    disk.zaplnit(VelikostSouboruZavodu / 2);

    const VysledekUlozeni v = ulozitSeZalohou(zavod, QByteArray(VelikostSouboruZavodu, 'n'),
                                              QDateTime::currentDateTime());

    EXPECT_FALSE(v.chyba.isEmpty());
    QFile f(zavod);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stary);
    EXPECT_TRUE(zalohyZavodu(slozkaZaloh(zavod), QStringLiteral("podzim")).isEmpty());
}

#ifdef Q_OS_UNIX
// The file gets the group "daemon" and mode 0640 before the save. The mask 07777 keeps the set-id
// and sticky bits in the comparison, so an extra bit also fails.
TEST_F(ZalohySouboru, TheSavedFileKeepsTheGroupAndPermissionsOfTheOneItReplaces) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file another group needs root";
    const group* jina = getgrnam("daemon");
    ASSERT_NE(jina, nullptr);
    zapsat(zavod, "obsah");
    ASSERT_EQ(chown(QFile::encodeName(zavod).constData(), static_cast<uid_t>(-1), jina->gr_gid), 0);
    ASSERT_EQ(chmod(QFile::encodeName(zavod).constData(), 0640), 0);

    ulozit("nový", cas);

    struct stat s {};
    ASSERT_EQ(stat(QFile::encodeName(zavod).constData(), &s), 0);
    EXPECT_EQ(s.st_gid, jina->gr_gid);
    EXPECT_EQ(s.st_mode & 07777, 0640u);
}
#endif

} // namespace
