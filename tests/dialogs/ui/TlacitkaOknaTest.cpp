/*
 * Checks how the program's dialog windows handle buttons and focus. Enter on a focused button must
 * click that button alone. Enter in a field must follow each window's own rule even after the
 * focus has visited a button. The focus frame drawn through ZretelnyFokus must show clearly in the
 * highlight colour. A Prostredi supplies fresh dependencies, and the factory in the vsechnaOkna
 * table builds the window from them. ukazat then shows and activates it, and dosazitelnaTlacitka
 * and stisknuta report buttons by objectName. Each checked case opens its own window on its own
 * Prostredi, so a click in one case cannot change the data or the window of the next.
 */
#include "dialogs/ui/TlacitkaOkna.h"

#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "cups/ui/frmVslPohar.h"
#include "cups/ui/frmVslPriznak.h"
#include "cups/ui/frmVslSumarizace.h"
#include "dialogs/ui/ZretelnyFokus.h"
#include "model/VychoziZavod.h"
#include "print/Tiskarna.h"
#include "print/ZaznamTisku.h"
#include "print/ui/frmTiskOstatni.h"
#include "print/ui/frmTiskPredprezentacniListina.h"
#include "print/ui/frmTiskPrukazy.h"
#include "print/ui/frmTiskStartovniListina.h"
#include "print/ui/frmTiskVysledkovaListina.h"
#include "settings/ui/frmNastaveniDisciplin.h"
#include "settings/ui/frmNastaveniKategorii.h"
#include "settings/ui/frmNastaveniOddilu.h"
#include "settings/ui/frmNastaveniPoharu.h"
#include "settings/ui/frmNastaveniVseobecne.h"
#include "startlist/ui/frmStlCasStart.h"
#include "startlist/ui/frmStlNajit.h"
#include "startlist/ui/frmStlStartovniCislo.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Printer for the print windows that hands every job to an in-memory ZaznamTisku, so those windows
// can be opened and pressed without a real device.
class TichaTiskarna final : public Tiskarna {
public:
    // The job name is ignored, and every job writes into the same zaznam, which therefore has to
    // be a TiskoveZarizeni.
    TiskoveZarizeni& zacitTisk(const QString&) override { return zaznam; }
    // Nothing is sent anywhere, so finishing a job has nothing to do.
    void dokoncitTisk() override {}
    // Collects whatever every print job of this printer produced.
    ZaznamTisku zaznam;
};

// Everything a window needs, fresh for each window opened.
struct Prostredi {
    // Members are built in declaration order, so nahoda exists before data receives it. The race
    // gets its default values before NaplnitTabulky fills the tables from the data.
    Prostredi() : data(nahoda), hodiny(2024) {
        // Defaults are drawn from the same fixed random source, so every Prostredi starts from the
        // same race.
        naplnitVychozimiHodnotami(data.zavod(), nahoda);
        // The tables are filled after the defaults above, so they are built from the filled-in
        // race.
        NaplnitTabulky(data);
        // "Přidat závod" of the cup summary asks for a file: the user cancels.
        dialogy.vybratSoubor(QString());
    }
    // Must stay declared before data, whose constructor takes it; moving it below data would hand
    // data a source that is not constructed yet.
    PevnyNahodnyZdroj nahoda;
    // Scripted answers to the windows' questions; the constructor queues the cancelled file
    // choice.
    SkriptovaneDialogy dialogy;
    // Working data shared by reference with the window built from this Prostredi, which must
    // therefore outlive the window.
    PracovniData data;
    // Fixed clock, taken only by the categories window.
    PevneHodiny hodiny;
    // Taken by the print windows; it writes nothing outside memory.
    TichaTiskarna tiskarna;
};

using Tovarna = std::function<std::unique_ptr<QDialog>(Prostredi&)>;

// One window under test: nazev matches the window's class name and serves both to pick cases in
// the Enter test and to label failures. vytvorit builds a new window on a given Prostredi.
struct Okno {
    // Compared with qstrcmp against the EnterJinde cases, so both spellings must match exactly.
    const char* nazev;
    Tovarna vytvorit;
};

// The table is a function-local static, built on the first call and shared by all tests. Each
// factory returns a new window that keeps references into the Prostredi it was given. Every test
// therefore declares its Prostredi before the window, so the window is destroyed first.
const std::vector<Okno>& vsechnaOkna() {
    static const std::vector<Okno> okna = {
        {"frmStlStartovniCislo",
         [](Prostredi& p) { return std::make_unique<frmStlStartovniCislo>(p.data, p.dialogy); }},
        {"frmStlCasStart",
         [](Prostredi& p) { return std::make_unique<frmStlCasStart>(p.data, p.dialogy); }},
        {"frmStlNajit",
         [](Prostredi& p) { return std::make_unique<frmStlNajit>(p.data, p.dialogy); }},
        {"frmNastaveniVseobecne",
         [](Prostredi& p) { return std::make_unique<frmNastaveniVseobecne>(p.data, p.dialogy); }},
        {"frmNastaveniOddilu",
         [](Prostredi& p) { return std::make_unique<frmNastaveniOddilu>(p.data, p.dialogy); }},
        {"frmNastaveniKategorii",
         [](Prostredi& p) {
             // The categories window is the one entry that also takes the clock.
             return std::make_unique<frmNastaveniKategorii>(p.data, p.dialogy, p.hodiny);
         }},
        {"frmNastaveniDisciplin",
         [](Prostredi& p) { return std::make_unique<frmNastaveniDisciplin>(p.data, p.dialogy); }},
        {"frmNastaveniPoharu",
         [](Prostredi& p) { return std::make_unique<frmNastaveniPoharu>(p.data, p.dialogy); }},
        {"frmTiskPredprezentacniListina",
         [](Prostredi& p) {
             // The pre-registration list needs dialogs and the silent printer on top of the data.
             return std::make_unique<frmTiskPredprezentacniListina>(p.data, p.dialogy, p.tiskarna);
         }},
        {"frmTiskPrukazy",
         [](Prostredi& p) { return std::make_unique<frmTiskPrukazy>(p.data, p.tiskarna); }},
        {"frmTiskStartovniListina",
         [](Prostredi& p) {
             // Like the pre-registration list, the start list takes data, dialogs and the printer.
             return std::make_unique<frmTiskStartovniListina>(p.data, p.dialogy, p.tiskarna);
         }},
        {"frmTiskVysledkovaListina",
         [](Prostredi& p) {
             // The two trailing arguments are lambdas that do nothing.
             return std::make_unique<frmTiskVysledkovaListina>(
                 p.data, p.dialogy, p.tiskarna, [] {}, [] {});
         }},
        {"frmTiskOstatni",
         [](Prostredi& p) { return std::make_unique<frmTiskOstatni>(p.data, p.tiskarna); }},
        {"frmVslPohar", [](Prostredi& p) { return std::make_unique<frmVslPohar>(p.data); }},
        {"frmVslPriznak", [](Prostredi& p) { return std::make_unique<frmVslPriznak>(p.data); }},
        {"frmVslSumarizace",
         [](Prostredi& p) {
             // The cup summary takes the race itself rather than the whole PracovniData, together
             // with a fixed path.
             return std::make_unique<frmVslSumarizace>(p.data.zavod(), p.dialogy,
                                                       QStringLiteral("/nonexistent"));
         }},
    };
    // Returns a reference to the static table, so no copy is made per test.
    return okna;
}

// Shows and activates the window, then waits until it is active, so that focus changes and key
// clicks reach it. An ASSERT inside this helper only leaves the helper, and the calling test goes
// on even when the wait fails.
void ukazat(QDialog& okno) {
    okno.show();
    okno.activateWindow();
    // Fails if the window does not become the active one within QTest's default wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
}

// The buttons a user can reach with Tab when the window opens.
QStringList dosazitelnaTlacitka(QDialog& okno) {
    // A button counts only if it is visible, enabled and its focus policy has the TabFocus bit.
    // TabFocus and StrongFocus pass, while ClickFocus and NoFocus are left out. Buttons are
    // collected by objectName, the key the Enter test later looks them up by.
    QStringList nazvy;
    for (QPushButton* t : okno.findChildren<QPushButton*>())
        if (t->isVisible() && t->isEnabled() && t->focusPolicy() & Qt::TabFocus)
            nazvy.append(t->objectName());
    // Names appear in findChildren order, and that is the order the Enter test presses them in.
    return nazvy;
}

// Which buttons of the window report a click while `akce` runs.
QStringList stisknuta(QDialog& okno, const std::function<void()>& akce) {
    // Every button's clicked signal is connected before akce runs, so clicks made synchronously by
    // the key press are caught. The list keeps click order, so one button clicked twice appears
    // twice and fails an equality check against one name.
    QStringList nazvy;
    for (QPushButton* t : okno.findChildren<QPushButton*>())
        QObject::connect(t, &QPushButton::clicked, &okno,
                         [&nazvy, t] { nazvy.append(t->objectName()); });
    // The action runs only after all connections exist.
    akce();
    return nazvy;
}

// Enter on a focused button presses that button and no other, in every window.
TEST(TlacitkaOknaTest, EnterOnAFocusedButtonPressesThatButtonInEveryWindow) {
    // Every window in the table is checked, one button at a time.
    for (const Okno& popis : vsechnaOkna()) {
        // Declared outside the block below so the gathered names outlive the window they came
        // from.
        QStringList nazvy;
        {
            // This Prostredi and the window built on it only gather the button names, and both are
            // destroyed at the end of the block.
            Prostredi p;
            auto okno = popis.vytvorit(p);
            ukazat(*okno);
            nazvy = dosazitelnaTlacitka(*okno);
        }
        // A window with no reachable button would pass the loop below without checking anything,
        // so an empty list fails here.
        EXPECT_FALSE(nazvy.isEmpty()) << popis.nazev;
        for (const QString& nazev : nazvy) {
            SCOPED_TRACE(
                QStringLiteral("%1 / %2").arg(QString::fromUtf8(popis.nazev), nazev).toStdString());
            // Fresh data and window for each button, because pressing the previous one may have
            // closed the window or changed the data.
            Prostredi p;
            auto okno = popis.vytvorit(p);
            ukazat(*okno);
            // The button is looked up again by name, because the window is a new instance.
            auto* tlacitko = okno->findChild<QPushButton*>(nazev);
            ASSERT_NE(tlacitko, nullptr);
            // Focusing with TabFocusReason mimics reaching the button by keyboard.
            tlacitko->setFocus(Qt::TabFocusReason);
            // If the focus was refused, for example because the window is not active, the case
            // stops before sending keys.
            ASSERT_TRUE(tlacitko->hasFocus());
            const QStringList kliknuto =
                stisknuta(*okno, [&] { QTest::keyClick(tlacitko, Qt::Key_Return); });
            // Exactly one click, and it must come from the focused button.
            EXPECT_EQ(kliknuto, QStringList{nazev});
        }
    }
}

// One case of Enter pressed in a control that is not a button. An empty pole means the window's
// first QLineEdit, and an empty stisk means Enter must click nothing.
struct EnterJinde {
    const char* okno;
    const char* pole;  // the focused control
    const char* stisk; // the button Enter presses there; empty: none
};

// Enter in a box keeps the window's own rule, also after the focus has been on
// another button (Qt would otherwise make that button the one Enter presses).
TEST(TlacitkaOknaTest, EnterElsewhereKeepsTheWindowsRuleAfterVisitingAButton) {
    // Each window named here must also appear in vsechnaOkna, or the ASSERT below ends the whole
    // test and skips the cases after it.
    const EnterJinde pripady[] = {
        {"frmStlStartovniCislo", "txtOdStartovnihoCisla", "cmdOK"},
        {"frmStlCasStart", "txtInterval", "cmdOK"},
        {"frmStlNajit", "txtHledanyRetezec", "cmdNajit"},
        {"frmNastaveniVseobecne", "", "cmdOk"},
        {"frmNastaveniOddilu", "txtOddil", "cmdPridat"},
        {"frmNastaveniKategorii", "txtNazevKategorie", ""},
        {"frmNastaveniPoharu", "grdNastaveniPoharu", ""},
        {"frmTiskStartovniListina", "optKomplet", "cmdTisk"},
        {"frmVslSumarizace", "txtMax", ""},
    };
    // All cases share one test, so the trace names the window of any failure.
    for (const EnterJinde& pripad : pripady) {
        SCOPED_TRACE(pripad.okno);
        // A linear search by name; if two entries carried the same name, the later one would win.
        const Okno* popis = nullptr;
        for (const Okno& o : vsechnaOkna())
            if (qstrcmp(o.nazev, pripad.okno) == 0)
                popis = &o;
        ASSERT_NE(popis, nullptr);
        Prostredi p;
        auto okno = popis->vytvorit(p);
        ukazat(*okno);
        // With an empty name, value(0) yields the first QLineEdit, or null when the window has
        // none.
        QWidget* pole = *pripad.pole ? okno->findChild<QWidget*>(QString::fromUtf8(pripad.pole))
                                     : okno->findChildren<QLineEdit*>().value(0);
        ASSERT_NE(pole, nullptr);
        // Visit "Storno" (or the window's last button) first, then come back.
        QPushButton* navstiveny = okno->findChild<QPushButton*>(QStringLiteral("cmdStorno"));
        if (!navstiveny)
            navstiveny = okno->findChildren<QPushButton*>().value(0);
        // The button gets the focus first and the field second, which is the order the rule must
        // survive.
        navstiveny->setFocus(Qt::TabFocusReason);
        pole->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(pole->hasFocus());

        // Return is sent to the field itself, not to the window.
        const QStringList kliknuto =
            stisknuta(*okno, [&] { QTest::keyClick(pole, Qt::Key_Return); });
        // An empty stisk expects an empty click list, so any click at all fails the case.
        const QStringList ocekavano =
            *pripad.stisk ? QStringList{QString::fromUtf8(pripad.stisk)} : QStringList{};
        EXPECT_EQ(kliknuto, ocekavano);
    }
}

// The focus frame of a button stands out: a focused button differs from the
// same button without focus by a clear frame in the selection colour.
TEST(TlacitkaOknaTest, FocusedButtonShowsAFrameInTheSelectionColour) {
    // The application's current style is read only for its name, so that a fresh instance of the
    // same style can be wrapped.
    QStyle* puvodni = QApplication::style();
    // styl is declared before okno, so it outlives the buttons that okno owns and destroys first.
    ZretelnyFokus styl(QStyleFactory::create(puvodni->name()));
    QDialog okno;
    // Both buttons are children of okno and are deleted with it.
    auto* a = new QPushButton(QStringLiteral("&OK"), &okno);
    auto* b = new QPushButton(QStringLiteral("Storno"), &okno);
    a->setStyle(&styl);
    b->setStyle(&styl);
    // Set one above the other at different heights so they do not overlap.
    a->move(10, 10);
    b->move(10, 60);
    ukazat(okno);
    // Counts pixels exactly equal to the active Highlight colour in a grab of the button.
    // Antialiased shades near that colour do not count.
    auto pixelu = [](QPushButton* t) {
        const QColor barva = t->palette().color(QPalette::Active, QPalette::Highlight);
        const QImage obraz = t->grab().toImage();
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                n += obraz.pixelColor(x, y) == barva;
        return n;
    };
    // Button a is grabbed once while it holds the focus, and once after the focus has moved to b.
    a->setFocus(Qt::TabFocusReason);
    const int sFokusem = pixelu(a);
    b->setFocus(Qt::TabFocusReason);
    // Example: for an 80 by 30 button, the focused grab must show at least 2 * (80 + 30) = 220
    // more highlight pixels than the unfocused one.
    const int bezFokusu = pixelu(a);
    // Two pixels all round the button.
    EXPECT_GE(sFokusem - bezFokusu, 2 * (a->width() + a->height()));
}

} // namespace
