/*
 * Tests the export commands ExportHtm and ExportCsv and the line writer zapsatRadkyDoSouboru
 * against a temporary folder. The fixture fills a default race, then replaces its patrols with
 * three in category K1 from two named clubs. Each test runs one export through the scripted
 * dialogs, then checks the file under the "data" subfolder, the single message the dialogs got and
 * the race's patrols afterwards. The failure cases block the target path with a file or a folder
 * and expect a "cannot save" message naming the path.
 */
#include "io/PrikazyExportu.h"

#include "common/DomovskaSlozka.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty array, so content
// checks fail instead of stopping the run.
QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PrikazyExportuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(slozka.isValid());
        // Two clubs in the youngest category (white cup): Beta is faster, Alfa
        // comes first by name; a third patrol is unranked.
        Zavod& z = data.zavod();
        // The default filling is kept for everything but the patrols, which are cleared so that
        // only the three added below exist.
        naplnitVychozimiHodnotami(z, nahoda);
        z.PocetHlidek = 0;
        // Three clubs are counted; only slots 2 and 3 are named here.
        z.PocetOddilu = 3;
        z.Oddily[2].NazevOddilu = QStringLiteral("Alfa");
        z.Oddily[3].NazevOddilu = QStringLiteral("Beta");
        // Each call takes the next 1-based patrol slot, so the ID equals the slot number at
        // insertion. The final-time texts used here must parse, since the result is dereferenced
        // directly.
        const auto pridat = [&z](const char* prijmeni, const char* oddil, const char* konecny) {
            Hlidka& h = z.Hlidky[++z.PocetHlidek];
            h.ID = z.PocetHlidek;
            h.Prijmeni1 = QString::fromUtf8(prijmeni);
            h.Jmeno1 = QStringLiteral("Eva");
            h.Oddil1 = QString::fromUtf8(oddil);
            h.Oddil2 = QStringLiteral("_");
            h.ZkratkaKategorie = QStringLiteral("K1");
            h.KonecnyCas = *textNaCas(QString::fromUtf8(konecny));
        };
        pridat("Pomalá", "Alfa", "1:00:00");
        // A zero final time leaves this patrol without a result, so the page must not list it.
        pridat("Bez času", "Alfa", "0:00:00");
        pridat("Rychlá", "Beta", "0:50:00");
    }

    // Exports land in the "data" subfolder of the folder they are given, so expected paths are
    // built there.
    QString cestaVData(const QString& nazev) const {
        return QDir(slozka.path()).filePath(QStringLiteral("data/") + nazev);
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    // data takes nahoda in its initialiser, so nahoda must stay declared first: members are built
    // in declaration order.
    PracovniData data{nahoda};
    SkriptovaneDialogy dialogy;
};

TEST_F(PrikazyExportuTest, HtmlPageGoesToTheDataFolderRankedAndEvaluated) {
    ASSERT_TRUE(ExportHtm(data, dialogy, slozka.path()));
    const QString cesta = cestaVData(QStringLiteral("vysledky.htm"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Export byl proveden do souboru:\n\n") + cesta});

    const QByteArray bajty = obsah(cesta);
    EXPECT_TRUE(bajty.startsWith("<HTML>\r\n <HEAD>\r\n"));
    EXPECT_TRUE(bajty.endsWith("\r\n </BODY>\r\n</HTML>\r\n"));
    // With CR LF after every line, two LFs are never adjacent, so finding them means some line
    // ended with LF alone.
    EXPECT_FALSE(bajty.contains("\n\n")) << "a line without CR";
    // "Výsledky" in Windows-1250.
    EXPECT_TRUE(bajty.contains("<TITLE>V\xfdsledky - "));

    // Ranked before writing: Beta's patrol won, Alfa's slower one is second.
    const qsizetype rychla = bajty.indexOf("<P class=Tabulka>1</TD><TD nowrap><P class=Tabulka>Eva "
                                           "Rychl\xe1 (");
    const qsizetype pomala = bajty.indexOf("<P class=Tabulka>2</TD><TD nowrap><P class=Tabulka>Eva "
                                           "Pomal\xe1 (");
    EXPECT_GE(rychla, 0);
    // Place 1 must appear, and place 2 after it in the page.
    EXPECT_GT(pomala, rychla);
    EXPECT_FALSE(bajty.contains("Bez \xe8"
                                "asu"));

    // The white cup lists Beta first, the table of all competitions Alfa first.
    const QByteArray bily = bajty.mid(bajty.indexOf("B\xedl\xfd poh\xe1r"));
    // Beta, with 100 points, must come before Alfa with 80.
    EXPECT_LT(bily.indexOf("Tabulka>Beta</TD><TD align=center><P class=Tabulka>100</TD>"),
              bily.indexOf("Tabulka>Alfa</TD><TD align=center><P class=Tabulka>80</TD>"));
    const QByteArray vsechny = bajty.mid(bajty.indexOf("V\x9a"
                                                       "echny poh\xe1ry"));
    EXPECT_LT(vsechny.indexOf("Tabulka>Alfa<"), vsechny.indexOf("Tabulka>Beta<"));
    EXPECT_TRUE(bajty.contains("<TD  align=center><P class=HlavickaTabulky>[_]</TD>"));

    // The race keeps the ranking, which puts a patrol without a result first.
    EXPECT_EQ(data.zavod().Hlidky[1].Prijmeni1, QStringLiteral("Bez času"));
    // After ranking, the fastest patrol sits in record 2 with place 1 stored in the race.
    EXPECT_EQ(data.zavod().Hlidky[2].Prijmeni1, QStringLiteral("Rychlá"));
    EXPECT_EQ(data.zavod().Hlidky[2].Umisteni, 1);
}

TEST_F(PrikazyExportuTest, CompleteDataFileGoesToTheDataFolder) {
    ASSERT_TRUE(ExportCsv(data, dialogy, slozka.path()));
    const QString cesta = cestaVData(QStringLiteral("KompletniDatovePole.csv"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Export byl proveden do souboru:\n\n") + cesta});
    // Splitting on LF alone leaves each CR at the end of its line, which the expected texts
    // include.
    const QList<QByteArray> radky = obsah(cesta).split('\n');
    ASSERT_GT(radky.size(), 8);
    // Row 0 is the header; rows 1 and 2 follow the ranked record order, with the patrol without a
    // time first.
    EXPECT_TRUE(radky[1].startsWith("0;30000;Eva;Bez \xe8"
                                    "asu;;Alfa;;;;_;K1;"))
        << radky[1].data();
    EXPECT_TRUE(radky[2].startsWith("1;30000;Eva;Rychl\xe1;;Beta;;;;_;K1;")) << radky[2].data();
    EXPECT_TRUE(radky[4].isEmpty() || radky[4] == "\r");
    EXPECT_EQ(radky[5], "b\xedl\xfd poh\xe1r\r");
    EXPECT_EQ(radky[7], "Beta;100\r");
    EXPECT_EQ(radky[8], "Alfa;80\r");
    // The file closes with the CELKEM row and one more empty CR LF line.
    EXPECT_TRUE(obsah(cesta).endsWith("CELKEM;12\r\n\r\n"));
}

TEST_F(PrikazyExportuTest, InstalledProgramExportsIntoTheDocumentsFolder) {
    // A program folder nobody may write into, root included.
    DomovskaSlozka home(slozka.path());
    // With the home folder set to the temporary path, the fallback export folder is
    // Documents/Trasomat under it.
    const QString trasomat = QDir(slozka.path()).filePath(QStringLiteral("Documents/Trasomat"));

    // The program folder given cannot be written, so the export has to fall back to the documents
    // folder.
    ASSERT_TRUE(ExportCsv(data, dialogy, QStringLiteral("/proc")));
    const QString cesta = trasomat + QStringLiteral("/KompletniDatovePole.csv");
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Export byl proveden do souboru:\n\n") + cesta});
    EXPECT_FALSE(obsah(cesta).isEmpty());
}

TEST_F(PrikazyExportuTest, UnwritableFileIsReportedWithItsPathAndNothingIsClaimed) {
    // A plain file where the data folder should be.
    QFile prekazka(QDir(slozka.path()).filePath(QStringLiteral("data")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();

    // The data folder cannot be created over a plain file, so the export fails and reports exactly
    // one message.
    EXPECT_FALSE(ExportHtm(data, dialogy, slozka.path()));
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(dialogy.zpravy().front().startsWith(QStringLiteral("Soubor nelze uložit:\n\n") +
                                                    cestaVData(QStringLiteral("vysledky.htm"))));
}

TEST_F(PrikazyExportuTest, FailedWriteLeavesTheRaceUnranked) {
    // A folder where the file should be.
    ASSERT_TRUE(QDir(slozka.path()).mkpath(QStringLiteral("data/KompletniDatovePole.csv")));
    // A copy taken before the export lets operator== show that a failed write left the ranking
    // unapplied.
    const Zavod puvodni = data.zavod();

    EXPECT_FALSE(ExportCsv(data, dialogy, slozka.path()));
    EXPECT_TRUE(data.zavod() == puvodni);
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(
        dialogy.zpravy().front().startsWith(QStringLiteral("Soubor nelze uložit:\n\n") +
                                            cestaVData(QStringLiteral("KompletniDatovePole.csv"))));
}

TEST(ZapsatRadkyDoSouboru, Windows1250WithCrLfAfterEveryLineAndAReasonOnFailure) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("a.txt"));
    EXPECT_EQ(
        zapsatRadkyDoSouboru({QStringLiteral("žluťoučký"), QString(), QStringLiteral("€")}, cesta),
        QString());
    // Every line, the empty one included, is followed by CR LF.
    EXPECT_EQ(obsah(cesta), QByteArray("\x9elu\x9dou\xe8k\xfd\r\n\r\n\x80\r\n"));

    // The subfolder does not exist, and the writer gives back a non-empty reason instead of
    // creating it.
    const QString nelze = QDir(slozka.path()).filePath(QStringLiteral("neni/a.txt"));
    EXPECT_FALSE(zapsatRadkyDoSouboru({QStringLiteral("x")}, nelze).isEmpty());
    EXPECT_FALSE(QFile::exists(nelze));
}

} // namespace
