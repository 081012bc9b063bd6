/*
 * Drives the frmNastaveniPoharu dialog for the four competitions with real clicks and key events,
 * and checks what it shows and what it writes back into the race. Each test fills working data
 * with defaults from a fixed random source. It then opens a fresh dialog through otevrit, which
 * waits for the window to become active so that focus and Enter work as they do for a user.
 * Helpers map a cup number from 1 to 4 to widget names, and 1-based grid rows and columns to model
 * indexes. Cup numbers are the Pohary indexes and rows are the ZapocitatKategorii indexes, as the
 * OK tests show.
 */
#include "settings/ui/frmNastaveniPoharu.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Types text key by key; characters beyond ASCII arrive as a keyboard layout
// sends them, with their text and no key code of their own.
void napsat(QWidget* pole, const QString& text) {
    // ASCII characters go through keyClick, which finds the key code itself. Any other character
    // is sent as text only, so the box's own input check accepts or refuses it just as it would
    // from a keyboard.
    for (const QChar znak : text) {
        if (znak.unicode() < 128)
            QTest::keyClick(pole, znak.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}

// Both tables are indexed by cup number minus one and keep the same cup order, so maximum(c) and
// prepnout(c) reach the box and the button of the same frame.
const char* const Maxima[] = {"txtBilyPohar", "txtCervenyPohar", "txtStafetaZenska",
                              "txtStafetaMuzska"};
const char* const Prepinace[] = {"cmdBilyPoharAnoNe", "cmdCervenyPoharAnoNe",
                                 "cmdStafetaZenskaAnoNe", "cmdStafetaMuzskaAnoNe"};

class frmNastaveniPoharuTest : public ::testing::Test {
protected:
    // nahoda is declared before data, so it already exists when data is built from it. The default
    // filling gives every cup a maximum of 5, which later tests rely on.
    frmNastaveniPoharuTest() : data(nahoda) { naplnitVychozimiHodnotami(data.zavod(), nahoda); }

    frmNastaveniPoharu& otevrit() {
        okno = std::make_unique<frmNastaveniPoharu>(data, dialogy);
        okno->show();
        okno->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        return *okno;
    }

    template <typename T> T* prvek(const char* nazev) {
        T* p = okno->findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }
    QLineEdit* maximum(int pohar) { return prvek<QLineEdit>(Maxima[pohar - 1]); }
    void prepnout(int pohar) {
        QTest::mouseClick(prvek<QPushButton>(Prepinace[pohar - 1]), Qt::LeftButton);
    }
    TabulkaMrizky* grid() { return prvek<TabulkaMrizky>("grdNastaveniPoharu"); }
    // Both numbers are 1-based, so bunka(1, 3) is the first row's third column, the bílý p. flag.
    // The cell is read as display text, ano or ne.
    QString bunka(int radek, int sloupec) {
        return grid()->model()->index(radek - 1, sloupec - 1).data().toString();
    }
    // Scrolls first because the click lands on the row's visual rectangle, which lies inside the
    // viewport only once the row is visible.
    void vybratRadek(int radek) {
        const QModelIndex i = grid()->model()->index(radek - 1, 0);
        grid()->scrollTo(i);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(i).center());
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    std::unique_ptr<frmNastaveniPoharu> okno;
};

TEST_F(frmNastaveniPoharuTest, ShowsTheFourCompetitions) {
    // Set before opening, so the box shows 12 only if the dialog reads the race; the other three
    // boxes keep the default 5.
    data.zavod().Pohary[2].MaxHlidek = 12;
    otevrit();

    EXPECT_EQ(okno->objectName(), QStringLiteral("frmNastaveniPoharu"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Nastavení - Pohárů a štafet"));
    EXPECT_TRUE(okno->isModal());
    EXPECT_FALSE(okno->windowFlags() & Qt::WindowMinMaxButtonsHint);
    const QList<std::pair<const char*, const char*>> ramecky = {
        {"fraBilyPohar", "Bílý pohár"},
        {"fraCervenyPohar", "Červený pohár"},
        {"fraStafetaZenska", "Štafeta - ženská"},
        {"fraStafetaMuzska", "Štafeta - mužská"}};
    for (const auto& [nazev, titulek] : ramecky)
        EXPECT_EQ(prvek<QGroupBox>(nazev)->title(), QString::fromUtf8(titulek));
    EXPECT_EQ(prvek<QLabel>("lbl1")->text(), QStringLiteral("max. hllídek:"));
    for (const char* l : {"lbl2", "lbl3", "lbl4"})
        EXPECT_EQ(prvek<QLabel>(l)->text(), QStringLiteral("max. hlídek:"));
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(maximum(c)->text(), c == 2 ? QStringLiteral("12") : QStringLiteral("5"));
        EXPECT_EQ(maximum(c)->maxLength(), 2);
        EXPECT_EQ(prvek<QPushButton>(Prepinace[c - 1])->text(), QStringLiteral("ano / ne"));
    }
    EXPECT_EQ(prvek<QPushButton>("cmdOK")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(prvek<QPushButton>("cmdStorno")->text(), QStringLiteral("Storno"));

    ASSERT_EQ(grid()->model()->rowCount(), 18);
    ASSERT_EQ(grid()->model()->columnCount(), 6);
    QStringList zahlavi;
    for (int s = 0; s < 6; ++s)
        zahlavi.append(grid()->model()->headerData(s, Qt::Horizontal).toString());
    EXPECT_EQ(zahlavi, QStringList({"název kategorie", "zkratka", "bílý p.", "červený p.",
                                    "š. ženská", "š. mužská"}));
    EXPECT_EQ(bunka(8, 1), QStringLiteral("Mladší dorostenci"));
    EXPECT_EQ(bunka(8, 4), QStringLiteral("ano"));
    EXPECT_EQ(bunka(8, 5), QStringLiteral("ne"));
    EXPECT_EQ(bunka(8, 6), QStringLiteral("ano"));
}

TEST_F(frmNastaveniPoharuTest, ToggleBeforeAnyClickActsOnTheFirstRow) {
    otevrit();

    // No row has been clicked yet, so the toggle flips row 1: its cup 1 flag goes from ano to ne,
    // a second press restores it, and the grid takes focus back from the button.
    prepnout(1);
    EXPECT_EQ(bunka(1, 3), QStringLiteral("ne"));
    EXPECT_TRUE(grid()->hasFocus());
    prepnout(1);
    EXPECT_EQ(bunka(1, 3), QStringLiteral("ano"));
    prepnout(4);
    EXPECT_EQ(bunka(1, 6), QStringLiteral("ano"));
    EXPECT_EQ(bunka(2, 6), QStringLiteral("ne"));
}

TEST_F(frmNastaveniPoharuTest, OkStoresTheTogglesAndMaximums) {
    otevrit();
    // Row 9 loses its flags for cups 3 and 2 and row 15 gains cup 4. After OK,
    // Pohary[c].ZapocitatKategorii[row] follows the grid row number directly. Row 11 and cup 2's
    // maximum show that values nobody touched stay as they were.
    vybratRadek(9);
    prepnout(3);
    prepnout(2);
    vybratRadek(15);
    prepnout(4);
    maximum(1)->selectAll();
    napsat(maximum(1), QStringLiteral("7"));

    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);

    const auto& p = data.zavod().Pohary;
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_FALSE(p[3].ZapocitatKategorii[9]);
    EXPECT_FALSE(p[2].ZapocitatKategorii[9]);
    EXPECT_TRUE(p[4].ZapocitatKategorii[15]);
    EXPECT_TRUE(p[3].ZapocitatKategorii[11]);
    EXPECT_EQ(p[1].MaxHlidek, 7);
    EXPECT_EQ(p[2].MaxHlidek, 5);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(frmNastaveniPoharuTest, EmptiedBoxAndEnterStoresZeroAndCloses) {
    otevrit();
    maximum(3)->setFocus();
    maximum(3)->selectAll();
    QTest::keyClick(maximum(3), Qt::Key_Backspace);
    EXPECT_EQ(maximum(3)->text(), QString());

    // Return in the box accepts the dialog, stores the emptied box as 0 and leaves cup 4 at its 5.
    QTest::keyClick(maximum(3), Qt::Key_Return);

    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(data.zavod().Pohary[3].MaxHlidek, 0);
    EXPECT_EQ(data.zavod().Pohary[4].MaxHlidek, 5);
}

TEST_F(frmNastaveniPoharuTest, EmptiedBoxShowsZeroWhenLeft) {
    otevrit();
    maximum(2)->setFocus();
    ASSERT_TRUE(maximum(2)->hasFocus());
    maximum(2)->clear();

    // Clicking the grid takes focus from the box, which then shows 0. The race still holds 5
    // because nothing is stored before OK.
    vybratRadek(4);

    EXPECT_FALSE(maximum(2)->hasFocus());
    EXPECT_EQ(maximum(2)->text(), QStringLiteral("0"));
    EXPECT_EQ(data.zavod().Pohary[2].MaxHlidek, 5);
}

TEST_F(frmNastaveniPoharuTest, BoxesTakeOnlyDigits) {
    otevrit();
    maximum(4)->clear();

    // Letters, the minus sign, the space, non-ASCII letters, the euro sign and a non-ASCII digit
    // are all refused, which leaves 12.
    napsat(maximum(4), QStringLiteral("a-1 ž€2٣"));

    EXPECT_EQ(maximum(4)->text(), QStringLiteral("12"));
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(frmNastaveniPoharuTest, StornoStoresNothing) {
    const Zavod pred = data.zavod();
    otevrit();
    // The toggle and the new maximum live only in the dialog. After Storno, a fresh dialog shows
    // the stored values again.
    prepnout(2);
    maximum(2)->setText(QStringLiteral("9"));

    QTest::mouseClick(prvek<QPushButton>("cmdStorno"), Qt::LeftButton);

    EXPECT_EQ(okno->result(), QDialog::Rejected);
    EXPECT_TRUE(data.zavod() == pred);
    otevrit();
    EXPECT_EQ(bunka(1, 4), QStringLiteral("ne"));
    EXPECT_EQ(maximum(2)->text(), QStringLiteral("5"));
}

TEST_F(frmNastaveniPoharuTest, OneCategoryLeavesTheOtherFlagsAlone) {
    Zavod& z = data.zavod();
    // With one category only row 1 is shown. Flags of categories 2 and above, whether set here or
    // by the defaults, must survive OK while category 1 is toggled for cups 1 and 2.
    z.PocetKategorii = 1;
    z.Pohary[1].ZapocitatKategorii[2] = true;
    z.Pohary[2].ZapocitatKategorii[40] = true;
    otevrit();
    ASSERT_EQ(grid()->model()->rowCount(), 1);

    prepnout(1);
    prepnout(2);
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);

    EXPECT_FALSE(z.Pohary[1].ZapocitatKategorii[1]);
    EXPECT_TRUE(z.Pohary[2].ZapocitatKategorii[1]);
    EXPECT_TRUE(z.Pohary[1].ZapocitatKategorii[2]);
    EXPECT_TRUE(z.Pohary[1].ZapocitatKategorii[6]);
    EXPECT_TRUE(z.Pohary[2].ZapocitatKategorii[40]);
    EXPECT_TRUE(z.Pohary[2].ZapocitatKategorii[7]);
}

} // namespace
