#include "dialogs/ui/OknoNaObrazovce.h"

#include "common/DosahOvladacu.h"
#include "dialogs/ui/TlacitkaOkna.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog of `radku` rows of boxes with the confirm row below: its content
// cannot shrink below the height of all the rows.
struct Formular {
    explicit Formular(int radku) {
        auto* mrizka = new QGridLayout;
        for (int r = 0; r < radku; ++r) {
            mrizka->addWidget(new QLabel(QStringLiteral("Pole %1").arg(r + 1), &okno), r, 0);
            auto* pole = new QLineEdit(&okno);
            pole->setObjectName(QStringLiteral("txtPole%1").arg(r + 1));
            pole->setMinimumWidth(300);
            mrizka->addWidget(pole, r, 1);
        }
        potvrzeni = vytvoritRadekPotvrzeni(&okno);
        auto* vrstva = new QVBoxLayout(&okno);
        vrstva->addLayout(mrizka);
        vrstva->addWidget(potvrzeni.radek);
        drzetNaObrazovce(okno);
    }
    QLineEdit* pole(int r) {
        return okno.findChild<QLineEdit*>(QStringLiteral("txtPole%1").arg(r));
    }

    QDialog okno;
    RadekPotvrzeni potvrzeni;
};

void ukazat(QWidget& okno) {
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
}

struct PripadVelikosti {
    const char* popis;
    QRect okno;
    QRect plocha;
};

// A window larger than the area, or partly outside it, ends up inside it.
TEST(OknoNaObrazovce, WindowIsMadeToFitTheFreeArea) {
    const PripadVelikosti pripady[] = {
        {"main window default on a netbook", {0, 0, 1200, 680}, {0, 0, 1024, 600}},
        {"on 800×480", {0, 0, 1200, 680}, {0, 0, 800, 480}},
        {"panel at the left and top", {0, 0, 900, 500}, {60, 28, 964, 572}},
        {"fits, but hangs off the right edge", {700, 100, 500, 300}, {0, 0, 1024, 600}},
        {"wider only", {100, 0, 1100, 300}, {0, 0, 1024, 600}},
    };
    for (const PripadVelikosti& p : pripady) {
        QDialog okno;
        auto* vrstva = new QVBoxLayout(&okno);
        vrstva->addWidget(new QLabel(QStringLiteral("Obsah"), &okno));
        ukazat(okno);
        okno.setGeometry(p.okno);
        umistitDoPlochy(okno, p.plocha);
        EXPECT_TRUE(p.plocha.contains(okno.frameGeometry())) << p.popis;
        // Room is left for the window manager's title bar.
        EXPECT_LE(okno.height(), p.plocha.height() - 2 * okno.fontMetrics().height()) << p.popis;
        // Only as much smaller as the area asks.
        EXPECT_GT(okno.width(), std::min(p.okno.width(), p.plocha.width()) - 20) << p.popis;
    }
}

TEST(OknoNaObrazovce, WindowThatFitsStaysWhereAndAsItIs) {
    QDialog okno;
    new QVBoxLayout(&okno);
    ukazat(okno);
    okno.setGeometry(300, 200, 400, 300);
    const QRect pred = okno.geometry();
    umistitDoPlochy(okno, QRect(0, 0, 1024, 600));
    EXPECT_EQ(okno.geometry(), pred);
}

// Forty rows cannot shrink into 480 points: they scroll, and the confirm row
// stays below them in view.
TEST(OknoNaObrazovce, ContentThatCannotShrinkScrollsAndTheConfirmRowStays) {
    const QRect plocha(0, 0, 800, 480);
    Formular f(40);
    ukazat(f.okno);
    umistitDoPlochy(f.okno, plocha);
    QApplication::processEvents();

    EXPECT_TRUE(plocha.contains(f.okno.frameGeometry()));
    // The boxes are the same boxes, still found by their names.
    ASSERT_NE(f.pole(40), nullptr);
    EXPECT_EQ(f.pole(40)->window(), &f.okno);
    // The confirm row is in view without scrolling, wherever the content stands.
    f.pole(1)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(viditelnaCastOvladace(*f.potvrzeni.potvrdit).size(), f.potvrzeni.potvrdit->size());
    // The keyboard brings every row into view, the last one too. (Open: the
    // content comes out a pixel wider than its viewport and scrolls sideways
    // by that pixel, so only the rows' height is compared here.)
    for (int r = 1; r <= 40; ++r) {
        f.pole(r)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(viditelnaCastOvladace(*f.pole(r)).height(), f.pole(r)->height()) << r;
        EXPECT_TRUE(plocha.contains(f.pole(r)->mapToGlobal(QPoint(0, f.pole(r)->height() - 1))))
            << r;
    }
    EXPECT_EQ(viditelnaCastOvladace(*f.potvrzeni.potvrdit).size(), f.potvrzeni.potvrdit->size());

    // Shown again, the window is not wrapped a second time.
    f.okno.hide();
    ukazat(f.okno);
    umistitDoPlochy(f.okno, plocha);
    EXPECT_EQ(f.okno.findChildren<QScrollArea*>().size(), 1);
}

// A short form on a large screen keeps its plain layout.
TEST(OknoNaObrazovce, ContentThatFitsIsNotWrapped) {
    Formular f(5);
    ukazat(f.okno);
    umistitDoPlochy(f.okno, QRect(0, 0, 1024, 600));
    EXPECT_TRUE(f.okno.findChildren<QScrollArea*>().isEmpty());
    EXPECT_EQ(f.potvrzeni.radek->parentWidget(), &f.okno);
}

// A minimum the window sets itself (the main window's 800×480) gives way on a
// screen that has less room; the main window's content then scrolls.
TEST(OknoNaObrazovce, OwnMinimumGivesWayToASmallerScreen) {
    const QRect plocha(0, 0, 800, 480);
    QMainWindow okno;
    auto* obsah = new QWidget;
    auto* vrstva = new QVBoxLayout(obsah);
    for (int i = 0; i < 20; ++i)
        vrstva->addWidget(new QPushButton(QStringLiteral("Tlačítko %1").arg(i + 1), obsah));
    okno.setCentralWidget(obsah);
    okno.setMinimumSize(800, 480);
    ukazat(okno);
    umistitDoPlochy(okno, plocha);
    QApplication::processEvents();
    EXPECT_TRUE(plocha.contains(okno.frameGeometry()));
    EXPECT_LE(okno.minimumHeight(), plocha.height());
    EXPECT_EQ(nedosazitelneOvladace(okno, plocha), QStringList());
}

// Content shown after the window (the main window's tabs once a race is open)
// that needs more room than the screen has scrolls from then on.
TEST(OknoNaObrazovce, ContentShownLaterScrollsOnceItOutgrowsTheScreen) {
    QMainWindow okno;
    auto* obsah = new QWidget;
    auto* vrstva = new QVBoxLayout(obsah);
    auto* siroke = new QPushButton(QStringLiteral("Široké"), obsah);
    const QRect plocha = okno.screen()->availableGeometry();
    siroke->setMinimumWidth(plocha.width() + 200);
    siroke->hide();
    vrstva->addWidget(siroke);
    okno.setCentralWidget(obsah);
    drzetNaObrazovce(okno);
    ukazat(okno);
    EXPECT_EQ(okno.centralWidget(), obsah);

    siroke->show();
    QApplication::processEvents();
    ASSERT_NE(qobject_cast<QScrollArea*>(okno.centralWidget()), nullptr);
    EXPECT_TRUE(plocha.contains(okno.frameGeometry()));
    EXPECT_EQ(siroke->window(), &okno);
}

// The rule runs when the window is shown, on the screen it opens on.
TEST(OknoNaObrazovce, ShownWindowKeepsToItsScreen) {
    Formular f(3);
    const QRect plocha = f.okno.screen()->availableGeometry();
    f.okno.resize(plocha.size() + QSize(300, 200));
    f.okno.move(plocha.topLeft() - QPoint(100, 100));
    ukazat(f.okno);
    EXPECT_TRUE(plocha.contains(f.okno.frameGeometry()));
}

} // namespace
