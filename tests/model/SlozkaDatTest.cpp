/*
 * Tests how the program picks where to keep its data, with no reliance on the real home or program
 * folders. umisteniDat takes the program folder, the documents folder, whether the copy is
 * portable, and a write check. A portable copy whose folder passes the check keeps "data" beside
 * it. Any other copy, and a portable copy that cannot write there, uses "Trasomat" in the
 * documents folder. jePrenosnaKopie decides portability from install prefixes and a mark file,
 * lzeZapsatDoSlozky probes by writing, and pripravitSlozkuDialogu creates the dialog folder or
 * falls back to the nearest existing folder above it.
 */
#include "model/SlozkaDat.h"

#include "common/DomovskaSlozka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary root holding a program folder and a documents folder. Every
// path the tests expect is built under this root.
class SlozkaDatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(koren.isValid());
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QDir().mkpath(dokumenty));
    }

    // Maps a path relative to the temporary root to an absolute one. The expected values in the
    // case tables are written relative to the root and pass through here.
    QString v(const QString& nazev) const { return QDir(koren.path()).filePath(nazev); }

    // Must stay declared before program and dokumenty: their initializers call v(), which reads
    // koren. Declared after them, v() would read a directory that is not yet constructed.
    QTemporaryDir koren;
    const QString program = v(QStringLiteral("flash/Trasomat"));
    const QString dokumenty = v(QStringLiteral("home/Dokumenty"));
};

// The write check is injected as a lambda, so read-only media and root's extra rights are
// simulated by a set of paths rather than by real permissions.
TEST_F(SlozkaDatTest, DataBesideAWritablePortableCopyElseTrasomatInTheDocuments) {
    struct Pripad {
        const char* popis;
        bool prenosna;
        bool dataExistuje;
        bool trasomatVDokumentech;
        QSet<QString> zapisovatelne; // by path relative to the temporary root
        QString slozkaDat;
        QString slozkaDialogu;
        // Counts how often the lambda ran. The installed cases expect 0: an installed copy must
        // choose its folder without asking whether it could write beside itself.
        int dotazu; // write checks made
    };
    const QString data = QStringLiteral("flash/Trasomat/data");
    const QString flash = QStringLiteral("flash/Trasomat");
    const QString trasomat = QStringLiteral("home/Dokumenty/Trasomat");
    // Traced case four: portable, with data present and writable. Data is checked once and used,
    // and the dialog opens in the program folder. Case five differs only in that data is
    // read-only: the documents folder wins even though flash/Trasomat is writable, still after one
    // check.
    const Pripad pripady[] = {
        {"portable, folder writable, data not made yet",
         true,
         false,
         false,
         {flash},
         data,
         flash,
         1},
        {"portable on a read-only medium", true, false, false, {}, trasomat, trasomat, 1},
        {"installed, its folder in the documents exists",
         false,
         false,
         true,
         {},
         trasomat,
         trasomat,
         0},
        {"portable: writable data folder in a read-only program folder",
         true,
         true,
         false,
         {data},
         data,
         flash,
         1},
        {"portable: read-only data folder in a writable program folder",
         true,
         true,
         false,
         {flash},
         trasomat,
         trasomat,
         1},
        // Root may write into /usr/bin: an installed copy still keeps out of it.
        {"installed, run by root who may write beside it",
         false,
         false,
         false,
         {flash, data},
         trasomat,
         trasomat,
         0},
        {"installed, a data folder beside it exists and is writable",
         false,
         true,
         false,
         {flash, data},
         trasomat,
         trasomat,
         0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The fixture is shared by all cases in the loop, so both candidate data folders are
        // removed before each case sets up its own state.
        QDir(v(data)).removeRecursively();
        QDir(v(trasomat)).removeRecursively();
        if (p.dataExistuje) {
            ASSERT_TRUE(QDir().mkpath(v(data)));
        }
        if (p.trasomatVDokumentech) {
            ASSERT_TRUE(QDir().mkpath(v(trasomat)));
        }
        QStringList dotazy;
        const UmisteniDat u =
            umisteniDat(program, dokumenty, p.prenosna, [&](const QString& slozka) {
                dotazy.append(slozka);
                // The lambda sees absolute paths; making them relative to the root lets them match
                // the table's set.
                return p.zapisovatelne.contains(QDir(koren.path()).relativeFilePath(slozka));
            });
        EXPECT_EQ(u.slozkaDat, v(p.slozkaDat));
        EXPECT_EQ(u.slozkaDialogu, v(p.slozkaDialogu));
        // Asking creates nothing: the data folder is made when first written.
        EXPECT_EQ(QDir(v(data)).exists(), p.dataExistuje);
        EXPECT_EQ(QDir(v(trasomat)).exists(), p.trasomatVDokumentech);
        EXPECT_EQ(dotazy.size(), p.dotazu) << dotazy.join(QLatin1Char(' ')).toStdString();
    }
}

// A copy under an install prefix counts as installed unless it holds the portable mark file;
// anywhere else it counts as portable.
TEST_F(SlozkaDatTest, CopyBelowAnInstallPrefixIsInstalledUnlessMarkedPortable) {
    ASSERT_TRUE(QDir().mkpath(v(QStringLiteral("usr/bin"))));
    ASSERT_TRUE(QDir().mkpath(v(QStringLiteral("usr2/bin"))));
    ASSERT_TRUE(QDir().mkpath(v(QStringLiteral("opt/trasomat/bin"))));
    // odkaz is a symbolic link to usr. The "through a symbolic link" case expects it to count as
    // installed, so the link must be resolved before the paths are compared.
    ASSERT_TRUE(QFile::link(v(QStringLiteral("usr")), v(QStringLiteral("odkaz"))));
    // Two prefixes, one nested in the other; a folder under either is installed.
    const QStringList prefixy = {v(QStringLiteral("usr/local")), v(QStringLiteral("usr"))};
    struct Pripad {
        const char* popis;
        QString slozkaProgramu;
        QStringList prefixy;
        bool prenosna;
    };
    // The usr2/bin case guards against a plain string-prefix match: "usr2" begins with "usr" but
    // is not below it. The root prefix "/" contains every path. An empty prefix matches nothing,
    // so the copy counts as portable.
    const Pripad pripady[] = {
        {"the package's folder", v(QStringLiteral("usr/bin")), prefixy, false},
        {"below the prefix, with a trailing separator", v(QStringLiteral("usr/bin/")), prefixy,
         false},
        {"the prefix itself", v(QStringLiteral("usr")), prefixy, false},
        {"installed with the other prefix", v(QStringLiteral("usr/local/bin")), prefixy, false},
        {"through a symbolic link to the prefix", v(QStringLiteral("odkaz/bin")), prefixy, false},
        {"a folder whose name merely begins like the prefix", v(QStringLiteral("usr2/bin")),
         prefixy, true},
        {"a build folder", program, prefixy, true},
        {"copied elsewhere", v(QStringLiteral("opt/trasomat/bin")), prefixy, true},
        {"the root prefix holds everything", program, {QStringLiteral("/")}, false},
        {"no prefix known", v(QStringLiteral("usr/bin")), {QString()}, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(jePrenosnaKopie(p.slozkaProgramu, p.prefixy), p.prenosna);
    }

    // The mark makes a copy below the prefix portable.
    QFile znacka(QDir(v(QStringLiteral("usr/bin"))).filePath(ZnackaPrenosneKopie));
    // Creating an empty file with the mark's name is enough: only its presence is tested.
    ASSERT_TRUE(znacka.open(QIODevice::WriteOnly));
    znacka.close();
    EXPECT_TRUE(jePrenosnaKopie(v(QStringLiteral("usr/bin")), prefixy));
    // A folder of that name is no mark.
    ASSERT_TRUE(
        QDir().mkpath(QDir(v(QStringLiteral("usr/local/bin"))).filePath(ZnackaPrenosneKopie)));
    // A directory with the mark's name must not count, so the check has to look for a regular
    // file, not just any entry.
    EXPECT_FALSE(jePrenosnaKopie(v(QStringLiteral("usr/local/bin")), prefixy));
}

// Joining "/" and "data" naively gives "//data"; both results must be exactly "/data" and "/".
TEST_F(SlozkaDatTest, ProgramInTheRootFolderHasNoDoubledSeparator) {
    const UmisteniDat u =
        umisteniDat(QStringLiteral("/"), dokumenty, true, [](const QString&) { return true; });
    EXPECT_EQ(u.slozkaDat, QStringLiteral("/data"));
    EXPECT_EQ(u.slozkaDialogu, QStringLiteral("/"));
}

TEST_F(SlozkaDatTest, WriteCheckTriesTheFolderItselfAndLeavesNothingBehind) {
    // The probe writes inside the folder itself, so it must remove what it wrote. The empty
    // listing, hidden entries included, proves nothing is left behind.
    EXPECT_TRUE(lzeZapsatDoSlozky(program));
    EXPECT_TRUE(
        QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(lzeZapsatDoSlozky(v(QStringLiteral("chybi"))));
    // Nobody, root included, creates files in /proc: a folder the permission
    // bits would not refuse to root.
    EXPECT_FALSE(lzeZapsatDoSlozky(QStringLiteral("/proc")));
}

// The expectations below rely on this object pointing the home folder at `domov` for as long as it
// lives.
TEST_F(SlozkaDatTest, InstalledProgramUsesTheDocumentsFolderOfTheUsersDesktop) {
    const QString domov = v(QStringLiteral("home"));
    DomovskaSlozka home(domov);

    // No user-dirs file: the documents folder is ~/Documents.
    UmisteniDat u = umisteniDat(QStringLiteral("/proc"));
    EXPECT_EQ(u.slozkaDat, v(QStringLiteral("home/Documents/Trasomat")));
    EXPECT_EQ(u.slozkaDialogu, u.slozkaDat);

    // The folders of the package and of `cmake --install` are never written,
    // though root may write them.
    for (const QString& nainstalovany :
         {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")}) {
        SCOPED_TRACE(nainstalovany.toStdString());
        // Installed paths give the documents result without any write probe, even though root
        // could write there.
        EXPECT_EQ(umisteniDat(nainstalovany).slozkaDat,
                  v(QStringLiteral("home/Documents/Trasomat")));
    }

    // A file where the documents folder should be (an older version saved a
    // race under its name) cannot hold the data folder: the home does.
    QFile soubor(v(QStringLiteral("home/Documents")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    // With a file named like the documents folder, the documents folder cannot hold Trasomat, so
    // the home folder itself is used.
    EXPECT_EQ(umisteniDat(QStringLiteral("/proc")).slozkaDat, v(QStringLiteral("home/Trasomat")));

    // A Czech desktop names it in its user-dirs file.
    ASSERT_TRUE(QDir().mkpath(v(QStringLiteral("home/.config"))));
    QFile nastaveni(v(QStringLiteral("home/.config/user-dirs.dirs")));
    ASSERT_TRUE(nastaveni.open(QIODevice::WriteOnly));
    // The user-dirs line names the documents folder relative to $HOME. The expected home/Dokumenty
    // shows that $HOME expands to the redirected home.
    nastaveni.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    nastaveni.close();
    u = umisteniDat(QStringLiteral("/proc"));
    EXPECT_EQ(u.slozkaDat, v(QStringLiteral("home/Dokumenty/Trasomat")));
    EXPECT_EQ(u.slozkaDialogu, u.slozkaDat);

    // The same program run from a folder it may write keeps "data" beside it.
    u = umisteniDat(program);
    EXPECT_EQ(u.slozkaDat, v(QStringLiteral("flash/Trasomat/data")));
    EXPECT_EQ(u.slozkaDialogu, program);
}

// pripravitSlozkuDialogu returns the folder after creating it and any missing parents. If it
// cannot be created, it returns the nearest existing folder above it; for an empty path it returns
// an empty path.
TEST_F(SlozkaDatTest, DialogFolderIsMadeElseTheNearestExistingFolderAbove) {
    const QString dokumentyDomova = v(QStringLiteral("novy/Documents"));
    struct Pripad {
        const char* popis;
        QString slozka;
        QString ocekavana;
        bool vytvorena;
    };
    // The Documents entry made below is a file, so Trasomat beneath it can never be created. The
    // nearest existing folder is then blokovany itself.
    ASSERT_TRUE(QDir().mkpath(v(QStringLiteral("blokovany"))));
    QFile soubor(v(QStringLiteral("blokovany/Documents")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    const Pripad pripady[] = {
        {"existing folder", dokumenty, dokumenty, true},
        {"missing folder and its parent",
         QDir(dokumentyDomova).filePath(QStringLiteral("Trasomat")),
         QDir(dokumentyDomova).filePath(QStringLiteral("Trasomat")), true},
        // A file of the documents folder's name cannot be made a folder.
        {"a file in the way", v(QStringLiteral("blokovany/Documents/Trasomat")),
         v(QStringLiteral("blokovany")), false},
        {"no folder at all", QString(), QString(), false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(pripravitSlozkuDialogu(p.slozka), p.ocekavana);
        if (!p.slozka.isEmpty()) {
            EXPECT_EQ(QFileInfo(p.slozka).isDir(), p.vytvorena);
        }
    }
    // The fallback must not delete or replace the file that stands in the way.
    EXPECT_TRUE(QFileInfo(v(QStringLiteral("blokovany/Documents"))).isFile());
}

} // namespace
