/*
 * Tests QtDialogy against real Qt dialogs. Each dialog call blocks in its own modal loop, so
 * naModalnimOkne queues a step with a zero-delay timer that runs inside that loop on the active
 * modal window; the step must be queued before the call. Two parameterised suites cover how a
 * question's close and buttons map to answers, and how the save dialog adds the chosen filter's
 * extension. Further tests cover where a message is parented, the input length limit, a Czech file
 * dialog in the C locale, the replace question, a missing start folder, and saving from the main
 * window.
 */
#include "dialogs/ui/QtDialogy.h"
#include "common/DomovskaSlozka.h"
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PrekladQt.h"
#include "tables/PracovniData.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Runs `krok` on the modal window in front once the dialog under test is shown.
void naModalnimOkne(std::function<void(QWidget*)> krok) {
    // A zero-delay timer fires only once an event loop runs, which is the modal loop of the dialog
    // opened right after this call. A failing ASSERT returns only from this lambda.
    QTimer::singleShot(0, qApp, [krok] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        krok(okno);
    });
}

// Texts must match exactly, mnemonic ampersand included. Returns null when no button matches.
QAbstractButton* tlacitkoSTextem(QWidget* okno, const QString& text) {
    for (auto* t : okno->findChildren<QAbstractButton*>())
        if (t->text() == text)
            return t;
    return nullptr;
}

// One question case: its test name, the buttons offered, the step that answers the window, and the
// answer zprava must return.
struct PripadOtazky {
    const char* nazev;
    Dialogy::Tlacitka tlacitka;
    std::function<void(QWidget*)> krok;
    Dialogy::Odpoved ocekavana;
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadOtazky& p, std::ostream* os) {
    *os << p.nazev;
}

class QtDialogyOtazka : public ::testing::TestWithParam<PripadOtazky> {};

TEST_P(QtDialogyOtazka, AnswersAsTheUserDid) {
    QtDialogy dialogy;
    // The step is queued before zprava, which then blocks until the step answers its window.
    naModalnimOkne(GetParam().krok);
    EXPECT_EQ(dialogy.zprava(QStringLiteral("Otázka?"), QStringLiteral("Upozornění"),
                             Dialogy::Ikona::Varovani, GetParam().tlacitka),
              GetParam().ocekavana);
}

const auto escape = [](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Escape); };
const auto zavrit = [](QWidget* okno) { okno->close(); };
// Buttons are picked by their shown text, with the ampersand of the keyboard mnemonic.
const auto ano = [](QWidget* okno) { tlacitkoSTextem(okno, QStringLiteral("&Ano"))->click(); };
const auto ne = [](QWidget* okno) { tlacitkoSTextem(okno, QStringLiteral("&Ne"))->click(); };

// Escape and closing the frame both give Storno even when only Ano and Ne are offered. A plain Ok
// message closed with Escape gives Ok.
INSTANTIATE_TEST_SUITE_P(
    Pripady, QtDialogyOtazka,
    ::testing::Values(
        // Without "Storno", Escape and the frame's close button must still not mean "Ne".
        PripadOtazky{"EscapeBezStorna", Dialogy::Tlacitka::AnoNe, escape, Dialogy::Odpoved::Storno},
        PripadOtazky{"ZavreniBezStorna", Dialogy::Tlacitka::AnoNe, zavrit,
                     Dialogy::Odpoved::Storno},
        PripadOtazky{"EscapeSeStornem", Dialogy::Tlacitka::AnoNeStorno, escape,
                     Dialogy::Odpoved::Storno},
        PripadOtazky{"Ano", Dialogy::Tlacitka::AnoNe, ano, Dialogy::Odpoved::Ano},
        PripadOtazky{"Ne", Dialogy::Tlacitka::AnoNe, ne, Dialogy::Odpoved::Ne},
        PripadOtazky{"EscapeUZpravy", Dialogy::Tlacitka::Ok, escape, Dialogy::Odpoved::Ok}),
    [](const ::testing::TestParamInfo<PripadOtazky>& pripad) {
        // gtest uses each case's nazev as the test name, so names must be unique valid
        // identifiers.
        return std::string(pripad.param.nazev);
    });

TEST(QtDialogyTest, ClosingTheWindowWithEscapeAtTheQuestionKeepsTheRace) {
    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    PevneHodiny hodiny{2026};
    PracovniData data(nahoda);
    QtDialogy dialogy;
    // The dialogs are owned by the main window, so the question asked on closing is a modal window
    // over it.
    Form1 okno(data, dialogy, hodiny, slozka.path());
    dialogy.nastavVlastnika(&okno);
    okno.show();
    okno.akce(QStringLiteral("mnuSouborNovy"))->trigger();
    const QString titulek = okno.windowTitle();

    // Escape at the question refuses the close: the window stays, the race stays open and the
    // title is unchanged.
    naModalnimOkne(escape);
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.jeZavodOtevren());
    EXPECT_EQ(okno.windowTitle(), titulek);

    // Closing the question window itself also counts as Storno, not as consent.
    naModalnimOkne(zavrit);
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.jeZavodOtevren());
}

TEST(QtDialogyTest, MessageOfAModalWindowIsOverThatWindow) {
    QWidget hlavni;
    hlavni.show();
    // The dialogs are given the main window as owner, yet the message is expected over the modal
    // dialog in front.
    QtDialogy dialogy(&hlavni);
    QDialog nastaveni(&hlavni);
    QWidget* rodicZpravy = nullptr;
    // This timer fires inside nastaveni.exec(). It queues the answering step, then upozorneni
    // opens its own loop, where that step presses Return. Only then does accept end the settings
    // dialog.
    QTimer::singleShot(0, &nastaveni, [&] {
        naModalnimOkne([&](QWidget* zprava) {
            rodicZpravy = zprava->parentWidget();
            QTest::keyClick(zprava, Qt::Key_Return);
        });
        dialogy.upozorneni(QStringLiteral("Text"));
        nastaveni.accept();
    });
    nastaveni.exec();
    EXPECT_EQ(rodicZpravy, &nastaveni);
}

TEST(QtDialogyTest, InputBoxTakesAtMostTheGivenLength) {
    QtDialogy dialogy;
    naModalnimOkne([](QWidget* okno) {
        auto* pole = okno->findChild<QLineEdit*>();
        ASSERT_NE(pole, nullptr);
        // Of 45 characters typed, the box keeps 40, the length passed to vstup.
        QTest::keyClicks(pole, QString(45, QLatin1Char('x')));
        EXPECT_EQ(pole->text().size(), 40);
        ASSERT_NE(tlacitkoSTextem(okno, QStringLiteral("Storno")), nullptr);
        QTest::keyClick(pole, Qt::Key_Return);
    });
    EXPECT_EQ(dialogy.vstup(QStringLiteral("Důvod"), QStringLiteral("Titulek"), QString(), 40),
              QString(40, QLatin1Char('x')));
}

// Qt's own file dialog in the C locale: every word Czech, the dates written the
// Czech way in a column that holds them.
TEST(QtDialogyTest, FileDialogIsCzechWithWholeCzechDatesInTheCLocale) {
    QTemporaryDir slozka;
    // One folder and one file give exactly two rows, whose type and date columns are checked.
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("podzim")));
    QFile soubor(QDir(slozka.path()).filePath(QStringLiteral("zavod.dat")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadWrite));
    // A fixed modification time of 5 March 2026 at 9:07 is expected back as "5. 3. 2026 9:07".
    ASSERT_TRUE(soubor.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(9, 7)),
                                   QFileDevice::FileModificationTime));
    soubor.close();

    // The default locale is kept so it can be restored once the dialog is gone.
    const QLocale predtim;
    QLocale::setDefault(QLocale::c());
    nacistCeskyPrekladQt(*qApp);

    // Row texts per column, keyed by the name in the first column.
    QMap<QString, QStringList> radky;
    int sirkaData = 0;
    int potrebaData = 0;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* seznam = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(seznam, nullptr);
        QAbstractItemModel* model = seznam->model();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return model->rowCount(seznam->rootIndex()) == 2; }, 5000));
        for (int r = 0; r < model->rowCount(seznam->rootIndex()); ++r) {
            QStringList texty;
            for (int s = 0; s < model->columnCount(seznam->rootIndex()); ++s)
                texty.append(model->index(r, s, seznam->rootIndex()).data().toString());
            radky.insert(texty.value(0), texty);
        }
        // Column 3 is the date column. Its width must exceed the pixel width of the date text, so
        // the date is not cut short.
        sirkaData = seznam->columnWidth(3);
        potrebaData = seznam->fontMetrics().horizontalAdvance(
            radky.value(QStringLiteral("zavod.dat")).value(3));
        dialog->reject();
    });
    QtDialogy dialogy;
    dialogy.otevritSoubor(QStringLiteral("Otevřít"), slozka.path(),
                          QStringLiteral("Soubory závodu (*.dat)|*.dat"));

    // Translators and locale are restored before any ASSERT below can return early, so later tests
    // do not run in Czech or in the C locale.
    for (auto* preklad : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(preklad);
        delete preklad;
    }
    QLocale::setDefault(predtim);

    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky.value(QStringLiteral("podzim")).value(2), QStringLiteral("Složka"));
    EXPECT_EQ(radky.value(QStringLiteral("zavod.dat")).value(3), QStringLiteral("5. 3. 2026 9:07"));
    EXPECT_GT(sirkaData, potrebaData);
}

// The save dialog's file name box.
QLineEdit* poleNazvu(QWidget* dialog) {
    // Looked up by the object name of the name box in Qt's own file dialog.
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types a name into the file dialog in front and presses Enter.
void napsatNazevAEnter(QWidget* dialog, const QString& nazev) {
    QLineEdit* pole = poleNazvu(dialog);
    ASSERT_NE(pole, nullptr);
    // Cleared first so that the typed name replaces any name the dialog offered.
    pole->clear();
    QTest::keyClicks(pole, nazev);
    QTest::keyClick(pole, Qt::Key_Return);
}

// Filters are written as description and pattern pairs separated by "|". Further pairs follow with
// more "|".
const QString FiltrZavodu = QStringLiteral("Soubory závodu (*.dat)|*.dat");

struct PripadPripony {
    const char* nazev;
    QString filtr;
    int filtrVybrany; // the filter picked in the dialog's list before typing
    QString napsano;
    QString ulozeno;
};

void PrintTo(const PripadPripony& p, std::ostream* os) {
    *os << p.nazev;
}

class QtDialogyPripona : public ::testing::TestWithParam<PripadPripony> {};

// When filtrVybrany is above zero, Down is pressed that many times in the type list before typing,
// and the test checks that the list landed there.
TEST_P(QtDialogyPripona, SaveDialogAddsTheFiltersExtensionToANameWithoutOne) {
    const PripadPripony& p = GetParam();
    QTemporaryDir slozka;
    naModalnimOkne([&](QWidget* okno) {
        if (p.filtrVybrany > 0) {
            auto* filtry = okno->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(filtry, nullptr);
            filtry->setFocus();
            for (int i = 0; i < p.filtrVybrany; ++i)
                QTest::keyClick(filtry, Qt::Key_Down);
            ASSERT_EQ(filtry->currentIndex(), p.filtrVybrany);
        }
        napsatNazevAEnter(okno, p.napsano);
    });
    QtDialogy dialogy;
    EXPECT_EQ(dialogy.ulozitSoubor(QStringLiteral("Uložit jako"), slozka.path(), p.filtr),
              QDir(slozka.path()).filePath(p.ulozeno));
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, QtDialogyPripona,
    ::testing::Values(PripadPripony{"ZavodBezPripony", FiltrZavodu, 0, QStringLiteral("zavod"),
                                    QStringLiteral("zavod.dat")},
                      PripadPripony{"ZavodSPriponou", FiltrZavodu, 0, QStringLiteral("zavod.dat"),
                                    QStringLiteral("zavod.dat")},
                      // Any extension typed is the user's choice.
                      PripadPripony{"JinaPripona", FiltrZavodu, 0, QStringLiteral("zavod.bak"),
                                    QStringLiteral("zavod.bak")},
                      PripadPripony{"Pdf", QStringLiteral("Dokument PDF (*.pdf)|*.pdf"), 0,
                                    QStringLiteral("vysledky"), QStringLiteral("vysledky.pdf")},
                      PripadPripony{"MezeraVNazvu", FiltrZavodu, 0, QStringLiteral("Jarni zavod"),
                                    QStringLiteral("Jarni zavod.dat")},
                      // "*.*" names no extension.
                      PripadPripony{"VseBezPripony", QStringLiteral("Všechny soubory (*.*)|*.*"), 0,
                                    QStringLiteral("poznamky"), QStringLiteral("poznamky")},
                      PripadPripony{
                          "DruhyFiltrVybrany",
                          QStringLiteral("Soubory závodu (*.dat)|*.dat|Dokument PDF (*.pdf)|*.pdf"),
                          1, QStringLiteral("zavod"), QStringLiteral("zavod.pdf")}),
    [](const ::testing::TestParamInfo<PripadPripony>& pripad) {
        return std::string(pripad.param.nazev);
    });

TEST(QtDialogyTest, ExtensionOfANameFilter) {
    const struct {
        QString filtr;
        QString pripona;
    } pripady[] = {
        {QStringLiteral("Soubory závodu (*.dat)"), QStringLiteral("dat")},
        {QStringLiteral("Text (*.csv *.txt)"), QStringLiteral("csv")},
        {QStringLiteral("Vše (*.*)"), QString()},
        {QStringLiteral("Vše (*)"), QString()},
        {QStringLiteral("Zálohy (*.d?t)"), QString()},
        {QStringLiteral("Bez vzoru"), QString()},
    };
    // The extension comes from the first pattern only, as with "*.csv *.txt" giving "csv".
    // Patterns that name no plain extension, and a filter with no pattern at all, give an empty
    // string.
    for (const auto& p : pripady)
        EXPECT_EQ(QtDialogy::priponaFiltru(p.filtr), p.pripona) << p.filtr.toStdString();
}

TEST(QtDialogyTest, ReplacingAnExistingFileIsAskedFirst) {
    QTemporaryDir slozka;
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("zavod.dat"));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();

    // Both answers are tried in turn against the same existing file.
    for (const bool nahradit : {false, true}) {
        SCOPED_TRACE(nahradit ? "replace" : "keep");
        QString otazka;
        bool dialogZustal = false;
        naModalnimOkne([&](QWidget* dialog) {
            // The question comes while Enter is handled: answer it from there.
            naModalnimOkne([&](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr) << "no question before replacing the file";
                otazka = box->text();
                box->button(nahradit ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            napsatNazevAEnter(dialog, QStringLiteral("zavod"));
            // After No the file dialog is still open and Escape cancels it, so the result is
            // empty. After Yes the dialog has closed with the path.
            dialogZustal = dialog->isVisible();
            if (dialogZustal)
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QtDialogy dialogy;
        const QString vybrano =
            dialogy.ulozitSoubor(QStringLiteral("Uložit jako"), slozka.path(), FiltrZavodu);
        // Lets pending events from the closed dialogs run before the next round.
        QCoreApplication::processEvents();
        EXPECT_TRUE(otazka.contains(QStringLiteral("zavod.dat"))) << otazka.toStdString();
        EXPECT_EQ(dialogZustal, !nahradit);
        EXPECT_EQ(vybrano, nahradit ? cesta : QString());
    }
}

// A new account has no documents folder yet: the dialog must not start in the
// home with "Documents" typed in, which Enter would save as a file.
TEST(QtDialogyTest, MissingStartFolderIsMadeAndNoFileNameIsOffered) {
    QTemporaryDir domov;
    // This folder does not exist yet; the dialog is expected to create it and start in it.
    const QString slozka = QDir(domov.path()).filePath(QStringLiteral("Documents/Trasomat"));
    QString nabizenyNazev = QStringLiteral("?");
    QString slozkaDialogu;
    bool prazdnyNazevPrijat = true;
    naModalnimOkne([&](QWidget* okno) {
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        ASSERT_NE(dialog, nullptr);
        nabizenyNazev = poleNazvu(dialog)->text();
        slozkaDialogu = dialog->directory().absolutePath();
        QTest::keyClick(poleNazvu(dialog), Qt::Key_Return);
        // Enter on an empty name must not accept the dialog.
        prazdnyNazevPrijat = !dialog->isVisible();
        napsatNazevAEnter(dialog, QStringLiteral("zavod"));
    });
    QtDialogy dialogy;
    const QString vybrano =
        dialogy.ulozitSoubor(QStringLiteral("Uložit jako"), slozka, FiltrZavodu);
    EXPECT_EQ(nabizenyNazev, QString());
    EXPECT_EQ(slozkaDialogu, slozka);
    EXPECT_TRUE(QFileInfo(slozka).isDir());
    EXPECT_FALSE(prazdnyNazevPrijat);
    EXPECT_EQ(vybrano, QDir(slozka).filePath(QStringLiteral("zavod.dat")));
}

// The name of a folder is never a file's name: Enter opens the folder.
TEST(QtDialogyTest, TypedFolderNameOpensTheFolder) {
    QTemporaryDir slozka;
    const QString podzim = QDir(slozka.path()).filePath(QStringLiteral("podzim"));
    ASSERT_TRUE(QDir().mkpath(podzim));
    QString slozkaPoEnteru;
    naModalnimOkne([&](QWidget* okno) {
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        ASSERT_NE(dialog, nullptr);
        napsatNazevAEnter(dialog, QStringLiteral("podzim"));
        ASSERT_TRUE(dialog->isVisible());
        slozkaPoEnteru = dialog->directory().absolutePath();
        napsatNazevAEnter(dialog, QStringLiteral("zavod"));
    });
    QtDialogy dialogy;
    EXPECT_EQ(dialogy.ulozitSoubor(QStringLiteral("Uložit jako"), slozka.path(), FiltrZavodu),
              QDir(podzim).filePath(QStringLiteral("zavod.dat")));
    EXPECT_EQ(slozkaPoEnteru, podzim);
}

// "Uložit jako" of an installed copy for a user without a documents folder:
// the race goes into a new ~/Documents/Trasomat, never into a file ~/Documents.
TEST(QtDialogyTest, SaveAsWithoutADocumentsFolderSavesIntoTheNewDataFolder) {
    QTemporaryDir domov;
    // A DomovskaSlozka is built over a temporary folder for the whole test.
    DomovskaSlozka home(domov.path());
    PevnyNahodnyZdroj nahoda;
    PevneHodiny hodiny{2026};
    PracovniData data(nahoda);
    QtDialogy dialogy;
    // A program folder nobody may write: the files go to the documents.
    Form1 okno(data, dialogy, hodiny, QStringLiteral("/proc"));
    dialogy.nastavVlastnika(&okno);
    okno.show();
    // A new race is opened so that Save As has something to save.
    okno.akce(QStringLiteral("mnuSouborNovy"))->trigger();

    QString nabizenyNazev = QStringLiteral("?");
    naModalnimOkne([&](QWidget* dialog) {
        nabizenyNazev = poleNazvu(dialog)->text();
        napsatNazevAEnter(dialog, QStringLiteral("jarni"));
    });
    okno.akce(QStringLiteral("mnuSouborUlozitJako"))->trigger();

    const QString trasomat = QDir(domov.path()).filePath(QStringLiteral("Documents/Trasomat"));
    EXPECT_EQ(nabizenyNazev, QString());
    EXPECT_TRUE(QFileInfo(QDir(domov.path()).filePath(QStringLiteral("Documents"))).isDir());
    EXPECT_TRUE(QFileInfo(QDir(trasomat).filePath(QStringLiteral("jarni.dat"))).isFile());
    // The stored path of the current file is compared after trimming whitespace, and must name the
    // new jarni.dat.
    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru.trimmed(),
              QDir(trasomat).filePath(QStringLiteral("jarni.dat")));
}

} // namespace
