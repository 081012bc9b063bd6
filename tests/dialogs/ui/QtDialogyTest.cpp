#include "dialogs/ui/QtDialogy.h"
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PrekladQt.h"
#include "tables/PracovniData.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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
    QTimer::singleShot(0, qApp, [krok] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        krok(okno);
    });
}

QAbstractButton* tlacitkoSTextem(QWidget* okno, const QString& text) {
    for (auto* t : okno->findChildren<QAbstractButton*>())
        if (t->text() == text)
            return t;
    return nullptr;
}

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
    naModalnimOkne(GetParam().krok);
    EXPECT_EQ(dialogy.zprava(QStringLiteral("Otázka?"), QStringLiteral("Upozornění"),
                             Dialogy::Ikona::Varovani, GetParam().tlacitka),
              GetParam().ocekavana);
}

const auto escape = [](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Escape); };
const auto zavrit = [](QWidget* okno) { okno->close(); };
const auto ano = [](QWidget* okno) { tlacitkoSTextem(okno, QStringLiteral("&Ano"))->click(); };
const auto ne = [](QWidget* okno) { tlacitkoSTextem(okno, QStringLiteral("&Ne"))->click(); };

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
    [](const ::testing::TestParamInfo<PripadOtazky>& info) {
        return std::string(info.param.nazev);
    });

TEST(QtDialogyTest, ClosingTheWindowWithEscapeAtTheQuestionKeepsTheRace) {
    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    PevneHodiny hodiny{2026};
    PracovniData data(nahoda);
    QtDialogy dialogy;
    Form1 okno(data, dialogy, hodiny, slozka.path());
    dialogy.nastavVlastnika(&okno);
    okno.show();
    okno.akce(QStringLiteral("mnuSouborNovy"))->trigger();
    const QString titulek = okno.windowTitle();

    naModalnimOkne(escape);
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.jeZavodOtevren());
    EXPECT_EQ(okno.windowTitle(), titulek);

    naModalnimOkne(zavrit);
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.jeZavodOtevren());
}

TEST(QtDialogyTest, MessageOfAModalWindowIsOverThatWindow) {
    QWidget hlavni;
    hlavni.show();
    QtDialogy dialogy(&hlavni);
    QDialog nastaveni(&hlavni);
    QWidget* rodicZpravy = nullptr;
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
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("podzim")));
    QFile soubor(QDir(slozka.path()).filePath(QStringLiteral("zavod.dat")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadWrite));
    ASSERT_TRUE(soubor.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(9, 7)),
                                   QFileDevice::FileModificationTime));
    soubor.close();

    const QLocale predtim;
    QLocale::setDefault(QLocale::c());
    nacistCeskyPrekladQt(*qApp);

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
        sirkaData = seznam->columnWidth(3);
        potrebaData = seznam->fontMetrics().horizontalAdvance(
            radky.value(QStringLiteral("zavod.dat")).value(3));
        dialog->reject();
    });
    QtDialogy dialogy;
    dialogy.otevritSoubor(QStringLiteral("Otevřít"), slozka.path(),
                          QStringLiteral("Soubory závodu (*.dat)|*.dat"));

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

} // namespace
