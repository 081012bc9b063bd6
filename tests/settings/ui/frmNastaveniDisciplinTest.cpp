/*
 * Drives the discipline settings window with real mouse clicks and key events, then checks both
 * the widgets and the race held in PracovniData. The fixture builds a default race with two
 * patrols and fills the working tables with NaplnitTabulky. It then creates and shows the window
 * with SkriptovaneDialogy, so each message is recorded in dialogy rather than shown. Helpers find
 * widgets by object name, click list lines and grid rows, and replace line-edit text key by key,
 * so length limits and input filters act as they do in use. The tests cover browsing, a refused
 * name, a new control, clearing a control and closing in the middle of an edit.
 */
#include "settings/ui/frmNastaveniDisciplin.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "settings/NastaveniDisciplin.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Message expected whenever Upravit or Smazat is pressed while no list line is selected.
const QString NeniVybrana = QStringLiteral("Není vybrána žádná položka.");

// Types text key by key, Czech letters included.
void napsat(QWidget* pole, const QString& text) {
    // toUcs4 yields whole code points, so a character outside the basic plane is sent as one event
    // carrying both surrogates, not as two halves.
    for (char32_t znak : QStringView(text).toUcs4()) {
        const QString t = QString::fromUcs4(&znak, 1);
        // With Key_unknown and the character as the event text, QLineEdit inserts the text as a
        // keyboard layout would deliver it, so maxLength applies to each key.
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(pole, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(pole, &uvolneni);
    }
}

// A new race with two patrols that have results at every control.
class frmNastaveniDisciplinTest : public ::testing::Test {
protected:
    // Members are built in declaration order (nahoda, dialogy, data, okno), so data gets an
    // already constructed nahoda and the window is made last, inside the body.
    frmNastaveniDisciplinTest() : data(nahoda) {
        naplnitVychozimiHodnotami(data.zavod(), nahoda);
        Zavod& z = data.zavod();
        // Only slots 1 and 2 are reset, and PocetHlidek limits the race to those two patrols.
        z.PocetHlidek = 2;
        for (int i = 1; i <= 2; ++i) {
            Hlidka& h = z.Hlidky[i];
            h = prazdnaHlidka();
            h.ID = 500 + i;
            h.ZkratkaKategorie = QStringLiteral("K6");
            // Control k gets the result "k" and a delay of 30+k (control 5: "5" and 35), so each
            // control's columns hold distinct values that the clearing test can tell apart.
            for (int k = 1; k <= PocetKontrol; ++k) {
                h.VysledekKontroly[k] = QString::number(k);
                h.Zdrzeni[k] = static_cast<int16_t>(30 + k);
            }
            // The penalty minutes are set so the clearing test can show that they survive.
            h.TrestneMinuty = 78;
        }
        // The tables are filled before the window exists, because the window reads them and
        // rewrites their columns.
        NaplnitTabulky(data);
        okno = std::make_unique<frmNastaveniDisciplin>(data, dialogy);
        okno->show();
    }

    // EXPECT_NE is used because ASSERT_NE cannot be used in a function that returns a value; a
    // missing widget fails the test, but null is still returned.
    template <typename T> T* prvek(const char* jmeno) {
        T* w = okno->findChild<T*>(QString::fromUtf8(jmeno));
        EXPECT_NE(w, nullptr) << jmeno;
        return w;
    }
    QListWidget* seznam() { return prvek<QListWidget>("lstKontroly"); }
    QLineEdit* nazev() { return prvek<QLineEdit>("txtNazevKontroly"); }
    QLineEdit* zkratka() { return prvek<QLineEdit>("txtZkratkaKontroly"); }
    TabulkaMrizky* tabulka() { return prvek<TabulkaMrizky>("grdNastaveniDisciplin"); }
    void klik(const char* tlacitko) {
        QTest::mouseClick(prvek<QPushButton>(tlacitko), Qt::LeftButton);
    }
    void vybratRadek(int kontrola) {
        QListWidget* s = seznam();
        // Control k is list item k-1; clicking the centre of its rectangle selects it through the
        // view, as a user click does.
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {},
                          s->visualItemRect(s->item(kontrola - 1)).center());
    }
    void kliknoutNaKategorii(int k, Qt::KeyboardModifiers klavesy = {}) {
        TabulkaMrizky* t = tabulka();
        // Grid rows and columns are 1-based here and 0-based in the model, hence the -1 on both.
        const QModelIndex i = t->model()->index(k - 1, PlneniKategorii::Nazev - 1);
        // Scrolling first gives low rows such as 17 and 18 a visible rectangle to click.
        t->scrollTo(i);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, klavesy, t->visualRect(i).center());
    }
    void prepsat(QLineEdit* pole, const QString& text) {
        // Select-all followed by Backspace empties the field through key input before the new text
        // is typed.
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Backspace);
        napsat(pole, text);
    }
    // Reads the Plni column of grid row k from the grid's own mrizka, not through the view.
    QString plni(int k) { return tabulka()->mrizka().text(k, PlneniKategorii::Plni); }
    // The tests use the OK button as the edit-mode flag: it is enabled only while a control is
    // being edited.
    bool upravy() { return prvek<QPushButton>("cmdOK")->isEnabled(); }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    std::unique_ptr<frmNastaveniDisciplin> okno;
};

// On opening, the window is in browsing mode on control 1: the list and its buttons are enabled,
// while the edit fields, OK and the ano/ne buttons are not.
TEST_F(frmNastaveniDisciplinTest, OpensBrowsingWithControlOneShown) {
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Nastavení - Disciplín"));
    ASSERT_EQ(seznam()->count(), PocetKontrol);
    EXPECT_EQ(seznam()->item(0)->text(), QStringLiteral(" 1.  V      - Odhad vzdálenosti"));
    EXPECT_TRUE(seznam()->item(0)->isSelected());
    EXPECT_EQ(nazev()->text(), QStringLiteral("Odhad vzdálenosti"));
    EXPECT_EQ(zkratka()->text(), QStringLiteral("V"));
    EXPECT_FALSE(prvek<QCheckBox>("chkDiskvalifikacni")->isChecked());
    EXPECT_EQ(nazev()->maxLength(), 34);
    EXPECT_EQ(zkratka()->maxLength(), 3);

    // Odhad vzdálenosti is taken by categories 3..18.
    ASSERT_EQ(tabulka()->model()->rowCount(), 18);
    // In the default race, rows 1 and 2 read "ne" and rows 3 through 18 read "ano".
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(plni(k), k >= 3 ? QStringLiteral("ano") : QStringLiteral("ne")) << k;
    EXPECT_EQ(tabulka()->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("ano/ne"));
    EXPECT_EQ(tabulka()->toolTip(),
              QStringLiteral("Plní daná věková kategorie danou kontrolu? (ano/ne)"));
    EXPECT_EQ(tabulka()->mrizka().aktualniRadek(), 1);
    EXPECT_TRUE(prvek<QGroupBox>("fraFrame1")->font().bold());

    for (const char* n :
         {"lstKontroly", "cmdUpravit", "cmdSmazat", "grdNastaveniDisciplin", "cmdZavrit"})
        EXPECT_TRUE(prvek<QWidget>(n)->isEnabled()) << n;
    for (const char* n : {"lblNazev", "lblZkratka", "txtNazevKontroly", "txtZkratkaKontroly",
                          "chkDiskvalifikacni", "cmdOK", "cmdAno", "cmdNe"})
        EXPECT_FALSE(prvek<QWidget>(n)->isEnabled()) << n;
}

TEST_F(frmNastaveniDisciplinTest, ClickingALineShowsItsControl) {
    vybratRadek(2);
    EXPECT_EQ(nazev()->text(), QStringLiteral("Stavba stanu"));
    EXPECT_EQ(zkratka()->text(), QStringLiteral("S"));
    EXPECT_TRUE(prvek<QCheckBox>("chkDiskvalifikacni")->isChecked());
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(plni(k), (k <= 6 || k >= 15) ? QStringLiteral("ano") : QStringLiteral("ne")) << k;
}

TEST_F(frmNastaveniDisciplinTest, NameOfAnotherControlIsRefusedAndOwnNameKept) {
    vybratRadek(3);
    klik("cmdUpravit");
    ASSERT_TRUE(upravy());
    EXPECT_FALSE(seznam()->isEnabled());
    EXPECT_FALSE(prvek<QWidget>("cmdSmazat")->isEnabled());
    EXPECT_TRUE(tabulka()->isEnabled());

    // Another control in the default race already has this name, so OK warns, stays in edit mode
    // and leaves Discipliny[3] unchanged.
    prepsat(nazev(), QStringLiteral("Orientace mapy"));
    klik("cmdOK");

    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Tento název disciplíny již existuje.")});
    EXPECT_EQ(dialogy.volani().front().titulek, QStringLiteral("Upozornění"));
    EXPECT_TRUE(upravy());
    EXPECT_EQ(data.zavod().Discipliny[3].NazevKontroly, QStringLiteral("Orientace azimutu"));

    dialogy.vymazat();
    // Giving back the control's own name is accepted, because the duplicate check does not count
    // the control being edited.
    prepsat(nazev(), QStringLiteral("Orientace azimutu"));
    klik("cmdOK");

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    // A successful OK ends editing, enables the list again and clears its selection.
    EXPECT_FALSE(upravy());
    EXPECT_TRUE(seznam()->isEnabled());
    EXPECT_TRUE(seznam()->selectedItems().isEmpty());
    EXPECT_EQ(data.zavod().Discipliny[3].NazevKontroly, QStringLiteral("Orientace azimutu"));

    // Nothing is selected after OK until a line is clicked.
    klik("cmdUpravit");
    EXPECT_EQ(dialogy.zpravy(), QStringList{NeniVybrana});
    EXPECT_FALSE(upravy());
    // Smazat without a selection shows the same message and leaves control 1 in place.
    klik("cmdSmazat");
    EXPECT_EQ(dialogy.zpravy(), (QStringList{NeniVybrana, NeniVybrana}));
    EXPECT_EQ(data.zavod().Discipliny[1].NazevKontroly, QStringLiteral("Odhad vzdálenosti"));
}

// Control 12 is empty in the default race, so this test fills an unused slot.
TEST_F(frmNastaveniDisciplinTest, NewControlStoresItsCategoriesAndRenamesItsColumn) {
    QSignalSpy zmeny(okno.get(), &frmNastaveniDisciplin::disciplinyZmeneny);
    vybratRadek(12);
    EXPECT_EQ(nazev()->text(), QString());
    klik("cmdUpravit");

    // The typed name is longer than 34 characters; keys after the limit are dropped, leaving its
    // first 34 characters.
    napsat(nazev(), QStringLiteral("Hod granátem na cíl a do dálky a přes překážky"));
    napsat(zkratka(), QStringLiteral("HGxx"));
    EXPECT_EQ(nazev()->text().size(), 34);
    // The 3-character limit drops the last key, so "HGxx" becomes "HGx".
    EXPECT_EQ(zkratka()->text(), QStringLiteral("HGx"));
    QTest::mouseClick(prvek<QCheckBox>("chkDiskvalifikacni"), Qt::LeftButton);

    // The clicks set 2 to ano, set 17 to ano and then back to ne, and set 5 and 18 to ano, so only
    // 2, 5 and 18 are stored.
    kliknoutNaKategorii(2);
    klik("cmdAno");
    kliknoutNaKategorii(17);
    klik("cmdAno");
    // Rows 5..7 highlighted from row 5: only row 5 changes.
    kliknoutNaKategorii(5);
    kliknoutNaKategorii(7, Qt::ShiftModifier);
    klik("cmdAno");
    kliknoutNaKategorii(17);
    klik("cmdNe");
    kliknoutNaKategorii(18);
    klik("cmdAno");
    klik("cmdOK");

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    const Disciplina& d = data.zavod().Discipliny[12];
    EXPECT_EQ(d.NazevKontroly, QStringLiteral("Hod granátem na cíl a do dálky a p"));
    EXPECT_EQ(d.ZkratkaKontroly, QStringLiteral("HGx"));
    EXPECT_TRUE(d.Diskvalifikacni);
    for (int k = 1; k <= MaxKategorii; ++k)
        EXPECT_EQ(d.PlniKategorie[k], k == 2 || k == 5 || k == 18) << k;
    EXPECT_EQ(seznam()->item(11)->text(),
              QStringLiteral(" 12. HGx    - Hod granátem na cíl a do dálky a p"));
    // OK also rewrites the header row of the result list: the control's column shows "HGx", and
    // its delay column shows the text checked on the next line.
    EXPECT_EQ(data.vysledkovaListina().text(0, 23), QStringLiteral("HGx"));
    EXPECT_EQ(data.vysledkovaListina().text(0, 35), QStringLiteral("K12 - zdržení"));
    // One OK emits disciplinyZmeneny exactly once.
    EXPECT_EQ(zmeny.count(), 1);
}

TEST_F(frmNastaveniDisciplinTest, ClearingControlFiveEmptiesItsColumns) {
    QSignalSpy zmeny(okno.get(), &frmNastaveniDisciplin::disciplinyZmeneny);
    vybratRadek(5);
    klik("cmdSmazat");

    // Clearing asks for no confirmation.
    EXPECT_TRUE(dialogy.volani().isEmpty());
    const Mrizka& vsl = data.vysledkovaListina();
    // Column 16 loses its header and both patrols' results, column 28 reads "0", and column 15
    // keeps "4", the result the fixture gave control 4.
    EXPECT_EQ(vsl.text(0, 16), QString());
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(vsl.text(r, 16), QString()) << r;
        EXPECT_EQ(vsl.text(r, 28), QStringLiteral("0")) << r;
        EXPECT_EQ(vsl.text(r, 15), QStringLiteral("4")) << r;
        EXPECT_EQ(vsl.text(r, Vsl::TrestneMinuty), QStringLiteral("78")) << r;
        EXPECT_EQ(data.zavod().Hlidky[r].VysledekKontroly[5], QString()) << r;
        EXPECT_EQ(data.zavod().Hlidky[r].TrestneMinuty, 78) << r;
    }
    // The cleared record equals a default-constructed Disciplina.
    EXPECT_EQ(data.zavod().Discipliny[5], Disciplina{});
    // The list line keeps its number, with a blank abbreviation and name.
    EXPECT_EQ(seznam()->item(4)->text(), QStringLiteral(" 5.         - "));
    // Back on line 1, still browsing.
    EXPECT_TRUE(seznam()->item(0)->isSelected());
    EXPECT_EQ(nazev()->text(), QStringLiteral("Odhad vzdálenosti"));
    EXPECT_FALSE(upravy());
    EXPECT_EQ(zmeny.count(), 1);
}

// Zavrit in edit mode hides the window without storing the edit: control 6 keeps its name, and
// category 1 still takes it.
TEST_F(frmNastaveniDisciplinTest, ClosingWhileEditingDiscardsTheEdit) {
    vybratRadek(6);
    klik("cmdUpravit");
    prepsat(nazev(), QStringLiteral("Uzlování"));
    kliknoutNaKategorii(1);
    klik("cmdNe");
    klik("cmdZavrit");

    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(data.zavod().Discipliny[6].NazevKontroly, QStringLiteral("Uzly"));
    EXPECT_TRUE(data.zavod().Discipliny[6].PlniKategorie[1]);
}

} // namespace
