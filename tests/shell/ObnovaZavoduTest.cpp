/*
 * Tests crash recovery of a race: a record of the race bytes and its path, turned into bytes and
 * back, and ObnovaZavodu, which gives each running copy its own numbered file in a recovery
 * folder. A file whose lock is no longer held belongs to a copy that ended without odstranit, and
 * najitOpustene offers it. odlozit and uschovat then move that state out as an ordinary race file.
 * zapsat returns an empty string on success and a message when writing fails.
 */
#include "shell/ObnovaZavodu.h"

#include "common/VypisQString.h"
#include "model/MalyDisk.h"
#include "model/SouborZavodu.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A race image of exactly the race file size, filled with one character, so tests tell states
// apart by that character.
QByteArray zavod(char znak) {
    return QByteArray(VelikostSouboruZavodu, znak);
}

TEST(ZaznamObnovy, ReadsBackWhatWasWritten) {
    // A path starting with a byte-order mark is not one the program writes, but
    // the reader must not drop the mark.
    for (const QString& cesta : {QString(), QStringLiteral("/závody/podzim.dat"),
                                 QString(QChar(0xFEFF)) + QStringLiteral("/a.dat")}) {
        // A round trip must give back the same race bytes and the same path, the empty path
        // included.
        const auto zaznam = zaznamObnovyZBajtu(zaznamObnovyNaBajty({zavod('x'), cesta}));
        ASSERT_TRUE(zaznam.has_value());
        EXPECT_EQ(zaznam->zavod, zavod('x'));
        EXPECT_EQ(zaznam->cesta, cesta);
    }
}

TEST(ZaznamObnovy, AnythingOfAnotherSizeIsNoRecord) {
    const QByteArray dobry = zaznamObnovyNaBajty({zavod('x'), QStringLiteral("/a.dat")});
    QByteArray spatneUtf8 = zaznamObnovyNaBajty({zavod('x'), QStringLiteral("ab")});
    spatneUtf8[spatneUtf8.size() - 1] = '\xff';
    // The first byte of a four-byte sequence and no more: the path ends inside
    // a character.
    QByteArray nedokonceneUtf8 = spatneUtf8;
    nedokonceneUtf8[nedokonceneUtf8.size() - 1] = '\xf4';
    // Each case must be refused: nothing at all, the race bytes alone, one byte short, one byte
    // extra, a cut inside the race part, a 0xff byte that UTF-8 never uses, and the unfinished
    // sequence.
    const QByteArray pripady[] = {
        {},
        zavod('x'),
        dobry.first(dobry.size() - 1),
        dobry + 'x',
        dobry.first(VelikostSouboruZavodu - 10),
        spatneUtf8,
        nedokonceneUtf8,
    };
    for (const QByteArray& bajty : pripady)
        EXPECT_FALSE(zaznamObnovyZBajtu(bajty).has_value()) << bajty.size();
}

class ObnovaZavoduTest : public ::testing::Test {
protected:
    QString slozkaObnovy() const { return QDir(slozka.path()).filePath(QStringLiteral("obnova")); }
    QStringList soubory() const {
        // Only the recovery files, sorted by name, so the lock files beside them are not listed.
        return QDir(slozkaObnovy()).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir slozka;
};

TEST_F(ObnovaZavoduTest, EachRunningCopyWritesItsOwnFileAndOffersNoneOfTheOthers) {
    auto prvni = std::make_unique<ObnovaZavodu>(slozkaObnovy());
    ObnovaZavodu druha(slozkaObnovy());
    EXPECT_EQ(prvni->zapsat({zavod('1'), QStringLiteral("/a.dat")}), QString());
    EXPECT_EQ(druha.zapsat({zavod('2'), QString()}), QString());
    EXPECT_EQ(soubory(),
              (QStringList{QStringLiteral("obnova1.dat"), QStringLiteral("obnova2.dat")}));

    // While both writers live their files are locked, so neither a new copy nor the second writer
    // is offered anything.
    ObnovaZavodu treti(slozkaObnovy());
    EXPECT_TRUE(treti.najitOpustene().isEmpty());
    EXPECT_TRUE(druha.najitOpustene().isEmpty());

    // The first copy goes away without a normal end: its file stays unlocked.
    prvni.reset();
    const auto opustene = treti.najitOpustene();
    ASSERT_EQ(opustene.size(), 1);
    EXPECT_TRUE(opustene[0].soubor.endsWith(QStringLiteral("obnova1.dat")));
    ASSERT_TRUE(opustene[0].zaznam.has_value());
    EXPECT_EQ(opustene[0].zaznam->zavod, zavod('1'));
    EXPECT_EQ(opustene[0].zaznam->cesta, QStringLiteral("/a.dat"));
    // Offered to one copy at a time.
    ObnovaZavodu ctvrta(slozkaObnovy());
    EXPECT_TRUE(ctvrta.najitOpustene().isEmpty());
}

TEST_F(ObnovaZavoduTest, ANormalEndRemovesTheFileAndTheNextWriteBringsItBack) {
    ObnovaZavodu obnova(slozkaObnovy());
    ASSERT_EQ(obnova.zapsat({zavod('1'), QString()}), QString());
    // odstranit deletes the file as a normal end does, and the same object can then write again
    // under the same number.
    obnova.odstranit();
    EXPECT_TRUE(soubory().isEmpty());
    ASSERT_EQ(obnova.zapsat({zavod('2'), QString()}), QString());
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("obnova1.dat")});
}

TEST_F(ObnovaZavoduTest, AFileLockedByAnotherProgramIsLeftAlone) {
    ASSERT_TRUE(QDir().mkpath(slozkaObnovy()));
    QFile soubor(QDir(slozkaObnovy()).filePath(QStringLiteral("obnova1.dat")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(zaznamObnovyNaBajty({zavod('j'), QString()}));
    soubor.close();
    // A lock named like the recovery file but ending in .lock, held by another object, stands for
    // another running program. The new copy must neither offer nor reuse obnova1.dat, and writes
    // obnova2.dat instead.
    QLockFile jinaKopie(QDir(slozkaObnovy()).filePath(QStringLiteral("obnova1.lock")));
    ASSERT_TRUE(jinaKopie.tryLock(0));

    ObnovaZavodu obnova(slozkaObnovy());
    EXPECT_TRUE(obnova.najitOpustene().isEmpty());
    ASSERT_EQ(obnova.zapsat({zavod('m'), QString()}), QString());
    EXPECT_TRUE(obnova.soubor().endsWith(QStringLiteral("obnova2.dat")));
    EXPECT_TRUE(soubor.exists());
}

TEST_F(ObnovaZavoduTest, KeptAsideTheRaceBecomesAnOrdinaryRaceFile) {
    {
        ObnovaZavodu pred(slozkaObnovy());
        ASSERT_EQ(pred.zapsat({zavod('z'), QStringLiteral("/a.dat")}), QString());
    }
    ObnovaZavodu obnova(slozkaObnovy());
    const auto opustene = obnova.najitOpustene();
    ASSERT_EQ(opustene.size(), 1);
    const QString cil = QDir(slozka.path()).filePath(QStringLiteral("zalohy/a-obnova.dat"));

    // The kept file holds only the race bytes and is created together with its missing zalohy
    // folder; afterwards the recovery file is gone.
    EXPECT_EQ(ObnovaZavodu::odlozit(opustene[0], cil), QString());

    QFile kopie(cil);
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), zavod('z'));
    EXPECT_FALSE(QFile::exists(opustene[0].soubor));
}

// A race whose folder cannot take the kept file goes among the recovery files;
// a race never saved goes there at once.
TEST_F(ObnovaZavoduTest, KeptAsideWhereTheUserFindsIt) {
    const QString soubor = QDir(slozka.path()).filePath(QStringLiteral("soubor"));
    QFile prekazka(soubor);
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    const QDateTime ted(QDate(2026, 12, 13), QTime(20, 15, 0));
    // ocekavany is the target without .dat, named by nazevOdlozeneObnovy from the race's base
    // name, or from neulozeny for an unsaved race, and the given time.
    const struct {
        QString cesta;
        QString ocekavany;
    } pripady[] = {
        {QDir(slozka.path()).filePath(QStringLiteral("jaro.dat")),
         QDir(slozka.path())
             .filePath(QStringLiteral("zalohy/") +
                       nazevOdlozeneObnovy(QStringLiteral("jaro"), ted))},
        {QString(),
         QDir(slozkaObnovy()).filePath(nazevOdlozeneObnovy(QStringLiteral("neulozeny"), ted))},
        // Below a file no folder can be made.
        {soubor + QStringLiteral("/podzim.dat"),
         QDir(slozkaObnovy()).filePath(nazevOdlozeneObnovy(QStringLiteral("podzim"), ted))},
    };
    for (const auto& p : pripady) {
        {
            ObnovaZavodu pred(slozkaObnovy());
            ASSERT_EQ(pred.zapsat({zavod('u'), p.cesta}), QString());
        }
        ObnovaZavodu obnova(slozkaObnovy());
        const auto opustene = obnova.najitOpustene();
        ASSERT_EQ(opustene.size(), 1) << p.cesta.toStdString();
        QString cil;
        // uschovat reports the chosen path through cil and returns an empty string on success; the
        // recovery file must then be gone.
        EXPECT_EQ(obnova.uschovat(opustene[0], ted, cil), QString()) << p.cesta.toStdString();
        EXPECT_EQ(cil.toStdString(), (p.ocekavany + QStringLiteral(".dat")).toStdString());
        EXPECT_TRUE(QFile::exists(cil)) << p.cesta.toStdString();
        EXPECT_FALSE(QFile::exists(opustene[0].soubor)) << p.cesta.toStdString();
    }
}

// A full disk: the older state must not be offered after a crash as the last.
TEST(ObnovaZavoduNaPlnemDisku, AFailedWriteLeavesNoOlderState) {
    MalyDisk disk(1024 * 1024);
    POTREBUJE_MALY_DISK(disk);
    const QString slozka = disk.cesta(QStringLiteral("obnova"));
    {
        ObnovaZavodu obnova(slozka);
        ASSERT_EQ(obnova.zapsat({zavod('1'), QStringLiteral("/a.dat")}), QString());
        ASSERT_TRUE(QFile::exists(obnova.soubor()));
        disk.zaplnit(VelikostSouboruZavodu / 2);

        EXPECT_FALSE(obnova.zapsat({zavod('2'), QStringLiteral("/a.dat")}).isEmpty());

        // The file of the first state is removed as well, so the failed write leaves no recovery
        // file at all.
        EXPECT_FALSE(QFile::exists(obnova.soubor()));
    }
    ObnovaZavodu dalsi(slozka);
    EXPECT_TRUE(dalsi.najitOpustene().isEmpty());
}

TEST_F(ObnovaZavoduTest, ALeftFileTellsWhenItsStateWasWritten) {
    const QDateTime kdy(QDate(2026, 6, 13), QTime(10, 45, 30));
    {
        ObnovaZavodu pred(slozkaObnovy());
        ASSERT_EQ(pred.zapsat({zavod('c'), QString()}), QString());
        QFile soubor(pred.soubor());
        // The file must be open to set its time, and this change comes after the write, so it is
        // the last one made.
        ASSERT_TRUE(soubor.open(QIODevice::ReadWrite));
        ASSERT_TRUE(soubor.setFileTime(kdy, QFileDevice::FileModificationTime));
    }
    ObnovaZavodu obnova(slozkaObnovy());
    const auto opustene = obnova.najitOpustene();
    ASSERT_EQ(opustene.size(), 1);
    // najitOpustene reports the file's modification time as the time of the state.
    EXPECT_EQ(opustene[0].cas, kdy);
}

} // namespace
