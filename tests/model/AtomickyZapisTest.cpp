#include "model/AtomickyZapis.h"

#include "common/VypisQString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only the save files of that very file go, never a file of the user's.
TEST(NedokonceneZapisy, OnlyTheSaveFilesOfThatFileAreRemoved) {
    QTemporaryDir slozka;
    const QDir dir(slozka.path());
    const QString zavod = dir.filePath(QStringLiteral("zavod.dat"));
    struct Pripad {
        const char* nazev;
        qint64 velikost;
        bool zbytek;
    };
    const Pripad pripady[] = {
        {"zavod.dat.HkVYDw", 100, true},
        {"zavod.dat.JbzDZz", 240561, true},
        // The user's own copies, named by a word.
        {"zavod.dat.zaloha", 240561, false},
        {"zavod.dat.BACKUP", 240561, false},
        {"zavod.dat.Stary1", 240561, false},
        {"zavod.dat.Puvodn", 240561, false},
        {"zavod.dat.bak", 240561, false},
        // Bigger than any race file: not a save file of one.
        {"zavod.dat.HkVYDa", 240562, false},
        // Another race's save file.
        {"jaro.dat.HkVYDw", 100, false},
        {"xzavod.dat.HkVYDw", 100, false},
        {"zavod.dat.HkVYDwx", 100, false},
    };
    for (const Pripad& p : pripady) {
        QFile f(dir.filePath(QString::fromUtf8(p.nazev)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(p.velikost, 'x'));
    }

    odstranitNedokonceneZapisy(zavod, 240561);

    for (const Pripad& p : pripady)
        EXPECT_EQ(QFile::exists(dir.filePath(QString::fromUtf8(p.nazev))), !p.zbytek) << p.nazev;
}

} // namespace
