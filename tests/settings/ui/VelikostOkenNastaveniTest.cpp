/*
 * Opens the settings windows on screen and measures their widgets, so it needs a display. The club
 * list must show whole names from its first paint, and the discipline window must show its
 * category table and checks list without scrolling or extra height. The general information fields
 * must share one left edge. PrvniVykresleni records the club list's state at the moment it first
 * paints.
 */
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "model/VychoziZavod.h"
#include "settings/ui/frmNastaveniDisciplin.h"
#include "settings/ui/frmNastaveniOddilu.h"
#include "settings/ui/frmNastaveniVseobecne.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs a check when the watched widget is painted for the first time.
class PrvniVykresleni final : public QObject {
public:
    // The check runs inside the paint event, before later layout passes could widen the list.
    explicit PrvniVykresleni(std::function<void()> kontrola) : m_kontrola(std::move(kontrola)) {}
    bool probehlo() const { return m_probehlo; }

protected:
    // Returns the base result, so painting goes on, and runs the check only once.
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint && !m_probehlo) {
            m_probehlo = true;
            m_kontrola();
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    std::function<void()> m_kontrola;
    bool m_probehlo = false;
};

// Names the list shows cut: wider than their item's text area.
QStringList oriznutePolozky(const QListWidget& seznam) {
    // An item's usable width is its rect less the focus-frame margin plus one pixel on each side.
    // A margin of 2 gives 3, so a 120-pixel item leaves 114 pixels for the text.
    const int okraj =
        seznam.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &seznam) + 1;
    QStringList oriznute;
    for (int i = 0; i < seznam.count(); ++i) {
        const QListWidgetItem* polozka = seznam.item(i);
        const int mista = seznam.visualItemRect(polozka).width() - 2 * okraj;
        if (seznam.fontMetrics().horizontalAdvance(polozka->text()) > mista)
            oriznute << polozka->text();
    }
    return oriznute;
}

class VelikostOkenNastaveni : public ::testing::Test {
protected:
    // The same fixed source and tables as the club tests, here with only the default clubs.
    VelikostOkenNastaveni() : data(nahoda) {
        naplnitVychozimiHodnotami(data.zavod(), nahoda);
        NaplnitTabulky(data);
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
};

TEST_F(VelikostOkenNastaveni, ClubListShowsWholeNamesFromTheFirstPaint) {
    Zavod& z = data.zavod();
    // Names of the full 20 characters, as the name box allows.
    const QStringList oddily = {"neregistrován(a)",     "Junák Kroměříž [CZ]", "Klub Kamzíci Brno",
                                "TJ Sokol Žilina [SK]", "Vlaštovky Ostrava",   "Skaut Horní Bečva",
                                "Ještěrky Mladá Vožice"};
    z.PocetOddilu = static_cast<int16_t>(oddily.size());
    // left(20) shortens "Ještěrky Mladá Vožice", 21 characters, to the box's limit; the others
    // already fit.
    for (int i = 0; i < oddily.size(); ++i)
        z.Oddily[i + 1].NazevOddilu = oddily[i].left(20);

    frmNastaveniOddilu okno(data, dialogy);
    auto* seznam = okno.findChild<QListWidget*>(QStringLiteral("lstOddily"));
    // This sentinel makes the comparison fail if the check never ran.
    QStringList oriznute = {QStringLiteral("(never painted)")};
    PrvniVykresleni vykresleni([&] { oriznute = oriznutePolozky(*seznam); });
    // The items paint on the viewport, so that is the widget to watch.
    seznam->viewport()->installEventFilter(&vykresleni);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // Delivers pending paint events so the first paint happens before the checks.
    QApplication::processEvents();
    ASSERT_TRUE(vykresleni.probehlo());
    EXPECT_EQ(oriznute, QStringList());
    ASSERT_EQ(seznam->count(), oddily.size());
    // Three columns, as the window has always shown them.
    EXPECT_LE(seznam->gridSize().width() * 3, seznam->viewport()->width());
}

TEST_F(VelikostOkenNastaveni, DisciplineWindowOpensShowingTheWholeCategoryTableAndNames) {
    frmNastaveniDisciplin okno(data, dialogy);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();

    auto* tabulka = okno.findChild<TabulkaMrizky*>(QStringLiteral("grdNastaveniDisciplin"));
    const QHeaderView* zahlavi = tabulka->horizontalHeader();
    // The "ano/ne" column, the last, ends inside the table.
    const int posledni = zahlavi->count() - 1;
    EXPECT_EQ(tabulka->model()->headerData(posledni, Qt::Horizontal).toString(),
              QStringLiteral("ano/ne"));
    EXPECT_LE(zahlavi->sectionViewportPosition(posledni) + zahlavi->sectionSize(posledni),
              tabulka->viewport()->width());
    EXPECT_EQ(tabulka->horizontalScrollBar()->maximum(), 0);

    // "Turistické a topografické značky" and every other line whole, all twelve in view.
    auto* seznam = okno.findChild<QListWidget*>(QStringLiteral("lstKontroly"));
    EXPECT_EQ(oriznutePolozky(*seznam), QStringList());
    EXPECT_EQ(seznam->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(seznam->verticalScrollBar()->maximum(), 0);
}

// 18 categories: the table shows them all (or the window takes the screen's
// height), and the list beside it is no taller than its twelve lines.
TEST_F(VelikostOkenNastaveni, DisciplineWindowGivesItsHeightToTheCategoryTable) {
    // The default race has 18 categories.
    ASSERT_EQ(data.zavod().PocetKategorii, 18);
    frmNastaveniDisciplin okno(data, dialogy);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();

    auto* tabulka = okno.findChild<TabulkaMrizky*>(QStringLiteral("grdNastaveniDisciplin"));
    // A window within 80 pixels of the screen's available height counts as full height; then the
    // table may scroll.
    const bool plnaVyska =
        okno.frameGeometry().height() >= okno.screen()->availableGeometry().height() - 80;
    EXPECT_TRUE(tabulka->verticalScrollBar()->maximum() == 0 || plnaVyska)
        << tabulka->verticalScrollBar()->maximum();

    auto* seznam = okno.findChild<QListWidget*>(QStringLiteral("lstKontroly"));
    // The gap below the last item stays under two item heights, so the list is barely taller than
    // its lines.
    const QRect posledni = seznam->visualItemRect(seznam->item(PocetKontrol - 1));
    EXPECT_LT(seznam->viewport()->height() - posledni.bottom(), 2 * posledni.height());
}

TEST_F(VelikostOkenNastaveni, GeneralInformationFieldsOfBothFramesStartOnOneLine) {
    frmNastaveniVseobecne okno(data, dialogy);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    const QWidget* prvni = okno.findChild<QLineEdit*>(QStringLiteral("txtReditelZavodu"));
    // The left edge of the first field in window coordinates, which every other field must share.
    const int x = prvni->mapTo(&okno, QPoint(0, 0)).x();
    for (const char* nazev : {"txtHlavniRozhodci", "txtPredsedaPoctarskeKomise", "txtNazevZavodu",
                              "txtMistoKonani", "cboStupenZavodu", "txtDatum"}) {
        // A QWidget lookup, because the level field is a combo box and not a line edit.
        const QWidget* pole = okno.findChild<QWidget*>(QString::fromLatin1(nazev));
        ASSERT_NE(pole, nullptr) << nazev;
        EXPECT_EQ(pole->mapTo(&okno, QPoint(0, 0)).x(), x) << nazev;
    }
}

} // namespace
