/*
 * Tests drive the main window through its menu actions, toolbar buttons and tab bar, and check
 * what it enables, shows and writes to disk. Each test gets a fresh fixture: a temporary folder, a
 * fixed random source, scripted dialogs and a fixed clock feed the working data and the window,
 * which is shown at once. Answers and chosen files are queued on the scripted dialogs before the
 * action that asks for them is triggered. The recorded calls are read afterwards. Modal windows
 * are reached through zero-delay timers armed before the trigger, because the trigger does not
 * return until the modal window closes.
 */
#include "shell/ui/Form1.h"
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "model/SouborZavodu.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class Form1Test : public ::testing::Test {
protected:
    // Members are built in declaration order, so the folder, sources, dialogs and clock exist
    // before `data` and `okno` take them. The window is given the temporary folder's path, under
    // which a new race is placed as data/New.dat.
    Form1Test() : data(nahoda), okno(data, dialogy, hodiny, slozka.path()) { okno.show(); }

    // A missing action records a failed expectation carrying its name, so the failure says which
    // item was not found.
    QAction* akce(const char* nazev) {
        QAction* a = okno.akce(QString::fromUtf8(nazev));
        EXPECT_NE(a, nullptr) << nazev;
        return a;
    }
    bool povoleno(const char* nazev) { return akce(nazev)->isEnabled(); }
    void spustit(const char* nazev) { akce(nazev)->trigger(); }
    // The toolbar's buttons, left to right.
    QList<QToolButton*> tlacitka() {
        // The toolbar is found by object name. Each action's widget is cast to a button. A widget
        // that is not a QToolButton leaves a null entry, which the toolbar test checks for.
        auto* lista = okno.findChild<QToolBar*>(QStringLiteral("tlbToolbar"));
        QList<QToolButton*> t;
        for (QAction* a : lista->actions())
            t.append(qobject_cast<QToolButton*>(lista->widgetForAction(a)));
        return t;
    }
    // Tab 0 holds the start list and tab 1 the results, as the tab tests below rely on.
    QTabWidget* zalozky() { return okno.findChild<QTabWidget*>(QStringLiteral("SSTab1")); }
    QString stavovyText() {
        return okno.findChild<QLabel*>(QStringLiteral("stbStatusBarPocetHlidek"))->text();
    }
    // The path a new race starts at. Tests check that nothing is written there while the race is
    // unsaved or after it is saved elsewhere.
    QString cestaNoveho() const {
        return QDir(slozka.path()).filePath(QStringLiteral("data/New.dat"));
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data;
    // Declared last, so it is destroyed first, before the data and dialogs it was given.
    Form1 okno;
};

TEST_F(Form1Test, StartsWithoutRace) {
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Trasomat"));
    EXPECT_FALSE(zalozky()->isVisible());
    for (const char* n :
         {"mnuSoubor", "mnuSouborNovy", "mnuSouborOtevrit", "mnuSouborImport", "mnuSouborKonec"})
        EXPECT_TRUE(povoleno(n)) << n;
    for (const char* n : {"mnuSouborZavrit", "mnuSouborUlozit", "mnuSouborUlozitJako",
                          "mnuSouborTisk", "mnuSouborExport", "mnuNastaveni", "mnuZobrazit",
                          "mnuStartovniListina", "mnuVysledkovaListina"})
        EXPECT_FALSE(povoleno(n)) << n;
    const QList<QToolButton*> t = tlacitka();
    ASSERT_EQ(t.size(), 6);
    const QStringList popisky = {"Nový soubor", "Otevřít soubor", "Zavřít soubor",
                                 "Uložit",      "Tisk",           "Setřídit"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t[i]->text(), popisky[i]);
        // Without a race only the first two buttons, new and open, are enabled.
        EXPECT_EQ(t[i]->isEnabled(), i < 2) << i;
    }
    EXPECT_TRUE(akce("mnuZobrazitStartovniListinu")->isChecked());
    EXPECT_EQ(stavovyText(), QStringLiteral("Celkový počet hlídek:"));
}

TEST_F(Form1Test, NewRaceOpensWithItsBlankPatrol) {
    spustit("mnuSouborNovy");

    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Trasomat - ") + cestaNoveho());
    EXPECT_TRUE(zalozky()->isVisible());
    EXPECT_EQ(zalozky()->currentIndex(), 0);
    for (const char* n :
         {"mnuSouborNovy", "mnuSouborOtevrit", "mnuSouborImport", "mnuVysledkovaListina"})
        EXPECT_FALSE(povoleno(n)) << n;
    for (const char* n : {"mnuSouborZavrit", "mnuSouborUlozit", "mnuSouborUlozitJako",
                          "mnuSouborTisk", "mnuSouborExport", "mnuNastaveni", "mnuZobrazit",
                          "mnuStartovniListina", "mnuNastaveniKategorii", "mnuSouborKonec"})
        EXPECT_TRUE(povoleno(n)) << n;
    const QList<QToolButton*> t = tlacitka();
    // With a race open the enabling is reversed: new and open are off, and the other four are on.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t[i]->isEnabled(), i >= 2) << i;

    auto* tabulka = okno.findChild<TabulkaMrizky*>(QStringLiteral("grdStartovniListina"));
    ASSERT_NE(tabulka, nullptr);
    ASSERT_EQ(tabulka->model()->rowCount(), 1);
    // The Stl constants number columns one higher than the grid's model, hence the `- 1`. The
    // single row is the blank patrol a new race starts with.
    EXPECT_EQ(tabulka->model()->index(0, Stl::Oddil1 - 1).data().toString(),
              QStringLiteral("neregistrován(a)"));
    EXPECT_EQ(tabulka->model()->index(0, Stl::CasStart - 1).data().toString(),
              QStringLiteral("0:00:00"));
    EXPECT_EQ(tabulka->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("příjmení"));
    // The ID column exists in the model but is hidden from the user.
    EXPECT_TRUE(tabulka->isColumnHidden(Stl::ID - 1));
    EXPECT_EQ(stavovyText(), QStringLiteral("Celkový počet hlídek: 1"));
}

TEST_F(Form1Test, ResultsTabTakesTheStartListAndSwitchesMenus) {
    spustit("mnuSouborNovy");
    // Grid row 1 is the first patrol, matching `Hlidky[1]` in the race record checked below.
    data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Čížek"));

    // Clicking the tab bar, rather than setting the index, follows the user's path. The switch
    // copies the edited start list into the results grid and the race record.
    QTest::mouseClick(zalozky()->tabBar(), Qt::LeftButton, {},
                      zalozky()->tabBar()->tabRect(1).center());

    EXPECT_EQ(zalozky()->currentIndex(), 1);
    EXPECT_EQ(data.vysledkovaListina().text(1, Vsl::Prijmeni1), QStringLiteral("Čížek"));
    EXPECT_EQ(data.zavod().Hlidky[1].Prijmeni1, QStringLiteral("Čížek"));
    EXPECT_FALSE(povoleno("mnuStartovniListina"));
    EXPECT_TRUE(povoleno("mnuVysledkovaListina"));
    EXPECT_TRUE(akce("mnuZobrazitVysledkovouListinu")->isChecked());
    EXPECT_FALSE(akce("mnuZobrazitStartovniListinu")->isChecked());

    spustit("mnuZobrazitStartovniListinu");
    EXPECT_EQ(zalozky()->currentIndex(), 0);
    EXPECT_TRUE(povoleno("mnuStartovniListina"));
    EXPECT_FALSE(povoleno("mnuVysledkovaListina"));
    EXPECT_TRUE(akce("mnuZobrazitStartovniListinu")->isChecked());
    EXPECT_FALSE(akce("mnuZobrazitVysledkovouListinu")->isChecked());
}

TEST_F(Form1Test, SaveCloseAndReopenKeepTheRace) {
    spustit("mnuSouborNovy");
    data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Řehoř"));
    // "Uložit" on a race still at New.dat goes through the save dialog.
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("zavod.dat"));
    // The file choice is queued before Save. The race still sits at New.dat, so Save asks for a
    // path.
    dialogy.vybratSoubor(cesta);
    spustit("mnuSouborUlozit");
    // A saved race file always has the fixed size `VelikostSouboruZavodu`, whatever its contents.
    EXPECT_EQ(QFileInfo(cesta).size(), VelikostSouboruZavodu);
    EXPECT_FALSE(QFile::exists(cestaNoveho()));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Trasomat - ") + cesta);
    // Exactly one dialog was shown: the save dialog, opened in the temporary folder with the
    // race-file filter.
    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_EQ(dialogy.volani()[0].druh, SkriptovaneDialogy::Druh::Ulozit);
    EXPECT_EQ(dialogy.volani()[0].slozka, slozka.path());
    EXPECT_EQ(dialogy.volani()[0].filtr, QStringLiteral("Soubory závodu (*.dat)|*.dat"));

    // Yes now saves in place.
    dialogy.vymazat();
    // Clearing the recorded calls makes index 0 below the close question. Answering Yes saves in
    // place this time, with no second file dialog.
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    spustit("mnuSouborZavrit");

    ASSERT_EQ(dialogy.volani().size(), 1);
    const auto& otazka = dialogy.volani()[0];
    EXPECT_EQ(otazka.text, QStringLiteral("Mají se provedené změny v souboru uložit?"));
    EXPECT_EQ(otazka.titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(otazka.ikona, Dialogy::Ikona::Varovani);
    EXPECT_EQ(otazka.tlacitka, Dialogy::Tlacitka::AnoNeStorno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Trasomat"));
    // Closing removes the lock file kept beside the open race.
    EXPECT_FALSE(QFile::exists(cesta + QStringLiteral(".lock")));
    EXPECT_FALSE(zalozky()->isVisible());
    EXPECT_TRUE(povoleno("mnuSouborOtevrit"));

    dialogy.vybratSoubor(cesta);
    spustit("mnuSouborOtevrit");
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Trasomat - ") + cesta);
    EXPECT_EQ(data.startovniListina().text(1, Stl::Prijmeni1), QStringLiteral("Řehoř"));
    EXPECT_FALSE(povoleno("mnuSouborOtevrit"));
    // Every queued answer and file choice was used, so no dialog was skipped.
    EXPECT_TRUE(dialogy.vseSpotrebovano());
}

TEST_F(Form1Test, CancelledSaveDialogClosesNothing) {
    spustit("mnuSouborNovy");
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    // An empty path is the cancelled save dialog. The close it was part of is abandoned, and the
    // race stays open and unsaved.
    dialogy.vybratSoubor(QString());
    spustit("mnuSouborZavrit");

    EXPECT_TRUE(zalozky()->isVisible());
    EXPECT_TRUE(povoleno("mnuSouborZavrit"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Trasomat - ") + cestaNoveho());
    EXPECT_FALSE(QFile::exists(cestaNoveho()));
}

TEST_F(Form1Test, ClosingTheFrameAsksWithoutCancel) {
    spustit("mnuSouborNovy");

    // Yes, then the save dialog cancelled: the window stays.
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    dialogy.vybratSoubor(QString());
    // `close()` returns false when the close event is refused. The question here offers only Yes
    // and No, unlike the menu's close.
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(dialogy.volani()[0].tlacitka, Dialogy::Tlacitka::AnoNe);

    // With No the window closes without saving, so New.dat is still never written.
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    EXPECT_TRUE(okno.close());
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(QFile::exists(cestaNoveho()));
}

TEST_F(Form1Test, ExitOffersCancelAndEndsAtOnceWithoutRace) {
    spustit("mnuSouborNovy");
    // Cancel on the exit question keeps the window and the race open.
    dialogy.odpovedet(Dialogy::Odpoved::Storno);
    spustit("mnuSouborKonec");
    EXPECT_TRUE(okno.isVisible());
    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_EQ(dialogy.volani()[0].tlacitka, Dialogy::Tlacitka::AnoNeStorno);

    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    spustit("mnuSouborZavrit");
    // With no race open, Exit ends at once. The cleared record proves that no question was asked.
    dialogy.vymazat();
    spustit("mnuSouborKonec");
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(Form1Test, OpeningAForeignFileIsRefused) {
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("jiny.dat"));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("not a race");
    soubor.close();

    dialogy.vybratSoubor(cesta);
    spustit("mnuSouborOtevrit");

    // A file that is not a race is refused with one message naming its path. The window stays
    // without a race.
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(dialogy.zpravy()[0].contains(cesta));
    EXPECT_EQ(dialogy.volani().last().titulek, QStringLiteral("Upozornění"));
    EXPECT_FALSE(zalozky()->isVisible());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Trasomat"));
}

// Each menu item opens its window modally over the main window.
TEST_F(Form1Test, MenuItemsOpenTheirWindows) {
    spustit("mnuSouborNovy");
    const QList<std::pair<const char*, const char*>> okna = {
        {"mnuNastaveniVseobecne", "frmNastaveniVseobecne"},
        {"mnuNastaveniOddilu", "frmNastaveniOddilu"},
        {"mnuNastaveniKategorii", "frmNastaveniKategorii"},
        {"mnuNastaveniDisciplin", "frmNastaveniDisciplin"},
        {"mnuNastaveniPoharu", "frmNastaveniPoharu"},
        {"mnuStartovniListinaStartovniCislo", "frmStlStartovniCislo"},
        {"mnuStartovniListinaStartovniCas", "frmStlCasStart"},
        {"mnuStartovniListinaKontrola", "frmKontrola"},
    };
    // The binding `okno` shadows the member, so the timer's context is written `this->okno`.
    for (const auto& [polozka, okno] : okna) {
        QString otevreno;
        // A zero-delay timer fires inside the modal window's event loop, records its name and
        // closes it, so `spustit` can return. If no modal window is up, `otevreno` stays empty and
        // the check below fails.
        QTimer::singleShot(0, &this->okno, [&otevreno] {
            QWidget* modalni = QApplication::activeModalWidget();
            if (!modalni)
                return;
            otevreno = modalni->objectName();
            modalni->close();
        });
        spustit(polozka);
        EXPECT_EQ(otevreno, QString::fromUtf8(okno)) << polozka;
    }
}

TEST_F(Form1Test, CategoryWindowShowsTheStartListTab) {
    spustit("mnuSouborNovy");
    spustit("mnuZobrazitVysledkovouListinu");
    ASSERT_EQ(zalozky()->currentIndex(), 1);
    int zalozkaPriOtevreni = -1;
    // The tab is read while the category window is open. Index 0 shows that opening it moved the
    // view from the results tab to the start list.
    QTimer::singleShot(0, &okno, [&] {
        zalozkaPriOtevreni = zalozky()->currentIndex();
        if (QWidget* modalni = QApplication::activeModalWidget())
            modalni->close();
    });
    spustit("mnuNastaveniKategorii");
    EXPECT_EQ(zalozkaPriOtevreni, 0);
}

TEST_F(Form1Test, SortButtonSortsTheStartListByStartTime) {
    spustit("mnuSouborNovy");
    Mrizka& stl = data.startovniListina();
    // Rows are tab-separated cells. The third cell is the surname, and the 9:00:00 and 8:00:00
    // cells are the start times.
    stl.pridatRadek(QStringLiteral("2\t\tPozdní\t\t\t\t\t\t\t\t\t9:00:00\t7"));
    stl.pridatRadek(QStringLiteral("3\t\tRanní\t\t\t\t\t\t\t\t\t8:00:00\t8"));
    // Button 5 is Setřídit. Row 1 is the blank patrol at 0:00:00, so it sorts first, and the two
    // added rows end in start-time order: Ranní at 8:00:00 in row 2, Pozdní at 9:00:00 in row 3.
    tlacitka()[5]->click();
    EXPECT_EQ(stl.text(2, Stl::Prijmeni1), QStringLiteral("Ranní"));
    EXPECT_EQ(stl.text(3, Stl::Prijmeni1), QStringLiteral("Pozdní"));
}

// Every toolbar button triggers the very action of its menu item, on each tab
// its own: no command exists twice, so none can drift from its menu item.
TEST_F(Form1Test, EveryToolbarButtonIsTheActionOfItsMenuItem) {
    struct Tlacitko {
        const char* nazev;
        const char* text;
        // Tisk and Setřídit change their menu item with the tab, while the other buttons keep one
        // item on both tabs.
        const char* polozka[2]; // on the start-list tab, on the results tab
    };
    const QList<Tlacitko> lista = {
        {"tlbNovySoubor", "Nový soubor", {"mnuSouborNovy", "mnuSouborNovy"}},
        {"tlbOtevritSoubor", "Otevřít soubor", {"mnuSouborOtevrit", "mnuSouborOtevrit"}},
        {"tlbZavritSoubor", "Zavřít soubor", {"mnuSouborZavrit", "mnuSouborZavrit"}},
        {"tlbUlozit", "Uložit", {"mnuSouborUlozit", "mnuSouborUlozit"}},
        {"tlbTisk", "Tisk", {"mnuSouborTiskStartovniListina", "mnuSouborTiskVysledkovaListina"}},
        {"tlbSetridit",
         "Setřídit",
         {"mnuStartovniListinaSeraditPodleCasStart", "mnuVysledkovaListinaSetridit"}},
    };
    spustit("mnuSouborNovy");
    const QList<QToolButton*> t = tlacitka();
    ASSERT_EQ(t.size(), lista.size());
    // Returning to tab 0 after tab 1 checks that the buttons' actions are swapped back, not only
    // set once.
    for (int zalozka : {0, 1, 0}) {
        zalozky()->setCurrentIndex(zalozka);
        for (int i = 0; i < lista.size(); ++i) {
            SCOPED_TRACE(std::string(lista[i].nazev) + " on tab " + std::to_string(zalozka));
            ASSERT_NE(t[i], nullptr);
            EXPECT_EQ(t[i]->objectName(), QString::fromLatin1(lista[i].nazev));
            QAction* polozka = akce(lista[i].polozka[zalozka]);
            // The button's default action is the menu item itself, so its text, enabling and
            // trigger all come from that item.
            EXPECT_EQ(t[i]->defaultAction(), polozka);
            // One action only: a second one would make the button offer a menu.
            EXPECT_EQ(t[i]->actions(), QList<QAction*>{polozka});
            EXPECT_EQ(t[i]->text(), QString::fromUtf8(lista[i].text));
            EXPECT_EQ(t[i]->isEnabled(), polozka->isEnabled());
        }
    }
    // The window holds no action of its own beside its menu items.
    for (QAction* a : okno.findChildren<QAction*>()) {
        if (a->objectName().isEmpty())
            continue;
        const QList<QObject*> kde = a->associatedObjects();
        EXPECT_TRUE(std::any_of(kde.begin(), kde.end(), [](QObject* o) {
            return qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o);
        })) << a->objectName().toStdString();
    }

    // A click runs the menu item of the shown tab.
    for (int zalozka : {0, 1}) {
        zalozky()->setCurrentIndex(zalozka);
        // The spy counts the `triggered` signals of the shown tab's sort item. A real mouse click
        // must fire it exactly once.
        QSignalSpy spusteno(akce(lista[5].polozka[zalozka]), &QAction::triggered);
        QTest::mouseClick(t[5], Qt::LeftButton);
        EXPECT_EQ(spusteno.count(), 1) << zalozka;
    }
}

} // namespace
