/*
 * Tests TabulkaMrizky and MrizkaModel, the Qt view and model over a Mrizka grid. Row 0 of the grid
 * becomes the horizontal header and column 0 the vertical header, so grid cell (r, c) shows at
 * model index (r - 1, c - 1). The tests check that grid edits, widths and selections reach the
 * view, that clicks and keys in the view write the selection back into the grid, that the view
 * lets go of a destroyed grid, and that bulk refills stay quick.
 */
#include "tables/ui/TabulkaMrizky.h"
#include "tables/Mrizka.h"
#include "tables/ui/MrizkaModel.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A grid of `radku` data rows: column 0 numbers them, column c of row r holds "r/c";
// every column is shown.
void naplnit(Mrizka& m, int radku) {
    // The whole refill runs inside one HromadnaZmena, the path whose speed the last test measures.
    Mrizka::HromadnaZmena zmena(m);
    for (int c = 0; c < m.pocetSloupcu(); ++c)
        m.nastavSirkuSloupce(c, 600);
    // One row more than the data rows, for the header row 0.
    m.nastavPocetRadku(radku + 1);
    for (int r = 1; r <= radku; ++r) {
        m.nastavText(r, 0, QString::number(r));
        for (int c = 1; c < m.pocetSloupcu(); ++c)
            m.nastavText(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
    }
}

QPoint stredRadku(TabulkaMrizky& t, int radek) {
    // Model row radek is grid row radek + 1, so the point lies in that grid row.
    return t.visualRect(t.model()->index(radek, 0)).center();
}

TEST(TabulkaMrizky, HeaderRowAndNumberColumnAreTheViewsHeaders) {
    Mrizka m(1, 4);
    m.nastavText(0, 1, QStringLiteral("příjmení"));
    naplnit(m, 3);
    TabulkaMrizky t(m, TabulkaMrizky::Vyber::BlokRadku);
    // A 4 × 4 grid without its header row and number column leaves 3 × 3 in the model.
    EXPECT_EQ(t.model()->rowCount(), 3);
    EXPECT_EQ(t.model()->columnCount(), 3);
    EXPECT_EQ(t.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("příjmení"));
    EXPECT_EQ(t.model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
    // Model index (1, 1) is grid cell (2, 2), which naplnit set to "2/2".
    EXPECT_EQ(t.model()->index(1, 1).data().toString(), QStringLiteral("2/2"));

    m.nastavText(2, 2, QStringLiteral("nový"));
    EXPECT_EQ(t.model()->index(1, 1).data().toString(), QStringLiteral("nový"));
}

TEST(TabulkaMrizky, ModelStaysConsistentThroughGridChanges) {
    Mrizka m(1, 5);
    MrizkaModel model(m);
    // In Fatal mode the tester aborts at the first model rule broken by the grid changes below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    naplnit(m, 10);
    m.pridatRadek(QStringLiteral("11\ta\tb"));
    m.odebratRadek(3);
    m.seradit(2, Mrizka::Razeni::Vzestupne);
    m.nastavPocetSloupcu(3);
    m.nastavPocetRadku(1);
    // Only the header row is left, so no model rows; 3 grid columns less the number column give 2.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2);
}

TEST(TabulkaMrizky, WidthZeroHidesAColumnAndWidthsFollowTheGrid) {
    Mrizka m(1, 4);
    naplnit(m, 2);
    m.nastavSirkuSloupce(1, 900);
    m.nastavSirkuSloupce(3, 0);
    TabulkaMrizky t(m, TabulkaMrizky::Vyber::Radek);
    EXPECT_FALSE(t.isColumnHidden(0));
    // Grid column 3 is model column 2, hidden by its width of 0.
    EXPECT_TRUE(t.isColumnHidden(2));
    // naPixely turns the grid's width units into pixels.
    EXPECT_EQ(t.columnWidth(0), t.naPixely(900));

    m.nastavSirkuSloupce(3, 600);
    EXPECT_FALSE(t.isColumnHidden(2));
    EXPECT_EQ(t.columnWidth(2), t.naPixely(600));
}

TEST(TabulkaMrizky, ClicksSelectABlockOfWholeRowsInTheGrid) {
    Mrizka m(1, 4);
    naplnit(m, 8);
    TabulkaMrizky t(m, TabulkaMrizky::Vyber::BlokRadku);
    t.resize(400, 400);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));

    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, stredRadku(t, 2));
    // A click on model row 2 makes grid row 3 current and the end of the selection.
    EXPECT_EQ(m.aktualniRadek(), 3);
    EXPECT_EQ(m.radekKonceVyberu(), 3);

    QTest::mouseClick(t.viewport(), Qt::LeftButton, Qt::ShiftModifier, stredRadku(t, 5));
    EXPECT_EQ(m.prvniVybranyRadek(), 3);
    // The shift-click on model row 5, grid row 6, extends the block over grid rows 3 to 6, four
    // rows, up to the last grid column 3.
    EXPECT_EQ(m.posledniVybranyRadek(), 6);
    EXPECT_EQ(m.sloupecKonceVyberu(), 3);
    EXPECT_EQ(t.selectionModel()->selectedRows().size(), 4);

    QTest::keyClick(&t, Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down moves the block's end one row further, to grid row 7.
    EXPECT_EQ(m.posledniVybranyRadek(), 7);
}

TEST(TabulkaMrizky, GridSelectionShowsInTheView) {
    Mrizka m(1, 4);
    naplnit(m, 8);
    TabulkaMrizky t(m, TabulkaMrizky::Vyber::BlokRadku);

    m.nastavVyber(6, 1, 4, 3);
    const QModelIndexList radky = t.selectionModel()->selectedRows();
    // The grid's selection covers three rows, and the current index is model row 3, which is grid
    // row 4.
    ASSERT_EQ(radky.size(), 3);
    EXPECT_EQ(t.selectionModel()->currentIndex().row(), 3);

    // A refill keeps the grid's selection in the view.
    naplnit(m, 8);
    EXPECT_EQ(t.selectionModel()->selectedRows().size(), 3);
}

TEST(TabulkaMrizky, SingleRowTableKeepsOneRow) {
    Mrizka m(1, 4);
    naplnit(m, 5);
    TabulkaMrizky t(m, TabulkaMrizky::Vyber::Radek);
    t.resize(400, 400);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, stredRadku(t, 1));
    QTest::mouseClick(t.viewport(), Qt::LeftButton, Qt::ShiftModifier, stredRadku(t, 3));
    // With single-row selection the shift-click only moves the current row to grid row 4 (model
    // row 3), leaving one row selected.
    EXPECT_EQ(m.aktualniRadek(), 4);
    EXPECT_EQ(m.radekKonceVyberu(), 4);
    EXPECT_EQ(t.selectionModel()->selectedRows().size(), 1);
}

TEST(TabulkaMrizky, GridDestroyedBeforeItsViewIsLetGo) {
    auto m = std::make_unique<Mrizka>(1, 4);
    naplnit(*m, 3);
    TabulkaMrizky t(*m, TabulkaMrizky::Vyber::Radek);
    m.reset();
    // Once the grid is gone the view holds no model, so showing it and processing events cannot
    // reach the freed grid.
    EXPECT_EQ(t.model(), nullptr);
    t.resize(300, 300);
    t.show();
    QCoreApplication::processEvents();
}

TEST(TabulkaMrizky, RefillOfAFullResultsTableHasNoVisiblePause) {
    Mrizka m(1, 50);
    TabulkaMrizky t(m, TabulkaMrizky::Vyber::Radek);
    t.resize(800, 600);
    t.show();
    QElapsedTimer hodiny;
    hodiny.start();
    for (int i = 0; i < 5; ++i) {
        naplnit(m, 500);
        m.nastavVyber(1, 1, 1, 49);
        // Processing events inside the timed loop makes each refill be drawn before the next one.
        QCoreApplication::processEvents();
    }
    // Five refills of 500 × 50 cells, drawn: a cell-by-cell reset would take seconds.
    EXPECT_LT(hodiny.elapsed(), 2500);
}

} // namespace
