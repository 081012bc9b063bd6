/*
 * Drives the start-time dialog with real key and mouse events against a start list of five rows
 * whose CasStart cells hold t1 to t5, so each test can see exactly which rows were rewritten.
 * Boxes are filled with napsat, or with napsatAOpustit when the box's on-leave correction must
 * run. Enter, the OK button or Storno then decides whether times are written. SkriptovaneDialogy
 * records every message the dialog would show, so tests compare texts and titles instead of
 * answering pop-ups.
 */
#include "startlist/ui/frmStlCasStart.h"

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

class frmStlCasStartTest : public ::testing::Test {
protected:
    frmStlCasStartTest() : data(nahoda) {
        Mrizka& stl = data.startovniListina();
        // Six rows: row 0 is left untouched and rows 1 to 5 carry data, which is why the dialog
        // opens with 1 and 5 in its row boxes.
        stl.nastavPocetRadku(6);
        for (int r = 1; r <= 5; ++r) {
            stl.nastavText(r, Stl::Poradi, QString::number(r));
            stl.nastavText(r, Stl::CasStart, QStringLiteral("t%1").arg(r));
        }
        okno = std::make_unique<frmStlCasStart>(data, dialogy);
        okno->show();
        okno->activateWindow();
        // The dialog must be the active window before keys are sent, or focus checks such as
        // hasFocus would fail.
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }

    // Looks up a child by object name and records a failure when it is missing; the caller still
    // receives the null pointer.
    template <typename T> T* prvek(const char* nazev) {
        T* p = okno->findChild<T*>(QString::fromUtf8(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }
    QLineEdit* box(const char* nazev) { return prvek<QLineEdit>(nazev); }
    // Select-all followed by Backspace empties the box even when it already holds text. Typing key
    // by key sends each character through the box's input rules, which BoxesTakeOnlyDigits depends
    // on.
    void napsat(const char* nazev, const QString& text) {
        QLineEdit* b = box(nazev);
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
    }
    // Types into a box and leaves it with Tab.
    void napsatAOpustit(const char* nazev, const QString& text) {
        napsat(nazev, text);
        QTest::keyClick(box(nazev), Qt::Key_Tab);
    }
    QStringList casy() {
        QStringList texty;
        for (int r = 1; r <= 5; ++r)
            texty.append(data.startovniListina().text(r, Stl::CasStart));
        return texty;
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    std::unique_ptr<frmStlCasStart> okno;
};

// The CasStart texts the fixture writes; a refused or cancelled dialog must leave them exactly
// like this.
const QStringList Puvodni = {"t1", "t2", "t3", "t4", "t5"};

TEST_F(frmStlCasStartTest, OpensWithItsInitialValues) {
    EXPECT_EQ(okno->objectName(), QStringLiteral("frmStlCasStart"));
    EXPECT_EQ(okno->windowTitle(),
              QStringLiteral("Startovní listina - Přiřazení startovního času"));
    EXPECT_TRUE(okno->isModal());
    const struct {
        const char* nazev;
        const char* text;
        int delka;
    } boxy[] = {{"txtOdRadku", "1", 4},      {"txtDoRadku", "5", 4},
                {"txtStartCasHod", "0", 2},  {"txtStartCasMin", "00", 2},
                {"txtStartCasSek", "00", 2}, {"txtInterval", "60", 3}};
    for (const auto& b : boxy) {
        EXPECT_EQ(box(b.nazev)->text(), QString::fromUtf8(b.text)) << b.nazev;
        EXPECT_EQ(box(b.nazev)->maxLength(), b.delka) << b.nazev;
    }
    EXPECT_EQ(prvek<QPushButton>("cmdOK")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(prvek<QPushButton>("cmdStorno")->text(), QStringLiteral("Storno"));
    QStringList popisky;
    // Labels are matched by text in any order, so a label can move in the layout without failing
    // this test.
    for (const QLabel* l : okno->findChildren<QLabel*>())
        popisky.append(l->text());
    for (const char* p : {"od řádku číslo:", "do řádku číslo:", "od času:", "interval [s]"})
        EXPECT_TRUE(popisky.contains(QString::fromUtf8(p))) << p;
}

TEST_F(frmStlCasStartTest, TypingRightAfterOpeningReplacesTheFirstRow) {
    QLineEdit* prvni = box("txtOdRadku");
    ASSERT_TRUE(prvni->hasFocus());
    // Typing into whatever has focus replaces "1" with "3", which shows that the first box opens
    // with its text selected.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(prvni->text(), QStringLiteral("3"));
}

TEST_F(frmStlCasStartTest, BoxesTakeOnlyDigits) {
    // Only the digits 9, 0, 0 and 5 get through, and a maxLength of 3 keeps 900; the same filter
    // turns -2+ into 2.
    napsat("txtInterval", QStringLiteral("9 a0:05"));
    EXPECT_EQ(box("txtInterval")->text(), QStringLiteral("900"));
    napsat("txtOdRadku", QStringLiteral("-2+"));
    EXPECT_EQ(box("txtOdRadku")->text(), QStringLiteral("2"));
}

TEST_F(frmStlCasStartTest, LeavingTheTimeBoxesCorrectsThem) {
    // 99 hours becomes 23 with a warning, 7 minutes is only padded to 07 without a warning, and 75
    // seconds becomes 59 with a warning, which makes two messages in all.
    napsatAOpustit("txtStartCasHod", QStringLiteral("99"));
    napsatAOpustit("txtStartCasMin", QStringLiteral("7"));
    napsatAOpustit("txtStartCasSek", QStringLiteral("75"));
    EXPECT_EQ(box("txtStartCasHod")->text(), QStringLiteral("23"));
    EXPECT_EQ(box("txtStartCasMin")->text(), QStringLiteral("07"));
    EXPECT_EQ(box("txtStartCasSek")->text(), QStringLiteral("59"));
    EXPECT_EQ(dialogy.zpravy(), (QStringList{"Maximální hodnota tohoto pole je 23.",
                                             "Maximální hodnota tohoto pole je 59."}));
    for (const auto& v : dialogy.volani())
        EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));

    dialogy.vymazat();
    // Emptied time boxes are refilled on leaving, hours as 0 and minutes as 00, and no message is
    // shown.
    napsatAOpustit("txtStartCasHod", QString());
    napsatAOpustit("txtStartCasMin", QString());
    EXPECT_EQ(box("txtStartCasHod")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("txtStartCasMin")->text(), QStringLiteral("00"));
    // The row boxes have no such rule.
    napsatAOpustit("txtOdRadku", QString());
    EXPECT_EQ(box("txtOdRadku")->text(), QString());
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(frmStlCasStartTest, EnterWritesTheTimesAndCloses) {
    napsatAOpustit("txtOdRadku", QStringLiteral("2"));
    napsatAOpustit("txtDoRadku", QStringLiteral("4"));
    napsatAOpustit("txtStartCasHod", QStringLiteral("9"));
    napsatAOpustit("txtStartCasMin", QStringLiteral("59"));
    // The interval box is not left with Tab; Return is pressed in it directly.
    napsat("txtInterval", QStringLiteral("30"));
    QTest::keyClick(box("txtInterval"), Qt::Key_Return);
    // Rows 2 to 4 get 9:59:00 plus 0, 30 and 60 seconds, so the third time crosses into 10:00:00.
    // Hours are written without a leading zero, and rows 1 and 5 keep t1 and t5.
    EXPECT_EQ(casy(), (QStringList{"t1", "9:59:00", "9:59:30", "10:00:00", "t5"}));
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(frmStlCasStartTest, EnterCorrectsTheBoxItIsPressedInAndTheNextEnterAssigns) {
    // 75 in the minutes box is never taken as a time: the box's own rule runs
    // first, and the corrected value is shown before anything is assigned.
    napsat("txtStartCasMin", QStringLiteral("75"));
    QTest::keyClick(box("txtStartCasMin"), Qt::Key_Return);
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Maximální hodnota tohoto pole je 59.")});
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(box("txtStartCasMin")->text(), QStringLiteral("59"));
    EXPECT_EQ(box("txtStartCasMin")->selectedText(), QStringLiteral("59"));
    EXPECT_EQ(casy(), (QStringList{"t1", "t2", "t3", "t4", "t5"}));

    // The second Return finds nothing to correct and assigns with the other boxes still at their
    // opening values: rows 1 to 5 from 0:59:00 in 60-second steps.
    QTest::keyClick(box("txtStartCasMin"), Qt::Key_Return);
    EXPECT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(casy(), (QStringList{"0:59:00", "1:00:00", "1:01:00", "1:02:00", "1:03:00"}));
}

TEST_F(frmStlCasStartTest, RefusalShowsEveryMessageAndStaysOpen) {
    napsatAOpustit("txtOdRadku", QStringLiteral("0"));
    napsatAOpustit("txtDoRadku", QStringLiteral("6"));
    napsatAOpustit("txtStartCasHod", QStringLiteral("23"));
    napsat("txtInterval", QStringLiteral("999"));
    // One press reports all three faults: row 0 is below the first row, row 6 is beyond the last,
    // and 999-second steps from 23:00:00 run past the end of the day within a few rows, since four
    // steps already add 3996 s.
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{"Minimum řádků je: 1", "Maximum řádků je: 5",
                           "Zadejte nižší počáteční startovní čas nebo zkraťte interval."}));
    EXPECT_EQ(casy(), Puvodni);
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(frmStlCasStartTest, StornoClosesWithoutChanges) {
    napsat("txtStartCasHod", QStringLiteral("8"));
    QTest::mouseClick(prvek<QPushButton>("cmdStorno"), Qt::LeftButton);
    EXPECT_EQ(okno->result(), QDialog::Rejected);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(casy(), Puvodni);
}

} // namespace
