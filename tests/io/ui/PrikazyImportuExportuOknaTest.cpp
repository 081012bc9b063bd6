/*
 * Drives the main window Form1 through its named menu actions to test import and export. The
 * fixture builds the window on PracovniData with scripted dialogs, PevneHodiny and a temporary
 * folder. Each test picks files through SkriptovaneDialogy, then triggers an action. Imports are
 * judged by the window's state afterwards: title, tabs, enabled actions, start list and messages.
 * Exports are compared byte for byte with what trasomat-cli writes for the same race. TearDown
 * fails any test that left scripted dialog answers unused.
 */
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "io/RadkyTextu.h"
#include "shell/ui/Form1.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PrikazyImportuExportuOknaTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so slozka, nahoda, dialogy and hodiny exist before
    // data and okno take them. Moving those fields below okno would pass unbuilt objects.
    PrikazyImportuExportuOknaTest() : data(nahoda), okno(data, dialogy, hodiny, slozka.path()) {
        okno.show();
    }
    void TearDown() override { EXPECT_TRUE(dialogy.vseSpotrebovano()); }

    // Checks that the action exists and is enabled before triggering it, so a disabled action
    // fails rather than doing nothing. A failed ASSERT returns from this helper only.
    void spustit(const char* nazev) {
        QAction* a = okno.akce(QString::fromUtf8(nazev));
        ASSERT_NE(a, nullptr) << nazev;
        ASSERT_TRUE(a->isEnabled()) << nazev;
        a->trigger();
    }
    bool povoleno(const char* nazev) { return okno.akce(QString::fromUtf8(nazev))->isEnabled(); }
    QTabWidget* zalozky() { return okno.findChild<QTabWidget*>(QStringLiteral("SSTab1")); }
    QString vSlozce(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }

    // Writes the lines in Windows-1250 and returns the full path for the dialog to pick; a failed
    // open is recorded, but the path is still returned.
    QString zapsat(const QString& nazev, const QStringList& radky) {
        QFile f(vSlozce(nazev));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(radkyNaWin1250(radky));
        return f.fileName();
    }
    // An unreadable file gives an empty array, so a missing export shows as a mismatch.
    static QByteArray obsah(const QString& cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A copy: an opened race is locked beside its file, and tests running at
    // once must not hold one fixture.
    void otevritUkazku() {
        const QString kopie = vSlozce(QStringLiteral("ukazkovy-zavod.dat"));
        ASSERT_TRUE(QFile::copy(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), kopie));
        dialogy.vybratSoubor(kopie);
        spustit("mnuSouborOtevrit");
        // The export menu is enabled only once the race has opened.
        ASSERT_TRUE(povoleno("mnuSouborExport"));
    }

    // What trasomat-cli writes for the same race file.
    QByteArray exportZPrikazoveRadky(const char* prikaz, const QString& nazev) {
        const QString vystup = vSlozce(nazev);
        QProcess cli;
        cli.start(QStringLiteral(TRASOMAT_CLI_PATH),
                  {QString::fromUtf8(prikaz),
                   cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), vystup});
        EXPECT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return obsah(vystup);
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data;
    Form1 okno;
};

// The header is skipped, so two patrols are imported and a lower-case surname is shown
// capitalized, as tichý in row 2. The race opens as data/New.dat under the temporary folder, with
// the file actions off and the race actions on.
TEST_F(PrikazyImportuExportuOknaTest, CsvImportOpensTheRaceAsNewDoes) {
    dialogy.vybratSoubor(
        zapsat(QStringLiteral("p.csv"), {QStringLiteral("a;b;c;d;e;f;g;h;i;j"),
                                         QStringLiteral("3;hrubá;iva;11;TJ Lesy;;;;;mžd"),
                                         QStringLiteral("4;tichý;jan;11;TJ Lesy;;;;;mžh")}));
    spustit("mnuSouborImportCSV");

    EXPECT_EQ(okno.windowTitle(),
              QStringLiteral("Trasomat - ") + vSlozce(QStringLiteral("data/New.dat")));
    EXPECT_TRUE(zalozky()->isVisible());
    EXPECT_EQ(zalozky()->currentIndex(), 0);
    for (const char* n : {"mnuSouborNovy", "mnuSouborOtevrit", "mnuSouborImport"})
        EXPECT_FALSE(povoleno(n)) << n;
    for (const char* n : {"mnuSouborZavrit", "mnuSouborUlozit", "mnuSouborExport", "mnuNastaveni"})
        EXPECT_TRUE(povoleno(n)) << n;
    EXPECT_EQ(data.startovniListina().text(2, Stl::Prijmeni1), QStringLiteral("Tichý"));
    EXPECT_EQ(okno.findChild<QLabel*>(QStringLiteral("stbStatusBarPocetHlidek"))->text(),
              QStringLiteral("Celkový počet hlídek: 2"));
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

// A header with one empty line is refused with a message. The empty choice then cancels the CS2
// import, and the window stays as it was with no race.
TEST_F(PrikazyImportuExportuOknaTest, BadCsvOrCancelledCs2KeepsTheNoRaceState) {
    dialogy.vybratSoubor(zapsat(QStringLiteral("p.csv"), {QStringLiteral("a;b"), QString()}));
    spustit("mnuSouborImportCSV");
    EXPECT_EQ(dialogy.zpravy().last(), QStringLiteral("Chybný tvar souboru."));

    dialogy.vybratSoubor(QString());
    spustit("mnuSouborImportCS2");

    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Trasomat"));
    EXPECT_FALSE(zalozky()->isVisible());
    EXPECT_FALSE(povoleno("mnuSouborZavrit"));
    EXPECT_FALSE(povoleno("mnuSouborExport"));
    EXPECT_TRUE(povoleno("mnuSouborImport"));
    EXPECT_TRUE(povoleno("mnuSouborNovy"));
}

TEST_F(PrikazyImportuExportuOknaTest, HtmlExportMatchesTheCommandLineAndTakesTheStartList) {
    otevritUkazku();
    spustit("mnuSouborExportHTM");
    const QString cesta = vSlozce(QStringLiteral("data/vysledky.htm"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Export byl proveden do souboru:\n\n") + cesta});
    // The HTML export switches to the results tab, index 1.
    EXPECT_EQ(zalozky()->currentIndex(), 1);
    const QByteArray zOkna = obsah(cesta);
    ASSERT_FALSE(zOkna.isEmpty());
    EXPECT_EQ(zOkna, exportZPrikazoveRadky("export-htm", QStringLiteral("cli.htm")));

    // An edit of the start list reaches the page through the switch to the results tab.
    spustit("mnuZobrazitStartovniListinu");
    for (int r = 1; r < data.startovniListina().pocetRadku(); ++r)
        if (data.startovniListina().text(r, Stl::Prijmeni1) == QStringLiteral("Nováková"))
            data.startovniListina().nastavText(r, Stl::Prijmeni1, QStringLiteral("Novotná"));
    // Clears the messages of the first export, so the second one starts with none recorded.
    dialogy.vymazat();
    spustit("mnuSouborExportHTM");
    EXPECT_TRUE(obsah(cesta).contains("Anna Novotn\xe1 (14)"));
}

TEST_F(PrikazyImportuExportuOknaTest, CsvExportMatchesTheCommandLineAndRefreshesTheResults) {
    otevritUkazku();
    // Places lost since the last ranking come back with the export's ranking.
    for (int i = 1; i <= data.zavod().PocetHlidek; ++i)
        data.zavod().Hlidky[i].Umisteni = 0;
    ZobrazitVysledkyKomplet(data);

    spustit("mnuSouborExportCsv");
    const QString cesta = vSlozce(QStringLiteral("data/KompletniDatovePole.csv"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Export byl proveden do souboru:\n\n") + cesta});
    // Unlike the HTML export, the CSV export leaves the first tab showing.
    EXPECT_EQ(zalozky()->currentIndex(), 0);
    EXPECT_EQ(obsah(cesta), exportZPrikazoveRadky("export-csv", QStringLiteral("cli.csv")));

    const Mrizka& vsl = data.vysledkovaListina();
    bool vitez = false;
    for (int r = 1; r < vsl.pocetRadku(); ++r)
        if (vsl.text(r, Vsl::Umisteni) == QStringLiteral("1"))
            vitez = true;
    EXPECT_TRUE(vitez);
}

TEST_F(PrikazyImportuExportuOknaTest, XlsxExportWritesTheWorkbookBesideTheOtherExports) {
    otevritUkazku();
    // Places are cleared as in the CSV test, so the winner found below must come from the export's
    // own ranking.
    for (int i = 1; i <= data.zavod().PocetHlidek; ++i)
        data.zavod().Hlidky[i].Umisteni = 0;
    ZobrazitVysledkyKomplet(data);

    spustit("mnuSouborExportXlsx");
    const QString cesta = vSlozce(QStringLiteral("data/vysledky.xlsx"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Export byl proveden do souboru:\n\n") + cesta});
    // A workbook is a zip archive.
    EXPECT_TRUE(obsah(cesta).startsWith("PK\x03\x04"));
    // The caption without its access key.
    EXPECT_EQ(okno.akce(QStringLiteral("mnuSouborExportXlsx"))->text().remove(QLatin1Char('&')),
              QStringLiteral("*.XLSX - výsledky a datové pole"));

    // As the other exports, the ranking is back in the results view.
    const Mrizka& vsl = data.vysledkovaListina();
    bool vitez = false;
    for (int r = 1; r < vsl.pocetRadku(); ++r)
        if (vsl.text(r, Vsl::Umisteni) == QStringLiteral("1"))
            vitez = true;
    EXPECT_TRUE(vitez);
}

} // namespace

namespace {

// A race needs at least one category: the file is refused and no race opens.
TEST_F(PrikazyImportuExportuOknaTest, Cs2WithoutCategoriesIsRefused) {
    // The refusal shows two messages in this order: the missing category, then the general format
    // error. Import stays available afterwards.
    dialogy.vybratSoubor(zapsat(QStringLiteral("d.cs2"),
                                {QStringLiteral("Závod"), QString(), QString(), QStringLiteral("0"),
                                 QString(), QStringLiteral("%"), QStringLiteral("%"),
                                 QStringLiteral("Bílý;Jan;12;TJ;;;;;K1;200000001")}));
    spustit("mnuSouborImportCS2");
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{QStringLiteral("Soubor neobsahuje žádnou věkovou kategorii."),
                           QStringLiteral("Chybný tvar souboru.")}));
    EXPECT_FALSE(zalozky()->isVisible());
    EXPECT_FALSE(povoleno("mnuSouborZavrit"));
    EXPECT_TRUE(povoleno("mnuSouborImportCS2"));
}

// A UTF-8 registration file fills the start list with its Czech names; the
// repeated identifier in it is reported.
TEST_F(PrikazyImportuExportuOknaTest, Utf8Cs2FillsTheStartList) {
    // The fixture begins with a byte-order mark and holds three patrols. One identifier is
    // repeated, which yields exactly one message naming both lines.
    dialogy.vybratSoubor(cestaTestovacichDat(QStringLiteral("import/registrace-utf8-bom.cs2")));
    spustit("mnuSouborImportCS2");
    EXPECT_TRUE(zalozky()->isVisible());
    QStringList prijmeni;
    for (int r = 1; r < data.startovniListina().pocetRadku(); ++r)
        prijmeni.append(data.startovniListina().text(r, Stl::Prijmeni1));
    EXPECT_EQ(prijmeni, (QStringList{QStringLiteral("Šťastný"), QStringLiteral("Dvořák"),
                                     QStringLiteral("Kříž")}));
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(dialogy.zpravy()[0].startsWith(
        QStringLiteral("Na řádku 12 bylo nalezeno ID 150000001, které už má hlídka na řádku 10.")));
}

} // namespace
