#include "shell/SouborovePrikazy.h"

#include "common/DomovskaSlozka.h"
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "common/VypisQString.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Odpoved = Dialogy::Odpoved;
using Druh = SkriptovaneDialogy::Druh;

const QString Filtr = QStringLiteral("Soubory závodu (*.dat)|*.dat");
const QString Otazka = QStringLiteral("Mají se provedené změny v souboru uložit?");

class SouborovePrikazyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }
    void TearDown() override { EXPECT_TRUE(dialogy.vseSpotrebovano()); }

    QString cesta(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }
    QString cestaNoveho() const { return cesta(QStringLiteral("data/New.dat")); }

    // Every file below the program folder, relative to it.
    QStringList soubory() const {
        QStringList nalezene;
        QDirIterator it(slozka.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            nalezene.append(QDir(slozka.path()).relativeFilePath(it.next()));
        nalezene.sort();
        return nalezene;
    }

    static QByteArray obsah(const QString& soubor) {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    void zapsat(const QString& soubor, const QByteArray& bajty) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bajty), bajty.size());
    }

    void nacistUkazku() {
        ASSERT_EQ(
            nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), data.zavod()),
            QString());
        NaplnitTabulky(data);
    }

    // The one message shown besides questions: a refusal titled "Upozornění"
    // that names `coObsahuje`.
    void ocekavatUpozorneni(const QString& coObsahuje) {
        QList<SkriptovaneDialogy::Volani> oznameni;
        for (const auto& v : dialogy.volani())
            if (v.druh == Druh::Zprava && v.tlacitka == Dialogy::Tlacitka::Ok)
                oznameni.append(v);
        ASSERT_EQ(oznameni.size(), 1) << dialogy.zpravy().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(oznameni[0].titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(oznameni[0].ikona, Dialogy::Ikona::Informace);
        EXPECT_TRUE(oznameni[0].text.contains(coObsahuje)) << oznameni[0].text.toStdString();
    }

    void ocekavatOtazkuNaUlozeni(const SkriptovaneDialogy::Volani& v, Dialogy::Tlacitka tlacitka) {
        EXPECT_EQ(v.druh, Druh::Zprava);
        EXPECT_EQ(v.text, Otazka);
        EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(v.ikona, Dialogy::Ikona::Varovani);
        EXPECT_EQ(v.tlacitka, tlacitka);
    }

    void ocekavatSouborovyDialog(const SkriptovaneDialogy::Volani& v, Druh druh,
                                 const char* titulek) {
        EXPECT_EQ(v.druh, druh);
        EXPECT_EQ(v.titulek, QString::fromUtf8(titulek));
        EXPECT_EQ(v.slozka, slozka.path());
        EXPECT_EQ(v.filtr, Filtr);
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda{{0.25}};
    PracovniData data{nahoda};
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    SouborovePrikazy prikazy{data, dialogy, hodiny, slozka.path()};
};

} // namespace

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
    Zavod ocekavany;
    PevnyNahodnyZdroj stejnaNahoda{{0.25}};
    naplnitVychozimiHodnotami(ocekavany, stejnaNahoda);
    ocekavany.CestaAktualnihoSouboru = cestaNoveho();
    EXPECT_TRUE(data.zavod() == ocekavany);
    EXPECT_EQ(data.zavod().Hlidky[1].ID, 25000000);

    const Mrizka& stl = data.startovniListina();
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
    EXPECT_FALSE(QDir(prikazy.slozkaDat()).exists());
}

TEST_F(SouborovePrikazyTest, SavingANewRaceCreatesTheDataFolderAndWritesTheWholeFile) {
    prikazy.NovySoubor();
    // An edit in the start list goes into the file.
    data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Horák"));

    ASSERT_TRUE(prikazy.UlozitSoubor());

    EXPECT_TRUE(dialogy.volani().isEmpty());
    EXPECT_EQ(soubory(), QStringList{"data/New.dat"});
    EXPECT_EQ(QFileInfo(cestaNoveho()).size(), 240561);
    EXPECT_EQ(obsah(cestaNoveho()), zavodNaBajty(data.zavod()));
    EXPECT_EQ(data.zavod().Hlidky[1].Prijmeni1, QStringLiteral("Horák"));
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, cestaNoveho());

    Zavod nacteny;
    ASSERT_EQ(nacistZavod(cestaNoveho(), nacteny), QString());
    EXPECT_EQ(nacteny.Hlidky[1].Prijmeni1, QStringLiteral("Horák"));
    EXPECT_EQ(nacteny.PocetHlidek, 1);

    // Saving again overwrites the same file, keeping the one it replaces.
    data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Kos"));
    ASSERT_TRUE(prikazy.UlozitSoubor());
    EXPECT_EQ(soubory(), (QStringList{"data/New.dat", "data/zalohy/New-20260613-093000.dat"}));
    ASSERT_EQ(nacistZavod(cestaNoveho(), nacteny), QString());
    EXPECT_EQ(nacteny.Hlidky[1].Prijmeni1, QStringLiteral("Kos"));
}

TEST_F(SouborovePrikazyTest, SavingWritesToTheTrimmedPathOutsideTheDataFolder) {
    nacistUkazku();
    data.zavod().CestaAktualnihoSouboru = QStringLiteral("  ") + cesta(QStringLiteral("zavod.dat"));
    ASSERT_TRUE(prikazy.UlozitSoubor());
    EXPECT_EQ(soubory(), QStringList{"zavod.dat"});
    EXPECT_FALSE(QDir(prikazy.slozkaDat()).exists());
    EXPECT_EQ(obsah(cesta(QStringLiteral("zavod.dat"))), zavodNaBajty(data.zavod()));
    Zavod nacteny;
    ASSERT_EQ(nacistZavod(cesta(QStringLiteral("zavod.dat")), nacteny), QString());
    EXPECT_EQ(nacteny.PocetHlidek, 3);
    EXPECT_EQ(nacteny.Hlidky[2].DuvodDiskvalifikace, QStringLiteral("Nepostavený stan"));
}

TEST_F(SouborovePrikazyTest, FailedSaveShowsAMessageAndWritesNothing) {
    nacistUkazku();
    const QString doChybejiciSlozky = cesta(QStringLiteral("chybi/zavod.dat"));
    data.zavod().CestaAktualnihoSouboru = doChybejiciSlozky;

    EXPECT_FALSE(prikazy.UlozitSoubor());

    ocekavatUpozorneni(doChybejiciSlozky);
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_FALSE(QDir(cesta(QStringLiteral("chybi"))).exists());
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

    EXPECT_FALSE(jinde.UlozitSoubor());

    ocekavatUpozorneni(jinde.slozkaDat());
    ocekavatUpozorneni(QStringLiteral("Část cesty není složka."));
    EXPECT_EQ(soubory(), QStringList{"program"});
}

TEST_F(SouborovePrikazyTest, InstalledProgramKeepsItsRacesInTheDocumentsFolder) {
    // Nobody may create files in /proc, root included: an installed program.
    DomovskaSlozka home(slozka.path());
    SouborovePrikazy instalovany(data, dialogy, hodiny, QStringLiteral("/proc"));
    const QString trasomat = cesta(QStringLiteral("Documents/Trasomat"));

    instalovany.NovySoubor();
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, trasomat + QStringLiteral("/New.dat"));
    EXPECT_TRUE(soubory().isEmpty());

    ASSERT_TRUE(instalovany.UlozitSoubor());
    EXPECT_EQ(soubory(), QStringList{"Documents/Trasomat/New.dat"});

    // The file dialogs start in that folder, not in the program's.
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
    for (const char* odpoved : {"", "   "}) {
        dialogy.vymazat();
        dialogy.vybratSoubor(QString::fromUtf8(odpoved));

        EXPECT_FALSE(prikazy.OtevritSoubor());

        ASSERT_EQ(dialogy.volani().size(), 1);
        ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Otevrit, "Otevřít");
        EXPECT_TRUE(data.zavod() == pred);
        EXPECT_TRUE(data.zavod().CestaAktualnihoSouboru.isEmpty());
        EXPECT_EQ(data.startovniListina().pocetRadku(), 4);
    }
}

TEST_F(SouborovePrikazyTest, OpenOfAFileOfAnotherSizeIsRefused) {
    nacistUkazku();
    const Zavod pred = data.zavod();
    const QByteArray spravny = obsah(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")));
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
        if (p.bajty)
            zapsat(soubor, *p.bajty);
        dialogy.vymazat();
        dialogy.vybratSoubor(soubor);

        EXPECT_FALSE(prikazy.OtevritSoubor()) << p.nazev;

        ocekavatUpozorneni(soubor);
        EXPECT_TRUE(data.zavod() == pred) << p.nazev;
        EXPECT_TRUE(data.zavod().CestaAktualnihoSouboru.isEmpty()) << p.nazev;
        EXPECT_EQ(data.startovniListina().pocetRadku(), 4) << p.nazev;
    }
}

TEST_F(SouborovePrikazyTest, OpenReadsTheRaceAndFillsTheTables) {
    const QString soubor = cesta(QStringLiteral("podzim.dat"));
    zapsat(soubor, obsah(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"))));
    dialogy.vybratSoubor(QStringLiteral(" ") + soubor + QStringLiteral("  "));

    ASSERT_TRUE(prikazy.OtevritSoubor());

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    ASSERT_EQ(dialogy.volani().size(), 1);
    ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Otevrit, "Otevřít");
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, soubor);
    Zavod ocekavany;
    ASSERT_EQ(nacistZavod(soubor, ocekavany), QString());
    ocekavany.CestaAktualnihoSouboru = soubor;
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
    dialogy.vybratSoubor(jinam + QStringLiteral(" "));

    ASSERT_TRUE(prikazy.UlozitSouborJako());

    ASSERT_EQ(dialogy.volani().size(), 1);
    ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Ulozit, "Uložit jako");
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, jinam);
    EXPECT_EQ(soubory(), QStringList{"jaro.dat"});
    EXPECT_EQ(QFileInfo(jinam).size(), 240561);
}

TEST_F(SouborovePrikazyTest, CancelledSaveAsKeepsThePathAndWritesNothing) {
    prikazy.NovySoubor();
    dialogy.vybratSoubor(QString());

    EXPECT_FALSE(prikazy.UlozitSouborJako());

    ASSERT_EQ(dialogy.volani().size(), 1);
    ocekavatSouborovyDialog(dialogy.volani()[0], Druh::Ulozit, "Uložit jako");
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, cestaNoveho());
    EXPECT_TRUE(soubory().isEmpty());
}

TEST_F(SouborovePrikazyTest, FailedSaveAsKeepsThePreviousPath) {
    prikazy.NovySoubor();
    const QString nelze = cesta(QStringLiteral("chybi/jaro.dat"));
    dialogy.vybratSoubor(nelze);

    EXPECT_FALSE(prikazy.UlozitSouborJako());

    ocekavatUpozorneni(nelze);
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
        QDir(slozka.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(slozka.path()));
        dialogy.vymazat();
        prikazy.NovySoubor();
        const QString puvodni = cesta(QString::fromUtf8(p.cesta));
        data.zavod().CestaAktualnihoSouboru = puvodni;
        dialogy.odpovedet(p.odpoved);
        if (p.dialog)
            dialogy.vybratSoubor(**p.dialog ? cesta(QString::fromUtf8(*p.dialog)) : QString());

        EXPECT_EQ(prikazy.ZavritSoubor(), p.zavreno);

        ASSERT_EQ(dialogy.volani().size(), p.dialog ? 2 : 1);
        ocekavatOtazkuNaUlozeni(dialogy.volani()[0], Dialogy::Tlacitka::AnoNeStorno);
        if (p.dialog)
            ocekavatSouborovyDialog(dialogy.volani()[1], Druh::Ulozit, "Uložit jako");
        EXPECT_EQ(soubory(), p.zapsane);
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

        ocekavatUpozorneni(cesta(QString::fromUtf8(p.vZprave)));
        EXPECT_EQ(data.zavod().CestaAktualnihoSouboru, puvodni);
        EXPECT_TRUE(soubory().isEmpty());
    }
}

TEST_F(SouborovePrikazyTest, PlainSaveOfANewRaceThenClosingStillAsksForAPath) {
    prikazy.NovySoubor();
    ASSERT_TRUE(prikazy.UlozitSoubor());
    ASSERT_EQ(soubory(), QStringList{"data/New.dat"});
    const QByteArray prvni = obsah(cestaNoveho());

    data.startovniListina().nastavText(1, Stl::Jmeno1, QStringLiteral("Alena"));
    dialogy.odpovedet(Odpoved::Ano);
    dialogy.vybratSoubor(cesta(QStringLiteral("hotovo.dat")));
    EXPECT_TRUE(prikazy.ZavritSoubor());

    EXPECT_EQ(soubory(), (QStringList{"data/New.dat", "hotovo.dat"}));
    EXPECT_EQ(obsah(cestaNoveho()), prvni);
    Zavod nacteny;
    ASSERT_EQ(nacistZavod(cesta(QStringLiteral("hotovo.dat")), nacteny), QString());
    EXPECT_EQ(nacteny.Hlidky[1].Jmeno1, QStringLiteral("Alena"));
}

TEST_F(SouborovePrikazyTest, QuestionBeforeTheProgramEnds) {
    struct Pripad {
        const char* popis;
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

        EXPECT_EQ(prikazy.smiSkoncit(p.sStornem), p.smi);

        ASSERT_EQ(dialogy.volani().size(), p.dialog ? 2 : 1);
        ocekavatOtazkuNaUlozeni(dialogy.volani()[0], p.sStornem ? Dialogy::Tlacitka::AnoNeStorno
                                                                : Dialogy::Tlacitka::AnoNe);
        EXPECT_EQ(soubory(), p.zapsane);
        EXPECT_TRUE(dialogy.zpravy().size() == 1); // the question only
        EXPECT_TRUE(dialogy.vseSpotrebovano());
    }
}
