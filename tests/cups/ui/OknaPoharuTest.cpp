/*
 * Tests the cup results window (frmVslPohar) and the club-flag window (frmVslPriznak) on a
 * prepared race. The fixture adds three flagged clubs, two cups and three patrols with final times
 * but no points, so the ranking produces the points. The tests read the windows' tables through
 * texty(), drive the sort list with keys, resize the window, and close it with the "Zavřít"
 * button.
 */
#include "common/PevnyNahodnyZdroj.h"
#include "common/VypisQString.h"
#include "cups/ZavodPoharu.h"
#include "cups/ui/TabulkaVysledkuPoharu.h"
#include "cups/ui/frmVslPohar.h"
#include "cups/ui/frmVslPriznak.h"
#include "model/Cas.h"
#include "tables/PracovniData.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Clubs "Cheb [CZ]", "Aš [CZ]" and "Brno [SK]"; the white cup takes K1, the
// red cup K2, each with at most two patrols.
class OknaPoharu : public testing::Test {
protected:
    // data takes nahoda in its constructor, so nahoda must stay declared before data; members are
    // initialised in declaration order.
    OknaPoharu() : data(nahoda) {
        Zavod& z = data.zavod();
        pripravitZavodPoharu(z);
        for (const char* oddil : {"Cheb [CZ]", "Aš [CZ]", "Brno [SK]"})
            pridatOddil(z, QString::fromUtf8(oddil));
        // Cup 1 is the white cup and cup 2 the red cup, each counting one category.
        z.Pohary[1].MaxHlidek = 2;
        z.Pohary[1].ZapocitatKategorii[1] = true;
        z.Pohary[2].MaxHlidek = 2;
        z.Pohary[2].ZapocitatKategorii[2] = true;
        // K1 has Cheb alone at 1:00:00 and a Brno and Aš pair at 1:30:00. K2 has Aš alone at
        // 1:00:00.
        hlidka("Cheb [CZ]", "_", "K1", "1:00:00");
        hlidka("Brno [SK]", "Aš [CZ]", "K1", "1:30:00");
        hlidka("Aš [CZ]", "_", "K2", "1:00:00");
    }

    // Points start at 0 and come from the ranking. The time text must parse, because the result of
    // textNaCas is dereferenced.
    void hlidka(const char* oddil1, const char* oddil2, const char* kategorie, const char* cas) {
        Hlidka& h = pridatHlidku(data.zavod(), QString::fromUtf8(oddil1), QString::fromUtf8(oddil2),
                                 QString::fromLatin1(kategorie), 0);
        h.KonecnyCas = *textNaCas(QString::fromLatin1(cas));
    }

    // Looks up a child widget by object name. A missing child is reported with its name, and the
    // null pointer is still returned.
    template <typename T> T* prvek(QWidget& okno, const char* nazev) {
        T* p = okno.findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }

    // Skips row 0, the header. value(0) yields an empty string for a row with no cells.
    static QStringList prvniSloupec(const QList<QStringList>& texty) {
        QStringList s;
        for (qsizetype r = 1; r < texty.size(); ++r)
            s.append(texty[r].value(0));
        return s;
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
};

TEST_F(OknaPoharu, CupsWindowShowsTheRankedTableInClubOrder) {
    frmVslPohar okno(data);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Výsledková listina - Poháry a štafety"));
    EXPECT_EQ(prvek<QLabel>(okno, "lblSeradit")->text(), QStringLiteral("Seřadit podle:"));
    auto* grid = prvek<TabulkaVysledkuPoharu>(okno, "grdPohar");
    const QList<QStringList> texty = grid->texty();
    EXPECT_EQ(texty[0].value(0), QStringLiteral("oddíl"));
    // Points from the ranking: 100 for the winners of K1 and K2, 50 for the pair.
    EXPECT_EQ(texty.mid(1),
              (QList<QStringList>{{QStringLiteral("Aš [CZ]"), "25", "100", "0", "0"},
                                  {QStringLiteral("Brno [SK]"), "25", "0", "0", "0"},
                                  {QStringLiteral("Cheb [CZ]"), "100", "0", "0", "0"}}));
    auto* cbo = prvek<QComboBox>(okno, "cboSeradit");
    EXPECT_EQ(cbo->count(), 5);
    EXPECT_EQ(cbo->currentIndex(), 0);
    EXPECT_FALSE(cbo->isEditable());
}

TEST_F(OknaPoharu, OrderListResortsTheRows) {
    frmVslPohar okno(data);
    okno.show();
    auto* cbo = prvek<QComboBox>(okno, "cboSeradit");
    auto* grid = prvek<TabulkaVysledkuPoharu>(okno, "grdPohar");
    cbo->setFocus();
    QTest::keyClick(cbo, Qt::Key_Down); // "bílý pohár"
    ASSERT_EQ(cbo->currentText(), QStringLiteral("bílý pohár"));
    // Sorting by the white cup puts Cheb, with 100, ahead of the two 25s. The red cup puts Aš
    // first, and Home goes back to club-name order.
    EXPECT_EQ(prvniSloupec(grid->texty()).front(), QStringLiteral("Cheb [CZ]"));
    QTest::keyClick(cbo, Qt::Key_Down); // "červený pohár"
    EXPECT_EQ(prvniSloupec(grid->texty()).front(), QStringLiteral("Aš [CZ]"));
    QTest::keyClick(cbo, Qt::Key_Home); // "oddíl"
    EXPECT_EQ(prvniSloupec(grid->texty()),
              (QStringList{QStringLiteral("Aš [CZ]"), QStringLiteral("Brno [SK]"),
                           QStringLiteral("Cheb [CZ]")}));
}

TEST_F(OknaPoharu, CupsWindowKeepsItsTableFillingTheWindowAndCloses) {
    frmVslPohar okno(data);
    okno.show();
    auto* grid = prvek<TabulkaVysledkuPoharu>(okno, "grdPohar");
    auto* zavrit = prvek<QPushButton>(okno, "cmdZavrit");
    const int vyska = grid->height();
    // Grows the window by 200 × 150 pixels. processEvents lets the layout apply the new size
    // before the heights are compared.
    okno.resize(okno.width() + 200, okno.height() + 150);
    QApplication::processEvents();
    EXPECT_GT(grid->height(), vyska);
    // "Zavřít" stays at the bottom right.
    EXPECT_GT(zavrit->geometry().right(), okno.width() - 30);
    EXPECT_GT(zavrit->geometry().bottom(), okno.height() - 30);
    // A real click on the button, so the button is connected to closing the window.
    QTest::mouseClick(zavrit, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(OknaPoharu, FlagWindowShowsPointsPerCategoryAndFlag) {
    frmVslPriznak okno(data);
    okno.show();
    EXPECT_EQ(okno.windowTitle(),
              QStringLiteral("Výsledková listina - Body podle příznaku oddílu"));
    auto* grid = prvek<TabulkaVysledkuPoharu>(okno, "grdPriznak");
    // Columns are the flags found in club names; rows are the open race's category names and a
    // total. Each CELKEM cell is its column sum, e.g. [CZ] 9,5 + 7 + 0 = 16,5.
    EXPECT_EQ(grid->texty(),
              (QList<QStringList>{{QStringLiteral("věková kategorie"), "[_]", "[CZ]", "[SK]"},
                                  {QStringLiteral("Žáci"), "0", "9,5", "2,5"},
                                  {QStringLiteral("Dorost"), "0", "7", "0"},
                                  {QStringLiteral("Dospělí"), "0", "0", "0"},
                                  {QStringLiteral("CELKEM"), "0", "16,5", "2,5"}}));
    // The category column is wider than a flag column.
    EXPECT_GT(grid->columnWidth(0), grid->columnWidth(1));
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdZavrit"), Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
}

} // namespace
