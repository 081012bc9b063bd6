/*
 * Tests the import and export commands of trasomat-cli, run in the test process. The fixture gives
 * each test a temporary folder; `zapsat` writes lines encoded in Windows-1250 into it, and `obsah`
 * reads a file back as bytes, or empty when it cannot be opened. Imports are checked by loading
 * the written race and by the exact warning or error text. A refused import must leave no output
 * file, and exports must leave the race file's bytes as they were.
 */
#include "SpusteniCli.h"

#include "common/TestovaciData.h"
#include "io/RadkyTextu.h"
#include "model/SouborZavodu.h"
#include "model/Win1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PrikazyImportuExportuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }

    QString cesta(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }

    QString zapsat(const QString& nazev, const QStringList& radky) const {
        QFile f(cesta(nazev));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(radkyNaWin1250(radky));
        return f.fileName();
    }

    static QByteArray obsah(const QString& soubor) {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir slozka;
};

TEST_F(PrikazyImportuExportuTest, ImportCsvWritesTheNewRace) {
    // Ten columns under a header row; the imported surname is expected capitalized (novák →
    // Novák).
    const QString vstup =
        zapsat(QStringLiteral("a.csv"), {QStringLiteral("a;b;c;d;e;f;g;h;i;j"),
                                         QStringLiteral("12;novák;jan;1995;TJ Lesy;;;;;nžd"),
                                         QStringLiteral(";malá;eva;;TJ Hory;;;;;ms")});
    const QString vystup = cesta(QStringLiteral("z.dat"));
    const BehCli beh = spustitCliVProcesu({QStringLiteral("import-csv"), vstup, vystup});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    EXPECT_TRUE(beh.chyby.isEmpty());

    auto zavod = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(vystup, *zavod), QString());
    ASSERT_EQ(zavod->PocetHlidek, 2);
    EXPECT_EQ(zavod->Hlidky[1].Prijmeni1, QStringLiteral("Novák"));
    EXPECT_EQ(zavod->Hlidky[2].ZkratkaKategorie, QStringLiteral("K18"));
    // Three clubs from two imported ones fits the single default club a new race holds, which puts
    // TJ Hory at index 3.
    EXPECT_EQ(zavod->PocetOddilu, 3);
    EXPECT_EQ(zavod->Oddily[3].NazevOddilu, QStringLiteral("TJ Hory"));
}

TEST_F(PrikazyImportuExportuTest, RefusedImportSaysWhyAndWritesNothing) {
    // The data row has 3 of the 10 required columns; the header counts as row 1, so the error
    // names row 2.
    const QString vstup = zapsat(QStringLiteral("a.csv"),
                                 {QStringLiteral("a;b;c;d;e;f;g;h;i;j"), QStringLiteral("1;2;3")});
    const QString vystup = cesta(QStringLiteral("z.dat"));
    const BehCli beh = spustitCliVProcesu({QStringLiteral("import-csv"), vstup, vystup});
    EXPECT_EQ(beh.kod, 1);
    EXPECT_EQ(beh.chyby, QStringLiteral("Zpracovávaný řádek (2) tabulky má špatný počet sloupců "
                                        "(3).\nPožadovaný počet sloupců je 10.\nChybný tvar "
                                        "souboru.\n"));
    // A refused import writes no race file at all.
    EXPECT_FALSE(QFile::exists(vystup));

    // A missing cs2 input is refused before anything is written.
    const BehCli chybi = spustitCliVProcesu(
        {QStringLiteral("import-cs2"), cesta(QStringLiteral("neni.cs2")), vystup});
    EXPECT_EQ(chybi.kod, 1);
    EXPECT_TRUE(chybi.chyby.startsWith(QStringLiteral("Soubor nelze otevřít:")));
    EXPECT_FALSE(QFile::exists(vystup));
}

TEST_F(PrikazyImportuExportuTest, ImportCs2ReportsWarningsAndSucceeds) {
    const QString vstup =
        zapsat(QStringLiteral("a.cs2"),
               {QStringLiteral("Závod"), QString(), QString(), QStringLiteral("0"), QString(),
                QStringLiteral("%"), QStringLiteral("Žáci"), QStringLiteral("%"),
                QStringLiteral("Bílý;Jan;12;TJ;;;;;K1;77")});
    const QString vystup = cesta(QStringLiteral("z.dat"));
    const BehCli beh = spustitCliVProcesu({QStringLiteral("import-cs2"), vstup, vystup});
    EXPECT_EQ(beh.kod, 0);
    EXPECT_EQ(beh.chyby, QStringLiteral("Na řádku 9 bylo nalezeno ID 77, s kterým nebude "
                                        "pracováno jako s jednoznačnou identifikací.\n"));
    auto zavod = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(vystup, *zavod), QString());
    EXPECT_EQ(zavod->Hlidky[1].ID, 77);
    EXPECT_EQ(zavod->PocetKategorii, 1);
}

TEST_F(PrikazyImportuExportuTest, Utf8FilesImportAsTheWindowImportsThem) {
    const QString vystup = cesta(QStringLiteral("z.dat"));
    const BehCli csv = spustitCliVProcesu(
        {QStringLiteral("import-csv"),
         cestaTestovacichDat(QStringLiteral("import/prihlasky-utf8-bom.csv")), vystup});
    EXPECT_EQ(csv.kod, 0) << csv.chyby.toStdString();
    // Characters that Windows-1250 cannot hold are replaced by `?`, and the replacement is
    // reported once with its line, as Hlidky[2]'s surname shows below.
    EXPECT_EQ(csv.chyby, QStringLiteral("Znaky, které kódování Windows-1250 nezná, byly "
                                        "nahrazeny znakem \"?\".\nŘádek: 3\n"));
    auto zavod = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(vystup, *zavod), QString());
    // Names are compared after trimming, so padding in the stored field does not matter.
    EXPECT_EQ(zavod->Hlidky[1].Prijmeni1.trimmed(), QStringLiteral("Šťastný"));
    EXPECT_EQ(zavod->Hlidky[1].ZkratkaKategorie.trimmed(), QStringLiteral("K1"));
    EXPECT_EQ(zavod->Hlidky[2].Prijmeni1.trimmed(), QStringLiteral("?rsted"));

    const BehCli cs2 = spustitCliVProcesu(
        {QStringLiteral("import-cs2"),
         cestaTestovacichDat(QStringLiteral("import/registrace-utf8-bom.cs2")), vystup});
    EXPECT_EQ(cs2.kod, 0) << cs2.chyby.toStdString();
    ASSERT_EQ(nacistZavod(vystup, *zavod), QString());
    EXPECT_EQ(zavod->Informace.NazevZavodu.trimmed(), QStringLiteral("Memoriál Václava Šťastného"));
    // The message includes the new ID, read back from patrol 3 after the import, since that ID is
    // drawn and not known in advance.
    EXPECT_EQ(cs2.chyby, QStringLiteral("Na řádku 12 bylo nalezeno ID 150000001, které už má "
                                        "hlídka na řádku 10. Hlídka dostala nové ID %1, s kterým "
                                        "nebude pracováno jako s jednoznačnou identifikací.\n")
                             .arg(zavod->Hlidky[3].ID));
}

TEST_F(PrikazyImportuExportuTest, FileWithTheWrongSeparatorGivesFiveLinesAndTheirCount) {
    const QString vystup = cesta(QStringLiteral("z.dat"));
    const BehCli beh = spustitCliVProcesu(
        {QStringLiteral("import-csv"),
         cestaTestovacichDat(QStringLiteral("import/prihlasky-carky.csv")), vystup});
    EXPECT_EQ(beh.kod, 1);
    QString ocekavane;
    // Rows 2 to 6 are listed one by one and the remaining seven are only counted, so 5 + 7 = 12
    // rows are refused.
    for (int radek = 2; radek <= 6; ++radek)
        ocekavane += QStringLiteral("Zpracovávaný řádek (%1) tabulky má špatný počet sloupců "
                                    "(1).\nPožadovaný počet sloupců je 10.\n")
                         .arg(radek);
    ocekavane += QStringLiteral("… a dalších 7 řádků.\nChybný tvar souboru.\n");
    EXPECT_EQ(beh.chyby, ocekavane);
    EXPECT_FALSE(QFile::exists(vystup));
}

TEST_F(PrikazyImportuExportuTest, ExportsWriteTheirFileAndLeaveTheRaceFile) {
    const QString zavod = cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"));
    const QByteArray puvodni = obsah(zavod);

    const QString htm = cesta(QStringLiteral("v.htm"));
    const BehCli html = spustitCliVProcesu({QStringLiteral("export-htm"), zavod, htm});
    EXPECT_EQ(html.kod, 0) << html.chyby.toStdString();
    EXPECT_TRUE(obsah(htm).startsWith("<HTML>\r\n"));
    EXPECT_TRUE(obsah(htm).endsWith("</HTML>\r\n"));

    const QString csv = cesta(QStringLiteral("k.csv"));
    const BehCli data = spustitCliVProcesu({QStringLiteral("export-csv"), zavod, csv});
    EXPECT_EQ(data.kod, 0) << data.chyby.toStdString();
    // Splitting CRLF text on '\n' leaves each line's '\r', so the empty line at index 4 reads as a
    // lone '\r'.
    const QList<QByteArray> radky = obsah(csv).split('\n');
    // Header, three patrols, the empty line closing the section.
    ASSERT_GT(radky.size(), 5);
    // The header's first cell is compared as raw bytes, because the export is encoded in
    // Windows-1250.
    EXPECT_TRUE(radky[0].startsWith("um\xedst\xec"
                                    "n\xed;"));
    EXPECT_EQ(radky[4], "\r");
    // The race file is read again to show the exports did not change it.
    EXPECT_EQ(obsah(zavod), puvodni);
}

TEST_F(PrikazyImportuExportuTest, SpreadsheetWithQuotedCellsAndAnEmptyRowImports) {
    const QString vystup = cesta(QStringLiteral("z.dat"));
    const BehCli beh = spustitCliVProcesu(
        {QStringLiteral("import-csv"),
         cestaTestovacichDat(QStringLiteral("import/prihlasky-uvozovky.csv")), vystup});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    // The empty fourth row is skipped with a note, not refused, and the run still ends with 0.
    EXPECT_EQ(beh.chyby, QStringLiteral("Vynechán 1 prázdný řádek tabulky (řádek 4).\n"));
    auto zavod = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(vystup, *zavod), QString());
    ASSERT_EQ(zavod->PocetHlidek, 4);
    // The quoted cell keeps its `;` as part of the club name.
    EXPECT_EQ(zavod->Hlidky[1].Oddil1.trimmed(), QStringLiteral("TJ Sokol; turisté"));
    EXPECT_EQ(zavod->Hlidky[1].ZkratkaKategorie.trimmed(), QStringLiteral("K4"));

    // Exported again, the names a spreadsheet would run are shown, not run,
    // and the club with its ";" stays one cell.
    const QString csv = cesta(QStringLiteral("k.csv"));
    ASSERT_EQ(spustitCliVProcesu({QStringLiteral("export-csv"), vystup, csv}).kod, 0);
    const QString text = Win1250::dekodovat(obsah(csv));
    // Cells starting with `@` or `=` come out with a leading apostrophe, as `'@SUM(A1)` and
    // `'=1+1` show.
    EXPECT_TRUE(text.contains(QStringLiteral(";3;'@SUM(A1);'=1+1;90;TJ Vzorec;")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(";\"TJ Sokol; turisté\";"))) << text.toStdString();
}

TEST_F(PrikazyImportuExportuTest, ExportXlsxWritesAWorkbook) {
    const QString zavod = cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"));
    const QByteArray puvodni = obsah(zavod);
    const QString xlsx = cesta(QStringLiteral("v.xlsx"));
    const BehCli beh = spustitCliVProcesu({QStringLiteral("export-xlsx"), zavod, xlsx});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    EXPECT_TRUE(beh.chyby.isEmpty());
    // A workbook is a zip archive holding the sheets.
    const QByteArray sesit = obsah(xlsx);
    // `PK\x03\x04` is the signature at the start of a zip file.
    EXPECT_TRUE(sesit.startsWith("PK\x03\x04"));
    EXPECT_TRUE(sesit.contains("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(obsah(zavod), puvodni);

    // The folder `neni` does not exist, so saving fails and leaves no file.
    const BehCli nelze = spustitCliVProcesu(
        {QStringLiteral("export-xlsx"), zavod, cesta(QStringLiteral("neni/v.xlsx"))});
    EXPECT_EQ(nelze.kod, 1);
    EXPECT_TRUE(nelze.chyby.startsWith(QStringLiteral("Soubor nelze uložit:")));
    EXPECT_FALSE(QFile::exists(cesta(QStringLiteral("neni/v.xlsx"))));
}

TEST_F(PrikazyImportuExportuTest, ExportOfAFileThatIsNoRaceFails) {
    // A single line of text is not a race, so loading it fails and no export is written.
    const QString spatny = zapsat(QStringLiteral("x.dat"), {QStringLiteral("nic")});
    const QString htm = cesta(QStringLiteral("v.htm"));
    const BehCli beh = spustitCliVProcesu({QStringLiteral("export-htm"), spatny, htm});
    EXPECT_EQ(beh.kod, 1);
    EXPECT_FALSE(beh.chyby.isEmpty());
    EXPECT_FALSE(QFile::exists(htm));

    // A valid race exported into a missing folder fails when saving.
    const BehCli nelze = spustitCliVProcesu(
        {QStringLiteral("export-csv"), cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")),
         cesta(QStringLiteral("neni/k.csv"))});
    EXPECT_EQ(nelze.kod, 1);
    EXPECT_TRUE(nelze.chyby.startsWith(QStringLiteral("Soubor nelze uložit:")));
}

} // namespace
