// A failure (a file that cannot be read or written, a race server or a port
// that does not answer) is reported with the warning icon and the reason; a
// refusal of the user's input keeps the information icon.

#include "shell/ui/BehOkna.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "io/PrikazyExportu.h"
#include "io/PrikazyImportu.h"
#include "model/VychoziZavod.h"
#include "print/ZaznamTisku.h"
#include "print/malovani/PdfZarizeni.h"
#include "print/ui/frmNahledTisku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each case gets a fresh temporary folder, fixed random source, work data and scripted dialogs, so
// no file or recorded message from one case reaches the next. `data` is initialized from `nahoda`,
// which works because `nahoda` is declared before `data` and is therefore built first.
struct Prostredi {
    // The race is filled with default values before `NaplnitTabulky` builds the tables from the
    // data, so the tables come from a filled race.
    Prostredi() : data(nahoda) {
        naplnitVychozimiHodnotami(data.zavod(), nahoda);
        NaplnitTabulky(data);
    }
    QString cesta(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }
    // ASSERT_TRUE inside a void helper ends only this helper when the file cannot be opened. The
    // failure is still recorded, but the caller carries on.
    void zapsat(const QString& nazev, const QByteArray& obsah) const {
        QFile f(cesta(nazev));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    SkriptovaneDialogy dialogy;
};

// One failure scenario for the table below. `popis` labels each assertion message, `provest`
// causes the failure and returns the path the message must name, and `ikona` and `duvod` are the
// icon and final sentence the message must have.
struct Pripad {
    const char* popis;
    // Makes the failure happen; returns the file's path.
    std::function<QString(Prostredi&)> provest;
    Dialogy::Ikona ikona;
    // The reason the message ends with.
    QString duvod;
};

// This text is shared by the preview's PDF case and the PdfZarizeni test, so both ways of writing
// a PDF must word a missing folder the same way.
const QString ChybiSlozka = QStringLiteral("Složka, ve které má soubor být, neexistuje.");

// Every case must give exactly one message, titled "Upozornění", whose text ends with the expected
// reason and contains the path. A failure to read or write gets the warning icon; a file that is
// read but refused gets the information icon.
TEST(ChybySouboru, FailuresWarnAndSayWhyRefusalsInform) {
    const Pripad pripady[] = {
        {"import of a file that is not there",
         [](Prostredi& p) {
             // The fresh temporary folder is empty, so this file is never there and the import
             // fails on opening it.
             const QString c = p.cesta(QStringLiteral("prihlasky.csv"));
             importovatSoubor(FormatImportu::Csv, c, p.data, p.dialogy,
                              p.cesta(QStringLiteral("New.dat")));
             return c;
         },
         Dialogy::Ikona::Varovani, QStringLiteral("Soubor neexistuje.")},
        {"export where a folder stands",
         [](Prostredi& p) {
             // `mkpath` makes `vysledky.htm` a folder, so the path the message must name leads to
             // a folder instead of a file.
             QDir(p.slozka.path()).mkpath(QStringLiteral("data/vysledky.htm"));
             ExportHtm(p.data, p.dialogy, p.slozka.path());
             return p.cesta(QStringLiteral("data/vysledky.htm"));
         },
         Dialogy::Ikona::Varovani, QStringLiteral("Cesta vede ke složce, ne k souboru.")},
        {"PDF of the preview into a folder that is not there",
         [](Prostredi& p) {
             ZaznamTisku zaznam;
             QPrinter tiskarna;
             // The preview starts from an empty print record. The file choice is scripted before
             // the action is triggered, so the save dialog returns a path whose parent folder
             // `neni` does not exist.
             frmNahledTisku nahled(zaznam, tiskarna, p.dialogy, p.slozka.path(),
                                   QStringLiteral("Průkazy"));
             const QString c = p.cesta(QStringLiteral("neni/prukazy.pdf"));
             p.dialogy.vybratSoubor(c);
             nahled.findChild<QAction*>(QStringLiteral("cmdUlozitPdf"))->trigger();
             return c;
         },
         Dialogy::Ikona::Varovani, ChybiSlozka},
        // The file is there and read; its content is refused.
        {"import of a file of the wrong form",
         [](Prostredi& p) {
             // The file exists and can be read, so the only thing left to fail is its content,
             // which is why this case expects the information icon.
             p.zapsat(QStringLiteral("spatny.csv"), "a;b\r\n");
             importovatSoubor(FormatImportu::Csv, p.cesta(QStringLiteral("spatny.csv")), p.data,
                              p.dialogy, p.cesta(QStringLiteral("New.dat")));
             // No path is returned. An empty string is contained in any text, so the path check
             // passes for this case.
             return QString();
         },
         Dialogy::Ikona::Informace, QStringLiteral("Chybný tvar souboru.")},
    };
    // Each iteration builds its own Prostredi, so the message count below covers one case only.
    for (const Pripad& pripad : pripady) {
        Prostredi p;
        const QString soubor = pripad.provest(p);
        // Only messages are counted. Other recorded calls, such as a scripted file choice, do not
        // count towards the single expected message.
        QList<SkriptovaneDialogy::Volani> zpravy;
        for (const auto& v : p.dialogy.volani())
            if (v.druh == SkriptovaneDialogy::Druh::Zprava)
                zpravy.append(v);
        // ASSERT_EQ stops the whole test at the first case with a different count, so `zpravy[0]`
        // below is only read when it exists.
        ASSERT_EQ(zpravy.size(), 1) << pripad.popis;
        EXPECT_EQ(zpravy[0].ikona, pripad.ikona) << pripad.popis;
        EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Upozornění")) << pripad.popis;
        EXPECT_TRUE(zpravy[0].text.endsWith(pripad.duvod))
            << pripad.popis << ": " << zpravy[0].text.toStdString();
        // The message shows the path in the platform's form, for example with backslashes on
        // Windows, so the expected path is converted the same way before the comparison.
        EXPECT_TRUE(zpravy[0].text.contains(QDir::toNativeSeparators(soubor)))
            << pripad.popis << ": " << zpravy[0].text.toStdString();
    }
}

// The PDF the program writes when there is no printer says why it failed, in Czech.
TEST(ChybySouboru, PdfThatCannotBeWrittenSaysWhy) {
    QTemporaryDir slozka;
    // The target lies in a subfolder `neni` that is never created, so finishing the document must
    // fail.
    PdfZarizeni pdf(QDir(slozka.path()).filePath(QStringLiteral("neni/tisk.pdf")));
    pdf.nastavStranku(TiskoveZarizeni::PapirA4, TiskoveZarizeni::Orientace::NaVysku, 16838, 11906);
    pdf.tisk(100, 100, QStringLiteral("Startovní listina"));
    // `dokoncit` returns the reason for the failure, and it must be the same sentence the preview
    // case reports.
    EXPECT_EQ(pdf.dokoncit(), ChybiSlozka);
}

using SelhaniHlavnihoOkna = TestOkna;

// The main window's own failures: each warns, names what failed and says why.
TEST_F(SelhaniHlavnihoOkna, FailuresWarnNameWhatFailedAndSayWhy) {
    // A port nobody answers on, and one this test holds.
    QTcpServer obsazeny;
    // Port 0 lets the system pick a free port. This server keeps listening for the whole test, so
    // its port stays taken.
    ASSERT_TRUE(obsazeny.listen(QHostAddress::LocalHost, 0));
    // The temporary server releases its port when the lambda returns. That leaves a port number on
    // which nothing in this test listens.
    const int zavrenyPort = [] {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return static_cast<int>(s.serverPort());
    }();
    // Fills the modal window the command opens and closes it afterwards.
    const auto vOkne = [](const std::function<void(QDialog&)>& vyplnit) {
        QTimer::singleShot(0, [vyplnit] {
            auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            vyplnit(*okno);
            // `reject` closes the dialog after it has been filled and the button clicked, which
            // lets the trigger call return.
            okno->reject();
        });
    };
    // `seZavodem` decides whether the run opens the test race before the failure is caused.
    struct Pripad {
        const char* popis;
        bool seZavodem;
        // Makes the failure happen; returns what the message names (empty: nothing to name).
        std::function<QString(BehOkna&)> provest;
        QString duvod; // the reason the message gives
    };
    const Pripad pripady[] = {
        {"race saved into a folder that is not there", true,
         [this](BehOkna& b) {
             const QString c = vSlozce(QStringLiteral("neni/zavod.dat"));
             // The "Uložit jako" file dialog is scripted to return a path inside the folder
             // `neni`, which does not exist.
             dialogy.vybratSoubor(c);
             akce(b, "mnuSouborUlozitJako")->trigger();
             return c;
         },
         ChybiSlozka},
        {"race opened from a folder", false,
         [this](BehOkna& b) {
             const QString c = vSlozce(QStringLiteral("slozka.dat"));
             // `mkpath` creates a folder named like a race file, so opening it as a race fails.
             EXPECT_TRUE(QDir().mkpath(c));
             b.okno.poSpusteni(c);
             return c;
         },
         QStringLiteral("Cesta vede ke složce, ne k souboru.")},
        {"export where a folder stands", true,
         [this](BehOkna& b) {
             const QString c = vSlozce(QStringLiteral("data/vysledky.htm"));
             EXPECT_TRUE(QDir().mkpath(c));
             akce(b, "mnuSouborExportHTM")->trigger();
             return c;
         },
         QStringLiteral("Cesta vede ke složce, ne k souboru.")},
        {"recovery file where a file takes its folder's name", true,
         [this](BehOkna& b) {
             // A plain file now stands where the recovery folder should be. Sorting is a race
             // change, so the window tries to write a recovery file and cannot create its folder.
             zapsat(slozkaObnovy, "x");
             akce(b, "mnuStartovniListinaSeraditPodlePrijmeni1")->trigger();
             return slozkaObnovy;
         },
         QStringLiteral("Na místě složky je soubor stejného jména.")},
        {"race server that does not answer", false,
         [&](BehOkna& b) {
             vOkne([&](QDialog& okno) {
                 okno.findChild<QLineEdit*>(QStringLiteral("txtHostitel"))
                     ->setText(QStringLiteral("127.0.0.1"));
                 okno.findChild<QLineEdit*>(QStringLiteral("txtPort"))
                     ->setText(QString::number(zavrenyPort));
                 okno.findChild<QLineEdit*>(QStringLiteral("txtDatabaze"))
                     ->setText(QStringLiteral("zavody"));
                 okno.findChild<QLineEdit*>(QStringLiteral("txtPracoviste"))
                     ->setText(QStringLiteral("Start"));
                 // Nothing listens on `zavrenyPort`, so loading from the server fails with the
                 // "not reachable" message.
                 okno.findChild<QPushButton*>(QStringLiteral("cmdNacist"))->click();
             });
             akce(b, "mnuSouborPripojitKServeru")->trigger();
             // No path or port is returned, and an empty name is contained in any text.
             return QString();
         },
         QStringLiteral("Server není dostupný (neběží, nebo je špatně jeho adresa či port).")},
        {"results web server on a port in use", true,
         [&](BehOkna& b) {
             vOkne([&](QDialog& okno) {
                 // The results web server is pointed at the port `obsazeny` still holds, so it
                 // cannot listen there.
                 okno.findChild<QSpinBox*>(QStringLiteral("txtPort"))
                     ->setValue(obsazeny.serverPort());
                 okno.findChild<QPushButton*>(QStringLiteral("cmdSpustit"))->click();
             });
             akce(b, "mnuSouborVysledkyNaSiti")->trigger();
             // The message must name the port as a number.
             return QString::number(obsazeny.serverPort());
         },
         QStringLiteral("(port je obsazen, nebo adresa nepatří tomuto počítači).")},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        // Clears the calls recorded in the previous case, so the count below covers this case
        // only.
        dialogy.vymazat();
        // Each run starts clean: no recovery file of the run before is offered.
        QDir(slozkaObnovy).removeRecursively();
        QFile::remove(slozkaObnovy);
        // `beh` is destroyed at the end of each iteration, so each case runs in a window of its
        // own.
        auto beh = pripad.seZavodem ? spustitSeZavodem() : spustit();
        const QString nazev = pripad.provest(*beh);
        QList<SkriptovaneDialogy::Volani> zpravy;
        for (const auto& v : dialogy.volani())
            if (v.druh == SkriptovaneDialogy::Druh::Zprava)
                zpravy.append(v);
        ASSERT_EQ(zpravy.size(), 1);
        EXPECT_EQ(zpravy[0].ikona, Dialogy::Ikona::Varovani);
        EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Upozornění"));
        EXPECT_TRUE(zpravy[0].text.contains(pripad.duvod)) << zpravy[0].text.toStdString();
        EXPECT_TRUE(zpravy[0].text.contains(nazev)) << zpravy[0].text.toStdString();
    }
}

} // namespace
