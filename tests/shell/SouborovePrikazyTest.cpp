/*
 * Tests SouborovePrikazy, the new, open, save, save-as, close and quit commands, as they work on
 * PracovniData in a temporary folder passed as the program folder. Each test first queues dialog
 * answers with vybratSoubor or odpovedet, then runs a command, then checks the recorded dialog
 * calls, the files under the folder and the race and tables in memory. A fixed random source and a
 * fixed clock make the default IDs and backup names repeatable. TearDown fails any test that
 * leaves a queued answer unused. The ZamcenyZavod fixture adds a sample race file and covers locks
 * held by another copy, locks left behind, files changed meanwhile and leftover save files.
 */
#include "shell/SouborovePrikazy.h"

#include "common/DomovskaSlozka.h"
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "common/VypisQString.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"
#include "model/ZalohySouboru.h"
#include "model/ZamekZavodu.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Odpoved = Dialogy::Odpoved;
using Druh = SkriptovaneDialogy::Druh;

// The filter every open and save dialog must carry, checked by ocekavatSouborovyDialog.
const QString Filtr = QStringLiteral("Soubory závodu (*.dat)|*.dat");
// The exact text of the question asked before closing or quitting.
const QString Otazka = QStringLiteral("Mají se provedené změny v souboru uložit?");

class SouborovePrikazyTest : public ::testing::Test {
protected:
    // Without the temporary folder, no path built by cesta exists, so the test stops here.
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }
    // Every queued answer must have been taken, so a command that skips a dialog the test expects
    // fails the test even when its other checks pass.
    void TearDown() override { EXPECT_TRUE(dialogy.vseSpotrebovano()); }

    QString cesta(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }
    // Where NovySoubor places a new race when the program folder can be written: data/New.dat
    // below it.
    QString cestaNoveho() const { return cesta(QStringLiteral("data/New.dat")); }

    // Every file below the program folder, relative to it; the locks of the
    // races held apart.
    QStringList soubory(bool zamky = false) const {
        QStringList nalezene;
        // Hidden files count too, and subfolders such as data/zalohy are walked.
        QDirIterator it(slozka.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString soubor = QDir(slozka.path()).relativeFilePath(it.next());
            // One comparison serves both lists: with zamky true only names ending in .lock pass,
            // and with false every other file does.
            if (soubor.endsWith(QStringLiteral(".lock")) == zamky)
                nalezene.append(soubor);
        }
        // Sorted, so the result can be compared with the ordered QStringList literals in the
        // tests.
        nalezene.sort();
        return nalezene;
    }
    QStringList zamky() const { return soubory(true); }

    // A file that cannot be opened, missing ones included, reads as an empty array.
    static QByteArray obsah(const QString& soubor) {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    // A failing ASSERT here ends only this helper; the calling test goes on.
    void zapsat(const QString& soubor, const QByteArray& bajty) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bajty), bajty.size());
    }

    // The sample has three patrols; a table has one row more than there are patrols, with patrol 1
    // in row 1, so the start list then has 4 rows.
    void nacistUkazku() {
        ASSERT_EQ(
            nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), data.zavod()),
            QString());
        NaplnitTabulky(data);
    }

    // The one message shown besides questions: a failure (warning icon) titled
    // "Upozornění" that names `coObsahuje`.
    void ocekavatSelhani(const QString& coObsahuje) {
        // Questions and file dialogs are dropped: only messages with a lone Ok button count.
        QList<SkriptovaneDialogy::Volani> oznameni;
        for (const auto& v : dialogy.volani())
            if (v.druh == Druh::Zprava && v.tlacitka == Dialogy::Tlacitka::Ok)
                oznameni.append(v);
        // On a wrong count, every message shown is printed, joined by '|', to show what appeared
        // instead.
        ASSERT_EQ(oznameni.size(), 1) << dialogy.zpravy().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(oznameni[0].titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(oznameni[0].ikona, Dialogy::Ikona::Varovani);
        EXPECT_TRUE(oznameni[0].text.contains(coObsahuje)) << oznameni[0].text.toStdString();
    }

    // Checks one call as the save question; tlacitka is AnoNeStorno when closing and AnoNe when
    // quitting is asked without Storno.
    void ocekavatOtazkuNaUlozeni(const SkriptovaneDialogy::Volani& v, Dialogy::Tlacitka tlacitka) {
        EXPECT_EQ(v.druh, Druh::Zprava);
        EXPECT_EQ(v.text, Otazka);
        EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(v.ikona, Dialogy::Ikona::Varovani);
        EXPECT_EQ(v.tlacitka, tlacitka);
    }

    // File dialogs open in the program folder and carry Filtr; druh tells an open dialog from a
    // save dialog, and titulek is compared as UTF-8.
    void ocekavatSouborovyDialog(const SkriptovaneDialogy::Volani& v, Druh druh,
                                 const char* titulek) {
        EXPECT_EQ(v.druh, druh);
        EXPECT_EQ(v.titulek, QString::fromUtf8(titulek));
        EXPECT_EQ(v.slozka, slozka.path());
        EXPECT_EQ(v.filtr, Filtr);
    }

    QTemporaryDir slozka;
    // Seeded with {0.25}; the new-race test rebuilds the expected defaults from a second source
    // with the same value, so both draw the same numbers.
    PevnyNahodnyZdroj nahoda{{0.25}};
    PracovniData data{nahoda};
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    // Declared last: members are built in declaration order, so the folder, data, dialogs and
    // clock it takes already exist.
    SouborovePrikazy prikazy{data, dialogy, hodiny, slozka.path()};
};

} // namespace

// Empty or blank paths give the bare program name; other paths are trimmed and appended after " -
// ", with their separators left as they are.
TEST(SouborovePrikazy, Titulek) {
    struct Pripad {
        const char* cesta;
        const char* titulek;
    };
    const Pripad pripady[] = {
        {"", "Trasomat"},
        {"   ", "Trasomat"},
        {"/závody/podzim.dat", "Trasomat - /závody/podzim.dat"},
        {"  /závody/podzim.dat ", "Trasomat - /závody/podzim.dat"},
        {"C:\\Trasomat\\data\\New.dat", "Trasomat - C:\\Trasomat\\data\\New.dat"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SouborovePrikazy::titulek(QString::fromUtf8(p.cesta)),
                  QString::fromUtf8(p.titulek))
            << p.cesta;
}

TEST_F(SouborovePrikazyTest, NewRaceTakesTheDefaultsAndFillsTheTables) {
    // A race in memory before: all of it is replaced.
    nacistUkazku();
    ASSERT_EQ(data.zavod().PocetHlidek, 3);

    prikazy.NovySoubor();

    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, cestaNoveho());
    EXPECT_EQ(prikazy.cestaNovehoZavodu(), cestaNoveho());
    // The expected race is built on its own from the same random value, so the IDs drawn by both
    // match; == compares the whole race, path included.
    Zavod ocekavany;
    PevnyNahodnyZdroj stejnaNahoda{{0.25}};
    naplnitVychozimiHodnotami(ocekavany, stejnaNahoda);
    ocekavany.CestaAktualnihoSouboru = cestaNoveho();
    EXPECT_TRUE(data.zavod() == ocekavany);
    EXPECT_EQ(data.zavod().Hlidky[1].ID, 25000000);

    const Mrizka& stl = data.startovniListina();
    // A header row plus the one default patrol.
    ASSERT_EQ(stl.pocetRadku(), 2);
    EXPECT_EQ(stl.text(1, Stl::ID), QStringLiteral("25000000"));
    EXPECT_EQ(stl.text(1, Stl::Oddil1), QStringLiteral("neregistrován(a)"));
    EXPECT_EQ(stl.text(1, Stl::CasStart), QStringLiteral("0:00:00"));
    const Mrizka& vsl = data.vysledkovaListina();
    ASSERT_EQ(vsl.pocetRadku(), 2);
    EXPECT_EQ(vsl.text(1, Vsl::ID), QStringLiteral("25000000"));
    EXPECT_EQ(vsl.text(0, Vsl::Kontrola1), QStringLiteral("V"));
    EXPECT_EQ(vsl.text(0, Vsl::Kontrola1 + 10), QStringLiteral("KPČ"));

    // Nothing is asked and nothing is written yet.
    EXPECT_TRUE(dialogy.volani().isEmpty());
    EXPECT_TRUE(soubory().isEmpty());
    // The data folder appears only when something is saved into it.
    EXPECT_FALSE(QDir(prikazy.slozkaDat()).exists());
}

// A new race is never written to New.dat, where the next new race would
// replace it: "Uložit" asks for its name.
TEST_F(SouborovePrikazyTest, PlainSaveOfANewRaceAsksForItsName) {
    prikazy.NovySoubor();
    // An edit in the start list goes into the file.
    data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Horák"));
    // An empty answer is a cancelled dialog: the save fails, nothing is written and the race keeps
    // its New.dat path.
    dialogy.vybratSoubor(QString());
    EXPECT_FALSE(prikazy.UlozitSoubor());
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, cestaNoveho());

    const QString podzim = cesta(QStringLiteral("data/podzim.dat"));
    dialogy.vybratSoubor(podzim);
    // The second save opens the dialog again, which now returns a name in the data folder.
    ASSERT_TRUE(prikazy.UlozitSoubor());

    // Both save attempts showed the save dialog, and nothing else was shown.
    ASSERT_EQ(dialogy.volani().size(), 2);
    for (const auto& v : dialogy.volani())
        ocekavatSouborovyDialog(v, Druh::Ulozit, "Uložit jako");
    EXPECT_EQ(soubory(), QStringList{"data/podzim.dat"});
    // The one-patrol race is written at the same length as the three-patrol sample file.
    EXPECT_EQ(QFileInfo(podzim).size(), 240561);
    // The written bytes equal the race in memory turned into bytes, so the start-list edit reached
    // the race before it was written.
    EXPECT_EQ(obsah(podzim), zavodNaBajty(data.zavod()));
    EXPECT_EQ(data.zavod().Hlidky[1].Prijmeni1, QStringLiteral("Horák"));
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, podzim);

    Zavod nacteny;
    ASSERT_EQ(nacistZavod(podzim, nacteny), QString());
    EXPECT_EQ(nacteny.Hlidky[1].Prijmeni1, QStringLiteral("Horák"));
    EXPECT_EQ(nacteny.PocetHlidek, 1);

    // Saving again overwrites the same file without asking, keeping the one it replaces.
    data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Kos"));
    ASSERT_TRUE(prikazy.UlozitSoubor());
    // No new dialog: the race now has a real file name.
    EXPECT_EQ(dialogy.volani().size(), 2);
    // The replaced file is kept in data/zalohy, under a name built from the race name, the fixed
    // clock's time and a counter.
    EXPECT_EQ(soubory(),
              (QStringList{"data/podzim.dat", "data/zalohy/podzim-20260613-093000-z0001.dat"}));
    ASSERT_EQ(nacistZavod(podzim, nacteny), QString());
    EXPECT_EQ(nacteny.Hlidky[1].Prijmeni1, QStringLiteral("Kos"));
}

TEST_F(SouborovePrikazyTest, SavingWritesToTheTrimmedPathOutsideTheDataFolder) {
    nacistUkazku();
    // The leading spaces in the stored path must be trimmed before writing.
    data.zavod().CestaAktualnihoSouboru = QStringLiteral("  ") + cesta(QStringLiteral("zavod.dat"));
    ASSERT_TRUE(prikazy.UlozitSoubor());
    EXPECT_EQ(soubory(), QStringList{"zavod.dat"});
    // Writing a file outside the data folder does not create that folder.
    EXPECT_FALSE(QDir(prikazy.slozkaDat()).exists());
    EXPECT_EQ(obsah(cesta(QStringLiteral("zavod.dat"))), zavodNaBajty(data.zavod()));
    Zavod nacteny;
    ASSERT_EQ(nacistZavod(cesta(QStringLiteral("zavod.dat")), nacteny), QString());
    EXPECT_EQ(nacteny.PocetHlidek, 3);
    // A text field of patrol 2 from the sample survives being written and read back.
    EXPECT_EQ(nacteny.Hlidky[2].DuvodDiskvalifikace, QStringLiteral("Nepostavený stan"));
}

TEST_F(SouborovePrikazyTest, FailedSaveShowsAMessageAndWritesNothing) {
    nacistUkazku();
    // The chybi folder does not exist, and the save must not create it.
    const QString doChybejiciSlozky = cesta(QStringLiteral("chybi/zavod.dat"));
    data.zavod().CestaAktualnihoSouboru = doChybejiciSlozky;

    EXPECT_FALSE(prikazy.UlozitSoubor());

    ocekavatSelhani(doChybejiciSlozky);
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_FALSE(QDir(cesta(QStringLiteral("chybi"))).exists());
    // The path that failed stays the race's path.
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, doChybejiciSlozky);
}

TEST_F(SouborovePrikazyTest, DataFolderThatCannotBeCreatedIsReported) {
    // The program folder is a file here, so nothing can be created below it.
    const QString programJakoSoubor = cesta(QStringLiteral("program"));
    zapsat(programJakoSoubor, "x");
    // Nor below the home, where the documents folder takes over.
    DomovskaSlozka home(programJakoSoubor);
    SouborovePrikazy jinde(data, dialogy, hodiny, programJakoSoubor);
    jinde.NovySoubor();
    // Chooses a file inside whatever data folder was resolved; that folder cannot be made.
    dialogy.vybratSoubor(QDir(jinde.slozkaDat()).filePath(QStringLiteral("zavod.dat")));

    EXPECT_FALSE(jinde.UlozitSoubor());

    // Both calls check the same single failure message: it names the data folder and gives the
    // reason.
    ocekavatSelhani(jinde.slozkaDat());
    ocekavatSelhani(QStringLiteral("Část cesty není složka."));
    // Only the blocking file exists afterwards.
    EXPECT_EQ(soubory(), QStringList{"program"});
}

TEST_F(SouborovePrikazyTest, InstalledProgramKeepsItsRacesInTheDocumentsFolder) {
    // Nobody may create files in /proc, root included: an installed program.
    DomovskaSlozka home(slozka.path());
    SouborovePrikazy instalovany(data, dialogy, hodiny, QStringLiteral("/proc"));
    // Where races go when the program folder cannot be written: a subfolder of Documents below the
    // home set above.
    const QString trasomat = cesta(QStringLiteral("Documents/Trasomat"));

    instalovany.NovySoubor();
    // The new race's path points there, yet nothing is written until a save.
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, trasomat + QStringLiteral("/New.dat"));
    EXPECT_TRUE(soubory().isEmpty());

    dialogy.vybratSoubor(trasomat + QStringLiteral("/podzim.dat"));
    ASSERT_TRUE(instalovany.UlozitSoubor());
    EXPECT_EQ(soubory(), QStringList{"Documents/Trasomat/podzim.dat"});

    // The file dialogs start in that folder, not in the program's.
    dialogy.vymazat();
    dialogy.vybratSoubor(QString());
    EXPECT_FALSE(instalovany.UlozitSouborJako());
    dialogy.vybratSoubor(QString());
    EXPECT_FALSE(instalovany.OtevritSoubor());
    ASSERT_EQ(dialogy.volani().size(), 2);
    for (const auto& v : dialogy.volani())
        EXPECT_EQ(v.slozka, trasomat);
}

TEST_F(SouborovePrikazyTest, CancelledOpenLeavesEverything) {
    nacistUkazku();
    const Zavod pred = data.zavod();
    // An empty answer and a blank one both count as cancelling.
    for (const char* odpoved : {"", "   "}) {
        dialogy.vymazat();
        dialogy.vybratSoubor(QString::fromUtf8(odpoved));

        EXPECT_FALSE(prikazy.OtevritSoubor());

        ASSERT_EQ(dialogy.volani().size(), 1);
        ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Otevrit, "Otevřít");
        EXPECT_TRUE(data.zavod() == pred);
        // nacistUkazku never sets the path, so it stays empty.
        EXPECT_TRUE(data.zavod().CestaAktualnihoSouboru.isEmpty());
        // The tables are untouched: a header plus three patrols.
        EXPECT_EQ(data.startovniListina().pocetRadku(), 4);
    }
}

TEST_F(SouborovePrikazyTest, OpenOfAFileOfAnotherSizeIsRefused) {
    nacistUkazku();
    const Zavod pred = data.zavod();
    const QByteArray spravny = obsah(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")));
    // Only the sample's length is accepted; the cases below miss it by one byte either way or by
    // much, or have no file at all.
    ASSERT_EQ(spravny.size(), 240561);
    struct Pripad {
        const char* nazev;
        std::optional<QByteArray> bajty; // none: the file does not exist
    };
    const Pripad pripady[] = {
        {"prazdny.dat", QByteArray()},
        {"kratky.dat", QByteArray(100, 'x')},
        {"o-bajt-kratsi.dat", spravny.left(240560)},
        {"o-bajt-delsi.dat", spravny + QByteArray(1, '\0')},
        {"neexistuje.dat", std::nullopt},
    };
    for (const auto& p : pripady) {
        const QString soubor = cesta(QString::fromUtf8(p.nazev));
        // Only the cases with bytes are written; the missing case stays absent.
        if (p.bajty)
            zapsat(soubor, *p.bajty);
        dialogy.vymazat();
        dialogy.vybratSoubor(soubor);

        EXPECT_FALSE(prikazy.OtevritSoubor()) << p.nazev;

        // A single warning names the refused file, and the race, its path and the tables stay as
        // loaded.
        ocekavatSelhani(soubor);
        EXPECT_TRUE(data.zavod() == pred) << p.nazev;
        EXPECT_TRUE(data.zavod().CestaAktualnihoSouboru.isEmpty()) << p.nazev;
        EXPECT_EQ(data.startovniListina().pocetRadku(), 4) << p.nazev;
    }
}

TEST_F(SouborovePrikazyTest, OpenReadsTheRaceAndFillsTheTables) {
    const QString soubor = cesta(QStringLiteral("podzim.dat"));
    zapsat(soubor, obsah(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"))));
    // Spaces around the chosen path are trimmed before the file is read and its path stored.
    dialogy.vybratSoubor(QStringLiteral(" ") + soubor + QStringLiteral("  "));

    ASSERT_TRUE(prikazy.OtevritSoubor());

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    ASSERT_EQ(dialogy.volani().size(), 1);
    ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Otevrit, "Otevřít");
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, soubor);
    Zavod ocekavany;
    ASSERT_EQ(nacistZavod(soubor, ocekavany), QString());
    ocekavany.CestaAktualnihoSouboru = soubor;
    // The race in memory equals a fresh read of the file with its path set.
    EXPECT_TRUE(data.zavod() == ocekavany);

    const Mrizka& stl = data.startovniListina();
    ASSERT_EQ(stl.pocetRadku(), 4);
    EXPECT_EQ(stl.text(1, Stl::Prijmeni1), QStringLiteral("Nováková"));
    EXPECT_EQ(stl.text(3, Stl::StartovniCislo), QString());
    const Mrizka& vsl = data.vysledkovaListina();
    ASSERT_EQ(vsl.pocetRadku(), 4);
    EXPECT_EQ(vsl.text(2, Vsl::DuvodDiskvalifikace), QStringLiteral("Nepostavený stan"));
    // Opening writes nothing.
    EXPECT_EQ(soubory(), QStringList{"podzim.dat"});
}

TEST_F(SouborovePrikazyTest, SaveAsWritesToTheChosenPath) {
    prikazy.NovySoubor();
    const QString jinam = cesta(QStringLiteral("jaro.dat"));
    // The trailing space is trimmed from the chosen path.
    dialogy.vybratSoubor(jinam + QStringLiteral(" "));

    ASSERT_TRUE(prikazy.UlozitSouborJako());

    ASSERT_EQ(dialogy.volani().size(), 1);
    ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Ulozit, "Uložit jako");
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, jinam);
    EXPECT_EQ(soubory(), QStringList{"jaro.dat"});
    // Saving takes the lock on the new file, kept beside it with a .lock suffix.
    EXPECT_EQ(zamky(), QStringList{"jaro.dat.lock"});
    EXPECT_EQ(QFileInfo(jinam).size(), 240561);
}

TEST_F(SouborovePrikazyTest, CancelledSaveAsKeepsThePathAndWritesNothing) {
    prikazy.NovySoubor();
    // Cancelled: the race keeps its New.dat path and nothing is written.
    dialogy.vybratSoubor(QString());

    EXPECT_FALSE(prikazy.UlozitSouborJako());

    ASSERT_EQ(dialogy.volani().size(), 1);
    ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Ulozit, "Uložit jako");
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, cestaNoveho());
    EXPECT_TRUE(soubory().isEmpty());
}

TEST_F(SouborovePrikazyTest, FailedSaveAsKeepsThePreviousPath) {
    prikazy.NovySoubor();
    // The chosen folder is missing, so the write fails.
    const QString nelze = cesta(QStringLiteral("chybi/jaro.dat"));
    dialogy.vybratSoubor(nelze);

    EXPECT_FALSE(prikazy.UlozitSouborJako());

    ocekavatSelhani(nelze);
    // The race keeps the path it had before the dialog.
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, cestaNoveho());
    EXPECT_TRUE(soubory().isEmpty());
}

TEST_F(SouborovePrikazyTest, ClosingAsksTheQuestionAndSavesOnRequest) {
    struct Pripad {
        const char* popis;
        const char* cesta; // relative to the program folder
        Odpoved odpoved;
        std::optional<const char*> dialog; // answer of the save dialog, when it must appear
        bool zavreno;
        QStringList zapsane;
    };
    const Pripad pripady[] = {
        {"Cancel", "zavod.dat", Odpoved::Storno, std::nullopt, false, {}},
        {"No", "zavod.dat", Odpoved::Ne, std::nullopt, true, {}},
        {"Yes saves in place", "zavod.dat", Odpoved::Ano, std::nullopt, true, {"zavod.dat"}},
        // Only the exact last seven characters make a race new.
        {"Yes, lower-case new.dat", "new.dat", Odpoved::Ano, std::nullopt, true, {"new.dat"}},
        {"Yes, New.dat asks for a path",
         "data/New.dat",
         Odpoved::Ano,
         "jinam.dat",
         true,
         {"jinam.dat"}},
        {"Yes, MyNew.dat asks for a path",
         "MyNew.dat",
         Odpoved::Ano,
         "jinam.dat",
         true,
         {"jinam.dat"}},
        {"Yes, New.dat with trailing spaces",
         "data/New.dat  ",
         Odpoved::Ano,
         "jinam.dat",
         true,
         {"jinam.dat"}},
        // Cancelling the save dialog keeps the race open: nothing would be saved.
        {"Yes, save dialog cancelled", "data/New.dat", Odpoved::Ano, "", false, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Each case starts from an empty folder, so soubory lists only what this case wrote.
        QDir(slozka.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(slozka.path()));
        dialogy.vymazat();
        // A fresh race for each case, whose path is then replaced by the case's path.
        prikazy.NovySoubor();
        const QString puvodni = cesta(QString::fromUtf8(p.cesta));
        data.zavod().CestaAktualnihoSouboru = puvodni;
        dialogy.odpovedet(p.odpoved);
        if (p.dialog)
            dialogy.vybratSoubor(**p.dialog ? cesta(QString::fromUtf8(*p.dialog)) : QString());

        // Closing reports whether the race was closed; Storno and a cancelled save dialog keep it
        // open.
        EXPECT_EQ(prikazy.ZavritSoubor(), p.zavreno);

        // In these cases the save dialog follows the question only when the answer is Ano and the
        // path, trailing spaces aside, ends in New.dat.
        ASSERT_EQ(dialogy.volani().size(), p.dialog ? 2 : 1);
        ocekavatOtazkuNaUlozeni(dialogy.volani()[0], Dialogy::Tlacitka::AnoNeStorno);
        if (p.dialog)
            ocekavatSouborovyDialog(dialogy.volani()[1], Druh::Ulozit, "Uložit jako");
        EXPECT_EQ(soubory(), p.zapsane);
        // A closed race has an empty path; a race left open keeps the path it had.
        EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, p.zavreno ? QString() : puvodni);
        EXPECT_TRUE(dialogy.vseSpotrebovano());
    }
}

TEST_F(SouborovePrikazyTest, ClosingKeepsTheRaceOpenWhenTheSaveFails) {
    struct Pripad {
        const char* cesta;
        std::optional<const char*> dialog;
        const char* vZprave;
    };
    // The first case saves in place into a missing folder; the second asks for a name and gets one
    // in a missing folder.
    const Pripad pripady[] = {
        {"chybi/zavod.dat", std::nullopt, "chybi/zavod.dat"},
        {"data/New.dat", "chybi/jinam.dat", "chybi/jinam.dat"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cesta);
        dialogy.vymazat();
        prikazy.NovySoubor();
        const QString puvodni = cesta(QString::fromUtf8(p.cesta));
        data.zavod().CestaAktualnihoSouboru = puvodni;
        dialogy.odpovedet(Odpoved::Ano);
        if (p.dialog)
            dialogy.vybratSoubor(cesta(QString::fromUtf8(*p.dialog)));

        EXPECT_FALSE(prikazy.ZavritSoubor());

        // The warning names the path the write was tried on, which is the chosen one for New.dat.
        ocekavatSelhani(cesta(QString::fromUtf8(p.vZprave)));
        EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, puvodni);
        // Nothing is written, since both targets lie in a missing folder.
        EXPECT_TRUE(soubory().isEmpty());
    }
}

TEST_F(SouborovePrikazyTest, QuestionBeforeTheProgramEnds) {
    struct Pripad {
        const char* popis;
        // sStornem gives the question AnoNeStorno buttons; without it only AnoNe is offered.
        bool sStornem;
        const char* cesta;
        Odpoved odpoved;
        std::optional<const char*> dialog;
        bool smi;
        QStringList zapsane;
    };
    const Pripad pripady[] = {
        {"Konec: Cancel", true, "zavod.dat", Odpoved::Storno, std::nullopt, false, {}},
        {"Konec: No", true, "zavod.dat", Odpoved::Ne, std::nullopt, true, {}},
        {"Konec: Yes", true, "zavod.dat", Odpoved::Ano, std::nullopt, true, {"zavod.dat"}},
        {"Konec: Yes on New.dat",
         true,
         "data/New.dat",
         Odpoved::Ano,
         "jinam.dat",
         true,
         {"jinam.dat"}},
        {"Konec: Yes, save dialog cancelled", true, "data/New.dat", Odpoved::Ano, "", false, {}},
        {"window: No", false, "zavod.dat", Odpoved::Ne, std::nullopt, true, {}},
        {"window: Yes", false, "zavod.dat", Odpoved::Ano, std::nullopt, true, {"zavod.dat"}},
        {"window: Yes on MyNew.dat",
         false,
         "MyNew.dat",
         Odpoved::Ano,
         "jinam.dat",
         true,
         {"jinam.dat"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        QDir(slozka.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(slozka.path()));
        dialogy.vymazat();
        prikazy.NovySoubor();
        const QString puvodni = cesta(QString::fromUtf8(p.cesta));
        data.zavod().CestaAktualnihoSouboru = puvodni;
        dialogy.odpovedet(p.odpoved);
        if (p.dialog)
            dialogy.vybratSoubor(**p.dialog ? cesta(QString::fromUtf8(*p.dialog)) : QString());

        // smiSkoncit tells whether the program may end; here only Storno or a cancelled save
        // dialog says no.
        EXPECT_EQ(prikazy.smiSkoncit(p.sStornem), p.smi);

        ASSERT_EQ(dialogy.volani().size(), p.dialog ? 2 : 1);
        ocekavatOtazkuNaUlozeni(dialogy.volani()[0], p.sStornem ? Dialogy::Tlacitka::AnoNeStorno
                                                                : Dialogy::Tlacitka::AnoNe);
        EXPECT_EQ(soubory(), p.zapsane);
        EXPECT_TRUE(dialogy.zpravy().size() == 1); // the question only
        EXPECT_TRUE(dialogy.vseSpotrebovano());
    }
}

namespace {

// Each test starts with the sample race written to podzim.dat in the folder.
class ZamcenyZavod : public SouborovePrikazyTest {
protected:
    void SetUp() override {
        SouborovePrikazyTest::SetUp();
        zapsat(podzim, obsah(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"))));
    }
    // The question a second copy is asked, answered.
    void otevritDruhou(Odpoved odpoved) {
        dialogy.odpovedet(odpoved);
        // otevritCestu opens the given path without a file dialog, so only the answered question
        // appears.
        prikazy.otevritCestu(podzim);
    }
    // Built with cesta, which needs slozka; base-class members are built before these, so it
    // already exists.
    const QString podzim = cesta(QStringLiteral("podzim.dat"));
    const QString jinam = cesta(QStringLiteral("jinam.dat"));
    // The first copy, on the same computer.
    const QDateTime odKdy{QDate(2026, 6, 13), QTime(8, 15, 0)};
};

} // namespace

TEST_F(ZamcenyZavod, ASecondCopyIsToldWhoHoldsTheRace) {
    // The first copy's lock, taken directly with its opening time; its bytes are kept to show that
    // the opens below never change them.
    auto prvni = ZamekZavodu::zamknout(podzim, odKdy);
    ASSERT_EQ(prvni.stav, ZamekZavodu::Stav::Zamceno);
    const QByteArray zamekPrvni = obsah(cestaZamku(podzim));
    struct Pripad {
        const char* popis;
        Odpoved odpoved;
        bool otevreno;
        bool jenProCteni;
        bool maSoubor;
    };
    const Pripad pripady[] = {
        {"Ano: read-only", Odpoved::Ano, true, true, true},
        {"Ne: a copy", Odpoved::Ne, true, false, false},
        {"Storno: not opened", Odpoved::Storno, false, false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Releases whatever the previous case left held and clears the path, so each answer starts
        // with nothing open.
        prikazy.uvolnitZavod();
        data.zavod().CestaAktualnihoSouboru.clear();
        dialogy.vymazat();
        dialogy.odpovedet(p.odpoved);

        // Ano opens the file read-only, Ne opens it as a new race with no file, and Storno opens
        // nothing.
        EXPECT_EQ(prikazy.otevritCestu(podzim), p.otevreno);

        ASSERT_EQ(dialogy.volani().size(), 1);
        const auto& otazka = dialogy.volani()[0];
        EXPECT_EQ(otazka.titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(otazka.tlacitka, Dialogy::Tlacitka::AnoNeStorno);
        EXPECT_TRUE(otazka.text.startsWith(
            QStringLiteral("Závod je otevřen v jiné kopii programu:\n\n") + podzim))
            << otazka.text.toStdString();
        // The message carries this machine's host name, since the first copy's lock was taken on
        // the same computer.
        EXPECT_TRUE(otazka.text.contains(QStringLiteral("Počítač: ") + QSysInfo::machineHostName() +
                                         QStringLiteral("\nUživatel: ")));
        EXPECT_TRUE(otazka.text.contains(QStringLiteral("Otevřen od: 13. 6. 2026 8:15:00")));
        EXPECT_EQ(prikazy.jenProCteni(), p.jenProCteni);
        EXPECT_EQ(prikazy.zavodMaSoubor(), p.maSoubor);
        if (p.otevreno) {
            EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, p.jenProCteni ? podzim : cestaNoveho());
        }
        // The title is the bare program name when nothing is open, the file with a read-only mark,
        // or the New.dat path for a copy.
        EXPECT_EQ(prikazy.titulek(),
                  !p.otevreno ? QStringLiteral("Trasomat")
                  : p.jenProCteni
                      ? QStringLiteral("Trasomat - ") + podzim + QStringLiteral(" (jen pro čtení)")
                      : QStringLiteral("Trasomat - ") + cestaNoveho());
        // The first copy's lock stays as it was.
        EXPECT_EQ(obsah(cestaZamku(podzim)), zamekPrvni);
    }
}

TEST_F(ZamcenyZavod, AReadOnlyRaceIsSavedOnlyUnderAnotherName) {
    auto prvni = ZamekZavodu::zamknout(podzim, odKdy);
    const QByteArray puvodni = obsah(podzim);
    // Opens podzim.dat read-only, then edits a name so that there is something to save.
    otevritDruhou(Odpoved::Ano);
    ASSERT_TRUE(prikazy.jenProCteni());
    data.startovniListina().nastavText(1, Stl::Jmeno1, QStringLiteral("Alena"));

    // "Uložit" asks for a name; the race's own file is refused.
    dialogy.vymazat();
    // Saving a read-only race goes to the save dialog; choosing the locked file itself is refused
    // with a message and writes nothing.
    dialogy.vybratSoubor(podzim);
    EXPECT_FALSE(prikazy.UlozitSoubor());
    ASSERT_EQ(dialogy.volani().size(), 2);
    ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Ulozit, "Uložit jako");
    EXPECT_TRUE(dialogy.volani()[1].text.startsWith(
        QStringLiteral("Soubor závodu je otevřen v jiné kopii programu, nelze ho přepsat:\n\n") +
        podzim));
    EXPECT_TRUE(
        dialogy.volani()[1].text.endsWith(QStringLiteral("\n\nUložte závod pod jiným jménem.")));
    EXPECT_EQ(obsah(podzim), puvodni);
    EXPECT_TRUE(prikazy.jenProCteni());

    dialogy.vymazat();
    dialogy.vybratSoubor(jinam);
    // Another name is accepted: the race leaves read-only mode and takes jinam.dat's lock, while
    // the first copy's lock on podzim.dat stays.
    ASSERT_TRUE(prikazy.UlozitSoubor());
    EXPECT_FALSE(prikazy.jenProCteni());
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, jinam);
    EXPECT_EQ(obsah(podzim), puvodni);
    EXPECT_EQ(zamky(), (QStringList{"jinam.dat.lock", "podzim.dat.lock"}));
    // Held by this copy now: the next save writes without asking.
    data.startovniListina().nastavText(1, Stl::Jmeno1, QStringLiteral("Blanka"));
    ASSERT_TRUE(prikazy.UlozitSoubor());
    // Only the earlier save dialog is recorded: this save asked nothing.
    EXPECT_EQ(dialogy.volani().size(), 1);

    // Closing frees the file the race was saved to; the first copy's lock stays.
    dialogy.odpovedet(Odpoved::Ne);
    ASSERT_TRUE(prikazy.ZavritSoubor());
    EXPECT_EQ(zamky(), QStringList{"podzim.dat.lock"});
}

TEST_F(ZamcenyZavod, ALockLeftByACopyThatIsGoneIsTakenOverWhenTheUserAgrees) {
    // This process's holder record with only its pid changed, written as the lock, so the lock is
    // treated as left by a copy that is gone.
    DrzitelZamku mrtvy = tentoProces(odKdy);
    mrtvy.pid = 2147483646;
    const QByteArray opusteny = drzitelNaBajty(mrtvy);
    zapsat(cestaZamku(podzim), opusteny);

    // Ne: the lock stays, and the usual question follows.
    dialogy.odpovedet(Odpoved::Ne);
    // Two answers are queued in order: Ne to the take-over question, then Storno to the
    // second-copy question that follows it.
    otevritDruhou(Odpoved::Storno);
    ASSERT_EQ(dialogy.volani().size(), 2);
    EXPECT_EQ(dialogy.volani()[0].text,
              QStringLiteral("Soubor závodu zůstal zamčený kopií programu, která už neběží:\n\n") +
                  podzim + QStringLiteral("\n\n") + popisDrzitele(mrtvy) +
                  QStringLiteral("\n\nPřevzít zámek?"));
    // The take-over question offers only AnoNe.
    EXPECT_EQ(dialogy.volani()[0].tlacitka, Dialogy::Tlacitka::AnoNe);
    // Refusing leaves the lock bytes untouched and opens nothing.
    EXPECT_EQ(obsah(cestaZamku(podzim)), opusteny);
    EXPECT_TRUE(data.zavod().CestaAktualnihoSouboru.isEmpty());

    dialogy.vymazat();
    dialogy.odpovedet(Odpoved::Ano);
    // Ano to the take-over opens the race normally: one question, and not read-only.
    ASSERT_TRUE(prikazy.otevritCestu(podzim));
    EXPECT_EQ(dialogy.volani().size(), 1);
    EXPECT_FALSE(prikazy.jenProCteni());
    const auto drzitel = drzitelZBajtu(obsah(cestaZamku(podzim)));
    ASSERT_TRUE(drzitel.has_value());
    // The lock is rewritten for this process and dated by the fixed clock.
    EXPECT_EQ(drzitel->pid, QCoreApplication::applicationPid());
    EXPECT_EQ(drzitel->od, hodiny.ted());

    // Releasing removes the lock that was taken over.
    prikazy.uvolnitZavod();
    EXPECT_TRUE(zamky().isEmpty());
}

TEST_F(ZamcenyZavod, AFileChangedMeanwhileIsNotOverwrittenWithoutAsking) {
    struct Pripad {
        const char* popis;
        Odpoved odpoved;
        bool ulozeno;
        bool prepsano;
    };
    const Pripad pripady[] = {
        {"Storno", Odpoved::Storno, false, false},
        {"Ne: overwritten, the other's file kept", Odpoved::Ne, true, true},
        {"Ano: under another name", Odpoved::Ano, true, false},
    };
    const QByteArray puvodni = obsah(podzim);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Each case restores the original file and removes jinam.dat and any backups left by the
        // previous case.
        zapsat(podzim, puvodni);
        QFile::remove(jinam);
        QDir(slozkaZaloh(podzim)).removeRecursively();
        dialogy.vymazat();
        ASSERT_TRUE(prikazy.otevritCestu(podzim));
        data.startovniListina().nastavText(1, Stl::Jmeno1, QStringLiteral("Moje"));
        // Another program writes the same size and puts the time back: only
        // the checksum tells.
        const QDateTime cas = QFileInfo(podzim).lastModified();
        QByteArray cizi = puvodni;
        // Changing one byte keeps the file's length.
        cizi[100] = 'C';
        zapsat(podzim, cizi);
        {
            QFile f(podzim);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(cas, QFileDevice::FileModificationTime));
        }
        // The change is found on save and the question comes first; Ano also needs a new name from
        // the save dialog.
        dialogy.odpovedet(p.odpoved);
        if (p.odpoved == Odpoved::Ano)
            dialogy.vybratSoubor(jinam);

        EXPECT_EQ(prikazy.UlozitSoubor(), p.ulozeno);

        ASSERT_GE(dialogy.volani().size(), 1);
        const auto& otazka = dialogy.volani()[0];
        EXPECT_TRUE(otazka.text.startsWith(
            QStringLiteral("Soubor závodu mezitím změnil jiný program nebo jiná kopie tohoto "
                           "programu:\n\n") +
            podzim));
        EXPECT_EQ(otazka.ikona, Dialogy::Ikona::Varovani);
        EXPECT_EQ(otazka.tlacitka, Dialogy::Tlacitka::AnoNeStorno);
        // The other program's bytes survive in podzim.dat unless the answer was Ne.
        EXPECT_EQ(obsah(podzim) == cizi, !p.prepsano);
        const QStringList zalohy = zalohyZavodu(slozkaZaloh(podzim), QStringLiteral("podzim"));
        if (p.prepsano) {
            ASSERT_EQ(zalohy.size(), 1);
            // On overwrite, the other program's version is kept as the single backup of podzim.
            EXPECT_EQ(obsah(QDir(slozkaZaloh(podzim)).filePath(zalohy[0])), cizi);
            // Written by this copy now: the next save asks nothing.
            dialogy.vymazat();
            ASSERT_TRUE(prikazy.UlozitSoubor());
            EXPECT_TRUE(dialogy.volani().isEmpty());
        } else {
            EXPECT_TRUE(zalohy.isEmpty());
        }
        EXPECT_EQ(QFile::exists(jinam), p.odpoved == Odpoved::Ano);
        // Only Ano moves the race to jinam.dat; otherwise it keeps podzim.dat.
        EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, p.odpoved == Odpoved::Ano ? jinam : podzim);
        prikazy.uvolnitZavod();
        // Releasing leaves no lock, jinam.dat's included after the Ano case.
        EXPECT_TRUE(zamky().isEmpty());
    }
}

TEST_F(ZamcenyZavod, LeftoverSaveFilesOfTheRaceGoWhenItIsOpened) {
    // A file named as the race plus this suffix is removed when the race is opened, while the one
    // ending in .zaloha stays.
    const QString zbytek = podzim + QStringLiteral(".HkVYDw");
    const QString uzivatelova = podzim + QStringLiteral(".zaloha");
    zapsat(zbytek, QByteArray(1000, 'x'));
    zapsat(uzivatelova, obsah(podzim));

    ASSERT_TRUE(prikazy.otevritCestu(podzim));

    EXPECT_FALSE(QFile::exists(zbytek));
    EXPECT_TRUE(QFile::exists(uzivatelova));
    prikazy.uvolnitZavod();
}
