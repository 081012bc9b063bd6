/*
 * Tests drive the cup summary dialog through its own widgets, found by object name. Each fixture
 * prepares an opened race, builds the window over scripted dialogs and a temporary folder, and
 * shows it. Helpers save races with given scores as .dat files in that folder. They feed each path
 * to the scripted file picker before clicking the add button, and read the output box line by
 * line. Tests then click OK or Storno and check three things: the messages the scripted dialogs
 * recorded, the files written under the folder's "data" subfolder, and whether the window stays
 * open.
 */
#include "cups/ui/frmVslSumarizace.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "cups/ZavodPoharu.h"
#include "model/SouborZavodu.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class frmVslSumarizaceTest : public testing::Test {
protected:
    frmVslSumarizaceTest() {
        // The race must be prepared before the window is built, since the window receives it at
        // construction.
        pripravitZavodPoharu(otevreny);
        okno = std::make_unique<frmVslSumarizace>(otevreny, dialogy, slozka.path());
        okno->show();
    }

    // A missing widget is recorded as a failure naming it, and the null pointer is still returned
    // to the caller.
    template <typename T> T* prvek(const char* nazev) {
        T* p = okno->findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }

    // Builds a fresh race with one entry per score, all with the same other arguments, and saves
    // it as "<nazev>.dat" in the test folder. For example, ulozit("a", {50}) writes a.dat titled
    // "Závod a", which the log later shows as "    Závod a".
    QString ulozit(const QString& nazev, std::initializer_list<float> body) {
        auto z = std::make_unique<Zavod>();
        pripravitZavodPoharu(*z);
        z->Informace.NazevZavodu = QStringLiteral("Závod ") + nazev;
        z->Informace.MistoKonani = QStringLiteral("Jihlava");
        z->Informace.Datum = QStringLiteral("2. 6. 2026");
        for (float b : body)
            pridatHlidku(*z, QStringLiteral("Zlín"), ZnackaJednotlivce, QStringLiteral("K1"), b);
        const QString cesta = QDir(slozka.path()).filePath(nazev + QStringLiteral(".dat"));
        // An empty string returned from ulozitZavod is taken as a successful save.
        EXPECT_TRUE(ulozitZavod(*z, cesta).isEmpty());
        return cesta;
    }

    void pridat(const QString& cesta) {
        // The picker answer has to be queued before the click, because the window asks for the
        // file while handling it.
        dialogy.vybratSoubor(cesta);
        QTest::mouseClick(prvek<QPushButton>("cmdPridatZavod"), Qt::LeftButton);
    }

    QStringList log() { return prvek<QPlainTextEdit>("txtVystup")->toPlainText().split('\n'); }
    QString data(const QString& soubor) const {
        // Output files are expected in the "data" subfolder of the folder the window was given.
        return QDir(slozka.path()).filePath(QStringLiteral("data/") + soubor);
    }

    QTemporaryDir slozka;
    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
    Zavod& otevreny = *zavod;
    SkriptovaneDialogy dialogy;
    std::unique_ptr<frmVslSumarizace> okno;
};

TEST_F(frmVslSumarizaceTest, OpensWithEverythingCheckedAndThreeBest) {
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Výsledková listina - Sumarizace poháru"));
    EXPECT_EQ(prvek<QLineEdit>("txtMax")->text(), QStringLiteral("3"));
    const char* const zaskrtnute[] = {"chkPorovnavat1", "chkPorovnavat2", "chkPorovnavat3",
                                      "chkPorovnavat4", "chkPorovnavat5", "chkPorovnavat6",
                                      "chkCsvStrohy",   "chkCsvUpraveny"};
    for (const char* nazev : zaskrtnute)
        EXPECT_TRUE(prvek<QCheckBox>(nazev)->isChecked()) << nazev;
    EXPECT_EQ(prvek<QCheckBox>("chkPorovnavat5")->text(), QStringLiteral("věkovou kategorii"));
    EXPECT_EQ(prvek<QGroupBox>("fraPorovnavat")->title(), QStringLiteral("Porovnávat"));
    EXPECT_TRUE(prvek<QPlainTextEdit>("txtVystup")->toPlainText().isEmpty());
    EXPECT_TRUE(prvek<QPushButton>("cmdPridatZavod")->isEnabled());
}

TEST_F(frmVslSumarizaceTest, NumberBoxTakesOnlyDigits) {
    auto* max = prvek<QLineEdit>("txtMax");
    max->setFocus();
    max->selectAll();
    // Everything is selected first, so typing replaces the default "3". Non-digits are dropped, so
    // "a-1x2b" leaves "12".
    QTest::keyClicks(max, QStringLiteral("a-1x2b"));
    EXPECT_EQ(max->text(), QStringLiteral("12"));
}

TEST_F(frmVslSumarizaceTest, AddingARaceAsksForAFileAndLogsIt) {
    // An empty path from the picker counts as a cancelled choice, yet the request itself is still
    // recorded with its folder and filter.
    dialogy.vybratSoubor(QString()); // cancelled: nothing happens
    QTest::mouseClick(prvek<QPushButton>("cmdPridatZavod"), Qt::LeftButton);
    EXPECT_EQ(okno->sumarizace().pocetNactenychZavodu(), 0);
    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_EQ(dialogy.volani()[0].druh, SkriptovaneDialogy::Druh::Otevrit);
    EXPECT_EQ(dialogy.volani()[0].slozka, slozka.path());
    EXPECT_EQ(dialogy.volani()[0].filtr, QStringLiteral("Soubory závodu (*.dat)|*.dat"));

    pridat(ulozit(QStringLiteral("a"), {50}));
    EXPECT_EQ(okno->sumarizace().pocetNactenychZavodu(), 1);
    // A loaded race logs its title and its place and date, each indented by four spaces, then a
    // rule of 128 dashes.
    EXPECT_EQ(log(),
              (QStringList{QStringLiteral("    Závod a"), QStringLiteral("    Jihlava, 2. 6. 2026"),
                           QString(128, QLatin1Char('-'))}));
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

TEST_F(frmVslSumarizaceTest, TenRacesDisableAdding) {
    const QString cesta = ulozit(QStringLiteral("a"), {50});
    // The same file counts each time it is added. After ten adds the limit message appears exactly
    // once and the button is disabled.
    for (int i = 1; i <= 10; ++i)
        pridat(cesta);
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{QStringLiteral("Maximální počet načtených soborů je deset.")}));
    EXPECT_FALSE(prvek<QPushButton>("cmdPridatZavod")->isEnabled());
    EXPECT_EQ(okno->sumarizace().pocetNactenychZavodu(), 10);
}

TEST_F(frmVslSumarizaceTest, OkWithoutRacesShowsTheChecksAndWritesNothing) {
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    // Both refusals come in this order. With no race loaded, the default of three best results
    // must drop to the number loaded, here 0.
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{
                  QStringLiteral("Snižte počet započítávaných nejlepších výsledků alespoň na 0."),
                  QStringLiteral("Musí být vloženy alespoň dva závody.")}));
    EXPECT_FALSE(QFile::exists(data(NazevSouboruStrohe)));
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(frmVslSumarizaceTest, RefusedOkLeavesNoDataFolderBehind) {
    pridat(ulozit(QStringLiteral("a"), {80}));
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{
                  QStringLiteral("Snižte počet započítávaných nejlepších výsledků alespoň na 1."),
                  QStringLiteral("Musí být vloženy alespoň dva závody.")}));
    // Checks run before the data folder is made, so a refused OK creates nothing on disk. With one
    // race the limit asked for is 1.
    EXPECT_FALSE(QFileInfo::exists(QDir(slozka.path()).filePath(QStringLiteral("data"))));
}

TEST_F(frmVslSumarizaceTest, ChecksComeBeforeAFolderThatCannotBeMade) {
    // A file where the data folder should be.
    const QString slozkaDat = QDir(slozka.path()).filePath(QStringLiteral("data"));
    QFile prekazka(slozkaDat);
    // An empty file at the "data" path makes creating the folder fail.
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    pridat(ulozit(QStringLiteral("a"), {80}));
    auto* max = prvek<QLineEdit>("txtMax");
    max->selectAll();
    // With the limit set to 1, only the race-count check refuses, and it uses the information
    // icon.
    QTest::keyClicks(max, QStringLiteral("1"));

    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Musí být vloženy alespoň dva závody.")});
    EXPECT_EQ(dialogy.volani().back().ikona, Dialogy::Ikona::Informace);

    pridat(ulozit(QStringLiteral("b"), {75}));
    // Clears the recorded calls so that only the messages from the next OK are counted.
    dialogy.vymazat();
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(
        dialogy.zpravy()[0].startsWith(QStringLiteral("Složku nelze vytvořit:\n\n") + slozkaDat));
    // A refused setting informs; a folder that cannot be made is a failure.
    EXPECT_EQ(dialogy.volani().back().ikona, Dialogy::Ikona::Varovani);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->sumarizace().pocetNactenychZavodu(), 2);
}

TEST_F(frmVslSumarizaceTest, OkWritesBothFilesIntoTheDataFolder) {
    pridat(ulozit(QStringLiteral("a"), {80}));
    pridat(ulozit(QStringLiteral("b"), {75}));
    auto* max = prvek<QLineEdit>("txtMax");
    max->selectAll();
    QTest::keyClicks(max, QStringLiteral("2"));
    // Two races scoring 80 and 75 with two best results counted give the plain CSV line "K1 ;
    // 80;75;155", since 80 + 75 = 155, ending in CRLF.
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialogy.zpravy(), (QStringList{QStringLiteral("Export byl proveden do souboru:\n\n") +
                                                 data(NazevSouboruStrohe),
                                             QStringLiteral("Export byl proveden do souboru:\n\n") +
                                                 data(NazevSouboruUpravene)}));
    QFile strohe(data(NazevSouboruStrohe));
    ASSERT_TRUE(strohe.open(QIODevice::ReadOnly));
    EXPECT_TRUE(strohe.readAll().endsWith("K1 ; 80;75;155\r\n"));
    EXPECT_TRUE(QFile::exists(data(NazevSouboruUpravene)));
    EXPECT_EQ(log().value(1), QStringLiteral("     Celkový počet účastníků poháru (přibližný): 1"));
    EXPECT_TRUE(okno->isVisible()); // the dialog stays for another evaluation
}

TEST_F(frmVslSumarizaceTest, UncheckedOutputsAndSwitchesAreRefused) {
    pridat(ulozit(QStringLiteral("a"), {80}));
    pridat(ulozit(QStringLiteral("b"), {75}));
    // Clicking at (5, 5) hits the check box indicator, which unchecks each box, since all start
    // checked.
    for (int i = 1; i <= 6; ++i)
        QTest::mouseClick(
            prvek<QCheckBox>(QStringLiteral("chkPorovnavat%1").arg(i).toLatin1().constData()),
            Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(prvek<QCheckBox>("chkCsvStrohy"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(prvek<QCheckBox>("chkCsvUpraveny"), Qt::LeftButton, {}, QPoint(5, 5));
    auto* max = prvek<QLineEdit>("txtMax");
    max->selectAll();
    QTest::keyClicks(max, QStringLiteral("2"));
    QTest::mouseClick(prvek<QPushButton>("cmdOK"), Qt::LeftButton);
    // With every comparison switch off and neither CSV output chosen, both refusals are shown and
    // no file is written.
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{
                  QStringLiteral("Porovnávání musí být provedeno alespoň podle jednoho parametru."),
                  QStringLiteral("Vyberte druh výstupu.")}));
    EXPECT_FALSE(QFile::exists(data(NazevSouboruStrohe)));
}

TEST_F(frmVslSumarizaceTest, StornoCloses) {
    QTest::mouseClick(prvek<QPushButton>("cmdStorno"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
}

} // namespace
