// The main window keeps what the user is doing: a result being typed across the
// settings windows, the selected patrol across orderings, a button pressed by Enter.
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "model/SouborZavodu.h"
#include "results/ZavodVysledku.h"
#include "results/ui/StranaVysledkoveListiny.h"
#include "shell/ui/Form1.h"
#include "startlist/ui/StranaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Form1PraceUzivateleTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order of this list, so slozka, nahoda,
    // dialogy and hodiny are declared before data and okno, and okno is declared last. The race is
    // then saved to the temporary folder and opened through the Open menu command, just as a user
    // would open it.
    Form1PraceUzivateleTest() : data(nahoda), okno(data, dialogy, hodiny, slozka.path()) {
        const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("zavod.dat"));
        auto zavod = std::make_unique<Zavod>();
        naplnitZavodVysledku(*zavod);
        // An empty string from ulozitZavod means the file was written; anything else is the error
        // text, which the failure then shows.
        EXPECT_TRUE(ulozitZavod(*zavod, cesta).isEmpty());
        okno.resize(1280, 900);
        okno.show();
        okno.activateWindow();
        // The window must be active before any test runs, because the tests send keys to the
        // focused widget.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        // The scripted dialog is told which path to return before the menu command runs, because
        // the command asks for a file as soon as it is triggered.
        dialogy.vybratSoubor(cesta);
        okno.akce(QStringLiteral("mnuSouborOtevrit"))->trigger();
        EXPECT_TRUE(okno.jeZavodOtevren());
    }

    // Looks a widget up by its object name anywhere under the window. A miss is recorded with the
    // name, but null is still returned and the test keeps running.
    template <typename T> T* najit(const char* nazev) {
        T* w = okno.findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(w, nullptr) << nazev;
        return w;
    }
    // Sends the key to whichever widget has the focus, as the keyboard would. If nothing has
    // focus, the ASSERT ends only this helper.
    void stisknout(Qt::Key klavesa) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, klavesa);
        QApplication::processEvents();
    }
    // Runs a menu command whose modal window the user closes at once.
    void otevritAZavrit(const char* polozka) {
        bool otevreno = false;
        // The modal window runs its own event loop inside trigger(), so a zero-delay timer set
        // beforehand fires inside that loop and closes the window. If no modal window appears,
        // otevreno stays false.
        QTimer::singleShot(0, &okno, [&otevreno] {
            if (QWidget* modalni = QApplication::activeModalWidget()) {
                otevreno = true;
                modalni->close();
            }
        });
        okno.akce(QString::fromLatin1(polozka))->trigger();
        EXPECT_TRUE(otevreno) << polozka;
    }
    // The scorer clicks row `radek` of the results table.
    void kliknoutNaVysledek(int radek) {
        TabulkaMrizky* t = okno.stranaVysledkova()->grid();
        // Grid rows count from 1 and model rows from 0, so radek 2 clicks model row 1. Column 2 is
        // a data cell.
        const QRect bunka = t->visualRect(t->model()->index(radek - 1, 2));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, bunka.center());
        QApplication::processEvents();
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data;
    Form1 okno;
};

TEST_F(Form1PraceUzivateleTest, ATypedResultSurvivesEverySettingsWindow) {
    okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
    kliknoutNaVysledek(2);
    najit<QPushButton>("cmdVslUpravit")->click();
    QLineEdit* minuty = najit<QLineEdit>("txtVslTM0");
    // Inside this test, hodiny names this line edit and hides the fixture's clock.
    QLineEdit* hodiny = najit<QLineEdit>("txtVslCasCilHod");
    minuty->setText(QStringLiteral("17"));
    hodiny->setText(QStringLiteral("13"));

    // Each settings window is opened and closed in turn. The results view is shown again before
    // the typed values are checked.
    for (const char* polozka :
         {"mnuNastaveniOddilu", "mnuNastaveniDisciplin", "mnuNastaveniKategorii"}) {
        otevritAZavrit(polozka);
        okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
        EXPECT_TRUE(minuty->isEnabled()) << polozka;
        EXPECT_EQ(minuty->text(), QStringLiteral("17")) << polozka;
        EXPECT_EQ(hodiny->text(), QStringLiteral("13")) << polozka;
    }
}

TEST_F(Form1PraceUzivateleTest, TheChosenResultViewStaysAfterTheClubWindow) {
    okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
    najit<QRadioButton>("optVslKategorie")->click();
    auto* kategorie = najit<QComboBox>("cboVslKategorie");
    kategorie->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a user's
    // pick in the list would emit it.
    emit kategorie->activated(1); // as the user's choice in the list
    QApplication::processEvents();
    ASSERT_EQ(data.pohledVysledku(), PohledVysledku::Kategorie);
    // Two rows are row 0 plus one result in the chosen category.
    ASSERT_EQ(data.vysledkovaListina().pocetRadku(), 2);

    otevritAZavrit("mnuNastaveniOddilu");
    EXPECT_TRUE(najit<QRadioButton>("optVslKategorie")->isChecked());
    EXPECT_EQ(kategorie->currentIndex(), 1);
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Kategorie);
    EXPECT_EQ(data.vysledkovaListina().pocetRadku(), 2);
}

TEST_F(Form1PraceUzivateleTest, AfterAnOrderingTheSelectionAndTheEntryRowShowOnePatrol) {
    Mrizka& stl = data.startovniListina();
    TabulkaMrizky* t = okno.stranaStartovni()->grid();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->visualRect(t->model()->index(1, 2)).center());
    QApplication::processEvents();
    // The ID follows the patrol wherever an ordering moves it; a row number would not.
    const QString id = stl.text(stl.aktualniRadek(), Stl::ID);
    // Model row 1 is grid row 2, so the entry row must show grid row 2.
    ASSERT_EQ(najit<QLineEdit>("txtStlPrijmeni1")->text(), stl.text(2, Stl::Prijmeni1));

    for (const char* polozka :
         {"mnuStartovniListinaSeraditPodlePrijmeni1", "mnuStartovniListinaSeraditPodleKategorie",
          "mnuStartovniListinaSetriditNahodne", "mnuStartovniListinaSeraditPodleCasStart"}) {
        okno.akce(QString::fromLatin1(polozka))->trigger();
        // After each ordering the current row is looked up again. It must hold the same ID, be the
        // only selected row, and match the entry row.
        const int r = stl.aktualniRadek();
        EXPECT_EQ(stl.text(r, Stl::ID), id) << polozka;
        EXPECT_EQ(stl.radekKonceVyberu(), r) << polozka;
        EXPECT_EQ(najit<QLineEdit>("txtStlPrijmeni1")->text(), stl.text(r, Stl::Prijmeni1))
            << polozka;
        // The view's rows are one lower than the grid's, hence r - 1.
        EXPECT_TRUE(t->selectionModel()->isRowSelected(r - 1, {})) << polozka;
    }
}

// After "Seřadit podle > příjmení #1" and a click on row 3, the toolbar's
// "Setřídit" keeps the highlight on that patrol, as its menu item does, so
// "Upravit" and "Smazat" act on the patrol the entry row shows.
TEST_F(Form1PraceUzivateleTest, ToolbarSortKeepsTheChosenPatrolForEditAndDelete) {
    Mrizka& stl = data.startovniListina();
    TabulkaMrizky* t = okno.stranaStartovni()->grid();
    QString id;
    const auto radekHlidky = [&stl, &id] {
        // Searches grid rows 1 to pocetRadku() - 1 for the ID. It returns 0 when the patrol is
        // gone, because row 0 is never searched.
        for (int r = 1; r < stl.pocetRadku(); ++r)
            if (stl.text(r, Stl::ID) == id)
                return r;
        return 0;
    };
    // Returns the row the chosen patrol has after the toolbar's sort.
    const auto seraditZListy = [&]() -> int {
        // Sorting by surname first fixes the order, so clicking model row 2 (grid row 3) picks a
        // known patrol.
        okno.akce(QStringLiteral("mnuStartovniListinaSeraditPodlePrijmeni1"))->trigger();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                          t->visualRect(t->model()->index(2, 2)).center());
        QApplication::processEvents();
        EXPECT_EQ(stl.aktualniRadek(), 3);
        id = stl.text(3, Stl::ID);
        const QString prijmeni = stl.text(3, Stl::Prijmeni1);
        EXPECT_EQ(najit<QLineEdit>("txtStlPrijmeni1")->text(), prijmeni);

        QTest::mouseClick(najit<QToolButton>("tlbSetridit"), Qt::LeftButton);
        QApplication::processEvents();
        const int r = radekHlidky();
        // If the patrol stayed on row 3, the test could not tell whether the highlight had
        // followed it.
        EXPECT_NE(r, 3) << "the sort by start time moves the chosen patrol";
        EXPECT_EQ(stl.aktualniRadek(), r);
        EXPECT_EQ(stl.radekKonceVyberu(), r);
        EXPECT_TRUE(t->selectionModel()->isRowSelected(r - 1, {}));
        EXPECT_EQ(najit<QLineEdit>("txtStlPrijmeni1")->text(), prijmeni);
        return r;
    };

    // After the first sort, Upravit edits the highlighted patrol. Return confirms the new first
    // name, and the patrol must still sit on row r.
    const int r = seraditZListy();
    najit<QPushButton>("cmdStlUpravit")->click();
    QLineEdit* jmeno = najit<QLineEdit>("txtStlJmeno1");
    jmeno->selectAll();
    QTest::keyClicks(jmeno, QStringLiteral("Ota"));
    QTest::keyClick(jmeno, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(stl.text(r, Stl::Jmeno1), QStringLiteral("Ota"));
    EXPECT_EQ(radekHlidky(), r);

    // Sorting again puts the edited patrol back under the highlight, so Smazat removes that patrol
    // and one row fewer remains.
    seraditZListy();
    const int radku = stl.pocetRadku();
    najit<QPushButton>("cmdStlSmazat")->click();
    EXPECT_EQ(stl.pocetRadku(), radku - 1);
    EXPECT_EQ(radekHlidky(), 0) << "the highlighted patrol is the one deleted";
}

TEST_F(Form1PraceUzivateleTest, EnterPressesTheFocusedButtonOfTheStartList) {
    auto* pridat = najit<QPushButton>("cmdStlPridat");
    const int predtim = data.startovniListina().pocetRadku();
    pridat->setFocus();
    stisknout(Qt::Key_Return);
    // "Přidat" added a row and went to the entry row for the new patrol.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtStlPrijmeni1"));
    EXPECT_EQ(data.startovniListina().pocetRadku(), predtim + 1);
}

// The settings windows rebuild the results view; while a patrol is being edited
// the table keeps highlighting that patrol, not row 1.
TEST_F(Form1PraceUzivateleTest, HighlightStaysOnTheEditedPatrolAcrossSettingsWindows) {
    okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
    QApplication::processEvents();
    kliknoutNaVysledek(3);
    Mrizka& vsl = data.vysledkovaListina();
    const QString id = vsl.text(3, Vsl::ID);
    najit<QPushButton>("cmdVslUpravit")->click();
    // Editing has started when the focus is on the results form's OK button.
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdVslOK"));

    // Each settings window is paired with the button that closes it: the categories window is
    // confirmed, the other two are closed.
    const std::pair<const char*, const char*> okna[] = {{"mnuNastaveniKategorii", "cmdOK"},
                                                        {"mnuNastaveniOddilu", "cmdZavrit"},
                                                        {"mnuNastaveniDisciplin", "cmdZavrit"}};
    for (const auto& [polozka, tlacitko] : okna) {
        SCOPED_TRACE(polozka);
        bool potvrzeno = false;
        // tlacitko is captured by value. The timer fires inside the modal loop of the window
        // opened by trigger() and clicks the named button.
        QTimer::singleShot(0, &okno, [&potvrzeno, tlacitko] {
            if (QWidget* modalni = QApplication::activeModalWidget())
                if (auto* t = modalni->findChild<QPushButton*>(QString::fromLatin1(tlacitko))) {
                    potvrzeno = true;
                    t->click();
                }
        });
        okno.akce(QString::fromLatin1(polozka))->trigger();
        // If the button was never clicked, the checks that follow say nothing, so the test stops
        // here.
        ASSERT_TRUE(potvrzeno);
        const int r = vsl.aktualniRadek();
        // Patrols occupy rows from 1 up, so r must be at least 1 before its ID is read.
        ASSERT_GE(r, 1);
        EXPECT_EQ(vsl.text(r, Vsl::ID), id);
        EXPECT_EQ(vsl.radekKonceVyberu(), r);
    }
}

// Wherever the focus was on the start-list tab, after the switch the results
// table has it, row 1 is in the frame, "Upravit" is on and Enter edits row 1.
class PrepnutiNaVysledkyTest : public Form1PraceUzivateleTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(PrepnutiNaVysledkyTest, EnterInTheTableEditsTheHighlightedRow) {
    QWidget* fokus = najit<QWidget>(GetParam());
    // A QTabWidget passes focus to its tab bar, so the tab bar is focused for the "SSTab1" case.
    if (auto* z = qobject_cast<QTabWidget*>(fokus))
        fokus = z->tabBar();
    // TabFocusReason makes the focus look as if the user reached the widget with the Tab key.
    fokus->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
    QApplication::processEvents();

    EXPECT_TRUE(okno.stranaVysledkova()->grid()->hasFocus());
    EXPECT_EQ(data.vysledkovaListina().aktualniRadek(), 1);
    EXPECT_TRUE(najit<QPushButton>("cmdVslUpravit")->isEnabled());
    // Enter goes to the table, which has the focus, and starts editing row 1; the focus then lands
    // on the form's OK button.
    stisknout(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdVslOK"));
}

// Four starting points: the start-list table, two of its buttons, and the tab widget.
INSTANTIATE_TEST_SUITE_P(OdkudPrisel, PrepnutiNaVysledkyTest,
                         ::testing::Values("grdStartovniListina", "cmdStlPridat", "cmdStlNajit",
                                           "SSTab1"));

} // namespace
