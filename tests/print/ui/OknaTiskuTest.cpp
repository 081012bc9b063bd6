/*
 * Tests drive the print windows through Qt mouse and key events, checking what each window prints
 * and whether it closes. A recording printer captures every print command's name and pages, or
 * sends the pages to a queue that counts finished documents and reports that it sends jobs to a
 * printer. Scripted dialogs capture messages instead of showing them. Each test finds widgets by
 * object name, clicks or types, then checks the window's visibility, the recorded names and the
 * page text. The last test checks that the main window's menu items and toolbar buttons open each
 * print window modally over it.
 */
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "print/Tiskarna.h"
#include "print/ZavodTisku.h"
#include "print/ui/frmTiskOstatni.h"
#include "print/ui/frmTiskPredprezentacniListina.h"
#include "print/ui/frmTiskPrukazy.h"
#include "print/ui/frmTiskStartovniListina.h"
#include "print/ui/frmTiskVysledkovaListina.h"
#include "shell/ui/Form1.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A printer's queue: it counts the documents it takes.
class FrontaTiskarny final : public TiskoveZarizeni {
public:
    // Page setup and drawing are dropped; the queue keeps only the count of finished documents.
    void nastavStranku(int, Orientace, int, int) override {}
    void cara(int, int, int, int) override {}
    // Each finished document counts as one job in the queue.
    void konecDokumentu() override { ++uloh; }
    // Returning true makes the code under test treat this device as a printer queue; the batch
    // test shows that this is what brings up the wait message.
    bool posilaUlohyTiskarne() const override { return true; }

    int uloh = 0;

protected:
    void kreslitText(int, int, const Pismo&, const QString&) override {}
    // Widths come from the same rule the record uses, so any layout that depends on text width is
    // the same on both paths.
    int zmeritText(const Pismo& pismo, const QString& text) const override {
        return ZaznamTisku::sirkaPodlePravidla(pismo, text);
    }
};

// Records every print command's pages, or sends them to a printer's queue.
class ZaznamovaTiskarna final : public Tiskarna {
public:
    // The name is appended before the device is chosen, so the names list covers both paths;
    // naTiskarnu switches between the counting queue and the page record.
    TiskoveZarizeni& zacitTisk(const QString& nazev) override {
        nazvy.append(nazev);
        if (naTiskarnu)
            return fronta;
        return zaznam;
    }
    // Counts finish calls; a single print command is expected to give exactly one.
    void dokoncitTisk() override { ++dokonceno; }

    bool naTiskarnu = false;
    ZaznamTisku zaznam;
    FrontaTiskarny fronta;
    QStringList nazvy;
    int dokonceno = 0;
};

// A click on the indicator of a check box or an option: the label's far end
// may fall short of the middle of a wide button.
void klik(QAbstractButton* tlacitko) {
    // The point 8 pixels from the left edge, halfway down, lands on the indicator whatever the
    // button's width.
    QTest::mouseClick(tlacitko, Qt::LeftButton, {}, QPoint(8, tlacitko->height() / 2));
}

class OknaTiskuTest : public ::testing::Test {
protected:
    // NaplnitTabulky runs after the patrols are added, so the tables the windows read already hold
    // all three.
    OknaTiskuTest() : data(nahoda) {
        Zavod& z = data.zavod();
        naplnitZavodTisku(z);
        pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K2"));
        pridatHlidku(z, QStringLiteral("Malý"), QStringLiteral("Brno"), QStringLiteral("K1"),
                     QStringLiteral("Velká"), QStringLiteral("Zlín"));
        pridatHlidku(z, QStringLiteral("Černý"), QStringLiteral("Brno"), QStringLiteral("K1"));
        NaplnitTabulky(data);
    }

    // Looks a child widget up by object name; when it is absent, the test records a failure that
    // names the widget.
    template <typename T> static T* prvek(QWidget& okno, const char* nazev) {
        T* p = okno.findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }

    // Returns the first text drawn at y 60 or above in the given document, taken as the page
    // title; an index past the last document or a page with no such text gives an empty string, so
    // a title check against it fails.
    QString titulekStrany(int dokument) const {
        const QList<Dokument> d = dokumenty(tiskarna.zaznam);
        if (dokument >= d.size())
            return {};
        for (const Operace& o : d[dokument])
            if (o.druh == Operace::Druh::Text && o.y <= 60)
                return o.text;
        return {};
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    SkriptovaneDialogy dialogy;
    ZaznamovaTiskarna tiskarna;
};

TEST_F(OknaTiskuTest, StartListWindowPrintsTheChosenClubAndCloses) {
    frmTiskStartovniListina okno(data, dialogy, tiskarna);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tisk - Startovní Listina"));
    EXPECT_NE(prvek<QGroupBox>(okno, "fraStartovniListina"), nullptr);
    auto* optOddil = prvek<QRadioButton>(okno, "optOddil");
    for (const char* n : {"optKomplet", "optOddil", "optKategorie"})
        EXPECT_FALSE(prvek<QRadioButton>(okno, n)->isChecked()) << n;
    auto* cboOddil = prvek<QComboBox>(okno, "cboOddil");
    ASSERT_EQ(cboOddil->count(), 3);
    EXPECT_EQ(cboOddil->currentText(), QStringLiteral("Zlín"));
    EXPECT_EQ(prvek<QComboBox>(okno, "cboKategorie")->currentText(), QStringLiteral("Mladší žáci"));

    klik(optOddil);
    // Index 1 of the club list is Brno, so both the print command's name and the page title must
    // carry Brno, not Zlín.
    cboOddil->setCurrentIndex(1);
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);

    // A successful print accepts the dialog and hides it.
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(tiskarna.nazvy, QStringList{QStringLiteral("startovni-listina-oddilu-Brno")});
    EXPECT_EQ(tiskarna.dokonceno, 1);
    EXPECT_EQ(titulekStrany(0), QStringLiteral("startovní listina pro oddíl: Brno"));
}

// Nothing chosen, or a choice from an empty list: the window says so, prints
// nothing and stays open for the choice.
TEST_F(OknaTiskuTest, PrintWithoutAChoiceSaysSoAndStaysOpen) {
    // One case: a label for the trace, a factory for a fresh window, and the steps that set its
    // choices.
    struct Pripad {
        const char* nazev;
        std::function<std::unique_ptr<QDialog>()> okno;
        std::function<void(QWidget&)> volby;
    };
    const QList<Pripad> pripady = {
        {"startovní listina bez volby",
         [this] { return std::make_unique<frmTiskStartovniListina>(data, dialogy, tiskarna); },
         [](QWidget&) {}},
        {"startovní listina oddílu bez oddílů",
         [this] { return std::make_unique<frmTiskStartovniListina>(data, dialogy, tiskarna); },
         [](QWidget& o) {
             klik(prvek<QRadioButton>(o, "optOddil"));
             // Clearing the list after choosing the club option leaves that option with nothing to
             // print.
             prvek<QComboBox>(o, "cboOddil")->clear();
         }},
        {"předprezentační listina bez oddílů",
         [this] {
             return std::make_unique<frmTiskPredprezentacniListina>(data, dialogy, tiskarna);
         },
         [](QWidget& o) { prvek<QComboBox>(o, "cboOddil")->clear(); }},
        {"výsledková listina kategorie bez kategorií",
         [this] {
             // The two callbacks run before and after printing; empty functions are enough here
             // because nothing should print.
             return std::make_unique<frmTiskVysledkovaListina>(
                 data, dialogy, tiskarna, std::function<void()>{}, std::function<void()>{});
         },
         [](QWidget& o) { prvek<QComboBox>(o, "cboKategorie")->clear(); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The dialog script is shared by all cases, so it is cleared each time; the printer is not
        // cleared, and since no case may print, its names list must stay empty throughout.
        dialogy.vymazat();
        auto okno = p.okno();
        okno->show();
        p.volby(*okno);
        QTest::mouseClick(prvek<QPushButton>(*okno, "cmdTisk"), Qt::LeftButton);
        EXPECT_EQ(dialogy.zpravy(), QStringList{QStringLiteral("Vyberte, co se má vytisknout.")});
        // value(0) yields a default entry when no dialog was called, so the title check fails
        // instead of reading past the end.
        EXPECT_EQ(dialogy.volani().value(0).titulek, QStringLiteral("Upozornění"));
        EXPECT_TRUE(okno->isVisible());
        EXPECT_TRUE(tiskarna.nazvy.isEmpty());
        EXPECT_TRUE(tiskarna.zaznam.operace().isEmpty());
    }
}

// All categories in turn: the list shows each category as it is handled.
TEST_F(OknaTiskuTest, StartListWindowBatchWalksTheCategoryList) {
    frmTiskStartovniListina okno(data, dialogy, tiskarna);
    okno.show();
    klik(prvek<QRadioButton>(okno, "optKategorie"));
    // The check box asks for every category, not just the one selected.
    klik(prvek<QCheckBox>(okno, "chkKategorie"));
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);
    // With two categories, the batch leaves the list on index 1, the last category it handled.
    EXPECT_EQ(prvek<QComboBox>(okno, "cboKategorie")->currentIndex(), 1);
    EXPECT_EQ(titulekStrany(0), QStringLiteral("startovní listina - kategorie: Mladší žáci"));
    EXPECT_EQ(titulekStrany(1), QStringLiteral("startovní listina - kategorie: Starší žáci"));
    // Both category pages come from a single print command.
    EXPECT_EQ(tiskarna.nazvy, QStringList{QStringLiteral("startovni-listina-vsech-kategorii")})
        << "one print command";
}

// Fifteen clubs in turn: a printer's queue makes the user wait before the
// fifteenth, pages into a file never do.
TEST_F(OknaTiskuTest, BatchWaitsOnlyForAPrinter) {
    Zavod& z = data.zavod();
    // Raising the count to 15 and naming clubs 4 to 15 makes the batch long enough to reach a
    // fifteenth club.
    z.PocetOddilu = 15;
    for (int i = 4; i <= 15; ++i)
        z.Oddily[i].NazevOddilu = QStringLiteral("Oddíl %1").arg(i);
    // The same batch runs once into the page record and once into the printer queue.
    for (const bool naTiskarnu : {false, true}) {
        SCOPED_TRACE(naTiskarnu ? "tiskárna" : "soubor");
        tiskarna.naTiskarnu = naTiskarnu;
        // The record and the dialogs are reset each pass; the queue's count is read only in the
        // printer pass.
        tiskarna.zaznam.vymazat();
        dialogy.vymazat();
        frmTiskPredprezentacniListina okno(data, dialogy, tiskarna);
        okno.show();
        klik(prvek<QCheckBox>(okno, "chkOddil"));
        QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);
        EXPECT_FALSE(okno.isVisible());
        // The only message expected is one wait prompt, which names club 14.
        const QStringList cekani = {QStringLiteral(
            "Vyčkejte, než tiskárna dokončí všechny tiskové úlohy a poté potvrďte tl. OK.\n"
            "Tisk: Oddíl 14")};
        EXPECT_EQ(dialogy.zpravy(), naTiskarnu ? cekani : QStringList());
        // Either path must end with 15 documents, one per club.
        EXPECT_EQ(naTiskarnu ? tiskarna.fronta.uloh : dokumenty(tiskarna.zaznam).size(), 15);
    }
    // The names list builds up over both passes; entry 0 comes from the file pass.
    EXPECT_EQ(tiskarna.nazvy.value(0), QStringLiteral("predprezentacni-listina-vsech-oddilu"));
}

TEST_F(OknaTiskuTest, PrePresentationWindowSortsAndPrints) {
    frmTiskPredprezentacniListina okno(data, dialogy, tiskarna);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tisk - Předprezentační listina"));
    EXPECT_TRUE(prvek<QRadioButton>(okno, "optOddil")->isChecked());
    EXPECT_FALSE(prvek<QCheckBox>(okno, "chkOddil")->isChecked());
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(titulekStrany(0), QStringLiteral("předprezentační listina pro oddíl: Zlín"));
    EXPECT_EQ(tiskarna.nazvy, QStringList{QStringLiteral("predprezentacni-listina-Zlín")});
    // After printing, row 1 of the start list holds Malý.
    EXPECT_EQ(data.startovniListina().text(1, Stl::Prijmeni1), QStringLiteral("Malý"));
}

TEST_F(OknaTiskuTest, CardWindowKeepsDigitsPrintsOnEnterAndStaysOpen) {
    frmTiskPrukazy okno(data, tiskarna);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tisk - Průkazy"));
    auto* od = prvek<QLineEdit>(okno, "txtOdRadku");
    auto* po = prvek<QLineEdit>(okno, "txtDoRadku");
    EXPECT_EQ(od->text(), QStringLiteral("1"));
    // The range defaults to rows 1 to 3, one per patrol.
    EXPECT_EQ(po->text(), QStringLiteral("3"));
    EXPECT_EQ(prvek<QLineEdit>(okno, "txtKalibraceX")->maxLength(), 2);
    EXPECT_TRUE(prvek<QCheckBox>(okno, "chkBarvaTrate")->isChecked());

    od->setFocus();
    od->selectAll();
    // Typing over the selected text keeps only the digits, so "a2-x" leaves "2".
    QTest::keyClicks(od, QStringLiteral("a2-x"));
    EXPECT_EQ(od->text(), QStringLiteral("2"));
    // Return prints rows 2 to 3, giving two documents, and the window stays open for another
    // range.
    QTest::keyClick(od, Qt::Key_Return);
    EXPECT_EQ(dokumenty(tiskarna.zaznam).size(), 2);
    EXPECT_TRUE(okno.isVisible());

    // A bad range: nothing printed, nothing said, the window stays.
    tiskarna.zaznam.vymazat();
    // Row 9 lies beyond the three rows.
    po->setText(QStringLiteral("9"));
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);
    EXPECT_TRUE(tiskarna.zaznam.operace().isEmpty());
    EXPECT_TRUE(dialogy.volani().isEmpty());
    EXPECT_TRUE(okno.isVisible());

    // Only Storno closes this window.
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdStorno"), Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(OknaTiskuTest, ResultWindowSwitchesTabsFirstAndRefreshesAfter) {
    // The two callbacks append to this list, so their order relative to each other is checked.
    QStringList poradi;
    frmTiskVysledkovaListina okno(
        data, dialogy, tiskarna, [&] { poradi.append(QStringLiteral("před")); },
        [&] { poradi.append(QStringLiteral("po")); });
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tisk - Výsledková listina"));
    EXPECT_TRUE(prvek<QRadioButton>(okno, "optKategorie")->isChecked());
    // There are five cup choices, and the default is all cups and relays.
    EXPECT_EQ(prvek<QComboBox>(okno, "cboPohar")->count(), 5);
    EXPECT_EQ(prvek<QComboBox>(okno, "cboPohar")->currentText(),
              QStringLiteral("všechny poháry a štafety"));
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("před"), QStringLiteral("po")}));
    EXPECT_FALSE(okno.isVisible());
    const QList<Dokument> d = dokumenty(tiskarna.zaznam);
    ASSERT_EQ(d.size(), 1);
    // The category title must be drawn at y 30.
    EXPECT_EQ(text(d[0], QStringLiteral("Výsledková listina - Mladší žáci"))->y, 30);
    EXPECT_EQ(tiskarna.nazvy,
              QStringList{QStringLiteral("vysledkova-listina-kategorie-Mladší žáci")});
}

TEST_F(OknaTiskuTest, ResultWindowPrintsTheClubFlagTable) {
    frmTiskVysledkovaListina okno(data, dialogy, tiskarna, {}, {});
    okno.show();
    klik(prvek<QRadioButton>(okno, "optPriznak"));
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);
    const QList<Dokument> d = dokumenty(tiskarna.zaznam);
    ASSERT_EQ(d.size(), 1);
    // The document's first operation is its page setup, recorded as one tab-separated line.
    EXPECT_EQ(d[0].front().radek(), QStringLiteral("stranka\t9\t2\t2100\t3010"));
    EXPECT_TRUE(text(d[0], QStringLiteral("Body podle příznaku oddílu")));
    EXPECT_EQ(tiskarna.nazvy, QStringList{QStringLiteral("body-podle-priznaku")});
}

TEST_F(OknaTiskuTest, OtherPrintsWindowCoverSheetOnLandscape) {
    frmTiskOstatni okno(data, tiskarna);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tisk - Ostatní"));
    EXPECT_TRUE(prvek<QRadioButton>(okno, "optVrchniList")->isChecked());
    klik(prvek<QCheckBox>(okno, "chkPapir"));
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);
    // After the landscape check box is clicked, the first recorded line must be this page setup.
    EXPECT_EQ(tiskarna.zaznam.radky().value(0), QStringLiteral("stranka\t9\t2\t3010\t1900"));
    EXPECT_FALSE(okno.isVisible());

    // A second window is printed into a cleared record, so only the legend's pages are checked.
    tiskarna.zaznam.vymazat();
    frmTiskOstatni druhe(data, tiskarna);
    druhe.show();
    klik(prvek<QRadioButton>(druhe, "optLegendy"));
    QTest::mouseClick(prvek<QPushButton>(druhe, "cmdTisk"), Qt::LeftButton);
    EXPECT_TRUE(text(dokumenty(tiskarna.zaznam).value(0), QStringLiteral("LEGENDA DISCIPLÍN")));
}

// The print menu and the toolbar open the print windows over the main window.
TEST(TiskovaMenuTest, MenuAndToolbarOpenThePrintWindows) {
    // The temporary folder serves as the main window's working folder and is removed when the test
    // ends.
    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data(nahoda);
    Form1 okno(data, dialogy, hodiny, slozka.path());
    okno.show();
    // The new-file action runs before any print window opens.
    okno.akce(QStringLiteral("mnuSouborNovy"))->trigger();

    // `spustit` is a menu item's name or a toolbar button's.
    const auto otevreno = [&](const QString& spustit) {
        QString nazev;
        QTimer::singleShot(0, [&] {
            QWidget* modalni = QApplication::activeModalWidget();
            if (!modalni)
                return;
            nazev = modalni->objectName();
            EXPECT_EQ(modalni->parentWidget(), &okno);
            if (auto* storno = modalni->findChild<QPushButton*>(QStringLiteral("cmdStorno")))
                storno->click();
        });
        // A toolbar button with that name is clicked; otherwise the name is taken to be a menu
        // action and triggered.
        if (auto* tlacitko = okno.findChild<QToolButton*>(spustit))
            QTest::mouseClick(tlacitko, Qt::LeftButton);
        else
            okno.akce(spustit)->trigger();
        return nazev;
    };
    EXPECT_EQ(otevreno(QStringLiteral("mnuSouborTiskPredprezentacniListina")),
              QStringLiteral("frmTiskPredprezentacniListina"));
    EXPECT_EQ(otevreno(QStringLiteral("mnuSouborTiskPrukazy")), QStringLiteral("frmTiskPrukazy"));
    EXPECT_EQ(otevreno(QStringLiteral("mnuSouborTiskStartovniListina")),
              QStringLiteral("frmTiskStartovniListina"));
    EXPECT_EQ(otevreno(QStringLiteral("mnuSouborTiskVysledkovaListina")),
              QStringLiteral("frmTiskVysledkovaListina"));
    EXPECT_EQ(otevreno(QStringLiteral("mnuSouborTiskOstatni")), QStringLiteral("frmTiskOstatni"));
    EXPECT_EQ(otevreno(QStringLiteral("tlbTisk")), QStringLiteral("frmTiskStartovniListina"));
    // With tab 1 shown, the same toolbar print button opens the result list instead of the start
    // list.
    okno.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    EXPECT_EQ(otevreno(QStringLiteral("tlbTisk")), QStringLiteral("frmTiskVysledkovaListina"));
}

} // namespace
