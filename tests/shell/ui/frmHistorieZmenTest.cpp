// "Historie změn" on a race of the throw-away cluster: the changes of a patrol
// by two desks, the items of the selected one, and putting a state back after
// the questions.
#include "server/DvePracovisteTestovaci.h"

#include "common/DosahOvladacu.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "server/ZpravyKonfliktu.h"
#include "shell/ui/frmHistorieZmen.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

using namespace historie;

namespace {

// Holds the window under test, the scripted dialogs it asks through, and its four widgets found by
// object name. Members initialise in declaration order, so dialogy exists before okno takes a
// reference to it, and the widget lookups run only after okno is built.
struct Okno {
    SkriptovaneDialogy dialogy;
    frmHistorieZmen okno;
    QTableWidget* zmeny;
    QTableWidget* udaje;
    QPushButton* vratit;
    QLabel* stav;

    // Opens the history as the second desk, d.druhe with its read state d.precteno2, for patrol
    // IdHlidky. EXPECT rather than ASSERT is used because gtest's ASSERT macros cannot be used in
    // a constructor. The wait for an active window lets later key clicks reach the change table.
    Okno(DvePracoviste& d)
        : okno(*d.druhe, d.precteno2, IdHlidky, dialogy),
          zmeny(okno.findChild<QTableWidget*>(QStringLiteral("grdZmeny"))),
          udaje(okno.findChild<QTableWidget*>(QStringLiteral("grdUdaje"))),
          vratit(okno.findChild<QPushButton*>(QStringLiteral("cmdVratit"))),
          stav(okno.findChild<QLabel*>(QStringLiteral("lblStav"))) {
        EXPECT_NE(zmeny, nullptr);
        EXPECT_NE(udaje, nullptr);
        EXPECT_NE(vratit, nullptr);
        EXPECT_NE(stav, nullptr);
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    QString text(const QTableWidget* t, int r, int s) const {
        const QTableWidgetItem* b = t->item(r, s);
        return b ? b->text() : QStringLiteral("<none>");
    }
    // Moves the selection down by keyboard, as the user does.
    void dolu(int kolikrat) {
        for (int i = 0; i < kolikrat; ++i)
            QTest::keyClick(zmeny, Qt::Key_Down);
    }
};

} // namespace

// Both desks write before the window opens as the second desk, so the history has three changes,
// newest first: the second desk's change, the first desk's change and the patrol being added.
// Column 0 holds a non-empty first cell, column 1 the desk and column 2 the items that changed.
TEST(frmHistorieZmenNaServeru, SelectedChangeShowsItsItems) {
    DvePracoviste d;
    obePracovisteZapisi(d);
    Okno o(d);
    EXPECT_EQ(o.okno.objectName(), QStringLiteral("frmHistorieZmen"));
    EXPECT_EQ(o.okno.windowTitle(), QStringLiteral("Historie změn"));
    EXPECT_EQ(o.okno.findChild<QLabel*>(QStringLiteral("lblHlidka"))->text(),
              QStringLiteral("Hlídka č. 1: Nováková Anna"));
    ASSERT_EQ(o.zmeny->rowCount(), 3);
    EXPECT_EQ(o.text(o.zmeny, 0, 1), QStringLiteral("Výsledky 2"));
    EXPECT_EQ(o.text(o.zmeny, 0, 2), QStringLiteral("K1, Cílový čas"));
    EXPECT_EQ(o.text(o.zmeny, 1, 1), QStringLiteral("Výsledky 1"));
    EXPECT_EQ(o.text(o.zmeny, 2, 1), QStringLiteral("Start"));
    EXPECT_EQ(o.text(o.zmeny, 2, 2), QStringLiteral("Hlídka přidána"));
    EXPECT_FALSE(o.text(o.zmeny, 0, 0).isEmpty());

    // The newest change is selected: the state the patrol has.
    EXPECT_TRUE(o.zmeny->hasFocus());
    // With the newest change selected, the window shows that change's two items. Vrátit stays
    // disabled, because putting back the current state would change nothing.
    ASSERT_EQ(o.udaje->rowCount(), 2);
    EXPECT_EQ(o.text(o.udaje, 0, 0), QStringLiteral("K1 Odhad vzdálenosti"));
    EXPECT_FALSE(o.vratit->isEnabled());
    EXPECT_EQ(o.stav->text(), QStringLiteral("Tento stav hlídka právě má."));

    // One row down is the first desk's change of the finish time. Column 1 holds the value before
    // the change (10:02:30) and column 2 the value after it (10:05:00). Vrátit is enabled and the
    // status text is cleared.
    o.dolu(1);
    ASSERT_EQ(o.udaje->rowCount(), 1);
    EXPECT_EQ(o.text(o.udaje, 0, 0), QStringLiteral("Cílový čas"));
    EXPECT_EQ(o.text(o.udaje, 0, 1), QStringLiteral("10:02:30"));
    EXPECT_EQ(o.text(o.udaje, 0, 2), QStringLiteral("10:05:00"));
    EXPECT_TRUE(o.vratit->isEnabled());
    EXPECT_TRUE(o.stav->text().isEmpty());

    // The bottom row is the adding of the patrol. The label and the item list switch to all of the
    // new patrol's fields, and the "before" column is hidden.
    o.dolu(1);
    EXPECT_EQ(o.okno.findChild<QLabel*>(QStringLiteral("lblUdaje"))->text(),
              QStringLiteral("Ú&daje přidané hlídky:"));
    EXPECT_GT(o.udaje->rowCount(), 10);
    // A patrol just added has values on one side only.
    EXPECT_TRUE(o.udaje->isColumnHidden(1));
    EXPECT_FALSE(o.udaje->isColumnHidden(2));
    EXPECT_EQ(o.udaje->horizontalHeaderItem(2)->text(), QStringLiteral("Hodnota"));
    EXPECT_EQ(o.text(o.udaje, 0, 0), QStringLiteral("Umístění"));
    EXPECT_EQ(o.text(o.udaje, 0, 2), QStringLiteral("1"));
    // Going back up to an ordinary change shows column 1 again, with its "Předtím" header
    // restored.
    QTest::keyClick(o.zmeny, Qt::Key_Up);
    EXPECT_FALSE(o.udaje->isColumnHidden(1));
    EXPECT_EQ(o.udaje->horizontalHeaderItem(1)->text(), QStringLiteral("Předtím"));
    // Only browsing has happened, so nothing may be written and no question may be asked.
    EXPECT_FALSE(o.okno.zapsano());
    EXPECT_TRUE(o.dialogy.volani().isEmpty());
}

// "Vrátit tento stav" asks first: "Ano" writes the state as a new change of
// this desk, which then heads the list; "Ne" writes nothing.
TEST(frmHistorieZmenNaServeru, PuttingBackWritesOnlyAfterAno) {
    // Each answer gets a fresh cluster and window, so a write under "Ano" cannot leak into the
    // "Ne" case.
    for (const Dialogy::Odpoved odpoved : {Dialogy::Odpoved::Ano, Dialogy::Odpoved::Ne}) {
        const bool ano = odpoved == Dialogy::Odpoved::Ano;
        SCOPED_TRACE(ano ? "Ano" : "Ne");
        DvePracoviste d;
        obePracovisteZapisi(d);
        Okno o(d);
        // Row 1 is the first desk's change, the only one that can be put back here.
        o.dolu(1);
        // Server bytes and log length are taken before the click, so the "Ne" case can prove that
        // nothing changed.
        const QByteArray predtim = d.naServeru();
        const auto logPred = d.logHlidky().size();
        // The answer is queued before the click because the question is asked while the click is
        // handled.
        o.dialogy.odpovedet(odpoved);
        QTest::mouseClick(o.vratit, Qt::LeftButton);

        ASSERT_EQ(o.dialogy.volani().size(), 1);
        const auto& otazka = o.dialogy.volani().first();
        EXPECT_EQ(otazka.tlacitka, Dialogy::Tlacitka::AnoNe);
        EXPECT_TRUE(otazka.text.startsWith(QStringLiteral("Vrátit hlídce stav po změně z ")));
        EXPECT_TRUE(otazka.text.contains(QStringLiteral("(pracoviště „Výsledky 1“)")));
        EXPECT_TRUE(otazka.text.endsWith(QStringLiteral("Změní se: K1, Cílový čas.")));
        EXPECT_EQ(o.okno.zapsano(), ano);
        // After "Ano", the server holds the state that followed the first desk's change: 10:05:00
        // and result "2". The log grows by one, and the new change heads the list under "Výsledky
        // 2", the desk this window writes as. The new change is selected, so Vrátit is disabled
        // again.
        if (ano) {
            Hlidka vracena;
            ASSERT_TRUE(hlidkaZBajtu(d.naServeru(), vracena));
            EXPECT_EQ(casNaText(vracena.CasCil), QStringLiteral("10:05:00"));
            EXPECT_EQ(vracena.VysledekKontroly[1], QStringLiteral("2"));
            EXPECT_EQ(d.logHlidky().size(), logPred + 1);
            ASSERT_EQ(o.zmeny->rowCount(), 4);
            EXPECT_EQ(o.text(o.zmeny, 0, 1), QStringLiteral("Výsledky 2"));
            EXPECT_EQ(o.zmeny->selectedRanges().first().topRow(), 0);
            EXPECT_FALSE(o.vratit->isEnabled());
        } else {
            EXPECT_EQ(d.naServeru(), predtim);
            EXPECT_EQ(d.logHlidky().size(), logPred);
            EXPECT_EQ(o.zmeny->rowCount(), 3);
            EXPECT_EQ(o.zmeny->selectedRanges().first().topRow(), 1);
        }
    }
}

// Desk 1 changed the patrol after desk 2 read the race: desk 2's putting back
// asks whose change stands; "Ne" leaves desk 1's, "Ano" overwrites it.
TEST(frmHistorieZmenNaServeru, ConflictIsAskedBeforeOverwriting) {
    // Only the first desk writes, after the second desk's read, setting the finish time to
    // 10:05:00. The history therefore has that change and the adding; row 1, the adding, is
    // selected.
    DvePracoviste d;
    Hlidka cil = hlidkaZ(d.precteno1);
    cil.CasCil = *textNaCas(QStringLiteral("10:05:00"));
    ASSERT_TRUE(zapsatHlidku(*d.prvni, d.precteno1, cil).uspech());
    Okno o(d);
    ASSERT_EQ(o.zmeny->rowCount(), 2);
    o.dolu(1);
    const QByteArray prvni = d.naServeru();

    // Two answers are queued in the order of the questions: "Ano" to put back, then "Ne" to the
    // conflict question, which keeps the first desk's change.
    o.dialogy.odpovedet(Dialogy::Odpoved::Ano);
    o.dialogy.odpovedet(Dialogy::Odpoved::Ne);
    o.vratit->click();
    ASSERT_EQ(o.dialogy.volani().size(), 2);
    EXPECT_TRUE(o.dialogy.volani()[1].text.startsWith(
        QStringLiteral("Hlídku mezitím změnilo pracoviště „Výsledky 1“")));
    EXPECT_EQ(o.dialogy.volani()[1].tlacitka, Dialogy::Tlacitka::AnoNe);
    EXPECT_EQ(d.naServeru(), prvni);
    EXPECT_FALSE(o.okno.zapsano());
    EXPECT_EQ(o.stav->text(), QStringLiteral("Nic nebylo zapsáno."));

    // Recorded calls are cleared so that the next count covers only the second click.
    o.dialogy.vymazat();
    o.dialogy.odpovedet(Dialogy::Odpoved::Ano);
    o.dialogy.odpovedet(Dialogy::Odpoved::Ano);
    o.vratit->click();
    EXPECT_EQ(o.dialogy.volani().size(), 2);
    EXPECT_TRUE(o.okno.zapsano());
    Hlidka vracena;
    ASSERT_TRUE(hlidkaZBajtu(d.naServeru(), vracena));
    // With both questions answered "Ano", the added state's finish time 10:02:30 overwrites the
    // first desk's 10:05:00, and the list gains a third row.
    EXPECT_EQ(casNaText(vracena.CasCil), QStringLiteral("10:02:30"));
    EXPECT_EQ(o.zmeny->rowCount(), 3);
}

// On a small screen of 800×480 every button stays in reach, and the access
// keys of the window are its own.
TEST(frmHistorieZmenNaServeru, FitsASmallScreenWithUniqueAccessKeys) {
    DvePracoviste d;
    obePracovisteZapisi(d);
    Okno o(d);
    const QRect plocha(0, 0, 800, 480);
    // The window is placed into an 800×480 area. processEvents lets the layout settle before any
    // geometry is measured.
    umistitDoPlochy(o.okno, plocha);
    QApplication::processEvents();
    // The second call of nedosazitelneOvladace only builds the failure message, naming the
    // controls out of reach.
    EXPECT_TRUE(nedosazitelneOvladace(o.okno, plocha).isEmpty())
        << nedosazitelneOvladace(o.okno, plocha).join(QStringLiteral(", ")).toStdString();
    // Each table must keep room for at least three rows of its default height.
    EXPECT_GE(o.zmeny->viewport()->height(), 3 * o.zmeny->verticalHeader()->defaultSectionSize());
    EXPECT_GE(o.udaje->viewport()->height(), 3 * o.udaje->verticalHeader()->defaultSectionSize());

    // Mnemonics are collected from buttons and from labels with a buddy, since only such a label's
    // access key moves the focus. Exactly four are expected, all distinct.
    QSet<QString> klavesy;
    int pocet = 0;
    for (QWidget* w : o.okno.findChildren<QWidget*>()) {
        QString text;
        if (auto* t = qobject_cast<QPushButton*>(w))
            text = t->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        const QString k = QKeySequence::mnemonic(text).toString();
        if (k.isEmpty())
            continue;
        ++pocet;
        klavesy.insert(k);
    }
    EXPECT_EQ(pocet, 4);
    EXPECT_EQ(klavesy.size(), pocet);

    // The access key of the items' table takes the focus there.
    QTest::keyClick(&o.okno, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(o.udaje->hasFocus());
}
