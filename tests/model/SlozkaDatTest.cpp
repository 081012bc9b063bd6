#include "model/SlozkaDat.h"

#include "common/DomovskaSlozka.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SlozkaDatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(koren.isValid());
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QDir().mkpath(dokumenty));
    }

    QString v(const QString& nazev) const { return QDir(koren.path()).filePath(nazev); }

    QTemporaryDir koren;
    const QString program = v(QStringLiteral("flash/Trasomat"));
    const QString dokumenty = v(QStringLiteral("home/Dokumenty"));
};

TEST_F(SlozkaDatTest, DataBesideAWritableProgramElseTrasomatInTheDocuments) {
    struct Pripad {
        const char* popis;
        bool dataExistuje;
        bool trasomatVDokumentech;
        QSet<QString> zapisovatelne; // by path relative to the temporary root
        QString slozkaDat;
        QString slozkaDialogu;
    };
    const QString data = QStringLiteral("flash/Trasomat/data");
    const QString flash = QStringLiteral("flash/Trasomat");
    const QString trasomat = QStringLiteral("home/Dokumenty/Trasomat");
    const QString dok = QStringLiteral("home/Dokumenty");
    const Pripad pripady[] = {
        {"program folder writable, data not made yet", false, false, {flash}, data, flash},
        {"installed: program folder read-only", false, false, {}, trasomat, dok},
        {"installed, its folder in the documents exists", false, true, {}, trasomat, trasomat},
        {"writable data folder in a read-only program folder", true, false, {data}, data, flash},
        {"read-only data folder in a writable program folder", true, false, {flash}, trasomat, dok},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        QDir(v(data)).removeRecursively();
        QDir(v(trasomat)).removeRecursively();
        if (p.dataExistuje) {
            ASSERT_TRUE(QDir().mkpath(v(data)));
        }
        if (p.trasomatVDokumentech) {
            ASSERT_TRUE(QDir().mkpath(v(trasomat)));
        }
        QStringList dotazy;
        const UmisteniDat u = umisteniDat(program, dokumenty, [&](const QString& slozka) {
            dotazy.append(slozka);
            return p.zapisovatelne.contains(QDir(koren.path()).relativeFilePath(slozka));
        });
        EXPECT_EQ(u.slozkaDat, v(p.slozkaDat));
        EXPECT_EQ(u.slozkaDialogu, v(p.slozkaDialogu));
        // Asking creates nothing: the data folder is made when first written.
        EXPECT_EQ(QDir(v(data)).exists(), p.dataExistuje);
        EXPECT_EQ(QDir(v(trasomat)).exists(), p.trasomatVDokumentech);
        EXPECT_EQ(dotazy.size(), 1) << dotazy.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(SlozkaDatTest, ProgramInTheRootFolderHasNoDoubledSeparator) {
    const UmisteniDat u =
        umisteniDat(QStringLiteral("/"), dokumenty, [](const QString&) { return true; });
    EXPECT_EQ(u.slozkaDat, QStringLiteral("/data"));
    EXPECT_EQ(u.slozkaDialogu, QStringLiteral("/"));
}

TEST_F(SlozkaDatTest, WriteCheckTriesTheFolderItselfAndLeavesNothingBehind) {
    EXPECT_TRUE(lzeZapsatDoSlozky(program));
    EXPECT_TRUE(
        QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(lzeZapsatDoSlozky(v(QStringLiteral("chybi"))));
    // Nobody, root included, creates files in /proc: a folder the permission
    // bits would not refuse to root.
    EXPECT_FALSE(lzeZapsatDoSlozky(QStringLiteral("/proc")));
}

TEST_F(SlozkaDatTest, InstalledProgramUsesTheDocumentsFolderOfTheUsersDesktop) {
    const QString domov = v(QStringLiteral("home"));
    DomovskaSlozka home(domov);

    // No user-dirs file: the documents folder is ~/Documents.
    UmisteniDat u = umisteniDat(QStringLiteral("/proc"));
    EXPECT_EQ(u.slozkaDat, v(QStringLiteral("home/Documents/Trasomat")));

    // A Czech desktop names it in its user-dirs file.
    ASSERT_TRUE(QDir().mkpath(v(QStringLiteral("home/.config"))));
    QFile soubor(v(QStringLiteral("home/.config/user-dirs.dirs")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    soubor.close();
    u = umisteniDat(QStringLiteral("/proc"));
    EXPECT_EQ(u.slozkaDat, v(QStringLiteral("home/Dokumenty/Trasomat")));
    EXPECT_EQ(u.slozkaDialogu, dokumenty);

    // The same program run from a folder it may write keeps "data" beside it.
    u = umisteniDat(program);
    EXPECT_EQ(u.slozkaDat, v(QStringLiteral("flash/Trasomat/data")));
    EXPECT_EQ(u.slozkaDialogu, program);
}

} // namespace
