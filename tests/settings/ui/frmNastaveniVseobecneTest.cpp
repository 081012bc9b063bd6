/*
 * Exercises the general settings dialog, which edits the race officials, the race information and
 * the race level. Each test opens a new dialog over default race data, types into the nine text
 * boxes with real key events, and checks what appears and what reaches Informace. Only OK writes
 * back; Storno, closing and Escape leave the stored values as they were. Showing the dialog again
 * reloads its fields from the race.
 */
#include "settings/ui/frmNastaveniVseobecne.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Object names of the nine boxes, in the same order as the label texts listed in
// LabelsNameTheirBoxes.
const QStringList TextovaPole = {
    "txtReditelZavodu",  "txtHlavniRozhodci", "txtStavitelTrati", "txtPredsedaPoctarskeKomise",
    "txtDataZpracovali", "txtNazevZavodu",    "txtPoradatel",     "txtMistoKonani",
    "txtDatum"};

// Types text key by key, as a keyboard delivers it (Czech letters too).
void napsat(QWidget* pole, const QString& text) {
    // Walks whole code points, so a character outside the Basic Multilingual Plane becomes one
    // event rather than two surrogate halves. Each event carries only text, which the box inserts
    // as typed.
    for (char32_t znak : QStringView(text).toUcs4()) {
        const QString t = QString::fromUcs4(&znak, 1);
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(pole, &stisk);
    }
}

class frmNastaveniVseobecneTest : public ::testing::Test {
protected:
    frmNastaveniVseobecneTest() : data(nahoda) { naplnitVychozimiHodnotami(data.zavod(), nahoda); }

    // Replaces any earlier dialog; a dialog shown again refills its fields from the race, as
    // ShowingAgainTakesTheRaceAnew checks.
    void otevrit() {
        okno = std::make_unique<frmNastaveniVseobecne>(data, dialogy);
        okno->show();
    }
    QLineEdit* text(const QString& nazev) {
        auto* p = okno->findChild<QLineEdit*>(nazev);
        EXPECT_NE(p, nullptr) << nazev.toStdString();
        return p;
    }
    QComboBox* stupen() { return okno->findChild<QComboBox*>(QStringLiteral("cboStupenZavodu")); }
    void stisknout(const char* nazev) {
        QTest::mouseClick(okno->findChild<QPushButton*>(QString::fromLatin1(nazev)),
                          Qt::LeftButton);
    }
    // Fills every box with new text and picks a level.
    void vyplnit() {
        // Each box gets its object name without the txt prefix plus a suffix, for example Datum
        // for txtDatum, so a stored value shows which box it came from. selectAll makes the typing
        // replace any old text.
        for (const QString& nazev : TextovaPole) {
            text(nazev)->selectAll();
            napsat(text(nazev), nazev.mid(3) + QStringLiteral(" Čížková"));
        }
        // Index 3 is the last level, M - mistrovství, which OK stores as 3.
        stupen()->setCurrentIndex(3);
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    std::unique_ptr<frmNastaveniVseobecne> okno;
};

TEST_F(frmNastaveniVseobecneTest, NewRaceShowsEmptyBoxesAndTheFirstLevel) {
    otevrit();
    EXPECT_EQ(okno->objectName(), QStringLiteral("frmNastaveniVseobecne"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Nastavení - Všeobecné"));
    EXPECT_TRUE(okno->isModal());
    // A new race starts with every box empty, and each box takes at most 50 characters.
    for (const QString& nazev : TextovaPole) {
        EXPECT_TRUE(text(nazev)->text().isEmpty()) << nazev.toStdString();
        EXPECT_EQ(text(nazev)->maxLength(), 50) << nazev.toStdString();
    }
    ASSERT_EQ(stupen()->count(), 4);
    EXPECT_EQ(stupen()->itemText(3), QStringLiteral("M - mistrovství"));
    EXPECT_EQ(stupen()->currentText(), QStringLiteral("I - stupeň"));
    QStringList ramecky;
    // Titles are collected in the order findChildren returns the frames.
    for (const auto* r : okno->findChildren<QGroupBox*>())
        ramecky.append(r->title());
    EXPECT_EQ(ramecky, (QStringList{"Funkcionáři závodu", "Informace o závodu"}));
    EXPECT_EQ(okno->findChild<QPushButton*>(QStringLiteral("cmdOk"))->text(),
              QStringLiteral("&OK"));
    EXPECT_EQ(okno->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->text(),
              QStringLiteral("Storno"));
}

TEST_F(frmNastaveniVseobecneTest, LabelsNameTheirBoxes) {
    otevrit();
    const QStringList popisky = {"Ředitel závodu:",
                                 "Hlavní rozhodčí:",
                                 "Stavitel tratí:",
                                 "Předseda počtářské komise:",
                                 "Data do programu vložili:",
                                 "Název závodu:",
                                 "Pořadatel:",
                                 "Místo konání:",
                                 "Datum:"};
    // A label counts as naming a box only when that box is its buddy, so it is linked to the box
    // and not merely placed near it. Its text must match the entry at the same position in
    // popisky.
    for (int i = 0; i < TextovaPole.size(); ++i) {
        QLabel* nalezeny = nullptr;
        for (QLabel* l : okno->findChildren<QLabel*>())
            if (l->buddy() == text(TextovaPole[i]))
                nalezeny = l;
        ASSERT_NE(nalezeny, nullptr) << TextovaPole[i].toStdString();
        EXPECT_EQ(nalezeny->text(), popisky[i]);
    }
}

TEST_F(frmNastaveniVseobecneTest, ShowsStoredTextsTrimmedAndTheStoredLevel) {
    // Spaces around a stored text are dropped when it is shown. Level 2 shows the third item, so
    // the combo index equals the stored level.
    data.zavod().Informace.MistoKonani = QStringLiteral("  Dolní Životice ");
    data.zavod().Informace.StupenZavodu = 2;
    otevrit();
    EXPECT_EQ(text(QStringLiteral("txtMistoKonani"))->text(), QStringLiteral("Dolní Životice"));
    EXPECT_EQ(stupen()->currentText(), QStringLiteral("III - stupeň"));
}

TEST_F(frmNastaveniVseobecneTest, OkStoresEveryBoxAndTheLevel) {
    otevrit();
    // After vyplnit and OK, every field receives the text of its own box, the level becomes 3, and
    // no message box is asked for.
    vyplnit();
    stisknout("cmdOk");

    const InformaceOZavodu& i = data.zavod().Informace;
    EXPECT_EQ(i.ReditelZavodu, QStringLiteral("ReditelZavodu Čížková"));
    EXPECT_EQ(i.HlavniRozhodci, QStringLiteral("HlavniRozhodci Čížková"));
    EXPECT_EQ(i.StavitelTrati, QStringLiteral("StavitelTrati Čížková"));
    EXPECT_EQ(i.PredsedaPoctarskeKomise, QStringLiteral("PredsedaPoctarskeKomise Čížková"));
    EXPECT_EQ(i.DataZpracovali, QStringLiteral("DataZpracovali Čížková"));
    EXPECT_EQ(i.NazevZavodu, QStringLiteral("NazevZavodu Čížková"));
    EXPECT_EQ(i.Poradatel, QStringLiteral("Poradatel Čížková"));
    EXPECT_EQ(i.MistoKonani, QStringLiteral("MistoKonani Čížková"));
    EXPECT_EQ(i.Datum, QStringLiteral("Datum Čížková"));
    EXPECT_EQ(i.StupenZavodu, 3);
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(dialogy.volani().isEmpty());

    // Shown again, the stored texts come back unchanged.
    otevrit();
    EXPECT_EQ(text(QStringLiteral("txtDatum"))->text(), QStringLiteral("Datum Čížková"));
    EXPECT_EQ(stupen()->currentText(), QStringLiteral("M - mistrovství"));
}

TEST_F(frmNastaveniVseobecneTest, StornoAndClosingStoreNothing) {
    data.zavod().Informace.NazevZavodu = QStringLiteral("Jarní závod");
    const InformaceOZavodu puvodni = data.zavod().Informace;

    otevrit();
    vyplnit();
    // Three ways out without OK, each on a fresh dialog filled with new text: the Storno button,
    // close() and Escape. None of them may change Informace.
    stisknout("cmdStorno");
    EXPECT_EQ(data.zavod().Informace, puvodni);
    EXPECT_FALSE(okno->isVisible());

    otevrit();
    vyplnit();
    okno->close();
    EXPECT_EQ(data.zavod().Informace, puvodni);

    otevrit();
    vyplnit();
    QTest::keyClick(okno.get(), Qt::Key_Escape);
    EXPECT_EQ(data.zavod().Informace, puvodni);
}

TEST_F(frmNastaveniVseobecneTest, UnknownLevelShowsFirstAndIsKeptUnlessAnotherIsChosen) {
    // Level 7 has no item, so the first item is shown. OK keeps 7 because the user chose nothing,
    // while picking index 1 stores 1.
    data.zavod().Informace.StupenZavodu = 7;
    otevrit();
    EXPECT_EQ(stupen()->currentText(), QStringLiteral("I - stupeň"));
    stisknout("cmdOk");
    EXPECT_EQ(data.zavod().Informace.StupenZavodu, 7);

    otevrit();
    stupen()->setCurrentIndex(1);
    stisknout("cmdOk");
    EXPECT_EQ(data.zavod().Informace.StupenZavodu, 1);
}

TEST_F(frmNastaveniVseobecneTest, ShowingAgainTakesTheRaceAnew) {
    otevrit();
    // An edit that was never confirmed is discarded when the hidden dialog is shown again, and the
    // race's newer value appears instead.
    text(QStringLiteral("txtPoradatel"))->setText(QStringLiteral("neuloženo"));
    okno->hide();
    data.zavod().Informace.Poradatel = QStringLiteral("TOM Kamzíci");
    okno->show();
    EXPECT_EQ(text(QStringLiteral("txtPoradatel"))->text(), QStringLiteral("TOM Kamzíci"));
}

} // namespace
