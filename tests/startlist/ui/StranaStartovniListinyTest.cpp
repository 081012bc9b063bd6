/*
 * Drives the start list page as real widgets: it finds controls by object name, types keys into
 * the focused widget, and clicks into the table. The fixture builds a race with four clubs,
 * birth-year ranges for the default categories computed against 2024, and one patrol. It then
 * shows and activates the page and puts it into its no-file state with filled lists. The tests
 * follow how focus moves from key to key, how confirming stores rows in the start list, and how
 * selection, the jed flag, list refreshes and deletion change the entry row and the buttons.
 * Dialogs go through a scripted recorder that checks messages and returns prepared answers.
 */
#include "startlist/ui/StranaStartovniListiny.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The year the default category ages are counted back from. The category a typed birth year
// selects depends on it.
constexpr int Rok = 2024;

class StranaStartovniListinyTest : public ::testing::Test {
protected:
    StranaStartovniListinyTest() {
        Zavod& z = data.zavod();
        naplnitVychozimiHodnotami(z, nahoda);
        // Four clubs. The lists show them sorted, so Brno comes first and Zlín last.
        const QStringList oddily = {"neregistrován(a)", "Zlín", "Brno", "Opava"};
        z.PocetOddilu = static_cast<int16_t>(oddily.size());
        for (int i = 1; i <= oddily.size(); ++i)
            z.Oddily[i].NazevOddilu = oddily[i - 1];
        // Birth years as the default table gives them in 2024.
        const auto& vychozi = vychoziKategorie();
        for (int k = 1; k <= vychozi.size(); ++k)
            if (vychozi[k - 1].rokyZpetOd && vychozi[k - 1].rokyZpetDo) {
                z.VekoveKategorie[k].RokOd = static_cast<int16_t>(Rok - *vychozi[k - 1].rokyZpetOd);
                z.VekoveKategorie[k].RokDo = static_cast<int16_t>(Rok - *vychozi[k - 1].rokyZpetDo);
            }
        // One patrol exists from the start, so the first added patrol becomes row 2.
        z.Hlidky[1].Prijmeni1 = QStringLiteral("Prvni");
        NaplnitTabulky(data);

        strana.resize(1000, 600);
        strana.show();
        strana.activateWindow();
        // Key clicks go to the focus widget, which exists only in an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&strana));
        strana.stavBezSouboru();
        strana.naplnitSeznamy();
    }

    // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns
    // a value. A missing widget is reported, and nullptr is returned.
    template <typename T> T* najit(const char* nazev) {
        T* w = strana.findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(w, nullptr) << nazev;
        return w;
    }
    QLineEdit* pole(const char* nazev) { return najit<QLineEdit>(nazev); }
    QComboBox* seznam(const char* nazev) { return najit<QComboBox>(nazev); }
    QPushButton* tlacitko(const char* nazev) { return najit<QPushButton>(nazev); }
    QCheckBox* volba(const char* nazev) { return najit<QCheckBox>(nazev); }

    Mrizka& stl() { return data.startovniListina(); }

    QString fokus() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // Keys typed where the focus is, as the desk types them.
    void napsat(const QString& text) {
        // The focus widget is read again for each character, because Space and the club keys move
        // the focus while typing.
        for (const QChar znak : text) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr) << "before U+" << static_cast<int>(znak.unicode());
            // ASCII characters map to key codes. Others, such as Á or ř, are sent as event text
            // with Qt::Key_unknown.
            if (znak.unicode() < 0x80)
                QTest::keyClick(w, static_cast<char>(znak.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(znak),
                                    Qt::NoModifier);
        }
    }
    void stisknout(Qt::Key klavesa, Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, klavesa, modifikatory);
    }

    // Patrols added straight into the table, with IDs 101, 102, …
    void naplnitHlidky(const QList<QStringList>& radky) {
        // Each row is written from the start number column onward. Rows shorter than the grid
        // leave the remaining cells as the grid has them.
        stl().nastavPocetRadku(static_cast<int>(radky.size()) + 1);
        for (int i = 1; i <= radky.size(); ++i) {
            stl().nastavText(i, Stl::Poradi, QString::number(i));
            stl().nastavRadek(i, radky[i - 1], Stl::StartovniCislo);
            stl().nastavText(i, Stl::ID, QString::number(100 + i));
        }
        data.zavod().PocetHlidek = static_cast<int16_t>(radky.size());
    }

    // A selection made by a command, as the find window makes it.
    void vybrat(int od, int po) { stl().nastavVyber(od, Stl::StartovniCislo, po, Stl::ID); }

    // A click into the table, with Shift extending the block.
    void klepnout(int radek, Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
        TabulkaMrizky* t = strana.grid();
        // The view's model has no header row and is zero-based, so patrol row r is model row r-1.
        // The click lands in the first surname column.
        const QRect bunka = t->visualRect(t->model()->index(radek - 1, Stl::Prijmeni1 - 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, modifikatory, bunka.center());
    }

    bool radekZadaniPovolen() {
        // The surname box and OK are enabled together only while a patrol is being typed or
        // edited.
        return pole("txtStlPrijmeni1")->isEnabled() && tlacitko("cmdStlOK")->isEnabled();
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    // Built in declaration order: data needs nahoda, and the page needs data and dialogs.
    PracovniData data{nahoda};
    StranaStartovniListiny strana{data, dialogy};
};

// The entry row's controls, all of which must be disabled while browsing.
const char* const OvladaceRadku[] = {
    "txtStlStartovniCislo", "txtStlPrijmeni1", "txtStlJmeno1",           "txtStlRocnik1",
    "cboStlOddil1",         "cboStlKategorie", "txtStlStartCasHod",      "txtStlStartCasMin",
    "txtStlStartCasSek",    "chkJednotlivec",  "txtStlPrijmeni2",        "txtStlJmeno2",
    "txtStlRocnik2",        "cboStlOddil2",    "chkStlPridavatNeustale", "cmdStlOK",
};

TEST_F(StranaStartovniListinyTest, ControlsAndTheButtonsBesideTheTable) {
    for (const char* nazev : OvladaceRadku)
        EXPECT_NE(strana.findChild<QWidget*>(QString::fromLatin1(nazev)), nullptr) << nazev;
    EXPECT_EQ(pole("txtStlPrijmeni1")->maxLength(), 20);
    EXPECT_EQ(pole("txtStlJmeno2")->maxLength(), 20);
    EXPECT_EQ(pole("txtStlStartovniCislo")->maxLength(), 4);
    EXPECT_EQ(pole("txtStlRocnik1")->maxLength(), 2);
    EXPECT_EQ(pole("txtStlStartCasSek")->maxLength(), 2);
    EXPECT_EQ(volba("chkJednotlivec")->text(), QStringLiteral("&jed."));
    EXPECT_EQ(volba("chkStlPridavatNeustale")->text(), QStringLiteral("při&dávat neustále"));

    const QWidget* tabulka = strana.grid();
    const int pravyOkraj = tabulka->geometry().right();
    const QStringList popisky = {"&Přidat", "Upravit", "Smazat", "Najít"};
    const char* const nazvy[] = {"cmdStlPridat", "cmdStlUpravit", "cmdStlSmazat", "cmdStlNajit"};
    // Each button must sit wholly to the right of the grid's right edge.
    for (int i = 0; i < 4; ++i) {
        QPushButton* t = tlacitko(nazvy[i]);
        EXPECT_EQ(t->text(), popisky[i]);
        EXPECT_GT(t->geometry().left(), pravyOkraj) << nazvy[i];
    }
    // Widening the page keeps them at its right edge.
    const int odPraveho = strana.width() - tlacitko("cmdStlPridat")->geometry().right();
    strana.resize(1400, 600);
    QApplication::processEvents();
    EXPECT_EQ(strana.width() - tlacitko("cmdStlPridat")->geometry().right(), odPraveho);
}

TEST_F(StranaStartovniListinyTest, FillingTheListsClearsTheEntryRow) {
    const QComboBox* oddil = seznam("cboStlOddil1");
    // The club list holds exactly the four race clubs, sorted, with the first one chosen. The
    // second club list starts on the same first item.
    ASSERT_EQ(oddil->count(), 4);
    EXPECT_EQ(oddil->itemText(0), QStringLiteral("Brno"));
    EXPECT_EQ(oddil->itemText(3), QStringLiteral("Zlín"));
    EXPECT_EQ(oddil->currentIndex(), 0);
    EXPECT_EQ(seznam("cboStlOddil2")->currentText(), QStringLiteral("Brno"));
    const QComboBox* kategorie = seznam("cboStlKategorie");
    // All 18 categories, with the first one chosen. The time boxes start at 0, 00 and 00.
    ASSERT_EQ(kategorie->count(), 18);
    EXPECT_EQ(kategorie->itemText(1), QStringLiteral("Nejmladší žáci"));
    EXPECT_EQ(kategorie->currentIndex(), 0);
    EXPECT_EQ(pole("txtStlStartCasHod")->text(), QStringLiteral("0"));
    EXPECT_EQ(pole("txtStlStartCasMin")->text(), QStringLiteral("00"));
    EXPECT_EQ(pole("txtStlStartCasSek")->text(), QStringLiteral("00"));
    EXPECT_TRUE(pole("txtStlPrijmeni1")->text().isEmpty());
}

TEST_F(StranaStartovniListinyTest, BrowsingWithoutARace) {
    for (const char* nazev : OvladaceRadku)
        EXPECT_FALSE(strana.findChild<QWidget*>(QString::fromLatin1(nazev))->isEnabled()) << nazev;
    // Only Add and Find work without a selected patrol. Edit and Delete wait for a selected row.
    EXPECT_TRUE(tlacitko("cmdStlPridat")->isEnabled());
    EXPECT_TRUE(tlacitko("cmdStlNajit")->isEnabled());
    EXPECT_FALSE(tlacitko("cmdStlUpravit")->isEnabled());
    EXPECT_FALSE(tlacitko("cmdStlSmazat")->isEnabled());
    EXPECT_TRUE(strana.grid()->isEnabled());
}

TEST_F(StranaStartovniListinyTest, APatrolTypedWithKeysOnly) {
    strana.grid()->setFocus();
    // Alt+P is the mnemonic of "&Přidat".
    stisknout(Qt::Key_P, Qt::AltModifier);
    // A mnemonic clicks its button as an animation, once the press is shown.
    ASSERT_TRUE(QTest::qWaitFor([this] { return stl().pocetRadku() == 3; }, 2000));
    EXPECT_EQ(data.zavod().PocetHlidek, 2);
    EXPECT_EQ(fokus(), QStringLiteral("txtStlPrijmeni1"));
    EXPECT_FALSE(strana.grid()->isEnabled());
    EXPECT_FALSE(tlacitko("cmdStlPridat")->isEnabled());
    EXPECT_FALSE(tlacitko("cmdStlNajit")->isEnabled());

    // Each Space moves to the next box, and names are normalised on storing. Birth year 05 picks
    // "Muži - A" from the 2024 ranges, and the second year 06 then changes it to "Starší
    // dorostenci".
    napsat(QStringLiteral("NOVÁK jan 05 "));
    EXPECT_EQ(seznam("cboStlKategorie")->currentText(), QStringLiteral("Muži - A"));
    EXPECT_EQ(fokus(), QStringLiteral("txtStlPrijmeni2"));
    napsat(QStringLiteral("dvořák petr 06 "));
    EXPECT_EQ(seznam("cboStlKategorie")->currentText(), QStringLiteral("Starší dorostenci"));
    EXPECT_EQ(fokus(), QStringLiteral("cboStlOddil1"));
    // In the club list, "O" picks Opava by its first letter. "c" copies that club into the second
    // list and jumps to the category.
    napsat("O");
    EXPECT_EQ(seznam("cboStlOddil1")->currentText(), QStringLiteral("Opava"));
    napsat("c");
    EXPECT_EQ(seznam("cboStlOddil2")->currentText(), QStringLiteral("Opava"));
    EXPECT_EQ(fokus(), QStringLiteral("cboStlKategorie"));
    // Space moves from the category to the hour box and on through the time boxes. Leaving the
    // minute box pads "5" to 05.
    napsat(" 9 5 3");
    EXPECT_EQ(pole("txtStlStartCasMin")->text(), QStringLiteral("05"));
    // Enter also applies the seconds box's rule, so "3" is stored as 03. The category is stored as
    // its code K10.
    stisknout(Qt::Key_Return);

    EXPECT_EQ(stl().radek(2, Stl::StartovniCislo),
              (QStringList{"", "Novák", "Jan", "05", "Opava", "Dvořák", "Petr", "06", "Opava",
                           "K10", "9:05:03", stl().text(2, Stl::ID)}));
    EXPECT_FALSE(stl().text(2, Stl::ID).isEmpty());
    EXPECT_FALSE(radekZadaniPovolen());
    EXPECT_TRUE(strana.grid()->isEnabled());
    EXPECT_TRUE(tlacitko("cmdStlPridat")->isEnabled());
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(StranaStartovniListinyTest, EnterOnACorrectedTimeStopsOnceAndThenStores) {
    tlacitko("cmdStlPridat")->click();
    pole("txtStlPrijmeni1")->setFocus();
    napsat(QStringLiteral("malá eva"));
    pole("txtStlStartCasMin")->setFocus();
    pole("txtStlStartCasMin")->selectAll();
    // selectAll makes "75" replace the box's "00" rather than append to it.
    napsat("75");
    const int radku = stl().pocetRadku();
    // The first Enter only cuts 75 to 59 and warns. Focus stays in the box, and no patrol is
    // stored.
    stisknout(Qt::Key_Return);
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Maximální hodnota tohoto pole je 59.")});
    EXPECT_EQ(fokus(), QStringLiteral("txtStlStartCasMin"));
    EXPECT_EQ(pole("txtStlStartCasMin")->text(), QStringLiteral("59"));
    EXPECT_TRUE(radekZadaniPovolen());
    EXPECT_EQ(stl().pocetRadku(), radku);

    stisknout(Qt::Key_Return);
    EXPECT_FALSE(radekZadaniPovolen());
    // The new patrol's row was added by "Přidat".
    EXPECT_EQ(stl().text(radku - 1, Stl::Prijmeni1), QStringLiteral("Malá"));
    EXPECT_EQ(stl().text(radku - 1, Stl::CasStart), QStringLiteral("0:59:00"));
}

TEST_F(StranaStartovniListinyTest, KeysTheBoxesRefuse) {
    tlacitko("cmdStlPridat")->click();
    // Digits are valid name characters, so "A1" is kept. Space moves to the first name.
    napsat("A1 b");
    EXPECT_EQ(pole("txtStlPrijmeni1")->text(), QStringLiteral("A1"));
    EXPECT_EQ(pole("txtStlJmeno1")->text(), QStringLiteral("b"));
    // The year box throws away x and a and keeps only the digits, giving "89".
    napsat(" x8a9");
    EXPECT_EQ(pole("txtStlRocnik1")->text(), QStringLiteral("89"));
    pole("txtStlPrijmeni1")->setFocus();
    // The key table has no entry for Tab, so it keeps its usual focus move.
    stisknout(Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("txtStlJmeno1")); // Tab still moves on
}

TEST_F(StranaStartovniListinyTest, ContinuousAddingOfSingleRacers) {
    tlacitko("cmdStlPridat")->click();
    volba("chkStlPridavatNeustale")->setChecked(true);
    pole("txtStlPrijmeni1")->setFocus();
    napsat(QStringLiteral("malá eva"));
    // With no second racer, Enter stores a single racer with "_" as the second club. With
    // continuous adding on, it then adds the next patrol at once.
    stisknout(Qt::Key_Return);

    EXPECT_EQ(stl().text(2, Stl::Prijmeni1), QStringLiteral("Malá"));
    EXPECT_EQ(stl().text(2, Stl::Oddil2), QStringLiteral("_"));
    EXPECT_EQ(stl().text(2, Stl::CasStart), QStringLiteral("0:00:00"));
    // At once the next patrol.
    ASSERT_EQ(stl().pocetRadku(), 4);
    EXPECT_EQ(data.zavod().PocetHlidek, 3);
    EXPECT_NE(stl().text(3, Stl::ID), stl().text(2, Stl::ID));
    EXPECT_TRUE(radekZadaniPovolen());
    EXPECT_EQ(fokus(), QStringLiteral("txtStlPrijmeni1"));
    EXPECT_TRUE(pole("txtStlPrijmeni1")->text().isEmpty());
    EXPECT_FALSE(volba("chkJednotlivec")->isChecked());
    EXPECT_EQ(seznam("cboStlOddil2")->findText(QStringLiteral("_")), -1);
    EXPECT_EQ(seznam("cboStlOddil2")->currentIndex(), 0);
    EXPECT_TRUE(pole("txtStlPrijmeni2")->isEnabled());
}

TEST_F(StranaStartovniListinyTest, JedTurnsThePatrolIntoASingleRacer) {
    tlacitko("cmdStlPridat")->click();
    pole("txtStlPrijmeni2")->setText(QStringLiteral("Druhy"));
    QCheckBox* jed = volba("chkJednotlivec");
    QComboBox* oddil2 = seznam("cboStlOddil2");
    oddil2->setCurrentIndex(2);

    // Checking jed puts "_" into the second club list, clears and disables the second racer's
    // boxes, and returns focus to the first surname.
    QTest::mouseClick(jed, Qt::LeftButton);
    EXPECT_TRUE(jed->isChecked());
    EXPECT_EQ(oddil2->currentText(), QStringLiteral("_"));
    EXPECT_TRUE(pole("txtStlPrijmeni2")->text().isEmpty());
    for (const char* nazev : {"txtStlPrijmeni2", "txtStlJmeno2", "txtStlRocnik2", "cboStlOddil2"})
        EXPECT_FALSE(strana.findChild<QWidget*>(QString::fromLatin1(nazev))->isEnabled()) << nazev;
    EXPECT_EQ(fokus(), QStringLiteral("txtStlPrijmeni1"));
    // As a single racer, Space after the year skips to the first club, and Space there skips the
    // disabled second club.
    napsat("a b 77 ");
    EXPECT_EQ(fokus(), QStringLiteral("cboStlOddil1"));
    napsat(" ");
    EXPECT_EQ(fokus(), QStringLiteral("cboStlKategorie"));

    // Unchecking removes "_", selects the first club and enables the second racer's boxes again.
    QTest::mouseClick(jed, Qt::LeftButton);
    EXPECT_FALSE(jed->isChecked());
    EXPECT_EQ(oddil2->findText(QStringLiteral("_")), -1);
    EXPECT_EQ(oddil2->currentIndex(), 0);
    EXPECT_TRUE(oddil2->isEnabled());
    EXPECT_EQ(fokus(), QStringLiteral("txtStlPrijmeni1"));
}

TEST_F(StranaStartovniListinyTest, CInTheSecondClubListCopiesItIntoTheFirst) {
    tlacitko("cmdStlPridat")->click();
    QComboBox* oddil2 = seznam("cboStlOddil2");
    oddil2->setCurrentIndex(oddil2->findText(QStringLiteral("Zlín")));
    oddil2->setFocus();
    // In the second club list, "C" copies the choice into the first list. That reaction has no
    // target, so focus stays put.
    napsat("C");
    EXPECT_EQ(seznam("cboStlOddil1")->currentText(), QStringLiteral("Zlín"));
    EXPECT_EQ(oddil2->currentText(), QStringLiteral("Zlín"));
    EXPECT_EQ(fokus(), QStringLiteral("cboStlOddil2"));
}

TEST_F(StranaStartovniListinyTest, SelectingARowShowsItAndSetsTheButtons) {
    // IDs become 101 to 103. The second row is a single racer.
    naplnitHlidky(
        {{"3", "Novák", "Jan", "85", "Zlín", "Svoboda", "Petr", "86", "Brno", "K14", "10:15:30"},
         {"4", "Malá", "Eva", "90", "Opava", "", "", "", "_", "K1", "9:00:00"},
         {"5", "Bílá", "Ida", "91", "Brno", "Černá", "Ema", "92", "Brno", "K1", "9:01:00"}});
    klepnout(1);
    EXPECT_EQ(pole("txtStlPrijmeni1")->text(), QStringLiteral("Novák"));
    EXPECT_EQ(seznam("cboStlOddil1")->currentText(), QStringLiteral("Zlín"));
    EXPECT_EQ(seznam("cboStlOddil2")->currentText(), QStringLiteral("Brno"));
    // The category code K14 is shown as its name.
    EXPECT_EQ(seznam("cboStlKategorie")->currentText(), QStringLiteral("Muži - B"));
    EXPECT_EQ(pole("txtStlStartCasHod")->text(), QStringLiteral("10"));
    EXPECT_EQ(pole("txtStlStartCasSek")->text(), QStringLiteral("30"));
    EXPECT_TRUE(tlacitko("cmdStlUpravit")->isEnabled());
    EXPECT_TRUE(tlacitko("cmdStlSmazat")->isEnabled());

    klepnout(2);
    EXPECT_TRUE(volba("chkJednotlivec")->isChecked());
    EXPECT_EQ(seznam("cboStlOddil2")->currentText(), QStringLiteral("_"));
    EXPECT_FALSE(pole("txtStlPrijmeni2")->isEnabled());

    klepnout(3);
    // A block of several rows clears the entry row's jed state and turns Edit and Delete off.
    klepnout(1, Qt::ShiftModifier);
    EXPECT_FALSE(volba("chkJednotlivec")->isChecked());
    EXPECT_EQ(seznam("cboStlOddil2")->findText(QStringLiteral("_")), -1);
    EXPECT_FALSE(tlacitko("cmdStlUpravit")->isEnabled());
    EXPECT_FALSE(tlacitko("cmdStlSmazat")->isEnabled());

    // "Upravit" then OK stores the row as shown.
    klepnout(3);
    tlacitko("cmdStlUpravit")->click();
    EXPECT_TRUE(radekZadaniPovolen());
    EXPECT_EQ(fokus(), QStringLiteral("txtStlPrijmeni1"));
    // The edited first name is stored normalised, and the row keeps its ID 103.
    pole("txtStlJmeno1")->setText(QStringLiteral("IRENA"));
    tlacitko("cmdStlOK")->click();
    EXPECT_EQ(stl().radek(3, Stl::StartovniCislo),
              (QStringList{"5", "Bílá", "Irena", "91", "Brno", "Černá", "Ema", "92", "Brno", "K1",
                           "9:01:00", "103"}));
    // The stored row is still the chosen one: shown as stored, its buttons on.
    EXPECT_EQ(pole("txtStlJmeno1")->text(), QStringLiteral("Irena"));
    EXPECT_TRUE(tlacitko("cmdStlUpravit")->isEnabled());
    EXPECT_TRUE(tlacitko("cmdStlSmazat")->isEnabled());
}

TEST_F(StranaStartovniListinyTest, ARowsClubMissingFromTheListIsKept) {
    naplnitHlidky(
        {{"1", "Cizí", "Jan", "85", "Oddíl odjinud", "Svoboda", "Petr", "86", "Druhý odjinud",
          "K14", "10:00:00"},
         {"2", "Domácí", "Eva", "90", "Zlín", "Malý", "Ota", "91", "Opava", "K1", "9:00:00"}});
    klepnout(1);
    // A club the race lacks is added to the list so the row can show it.
    EXPECT_EQ(seznam("cboStlOddil1")->currentText(), QStringLiteral("Oddíl odjinud"));
    EXPECT_EQ(seznam("cboStlOddil2")->currentText(), QStringLiteral("Druhý odjinud"));
    tlacitko("cmdStlUpravit")->click();
    pole("txtStlPrijmeni1")->setText(QStringLiteral("Cizinec"));
    tlacitko("cmdStlOK")->click();
    // Confirming stores both foreign clubs unchanged.
    EXPECT_EQ(stl().text(1, Stl::Prijmeni1), QStringLiteral("Cizinec"));
    EXPECT_EQ(stl().text(1, Stl::Oddil1), QStringLiteral("Oddíl odjinud"));
    EXPECT_EQ(stl().text(1, Stl::Oddil2), QStringLiteral("Druhý odjinud"));

    // Another row: the lists hold the race's clubs only.
    vybrat(2, 2);
    EXPECT_EQ(seznam("cboStlOddil1")->findText(QStringLiteral("Oddíl odjinud")), -1);
    EXPECT_EQ(seznam("cboStlOddil2")->findText(QStringLiteral("Druhý odjinud")), -1);
    EXPECT_EQ(seznam("cboStlOddil1")->count(), 4);
    EXPECT_EQ(seznam("cboStlOddil1")->currentText(), QStringLiteral("Zlín"));
}

TEST_F(StranaStartovniListinyTest, DeletingFiveRowsAsksAndRefreshesTheButtons) {
    QList<QStringList> radky;
    for (int i = 1; i <= 6; ++i)
        radky.append({QString::number(i), QStringLiteral("H%1").arg(i)});
    naplnitHlidky(radky);

    klepnout(2);
    klepnout(6, Qt::ShiftModifier);
    // The answer is queued before the click, and the deletion asks for it because it covers five
    // rows.
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    tlacitko("cmdStlSmazat")->click();
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Opravdu chcete smazat vybrané hlídky?")});
    ASSERT_EQ(stl().pocetRadku(), 2);
    EXPECT_EQ(stl().text(1, Stl::Prijmeni1), QStringLiteral("H1"));
    // With one patrol left, it is selected and shown in the entry row.
    EXPECT_EQ(pole("txtStlPrijmeni1")->text(), QStringLiteral("H1"));
    // One patrol left: it cannot be deleted.
    EXPECT_FALSE(tlacitko("cmdStlSmazat")->isEnabled());
    EXPECT_TRUE(tlacitko("cmdStlUpravit")->isEnabled());
    // The prepared answer has been used up, so no question was skipped.
    EXPECT_TRUE(dialogy.vseSpotrebovano());
}

TEST_F(StranaStartovniListinyTest, LeavingATimeBoxChecksItsLimit) {
    tlacitko("cmdStlPridat")->click();
    pole("txtStlStartCasHod")->clear();
    pole("txtStlStartCasHod")->setFocus();
    // Hours 30 are cut to 23 and minutes 75 to 59, each with a warning. Seconds 7 become 07, and
    // Space from the seconds box wraps to the start number.
    napsat("30 75 7 ");
    EXPECT_EQ(pole("txtStlStartCasHod")->text(), QStringLiteral("23"));
    EXPECT_EQ(pole("txtStlStartCasMin")->text(), QStringLiteral("59"));
    EXPECT_EQ(pole("txtStlStartCasSek")->text(), QStringLiteral("07"));
    EXPECT_EQ(dialogy.zpravy(), (QStringList{"Maximální hodnota tohoto pole je 23.",
                                             "Maximální hodnota tohoto pole je 59."}));
    EXPECT_EQ(fokus(), QStringLiteral("txtStlStartovniCislo"));
}

TEST_F(StranaStartovniListinyTest, RefreshingTheListsKeepsTheChoices) {
    // While a patrol is typed; when browsing, the row shows the selected patrol.
    tlacitko("cmdStlPridat")->click();
    seznam("cboStlOddil1")->setCurrentIndex(seznam("cboStlOddil1")->findText("Zlín"));
    seznam("cboStlOddil2")->setCurrentIndex(seznam("cboStlOddil2")->findText("Opava"));
    seznam("cboStlKategorie")->setCurrentIndex(3);
    Zavod& z = data.zavod();
    // The second list's choice, Opava, no longer exists after this rename.
    z.Oddily[4].NazevOddilu = QStringLiteral("Ostrava"); // Opava renamed
    z.Oddily[5].NazevOddilu = QStringLiteral("Beroun");
    z.PocetOddilu = 5;
    z.VekoveKategorie[4].NazevKategorie = QStringLiteral("Přejmenovaná");

    // With Ponechat, clubs are kept by name: Zlín stays, and the missing Opava falls back to the
    // first item, Beroun. The category is kept by position, so index 3 now shows its new name.
    strana.obnovitSeznamy(VyberPoObnoveni::Ponechat, VyberPoObnoveni::Ponechat);
    EXPECT_EQ(seznam("cboStlOddil1")->currentText(), QStringLiteral("Zlín"));
    EXPECT_EQ(seznam("cboStlOddil1")->count(), 5);
    EXPECT_EQ(seznam("cboStlOddil1")->itemText(0), QStringLiteral("Beroun"));
    EXPECT_EQ(seznam("cboStlOddil2")->currentText(), QStringLiteral("Beroun"));
    EXPECT_EQ(seznam("cboStlKategorie")->currentText(), QStringLiteral("Přejmenovaná"));

    z.PocetKategorii = 2;
    // Index 3 is out of range for two categories, so the first category is chosen.
    strana.obnovitSeznamy(VyberPoObnoveni::Ponechat, VyberPoObnoveni::Ponechat);
    EXPECT_EQ(seznam("cboStlKategorie")->count(), 2);
    EXPECT_EQ(seznam("cboStlKategorie")->currentIndex(), 0);
}

TEST_F(StranaStartovniListinyTest, RefreshingAfterADeletedClubOrNewCategoriesChoosesTheFirst) {
    tlacitko("cmdStlPridat")->click();
    seznam("cboStlOddil1")->setCurrentIndex(seznam("cboStlOddil1")->findText("Zlín"));
    seznam("cboStlOddil2")->setCurrentIndex(seznam("cboStlOddil2")->findText("Opava"));
    seznam("cboStlKategorie")->setCurrentIndex(3);

    // The first argument resets both club lists to their first item. The second argument, for the
    // category, keeps its position.
    strana.obnovitSeznamy(VyberPoObnoveni::Prvni, VyberPoObnoveni::Ponechat);
    EXPECT_EQ(seznam("cboStlOddil1")->currentIndex(), 0);
    EXPECT_EQ(seznam("cboStlOddil2")->currentIndex(), 0);
    EXPECT_EQ(seznam("cboStlKategorie")->currentIndex(), 3);

    strana.obnovitSeznamy(VyberPoObnoveni::Ponechat, VyberPoObnoveni::Prvni);
    EXPECT_EQ(seznam("cboStlKategorie")->currentIndex(), 0);
}

TEST_F(StranaStartovniListinyTest, FindAsksForTheFindWindow) {
    // The page asks for the find window with a signal instead of opening it itself.
    QSignalSpy spy(&strana, &StranaStartovniListiny::najitPozadovano);
    tlacitko("cmdStlNajit")->click();
    EXPECT_EQ(spy.count(), 1);
}

} // namespace
