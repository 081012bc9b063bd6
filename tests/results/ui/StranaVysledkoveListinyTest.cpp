/*
 * Drives the results-entry page over the four-patrol race of naplnitZavodVysledku from the
 * keyboard, the way a scorer works: click into the grid, arrow to a patrol, press Enter to edit,
 * Tab through the boxes of its controls and press Enter to confirm. The fixture writes the table
 * headers before filling the tables. It waits until the window is active, because the helpers send
 * each key to QApplication's focus widget. Confirming shows a summary in a modal frmVysledneCasy,
 * unless a test calls zachytavatSouhrny to collect each VysledekHlidky instead. Messages and the
 * reason input come from SkriptovaneDialogy.
 */
#include "results/ui/StranaVysledkoveListiny.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "results/ZavodVysledku.h"
#include "results/ui/frmVysledneCasy.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class StranaVysledkoveListinyTest : public ::testing::Test {
protected:
    StranaVysledkoveListinyTest() {
        naplnitZavodVysledku(data.zavod());
        napsatZahlaviTabulek(data);
        NaplnitTabulky(data);

        strana.resize(1200, 900);
        strana.show();
        strana.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&strana));
        strana.stavBezSouboru();
        strana.naplnitSeznamy();
    }

    // A missing widget fails the test with its name, yet null still goes back to the caller.
    template <typename T> T* najit(const QString& nazev) {
        T* w = strana.findChild<T*>(nazev);
        EXPECT_NE(w, nullptr) << nazev.toStdString();
        return w;
    }
    QLineEdit* pole(const QString& nazev) { return najit<QLineEdit>(nazev); }
    QCheckBox* volba(const QString& nazev) { return najit<QCheckBox>(nazev); }
    QLabel* popisek(const QString& nazev) { return najit<QLabel>(nazev); }
    QPushButton* tlacitko(const char* nazev) {
        return najit<QPushButton>(QString::fromLatin1(nazev));
    }
    QGroupBox* ramec() { return najit<QGroupBox>(QStringLiteral("fraVslFrame1")); }

    Mrizka& vsl() { return data.vysledkovaListina(); }

    // The focus widget's object name, or an empty string when nothing has the focus.
    QString fokus() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // A key where the focus is, with the event loop running between keys as it
    // does while the scorer types.
    void stisknout(Qt::Key klavesa) {
        QWidget* w = QApplication::focusWidget();
        // An ASSERT here ends only this helper; the test goes on with its next step.
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, klavesa);
        QApplication::processEvents();
    }
    void napsat(const char* text) {
        // Each character is its own key click, so the boxes' filters and limits see the text grow
        // as it is typed.
        for (const char* c = text; *c; ++c) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, *c);
            QApplication::processEvents();
        }
    }
    // Tab until the named control has the focus.
    void tabulatorem(const QString& nazev) {
        // Sixty Tabs bound the search, so a control that never gets the focus fails the assertion
        // instead of looping forever.
        for (int i = 0; i < 60 && fokus() != nazev; ++i)
            stisknout(Qt::Key_Tab);
        ASSERT_EQ(fokus(), nazev);
    }

    // The scorer clicks into the table and moves to row `radek` with the arrow keys.
    void naRadek(int radek) {
        TabulkaMrizky* t = strana.grid();
        // A click on column 2 of the current row gives the grid the focus without moving the row.
        // Row r of the Mrizka shows as model row r − 1.
        const QRect bunka = t->visualRect(t->model()->index(vsl().aktualniRadek() - 1, 2));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, bunka.center());
        QApplication::processEvents();
        // Arrow keys then step one row per key until the table's current row is the one asked for.
        while (vsl().aktualniRadek() < radek)
            stisknout(Qt::Key_Down);
        while (vsl().aktualniRadek() > radek)
            stisknout(Qt::Key_Up);
    }

    // Editing is detected from the finish-hour box, which is enabled only while editing.
    bool upravy() { return pole(QStringLiteral("txtVslCasCilHod"))->isEnabled(); }

    void zachytavatSouhrny() {
        // Each confirmed result is appended to souhrny instead of being shown in a summary window.
        strana.nastavitZobrazeniSouhrnu([this](const VysledekHlidky& v) { souhrny.append(v); });
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data{nahoda};
    // Built after data and dialogy, which it uses, since members are built in declaration order.
    StranaVysledkoveListiny strana{data, dialogy};
    QList<VysledekHlidky> souhrny;
};

TEST_F(StranaVysledkoveListinyTest, TheEntryFrameAndItsControlRows) {
    EXPECT_TRUE(ramec()->font().bold());
    EXPECT_EQ(popisek(QStringLiteral("lblVslTM"))->text(), QStringLiteral("TM"));
    EXPECT_EQ(popisek(QStringLiteral("lblVslZdrz"))->text(), QStringLiteral("Zdrž [s]"));
    EXPECT_EQ(popisek(QStringLiteral("lblVslDisk"))->text(), QStringLiteral("Disk."));
    EXPECT_EQ(popisek(QStringLiteral("lblVslDodatecnaDiskvalifikace"))->text(),
              QStringLiteral("Dodatečná diskvalifikace"));
    EXPECT_EQ(popisek(QStringLiteral("lblVslCilovyCas"))->text(), QStringLiteral("Cílový čas"));
    EXPECT_EQ(popisek(QStringLiteral("lblVslStartovniCas"))->text(),
              QStringLiteral("Startovní čas"));
    EXPECT_EQ(tlacitko("cmdVslOK")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(tlacitko("cmdVslUpravit")->text(), QStringLiteral("Upravit"));
    EXPECT_NE(volba(QStringLiteral("chkVslDodatecnaDiskvalifikace")), nullptr);
    // Boxes are numbered from 0, so box k belongs to control k + 1. Penalty minutes take two
    // digits and holding seconds four.
    for (int k = 0; k < PocetKontrol; ++k) {
        const QString i = QString::number(k);
        EXPECT_EQ(pole(QStringLiteral("txtVslTM") + i)->maxLength(), 2);
        EXPECT_EQ(pole(QStringLiteral("txtVslZdrznyCas") + i)->maxLength(), 4);
        EXPECT_NE(volba(QStringLiteral("chkVslDisk") + i), nullptr);
    }
    // Finish and start each have hour, minute and second boxes of two digits.
    for (const char* cas : {"Cil", "Start"})
        for (const char* cast : {"Hod", "Min", "Sek"})
            EXPECT_EQ(pole(QStringLiteral("txtVslCas%1%2").arg(cas, cast))->maxLength(), 2);
    EXPECT_TRUE(pole(QStringLiteral("txtVslCasCilHod"))->alignment() & Qt::AlignRight);
    // The finish above the start.
    EXPECT_LT(pole(QStringLiteral("txtVslCasCilHod"))->y(),
              pole(QStringLiteral("txtVslCasStartHod"))->y());

    // Box 0 is control 1, 'Odhad vzdálenosti', and box 10 is control 11, 'Zdravověda'.
    EXPECT_EQ(popisek(QStringLiteral("lblVslKontrola0"))->text(),
              QStringLiteral("Odhad vzdálenosti"));
    EXPECT_EQ(popisek(QStringLiteral("lblVslKontrola10"))->text(), QStringLiteral("Zdravověda"));
    data.zavod().Discipliny[1].NazevKontroly = QStringLiteral("  Odhad  ");
    // Labels are rewritten from the race on demand and trimmed: '  Odhad  ' becomes 'Odhad'.
    strana.napsatPopiskyKontrol();
    EXPECT_EQ(popisek(QStringLiteral("lblVslKontrola0"))->text(), QStringLiteral("Odhad"));
}

TEST_F(StranaVysledkoveListinyTest, BrowsingUntilTheScorerComesToTheTable) {
    // The table was filled: the frame shows row 1, locked.
    EXPECT_EQ(ramec()->title(), QStringLiteral("Hlídka číslo  1  -  Mladší žáci"));
    EXPECT_FALSE(upravy());
    EXPECT_FALSE(tlacitko("cmdVslOK")->isEnabled());
    EXPECT_FALSE(pole(QStringLiteral("txtVslTM0"))->isEnabled());
    // Upravit stays disabled until the scorer has come to the table.
    EXPECT_FALSE(tlacitko("cmdVslUpravit")->isEnabled());
    EXPECT_TRUE(strana.grid()->isEnabled());

    naRadek(1);
    EXPECT_TRUE(tlacitko("cmdVslUpravit")->isEnabled());
    // Enter in the grid on row 1 starts editing. The focus goes to OK, and the grid, the view
    // frame fraVslFrame2 and Upravit stay locked until the result is confirmed.
    stisknout(Qt::Key_Return);
    EXPECT_TRUE(upravy());
    EXPECT_TRUE(pole(QStringLiteral("txtVslTM0"))->isEnabled());
    EXPECT_TRUE(volba(QStringLiteral("chkVslDodatecnaDiskvalifikace"))->isEnabled());
    EXPECT_EQ(fokus(), QStringLiteral("cmdVslOK"));
    EXPECT_FALSE(strana.grid()->isEnabled());
    EXPECT_FALSE(najit<QWidget>(QStringLiteral("fraVslFrame2"))->isEnabled());
    EXPECT_FALSE(tlacitko("cmdVslUpravit")->isEnabled());
    // Hidden rows stay hidden while editing.
    EXPECT_TRUE(pole(QStringLiteral("txtVslTM10"))->isHidden());
}

TEST_F(StranaVysledkoveListinyTest, AResultTypedFromTheKeyboard) {
    // Going to row 2 and back up checks that the arrows move the frame. Row 1 is Novák's pair in
    // K1, planned to start at 10:00:00.
    naRadek(2);
    stisknout(Qt::Key_Up);
    ASSERT_EQ(ramec()->title(), QStringLiteral("Hlídka číslo  1  -  Mladší žáci"));
    stisknout(Qt::Key_Return);
    ASSERT_EQ(fokus(), QStringLiteral("cmdVslOK"));

    stisknout(Qt::Key_Tab);
    // Tab goes from OK to the first control's penalty box.
    EXPECT_EQ(fokus(), QStringLiteral("txtVslTM0"));
    napsat("5");
    stisknout(Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("txtVslZdrznyCas0"));
    napsat("120");
    // Control 2 disqualifies: its penalty box is hidden, its "Disk." box is not.
    stisknout(Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("txtVslZdrznyCas1"));
    stisknout(Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("chkVslDisk1"));
    stisknout(Qt::Key_Tab);
    // Box 2 is control 3, 'U', which only K1 takes.
    EXPECT_EQ(fokus(), QStringLiteral("txtVslTM2"));
    napsat("3");
    tabulatorem(QStringLiteral("txtVslCasCilHod"));
    napsat("11");
    stisknout(Qt::Key_Tab);
    napsat("23");
    stisknout(Qt::Key_Tab);
    napsat("45");
    stisknout(Qt::Key_Tab);
    // The start hour '10' comes from the planned start, since patrol 1 has no start of its own.
    EXPECT_EQ(fokus(), QStringLiteral("txtVslCasStartHod"));
    EXPECT_EQ(pole(QStringLiteral("txtVslCasStartHod"))->text(), QStringLiteral("10"));

    QMap<QString, QString> souhrn;
    bool zavreno = false;
    // Enter below opens the summary modally. Its nested event loop runs this zero timer, which
    // reads every box by name and closes the window with Enter; zavreno shows the timer ran.
    QTimer::singleShot(0, &strana, [&] {
        auto* okno = qobject_cast<frmVysledneCasy*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        for (const QLineEdit* p : okno->findChildren<QLineEdit*>())
            souhrn.insert(p->objectName(), p->text());
        QTest::keyClick(okno, Qt::Key_Return);
        zavreno = true;
    });
    stisknout(Qt::Key_Return);
    ASSERT_TRUE(zavreno);
    // Worked: on course 11:23:45 − 10:00:00 = 1:23:45. The holding of 120 s = 0:02:00 is taken
    // off, giving 1:21:45. Penalty minutes 5 + 3 = 8 are added, giving 1:29:45.
    EXPECT_EQ(souhrn.value("txtCil"), QStringLiteral("11:23:45"));
    EXPECT_EQ(souhrn.value("txtStart"), QStringLiteral("10:00:00"));
    EXPECT_EQ(souhrn.value("txtCasNaTrati"), QStringLiteral("1:23:45"));
    EXPECT_EQ(souhrn.value("txtZdrzeni"), QStringLiteral("0:02:00"));
    EXPECT_EQ(souhrn.value("txtVyslednyCas"), QStringLiteral("1:21:45"));
    EXPECT_EQ(souhrn.value("txtTrestneMinuty"), QStringLiteral("8"));
    EXPECT_EQ(souhrn.value("txtKonecnyCas"), QStringLiteral("1:29:45"));
    EXPECT_TRUE(dialogy.volani().isEmpty());

    // Stored per control: 5; 'ok' for the unticked disqualifying controls 2 and 4; 3; zeros for
    // controls 5 to 10; '--' for control 11, which K1 does not take; and an empty entry for the
    // unused control 12.
    EXPECT_EQ(vsl().radek(1, Vsl::Kontrola1).mid(0, PocetKontrol),
              (QStringList{"5", "ok", "3", "ok", "0", "0", "0", "0", "0", "0", "--", ""}));
    EXPECT_EQ(vsl().text(1, Vsl::Zdrzeni1), QStringLiteral("120"));
    EXPECT_EQ(vsl().text(1, Vsl::CasNaTrati), QStringLiteral("1:23:45"));
    EXPECT_EQ(vsl().text(1, Vsl::TrestneMinuty), QStringLiteral("8"));
    EXPECT_EQ(vsl().text(1, Vsl::KonecnyCas), QStringLiteral("1:29:45"));
    // 'ne', because no disqualification box was ticked.
    EXPECT_EQ(vsl().text(1, Vsl::Diskvalifikace), QStringLiteral("ne"));
    const Hlidka& h = data.zavod().Hlidky[1];
    EXPECT_EQ(casNaText(h.KonecnyCas), QStringLiteral("1:29:45"));
    // The record keeps holding in seconds, at control 1's index.
    EXPECT_EQ(h.Zdrzeni[1], 120);

    // Back to browsing, on the table, ready for the next patrol.
    EXPECT_FALSE(upravy());
    EXPECT_TRUE(strana.grid()->isEnabled());
    // The window takes the focus back from the closed summary as the desktop
    // activates it again.
    ASSERT_NE(strana.focusWidget(), nullptr);
    EXPECT_EQ(strana.focusWidget()->objectName(), QStringLiteral("grdVysledkovaListina"));
    EXPECT_TRUE(najit<QWidget>(QStringLiteral("fraVslFrame2"))->isEnabled());
    EXPECT_TRUE(tlacitko("cmdVslUpravit")->isEnabled());
    // The frame shows the stored result again.
    EXPECT_EQ(pole(QStringLiteral("txtVslTM0"))->text(), QStringLiteral("5"));
    // The minutes '23' of the stored finish 11:23:45.
    EXPECT_EQ(pole(QStringLiteral("txtVslCasCilMin"))->text(), QStringLiteral("23"));
}

TEST_F(StranaVysledkoveListinyTest, EnterInTheFinishMinutesConfirmsWithinTheLimits) {
    zachytavatSouhrny();
    naRadek(1);
    stisknout(Qt::Key_Return);
    tabulatorem(QStringLiteral("chkVslDisk1"));
    // Space ticks the disqualification box of control 2.
    stisknout(Qt::Key_Space);
    EXPECT_TRUE(volba(QStringLiteral("chkVslDisk1"))->isChecked());
    tabulatorem(QStringLiteral("txtVslCasCilHod"));
    napsat("11");
    stisknout(Qt::Key_Tab);
    // 75 is over the minute limit of 59.
    napsat("75");
    // The first Enter only corrects the typo and stays on it.
    stisknout(Qt::Key_Return);
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Maximální hodnota tohoto pole je 59.")});
    EXPECT_TRUE(souhrny.isEmpty());
    EXPECT_TRUE(upravy());
    EXPECT_EQ(fokus(), QStringLiteral("txtVslCasCilMin"));
    EXPECT_EQ(pole(QStringLiteral("txtVslCasCilMin"))->text(), QStringLiteral("59"));
    EXPECT_EQ(pole(QStringLiteral("txtVslCasCilMin"))->selectedText(), QStringLiteral("59"));
    // Nothing is stored yet: the finish in the table is still zero.
    EXPECT_EQ(vsl().text(1, Vsl::CasCil), QStringLiteral("0:00:00"));

    // The second confirms what the box now shows.
    dialogy.zadat(QStringLiteral("stan spadl"));
    stisknout(Qt::Key_Return);
    // Two calls: the earlier limit message, then the input asking for the disqualification's
    // reason, at most 40 characters.
    ASSERT_EQ(dialogy.volani().size(), 2);
    EXPECT_EQ(dialogy.volani()[1].druh, SkriptovaneDialogy::Druh::Vstup);
    EXPECT_EQ(dialogy.volani()[1].nejviceZnaku, 40);
    ASSERT_EQ(souhrny.size(), 1);
    EXPECT_EQ(casNaText(souhrny.first().CasCil), QStringLiteral("11:59:00"));
    EXPECT_EQ(vsl().text(1, Vsl::CasCil), QStringLiteral("11:59:00"));
    // Control 2's column reads 'D' because its box was ticked.
    EXPECT_EQ(vsl().text(1, Vsl::Kontrola1 + 1), QStringLiteral("D"));
    EXPECT_EQ(vsl().text(1, Vsl::Diskvalifikace), QStringLiteral("ano"));
    EXPECT_EQ(vsl().text(1, Vsl::DuvodDiskvalifikace), QStringLiteral("stan spadl"));
    EXPECT_FALSE(upravy());
}

TEST_F(StranaVysledkoveListinyTest, TimesInTheWrongOrderKeepTheFrameAsTyped) {
    zachytavatSouhrny();
    naRadek(1);
    stisknout(Qt::Key_Return);
    stisknout(Qt::Key_Tab);
    napsat("4");
    stisknout(Qt::Key_Return); // the finish is still 0:00:00
    // The finish 0:00:00 lies before the start 10:00:00, so confirming fails and the typed value
    // stays in the frame, unstored.
    EXPECT_EQ(dialogy.zpravy(), QStringList{QStringLiteral("Zadané časy jsou nelogické.")});
    EXPECT_TRUE(souhrny.isEmpty());
    EXPECT_TRUE(upravy());
    EXPECT_FALSE(strana.grid()->isEnabled());
    EXPECT_EQ(pole(QStringLiteral("txtVslTM0"))->text(), QStringLiteral("4"));
    EXPECT_EQ(vsl().text(1, Vsl::Kontrola1), QString());

    // "OK" pressed with Enter confirms as well.
    tabulatorem(QStringLiteral("txtVslCasCilHod"));
    napsat("12");
    tabulatorem(QStringLiteral("cmdVslOK"));
    stisknout(Qt::Key_Return);
    EXPECT_EQ(souhrny.size(), 1);
    EXPECT_EQ(vsl().text(1, Vsl::Kontrola1), QStringLiteral("4"));
    EXPECT_FALSE(upravy());
}

TEST_F(StranaVysledkoveListinyTest, EachPatrolLoadsWithItsOwnRowsAndMarks) {
    // Whether the widget of the given kind for box number k is hidden.
    const auto skryte = [this](const QString& zaklad, int k) {
        return najit<QWidget>(zaklad + QString::number(k))->isHidden();
    };
    naRadek(2);
    EXPECT_EQ(ramec()->title(), QStringLiteral("Hlídka číslo  2  -  Starší žáci"));
    // The racer is shown as initial, surname, year and club.
    EXPECT_EQ(popisek(QStringLiteral("lblVslZavodnik1"))->text(),
              QStringLiteral("E. Malá (09) - Brno"));
    // From patrol 2's record: 12 penalty minutes and 30 s holding at control 1, 'D' at control 2,
    // and the additional disqualification.
    EXPECT_EQ(pole(QStringLiteral("txtVslTM0"))->text(), QStringLiteral("12"));
    EXPECT_EQ(pole(QStringLiteral("txtVslZdrznyCas0"))->text(), QStringLiteral("30"));
    EXPECT_TRUE(volba(QStringLiteral("chkVslDisk1"))->isChecked());
    EXPECT_TRUE(volba(QStringLiteral("chkVslDodatecnaDiskvalifikace"))->isChecked());
    // The start minutes of 10:03:00 are shown with two digits.
    EXPECT_EQ(pole(QStringLiteral("txtVslCasStartMin"))->text(), QStringLiteral("03"));
    // Control 3 is not for K2; control 2 disqualifies; control 11 is for K2.
    for (const char* zaklad : {"lblVslKontrola", "txtVslTM", "txtVslZdrznyCas", "chkVslDisk"})
        EXPECT_TRUE(skryte(QString::fromLatin1(zaklad), 2)) << zaklad;
    // Control 2 disqualifies, so it has a Disk box but no penalty box, while penalty control 1 has
    // no Disk box.
    EXPECT_TRUE(skryte(QStringLiteral("txtVslTM"), 1));
    EXPECT_FALSE(skryte(QStringLiteral("chkVslDisk"), 1));
    EXPECT_TRUE(skryte(QStringLiteral("chkVslDisk"), 0));
    EXPECT_FALSE(skryte(QStringLiteral("lblVslKontrola"), 10));

    // Nothing of the patrol before is carried over.
    stisknout(Qt::Key_Up);
    EXPECT_EQ(pole(QStringLiteral("txtVslTM0"))->text(), QStringLiteral("0"));
    EXPECT_EQ(pole(QStringLiteral("txtVslZdrznyCas0"))->text(), QStringLiteral("0"));
    EXPECT_FALSE(volba(QStringLiteral("chkVslDisk1"))->isChecked());
    EXPECT_FALSE(volba(QStringLiteral("chkVslDodatecnaDiskvalifikace"))->isChecked());
    EXPECT_FALSE(skryte(QStringLiteral("txtVslTM"), 2));
    EXPECT_TRUE(skryte(QStringLiteral("lblVslKontrola"), 10));
    // Minutes are shown with two digits and the hour as it is: '00' against '0'.
    EXPECT_EQ(pole(QStringLiteral("txtVslCasStartMin"))->text(), QStringLiteral("00"));
    EXPECT_EQ(pole(QStringLiteral("txtVslCasCilHod"))->text(), QStringLiteral("0"));

    naRadek(3);
    // Patrol 3 has no category, so the title lacks a name and no control row is shown.
    EXPECT_EQ(ramec()->title(), QStringLiteral("Hlídka číslo  3"));
    for (int k = 0; k < PocetKontrol; ++k)
        EXPECT_TRUE(skryte(QStringLiteral("lblVslKontrola"), k) &&
                    skryte(QStringLiteral("txtVslZdrznyCas"), k))
            << k;
}

TEST_F(StranaVysledkoveListinyTest, TheBoxesTakeDigitsAndKeepTheirLimitsWhenLeft) {
    naRadek(1);
    stisknout(Qt::Key_Return);
    stisknout(Qt::Key_Tab);
    // Only the digit 7 is kept from 'a-7 '.
    napsat("a-7 ");
    EXPECT_EQ(pole(QStringLiteral("txtVslTM0"))->text(), QStringLiteral("7"));
    stisknout(Qt::Key_Backspace);
    // A box emptied and left with Tab becomes 0.
    stisknout(Qt::Key_Tab);
    EXPECT_EQ(pole(QStringLiteral("txtVslTM0"))->text(), QStringLiteral("0"));
    napsat("3000");
    stisknout(Qt::Key_Tab);
    // A holding over 2600 is cut to 2600 without a message.
    EXPECT_EQ(pole(QStringLiteral("txtVslZdrznyCas0"))->text(), QStringLiteral("2600"));
    EXPECT_TRUE(dialogy.volani().isEmpty());

    tabulatorem(QStringLiteral("txtVslCasStartHod"));
    // Entering a box selects its text, so typing replaces it.
    EXPECT_EQ(pole(QStringLiteral("txtVslCasStartHod"))->selectedText(), QStringLiteral("10"));
    // 75 in the start hour is cut to 23, with a message.
    napsat("75");
    stisknout(Qt::Key_Tab);
    EXPECT_EQ(pole(QStringLiteral("txtVslCasStartHod"))->text(), QStringLiteral("23"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Maximální hodnota tohoto pole je 23.")});
    // After Tab the start minutes '00' are selected. The first Backspace clears them, and leaving
    // the box restores '00'.
    stisknout(Qt::Key_Backspace);
    stisknout(Qt::Key_Backspace);
    stisknout(Qt::Key_Tab);
    EXPECT_EQ(pole(QStringLiteral("txtVslCasStartMin"))->text(), QStringLiteral("00"));
}

TEST_F(StranaVysledkoveListinyTest, ARebuiltTableShowsRowOneAndWaitsForTheScorer) {
    naRadek(2);
    EXPECT_TRUE(tlacitko("cmdVslUpravit")->isEnabled());
    // As when the results tab is chosen again.
    ZobrazitVysledkyKomplet(data);
    // The rebuild puts the frame back on row 1 and locks Upravit, so Enter starts no editing until
    // the scorer comes to the table again.
    EXPECT_EQ(ramec()->title(), QStringLiteral("Hlídka číslo  1  -  Mladší žáci"));
    EXPECT_FALSE(tlacitko("cmdVslUpravit")->isEnabled());
    stisknout(Qt::Key_Return);
    EXPECT_FALSE(upravy());
}

TEST_F(StranaVysledkoveListinyTest, WhatIsBeingTypedSurvivesARebuildOfTheTable) {
    zachytavatSouhrny();
    naRadek(2);
    stisknout(Qt::Key_Return);
    stisknout(Qt::Key_Tab);
    napsat("9");
    // A rebuild while editing keeps the patrol in the frame and the typed 9.
    ZobrazitVysledkyKomplet(data);
    EXPECT_EQ(ramec()->title(), QStringLiteral("Hlídka číslo  2  -  Starší žáci"));
    EXPECT_EQ(pole(QStringLiteral("txtVslTM0"))->text(), QStringLiteral("9"));
    EXPECT_TRUE(upravy());
}

TEST_F(StranaVysledkoveListinyTest, AHoldingAboveItsLimitStopsTheFirstEnter) {
    zachytavatSouhrny();
    naRadek(2);
    stisknout(Qt::Key_Return);
    tabulatorem(QStringLiteral("txtVslZdrznyCas0"));
    napsat("3000");
    stisknout(Qt::Key_Return);
    // Silently corrected, yet not stored behind the scorer's back.
    EXPECT_TRUE(souhrny.isEmpty());
    EXPECT_EQ(fokus(), QStringLiteral("txtVslZdrznyCas0"));
    EXPECT_EQ(pole(QStringLiteral("txtVslZdrznyCas0"))->text(), QStringLiteral("2600"));
    tabulatorem(QStringLiteral("txtVslCasCilHod"));
    napsat("23");
    dialogy.zadat(QStringLiteral("stan spadl")); // the patrol is disqualified
    stisknout(Qt::Key_Return);
    ASSERT_EQ(souhrny.size(), 1);
    // Index 1 of Zdrzeni is control 1, holding the corrected 2600.
    EXPECT_EQ(souhrny.first().Zdrzeni[1], 2600);
}

TEST_F(StranaVysledkoveListinyTest, EnterOnATickedDisqualificationBoxConfirms) {
    zachytavatSouhrny();
    naRadek(1);
    stisknout(Qt::Key_Return);
    tabulatorem(QStringLiteral("txtVslCasCilHod"));
    napsat("12");
    tabulatorem(QStringLiteral("chkVslDodatecnaDiskvalifikace"));
    // Space ticks the additional disqualification. Enter on the ticked box then confirms, asking
    // for the reason first.
    stisknout(Qt::Key_Space);
    dialogy.zadat(QStringLiteral("bez vesty"));
    stisknout(Qt::Key_Return);
    ASSERT_EQ(souhrny.size(), 1);
    EXPECT_TRUE(souhrny.first().DodatecnaDiskvalifikace);
    EXPECT_FALSE(upravy());
}

TEST_F(StranaVysledkoveListinyTest, WhatIsBeingTypedSurvivesASettingsRefresh) {
    naRadek(2);
    stisknout(Qt::Key_Return);
    stisknout(Qt::Key_Tab);
    napsat("9");
    // A settings window closed without changing the patrol's controls.
    strana.obnovitPoNastaveni();
    EXPECT_TRUE(upravy());
    EXPECT_EQ(pole(QStringLiteral("txtVslTM0"))->text(), QStringLiteral("9"));

    // A window that took a control away from the patrol's category: the frame
    // cannot keep boxes that no longer exist, so the patrol is loaded anew.
    for (int k = 1; k <= PocetKontrol; ++k)
        data.zavod().Discipliny[1].PlniKategorie[k] = false;
    strana.obnovitPoNastaveni();
    EXPECT_FALSE(upravy());
    EXPECT_TRUE(pole(QStringLiteral("txtVslTM0"))->isHidden());
}

// Long clubs and surnames are shown whole; a column the user dragged keeps its
// width when the window changes size.
TEST_F(StranaVysledkoveListinyTest, TextColumnsShowTheirTextsWholeAndKeepADraggedWidth) {
    const QString klub = QStringLiteral("Echo & spol. Turistický oddíl Hradec");
    const QString prijmeni = QStringLiteral("Neregistrovaná-Dvořáková");
    // Patrol 2's first club and patrol 1's second surname get long texts, then the table is
    // rebuilt from the race.
    data.zavod().Hlidky[2].Oddil1 = klub;
    data.zavod().Hlidky[1].Prijmeni2 = prijmeni;
    ZobrazitVysledkyKomplet(data);
    QApplication::processEvents();

    auto* tabulka = najit<TabulkaMrizky>(QStringLiteral("grdVysledkovaListina"));
    const QFontMetrics metrika = tabulka->fontMetrics();
    // Vsl columns count from 1 and view columns from 0.
    EXPECT_GT(tabulka->columnWidth(Vsl::Oddil1 - 1), metrika.horizontalAdvance(klub));
    EXPECT_GT(tabulka->columnWidth(Vsl::Prijmeni2 - 1), metrika.horizontalAdvance(prijmeni));

    // The user's drag sets Jmeno1 to 150 px; then the window grows and the table is rebuilt.
    tabulka->horizontalHeader()->resizeSection(Vsl::Jmeno1 - 1, 150);
    strana.resize(1400, 900);
    QApplication::processEvents();
    ZobrazitVysledkyKomplet(data);
    QApplication::processEvents();
    // The width stays within one pixel of the dragged 150.
    EXPECT_NEAR(tabulka->columnWidth(Vsl::Jmeno1 - 1), 150, 1);
    EXPECT_GT(tabulka->columnWidth(Vsl::Oddil1 - 1), metrika.horizontalAdvance(klub));
}

} // namespace
