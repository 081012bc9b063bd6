/*
 * Tests the start list's find dialog, which searches start numbers and both surnames and marks
 * each hit in a TabulkaMrizky showing the same grid. The four data rows are chosen so that "nov"
 * matches rows 1, 2 and 4 in different columns, and "12" matches row 2 as a whole value but row 1
 * only inside 112. Each press continues from the last hit, reports the row in lblVysledek, moves
 * the grid's current row, selects that row in the view and emits nalezeno.
 */
#include "startlist/ui/frmStlNajit.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class frmStlNajitTest : public ::testing::Test {
protected:
    frmStlNajitTest()
        : data(nahoda), tabulka(data.startovniListina(), TabulkaMrizky::Vyber::BlokRadku) {
        Mrizka& stl = data.startovniListina();
        const char* radky[][3] = {{"112", "Černý", "Nováková"},
                                  {"12", "Novák", "Kos"},
                                  {"5", "Dvořák", ""},
                                  {"", "Novotná", "Bílá"}};
        // Five grid rows, of which rows 1 to 4 are filled; row 3's second surname and row 4's
        // start number are left empty.
        stl.nastavPocetRadku(5);
        for (int r = 1; r <= 4; ++r) {
            stl.nastavText(r, Stl::Poradi, QString::number(r));
            stl.nastavText(r, Stl::StartovniCislo, QString::fromUtf8(radky[r - 1][0]));
            stl.nastavText(r, Stl::Prijmeni1, QString::fromUtf8(radky[r - 1][1]));
            stl.nastavText(r, Stl::Prijmeni2, QString::fromUtf8(radky[r - 1][2]));
            stl.nastavText(r, Stl::ID, QString::number(10 + r));
        }
        // Row 1 is selected at the start, so the first search finds row 2 even though Nováková in
        // row 1 also matches.
        stl.nastavVyber(1, 0, 1, Stl::CasStart);
        tabulka.show();
        okno = std::make_unique<frmStlNajit>(data, dialogy, &tabulka);
        okno->show();
        okno->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }

    template <typename T> T* prvek(const char* nazev) {
        T* p = okno->findChild<T*>(QString::fromUtf8(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }
    QLineEdit* box() { return prvek<QLineEdit>("txtHledanyRetezec"); }
    QString vysledek() { return prvek<QLabel>("lblVysledek")->text(); }
    void najit() { QTest::mouseClick(prvek<QPushButton>("cmdNajit"), Qt::LeftButton); }
    // On the box itself: the widget may be wider than its text.
    void klepnoutNaCelaSlova() {
        QCheckBox* chk = prvek<QCheckBox>("chkCelaSlova");
        QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(6, chk->height() / 2));
    }
    // The rows the table view shows selected.
    QList<int> vybraneRadky() {
        QList<int> radky;
        for (const QModelIndex& i : tabulka.selectionModel()->selectedRows())
            radky.append(i.row() + 1);
        return radky;
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    TabulkaMrizky tabulka;
    std::unique_ptr<frmStlNajit> okno;
};

TEST_F(frmStlNajitTest, ShowsItsControls) {
    EXPECT_EQ(okno->objectName(), QStringLiteral("frmStlNajit"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Startovní listina - Najít"));
    EXPECT_TRUE(okno->isModal());
    EXPECT_EQ(prvek<QLabel>("lblPopis")->text(),
              QStringLiteral("Hledaný řetězec (startovní číslo, příjmení)"));
    EXPECT_EQ(prvek<QCheckBox>("chkCelaSlova")->text(), QStringLiteral("pouze celá slova"));
    EXPECT_FALSE(prvek<QCheckBox>("chkCelaSlova")->isChecked());
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku:"));
    EXPECT_EQ(prvek<QPushButton>("cmdNajit")->text(), QStringLiteral("&Najít / Najít další"));
    EXPECT_EQ(prvek<QPushButton>("cmdStorno")->text(), QStringLiteral("Storno"));
    EXPECT_TRUE(box()->hasFocus());

    // 24 digits are typed and only the first 20 are kept.
    QTest::keyClicks(box(), QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(box()->text(), QStringLiteral("12345678901234567890"));
}

TEST_F(frmStlNajitTest, PressesFindSurnamesOneAfterAnotherAndWrap) {
    // Counts hits only: of the five presses below, the one answered with Nenalezeno emits nothing,
    // so four signals are expected, the last one carrying row 2.
    QSignalSpy nalezy(okno.get(), &frmStlNajit::nalezeno);
    QTest::keyClicks(box(), QStringLiteral("nov"));

    najit();
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 2"));
    EXPECT_EQ(data.startovniListina().aktualniRadek(), 2);
    EXPECT_EQ(vybraneRadky(), QList<int>{2});
    EXPECT_TRUE(box()->hasFocus());

    // Enter in the box is the same press.
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 4"));
    EXPECT_EQ(vybraneRadky(), QList<int>{4});

    // Past row 4 the search wraps to row 1. The press after that reports Nenalezeno, and the next
    // one starts again and finds row 2.
    najit();
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 1"));
    EXPECT_EQ(vybraneRadky(), QList<int>{1});

    najit();
    EXPECT_EQ(vysledek(), QStringLiteral("Nenalezeno"));
    najit();
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 2"));

    ASSERT_EQ(nalezy.size(), 4);
    EXPECT_EQ(nalezy[3][0].toInt(), 2);
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(frmStlNajitTest, WholeWordsFindTheNumberAlone) {
    QCheckBox* celaSlova = prvek<QCheckBox>("chkCelaSlova");
    klepnoutNaCelaSlova();
    ASSERT_TRUE(celaSlova->isChecked());
    EXPECT_TRUE(box()->hasFocus());

    // With whole words on, 12 matches only row 2's start number. The 12 inside row 1's 112 is
    // skipped, so the next press reports Nenalezeno.
    QTest::keyClicks(box(), QStringLiteral("12"));
    najit();
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 2"));
    najit();
    EXPECT_EQ(vysledek(), QStringLiteral("Nenalezeno"));

    klepnoutNaCelaSlova();
    ASSERT_FALSE(celaSlova->isChecked());
    // Without whole words, the search that restarts after Nenalezeno finds 112 in row 1 first.
    najit();
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 1"));
}

TEST_F(frmStlNajitTest, ChangingTheTextStartsOver) {
    QTest::keyClicks(box(), QStringLiteral("nov"));
    najit();
    najit();
    ASSERT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 4"));

    // The check box alone keeps the position.
    klepnoutNaCelaSlova();
    ASSERT_TRUE(prvek<QCheckBox>("chkCelaSlova")->isChecked());
    klepnoutNaCelaSlova();
    ASSERT_FALSE(prvek<QCheckBox>("chkCelaSlova")->isChecked());
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 4"));

    // Editing the text clears the reported row. The next find for the same nov starts over and
    // gives row 2, not row 1, which would have followed row 4.
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku:"));
    QTest::keyClicks(box(), QStringLiteral("v"));
    najit();
    EXPECT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 2"));
}

TEST_F(frmStlNajitTest, StornoCloses) {
    QTest::mouseClick(prvek<QPushButton>("cmdStorno"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(okno->result(), QDialog::Rejected);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

// The window stands over the row it is about to find: it steps aside.
TEST_F(frmStlNajitTest, WindowMovesOffTheFoundRow) {
    tabulka.setGeometry(40, 40, 600, 300);
    QApplication::processEvents();
    // Model row 1 is grid row 2, the row that nov finds first; radek is that row across the whole
    // viewport, in screen coordinates.
    const QRect bunka = tabulka.visualRect(tabulka.model()->index(1, 0));
    const QRect radek(tabulka.viewport()->mapToGlobal(QPoint(0, bunka.top())),
                      QSize(tabulka.viewport()->width(), bunka.height()));
    // Placed 10 pixels above the row's top so the frame overlaps it; the ASSERT stops the test if
    // the placement did not overlap.
    okno->move(radek.left() + 20, radek.top() - 10);
    QApplication::processEvents();
    ASSERT_TRUE(okno->frameGeometry().intersects(radek));

    QTest::keyClicks(box(), QStringLiteral("nov"));
    najit();

    ASSERT_EQ(vysledek(), QStringLiteral("Nalezeno na řádku: 2"));
    EXPECT_FALSE(okno->frameGeometry().intersects(radek));
    // Still on the screen.
    EXPECT_TRUE(okno->screen()->availableGeometry().contains(okno->frameGeometry()));
}

} // namespace
