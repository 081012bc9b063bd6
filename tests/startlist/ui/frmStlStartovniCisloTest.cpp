/*
 * Tests the start-number dialog against a list of five rows holding s1 to s5 in StartovniCislo, so
 * any renumbered row is visible. Boxes are filled with napsat. Enter or the OK button numbers the
 * chosen block of rows consecutively from the typed first number. Refusals go to the scripted
 * dialogs and leave both the list and the dialog as they were, and a focused Storno takes Enter as
 * a cancel.
 */
#include "startlist/ui/frmStlStartovniCislo.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class frmStlStartovniCisloTest : public ::testing::Test {
protected:
    frmStlStartovniCisloTest() : data(nahoda) {
        Mrizka& stl = data.startovniListina();
        // Row 0 stays empty and rows 1 to 5 hold data, which gives the 1 and 5 that the row boxes
        // open with.
        stl.nastavPocetRadku(6);
        for (int r = 1; r <= 5; ++r) {
            stl.nastavText(r, Stl::Poradi, QString::number(r));
            stl.nastavText(r, Stl::StartovniCislo, QStringLiteral("s%1").arg(r));
        }
        okno = std::make_unique<frmStlStartovniCislo>(data, dialogy);
        okno->show();
        okno->activateWindow();
        // Key clicks and hasFocus checks need the dialog to be the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }

    template <typename T> T* prvek(const char* nazev) {
        T* p = okno->findChild<T*>(QString::fromUtf8(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }
    QLineEdit* box(const char* nazev) { return prvek<QLineEdit>(nazev); }
    // Types into a box as the user does: focus, select its text, type over it.
    void napsat(const char* nazev, const QString& text) {
        QLineEdit* b = box(nazev);
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
    }
    QStringList startovniCisla() {
        QStringList texty;
        for (int r = 1; r <= 5; ++r)
            texty.append(data.startovniListina().text(r, Stl::StartovniCislo));
        return texty;
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    std::unique_ptr<frmStlStartovniCislo> okno;
};

// The fixture's start numbers, expected back unchanged after a refusal or after Storno.
const QStringList Puvodni = {"s1", "s2", "s3", "s4", "s5"};

TEST_F(frmStlStartovniCisloTest, OpensWithTheWholeListAsTheBlock) {
    EXPECT_EQ(okno->objectName(), QStringLiteral("frmStlStartovniCislo"));
    EXPECT_EQ(okno->windowTitle(),
              QStringLiteral("Startovní listina - Přiřazení startovního čísla"));
    EXPECT_TRUE(okno->isModal());
    EXPECT_EQ(box("txtOdRadku")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("txtDoRadku")->text(), QStringLiteral("5"));
    EXPECT_EQ(box("txtOdStartovnihoCisla")->text(), QString());
    for (const char* n : {"txtOdRadku", "txtDoRadku", "txtOdStartovnihoCisla"})
        EXPECT_EQ(box(n)->maxLength(), 4) << n;
    EXPECT_EQ(prvek<QPushButton>("cmdOK")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(prvek<QPushButton>("cmdStorno")->text(), QStringLiteral("Storno"));
    QStringList popisky;
    for (const QLabel* l : okno->findChildren<QLabel*>())
        popisky.append(l->text());
    for (const char* p : {"od řádku číslo:", "do řádku číslo:", "od startovního čísla:"})
        EXPECT_TRUE(popisky.contains(QString::fromUtf8(p))) << p;
}

TEST_F(frmStlStartovniCisloTest, TypingRightAfterOpeningReplacesTheFirstRow) {
    QLineEdit* prvni = box("txtOdRadku");
    ASSERT_TRUE(prvni->hasFocus());
    // Typing 3 replaces the 1 instead of making 13, which shows that the opening text is selected.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(prvni->text(), QStringLiteral("3"));
}

TEST_F(frmStlStartovniCisloTest, BoxesTakeOnlyDigits) {
    // Letters, spaces, the dash and the comma are dropped, leaving 1, 2, 3, 4, 5, and a maxLength
    // of 4 keeps 1234.
    napsat("txtOdStartovnihoCisla", QStringLiteral("a1 b2-3,45"));
    EXPECT_EQ(box("txtOdStartovnihoCisla")->text(), QStringLiteral("1234"));
    // The x is dropped, so the box holds 3. Backspace then empties it and 4 is typed, showing that
    // a row box emptied while typing raises no message.
    napsat("txtDoRadku", QStringLiteral("x3"));
    QTest::keyClick(box("txtDoRadku"), Qt::Key_Backspace);
    QTest::keyClicks(box("txtDoRadku"), QStringLiteral("4"));
    EXPECT_EQ(box("txtDoRadku")->text(), QStringLiteral("4"));
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(frmStlStartovniCisloTest, EnterNumbersTheBlockAndCloses) {
    napsat("txtOdRadku", QStringLiteral("2"));
    napsat("txtDoRadku", QStringLiteral("4"));
    // Rows 2 to 4 get 9996, 9997 and 9998; the last one still has four digits.
    napsat("txtOdStartovnihoCisla", QStringLiteral("9996"));
    QTest::keyClick(box("txtOdStartovnihoCisla"), Qt::Key_Return);
    EXPECT_EQ(startovniCisla(), (QStringList{"s1", "9996", "9997", "9998", "s5"}));
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(frmStlStartovniCisloTest, RefusalShowsEveryMessageAndStaysOpen) {
    napsat("txtOdRadku", QStringLiteral("0"));
    napsat("txtDoRadku", QStringLiteral("9"));
    // Rows 0 and 9 lie outside 1 to 5, and from 9995 only five four-digit numbers remain (9995 to
    // 9999) for the ten rows 0 to 9 typed. One press produces all three messages.
    napsat("txtOdStartovnihoCisla", QStringLiteral("9995"));
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialogy.zpravy(), (QStringList{"Minimum řádků je: 1", "Maximum řádků je: 5",
                                             "Zadejte nižší počáteční startovní číslo."}));
    EXPECT_EQ(startovniCisla(), Puvodni);
    EXPECT_TRUE(okno->isVisible());

    // An empty box is no number; the boxes keep what was typed.
    dialogy.vymazat();
    // With the first row emptied, only the not-a-number message appears; the range checks are not
    // reported.
    napsat("txtOdRadku", QString());
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialogy.zpravy(), (QStringList{"Zadané hodnoty musí být čísla."}));
    EXPECT_EQ(box("txtDoRadku")->text(), QStringLiteral("9"));
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(frmStlStartovniCisloTest, StornoClosesWithoutChanges) {
    napsat("txtOdStartovnihoCisla", QStringLiteral("1"));
    QTest::mouseClick(prvek<QPushButton>("cmdStorno"), Qt::LeftButton);
    EXPECT_EQ(okno->result(), QDialog::Rejected);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(startovniCisla(), Puvodni);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

// The user types the first number, tabs on to "Storno" and presses Enter:
// that is "Storno", not OK.
TEST_F(frmStlStartovniCisloTest, EnterOnFocusedStornoCancels) {
    napsat("txtOdStartovnihoCisla", QStringLiteral("100"));
    QTest::keyClick(box("txtOdStartovnihoCisla"), Qt::Key_Tab);
    auto* storno = prvek<QPushButton>("cmdStorno");
    // Tab from the last box may land on OK before Storno, so a second Tab is allowed.
    if (!storno->hasFocus())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(storno->hasFocus());

    // Return goes to the focused Storno rather than to OK, so the dialog is rejected and nothing
    // is renumbered.
    QTest::keyClick(storno, Qt::Key_Return);

    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(okno->result(), QDialog::Rejected);
    EXPECT_EQ(startovniCisla(), Puvodni);
}

} // namespace
