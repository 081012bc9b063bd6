/*
 * Checks how a failed file operation becomes a Czech reason for the user. Table cases feed a
 * described path state, the kind of work and an errno to duvodChybySouboru, where a state that
 * explains the failure is named before the number is used. The other tests go through the real
 * race file reader and writer on a temporary folder, a named pipe and a folder that takes no new
 * files. They check both the message and that nothing on disk or in memory was spoiled.
 */
#include "model/DuvodChyby.h"

#include "common/PevnyNahodnyZdroj.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

// One row of the table: a name for the test, the path's state, whether it was read or written, the
// errno reported, and the reason expected.
struct PripadStavu {
    const char* nazev;
    StavCesty stav;
    PraceSeSouborem prace;
    int cisloChyby;
    const char* duvod;
};

// Lets Google Test print a case by its name instead of dumping its bytes.
void PrintTo(const PripadStavu& p, std::ostream* os) {
    *os << p.nazev;
}

// Starts from an existing ordinary file with a billion bytes free, so that each case changes just
// the one field it is about.
StavCesty stav(void (*uprava)(StavCesty&)) {
    StavCesty s;
    s.existuje = true;
    s.jeObycejnySoubor = true;
    s.volneMisto = 1'000'000'000;
    uprava(s);
    return s;
}

class DuvodChyby : public testing::TestWithParam<PripadStavu> {};

TEST_P(DuvodChyby, NamesTheReasonInCzech) {
    const PripadStavu& p = GetParam();
    EXPECT_EQ(duvodChybySouboru(p.stav, p.prace, p.cisloChyby, 240561), QString::fromUtf8(p.duvod));
}

using P = PraceSeSouborem;

// A free space of -1 is not taken as a full disk: in that case the reason comes from EROFS
// instead.
INSTANTIATE_TEST_SUITE_P(
    Pripady, DuvodChyby,
    testing::Values(
        PripadStavu{"ChybiSlozka", stav([](StavCesty& s) { s.slozkaExistuje = false; }), P::Zapis,
                    ENOENT, "Složka, ve které má soubor být, neexistuje."},
        PripadStavu{"SlozkaMistoSouboru", stav([](StavCesty& s) { s.jeSlozka = true; }), P::Cteni,
                    EISDIR, "Cesta vede ke složce, ne k souboru."},
        PripadStavu{"Roura", stav([](StavCesty& s) { s.jeObycejnySoubor = false; }), P::Cteni, 0,
                    "Nejde o obyčejný soubor (je to například roura nebo zařízení)."},
        PripadStavu{"ChybiSoubor", stav([](StavCesty& s) { s.existuje = false; }), P::Cteni, ENOENT,
                    "Soubor neexistuje."},
        PripadStavu{"NecitelnySoubor", stav([](StavCesty& s) { s.citelny = false; }), P::Cteni,
                    EACCES, "Ke čtení souboru nemáte oprávnění."},
        PripadStavu{"SouborJenProCteni", stav([](StavCesty& s) { s.jenProCteni = true; }), P::Zapis,
                    EACCES, "Soubor je jen pro čtení."},
        // Reading a read-only file is fine, so its reason comes from the number.
        PripadStavu{"CteniSouboruJenProCteni", stav([](StavCesty& s) { s.jenProCteni = true; }),
                    P::Cteni, EIO, "Při čtení nebo zápisu na disk došlo k chybě zařízení."},
        PripadStavu{"SlozkaBezZapisu", stav([](StavCesty& s) { s.slozkaZapisovatelna = false; }),
                    P::Zapis, EACCES, "Do složky nemáte oprávnění zapisovat."},
        // A full disk often arrives with no error number at all.
        PripadStavu{"PlnyDiskBezCislaChyby", stav([](StavCesty& s) { s.volneMisto = 1000; }),
                    P::Zapis, 0, "Na disku není dost volného místa."},
        PripadStavu{"PlnyDiskPodleCisla", stav([](StavCesty&) {}), P::Zapis, ENOSPC,
                    "Na disku není dost volného místa."},
        PripadStavu{"NeznameMisto", stav([](StavCesty& s) { s.volneMisto = -1; }), P::Zapis, EROFS,
                    "Disk je jen pro čtení."},
        PripadStavu{"NicNevime", stav([](StavCesty&) {}), P::Zapis, 0, "Příčinu systém neuvedl."}),
    [](const testing::TestParamInfo<PripadStavu>& pripad) {
        // Google Test builds each case's test name from this, so names must be unique and made
        // only of letters, digits and underscores.
        return std::string(pripad.param.nazev);
    });

TEST(DuvodPodleCislaChyby, EveryKnownNumberHasACzechSentenceAndOthersTheirNumber) {
    // Each errno the code knows must give a whole sentence of its own, ending in a full stop and
    // without the fallback's wording. EXDEV stands for one it does not know, which gets the
    // fallback sentence with the number filled in.
    for (int cislo : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, ENOENT, EISDIR, ENOTDIR, ENAMETOOLONG,
                      EIO, EMFILE, ENFILE, EBUSY, ETXTBSY, EFBIG}) {
        const QString duvod = duvodPodleCislaChyby(cislo);
        EXPECT_TRUE(duvod.endsWith(QLatin1Char('.'))) << cislo;
        EXPECT_FALSE(duvod.contains(QStringLiteral("číslo"))) << cislo;
    }
    EXPECT_EQ(duvodPodleCislaChyby(EXDEV),
              QStringLiteral("Systém hlásí chybu číslo %1.").arg(EXDEV));
}

// The real file system, through the race file's reader and writer.
class ChybySouboruZavodu : public testing::Test {
protected:
    // Each test starts from a race filled with default values drawn from a fixed random source, so
    // runs repeat.
    void SetUp() override {
        ASSERT_TRUE(slozka.isValid());
        PevnyNahodnyZdroj nahoda({0.5});
        naplnitVychozimiHodnotami(*zavod, nahoda);
    }
    QString cesta(const char* nazev) const { return slozka.filePath(QString::fromUtf8(nazev)); }

    QTemporaryDir slozka;
    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
};

TEST_F(ChybySouboruZavodu, SaveIntoAMissingFolderSaysSo) {
    EXPECT_EQ(ulozitZavod(*zavod, cesta("neni/závod.dat")),
              QStringLiteral("Složka, ve které má soubor být, neexistuje."));
}

// A save must not replace a folder of the same name with a file, so the folder is checked to still
// be there after the refusal.
TEST_F(ChybySouboruZavodu, SaveOverAFolderSaysSoAndKeepsTheFolder) {
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("závod.dat")));
    EXPECT_EQ(ulozitZavod(*zavod, cesta("závod.dat")),
              QStringLiteral("Cesta vede ke složce, ne k souboru."));
    EXPECT_TRUE(QFileInfo(cesta("závod.dat")).isDir());
}

// Failed opens put the path between the heading and the reason, separated by blank lines, and
// leave the race in memory as it was.
TEST_F(ChybySouboruZavodu, OpenOfAMissingFileOrAFolderSaysSo) {
    const Zavod pred = *zavod;
    EXPECT_EQ(nacistZavod(cesta("chybí.dat"), *zavod),
              QStringLiteral("Soubor nelze otevřít:\n\n%1\n\nSoubor neexistuje.")
                  .arg(cesta("chybí.dat")));
    EXPECT_EQ(nacistZavod(slozka.path(), *zavod),
              QStringLiteral("Soubor nelze otevřít:\n\n%1\n\nCesta vede ke složce, ne k souboru.")
                  .arg(slozka.path()));
    EXPECT_TRUE(*zavod == pred);
}

// A named pipe with no writer would block the reader for ever; it is refused at
// once. The read runs on another thread so that a fault fails the test instead
// of hanging it.
TEST_F(ChybySouboruZavodu, OpenOfANamedPipeIsRefusedWithoutWaiting) {
    const QString roura = cesta("roura s mezerou.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(roura).constData(), 0600), 0);
    // The lambda captures by reference, and the future from std::async waits for its task when
    // destroyed. So a blocked read must be released below before the test can return.
    auto precteni = std::async(std::launch::async, [&] {
        Zavod z;
        return nacistZavod(roura, z);
    });
    if (precteni.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the blocked open go on, so that the test ends.
        QFile pisatel(roura);
        ASSERT_TRUE(pisatel.open(QIODevice::WriteOnly));
        pisatel.close();
        FAIL() << "reading a named pipe blocked";
    }
    EXPECT_EQ(precteni.get(),
              QStringLiteral("Soubor nelze otevřít:\n\n%1\n\nNejde o obyčejný soubor (je to "
                             "například roura nebo zařízení).")
                  .arg(roura));
}

// The second save changes the race name so that its bytes would differ if it reached the file.
TEST_F(ChybySouboruZavodu, FailedSaveLeavesThePreviousFileWhole) {
    const QString soubor = cesta("závod.dat");
    ASSERT_EQ(ulozitZavod(*zavod, soubor), QString());
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pred = f.readAll();
    f.close();
    // The save file cannot be created beside it once the folder takes no new files.
    ASSERT_TRUE(
        QFile::setPermissions(slozka.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    zavod->Informace.NazevZavodu = QStringLiteral("Jiný");
    const QString duvod = ulozitZavod(*zavod, soubor);
    // Write permission is given back before any check or skip, since those leave the test and the
    // temporary folder must still be removable.
    QFile::setPermissions(slozka.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An empty reason means the save worked despite the permissions, as it does for a user the
    // system lets write anywhere.
    if (duvod.isEmpty())
        GTEST_SKIP() << "the user may write anywhere (root)";
    EXPECT_EQ(duvod, QStringLiteral("Do složky nemáte oprávnění zapisovat."));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pred);
}

} // namespace

// Creating a folder makes missing parents too, and asking again for one that exists is no error. A
// file in the way, whether as the folder itself or as a parent, gives its own reason and is left
// untouched.
TEST(VytvoritSlozku, CreatesParentsOrSaysWhyNot) {
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    const QString nova = koren.filePath(QStringLiteral("a/b/data"));
    EXPECT_EQ(vytvoritSlozku(nova), QString());
    EXPECT_TRUE(QFileInfo(nova).isDir());
    EXPECT_EQ(vytvoritSlozku(nova), QString()); // already there

    // A file where the folder should be, and a file where a parent should be.
    QFile soubor(koren.filePath(QStringLiteral("data")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    EXPECT_EQ(vytvoritSlozku(soubor.fileName()),
              QStringLiteral("Na místě složky je soubor stejného jména."));
    EXPECT_EQ(vytvoritSlozku(soubor.fileName() + QStringLiteral("/pod")),
              QStringLiteral("Část cesty není složka."));
    EXPECT_TRUE(QFileInfo(soubor.fileName()).isFile());
}
