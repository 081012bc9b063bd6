/*
 * Tests the CLI's tisk command. Most tests run it in process with --operace, which writes its
 * drawing as tab-separated lines ("stranka", "text", "cara", and "konec" after each document).
 * They compare those lines, the number of documents, the exit code and stderr. The fixture saves a
 * three-patrol race filled by naplnitZavodTisku to a temporary file. A second group starts the
 * built CLI as a separate process with no screen to print to PDF. It then inspects the file: its
 * page count, its title and where its lines land on the sheet.
 */
#include "SpusteniCli.h"

#include "common/VypisQString.h"
#include "model/SouborZavodu.h"
#include "print/ZavodTisku.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// A race file of three patrols (one of two clubs) in a temporary folder.
class PrikazTiskuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(slozka.isValid());
        auto z = std::make_unique<Zavod>();
        naplnitZavodTisku(*z);
        pridatHlidku(*z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K1"));
        pridatHlidku(*z, QStringLiteral("Malý"), QStringLiteral("Brno"), QStringLiteral("K2"),
                     QStringLiteral("Velká"), QStringLiteral("Zlín"));
        pridatHlidku(*z, QStringLiteral("Černý"), QStringLiteral("Brno"), QStringLiteral("K2"));
        // Every test prints from this path, and some tests overwrite the race saved there.
        soubor = slozka.filePath(QStringLiteral("zavod.dat"));
        ASSERT_EQ(ulozitZavod(*z, soubor), QString());
    }

    // Puts the tisk subcommand in front; volby starts with the print kind, followed by the file.
    BehCli tisk(QStringList volby) {
        return spustitCliVProcesu(QStringList{QStringLiteral("tisk")} + volby);
    }

    QTemporaryDir slozka;
    QString soubor;
};

TEST_F(PrikazTiskuTest, OperationsOfTheCompleteStartList) {
    const BehCli beh = tisk({QStringLiteral("startovni"), soubor, QStringLiteral("--operace")});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    const QStringList radky = beh.vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(radky.isEmpty());
    // The page line carries the same 3010 and 2100 units that the margin test below maps onto the
    // portrait sheet.
    EXPECT_EQ(radky.front(), QStringLiteral("stranka\t9\t1\t3010\t2100"));
    EXPECT_EQ(radky.back(), QStringLiteral("konec"));
    // One list gives one document, so exactly one "konec".
    EXPECT_EQ(radky.count(QStringLiteral("konec")), 1);
    EXPECT_TRUE(
        radky.contains(QStringLiteral("text\t100\t60\tArial\t8\t-\tkompletní startovní listina")));
    EXPECT_TRUE(radky.contains(QStringLiteral("text\t190\t130\tArial\t9\tBI\tčíslo")));
    EXPECT_TRUE(radky.contains(QStringLiteral("text\t860\t285\tTimes New Roman\t7\t-\tJan Malý")));
    EXPECT_TRUE(radky.contains(QStringLiteral("cara\t100\t200\t2000\t200")));
}

// One print case: nazev names the test, volby the print kind and its options without the file, and
// dokumentu the expected count of "konec" lines.
struct Pripad {
    const char* nazev;
    QStringList volby;
    const char* radek; // a line the output must hold
    int dokumentu;
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.nazev;
}

// Combining the fixture with the parameter gives each case its own freshly saved race.
class PrikazTiskuDruhy : public PrikazTiskuTest, public ::testing::WithParamInterface<Pripad> {};

// Each print with its options reaches its layout.
TEST_P(PrikazTiskuDruhy, PrintsTheChosenList) {
    const Pripad& p = GetParam();
    QStringList argumenty = p.volby;
    // The file goes right after the kind, giving for example {"startovni", soubor, "--oddil",
    // "Zlín", "--operace"}.
    argumenty.insert(1, soubor);
    argumenty.append(QStringLiteral("--operace"));
    const BehCli beh = tisk(argumenty);
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    const QStringList radky = beh.vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(radky.contains(QString::fromUtf8(p.radek))) << beh.vystup.toStdString();
    EXPECT_EQ(radky.count(QStringLiteral("konec")), p.dokumentu);
}

// The lambda at the end names each test after nazev, which is why the names use underscores.
// --vsechny-oddily expects 2 documents for the two clubs, and rows 1 to 3 of prukazy expect 3.
INSTANTIATE_TEST_SUITE_P(
    Tisky, PrikazTiskuDruhy,
    ::testing::Values(
        Pripad{"startovni_oddil",
               {QStringLiteral("startovni"), QStringLiteral("--oddil"), QStringLiteral("Zlín")},
               "text\t100\t60\tArial\t8\t-\tstartovní listina pro oddíl: Zlín",
               1},
        Pripad{"startovni_kategorie",
               {QStringLiteral("startovni"), QStringLiteral("--kategorie"),
                QStringLiteral("Starší žáci")},
               "text\t100\t60\tArial\t8\t-\tstartovní listina - kategorie: Starší žáci",
               1},
        Pripad{"startovni_vsechny_oddily",
               {QStringLiteral("startovni"), QStringLiteral("--vsechny-oddily")},
               "text\t100\t60\tArial\t8\t-\tstartovní listina pro oddíl: Brno",
               2},
        Pripad{
            "predprezentace",
            {QStringLiteral("predprezentace"), QStringLiteral("--oddil"), QStringLiteral("Zlín")},
            "text\t860\t285\tTimes New Roman\t7\tS\tJan Malý",
            1},
        Pripad{"prukazy",
               {QStringLiteral("prukazy"), QStringLiteral("--od"), QStringLiteral("1"),
                QStringLiteral("--do"), QStringLiteral("3"), QStringLiteral("--kalibrace"),
                QStringLiteral("4,55"), QStringLiteral("--bez-barvy")},
               "text\t1675\t1320\tTimes New Roman\t14\tB\t1",
               3},
        Pripad{"vysledky_vsechny_kategorie",
               {QStringLiteral("vysledky"), QStringLiteral("--vsechny-kategorie")},
               "text\t100\t30\tBookman Old Style\t13\tB\tVýsledková listina - Starší žáci",
               2},
        Pripad{"vrchni_list_na_sirku",
               {QStringLiteral("vrchni-list"), QStringLiteral("--na-sirku")},
               "stranka\t9\t2\t3010\t1900",
               1},
        Pripad{"pohar_cerveny",
               {QStringLiteral("pohary"), QStringLiteral("--pohar"), QStringLiteral("2")},
               "text\t200\t100\tBookman Old Style\t13\tB\tČervený pohár",
               1},
        Pripad{"pohary_vsechny",
               {QStringLiteral("pohary")},
               "text\t1635\t200\tArial\t9\tBI\tštafeta - mužská",
               1},
        Pripad{"priznaky",
               {QStringLiteral("priznaky")},
               "text\t200\t100\tBookman Old Style\t13\tB\tBody podle příznaku oddílu",
               1},
        Pripad{"pocty_oddily",
               {QStringLiteral("pocty-oddily")},
               "text\t1500\t290\tTimes New Roman\t9\t-\t1",
               1},
        Pripad{"pocty_kategorie",
               {QStringLiteral("pocty-kategorie")},
               "text\t1500\t347\tTimes New Roman\t9\t-\t2",
               1},
        Pripad{"legenda",
               {QStringLiteral("legenda")},
               "text\t400\t290\tTimes New Roman\t10\t-\tKONTROLA 1",
               1}),
    [](const ::testing::TestParamInfo<Pripad>& pripad) { return std::string(pripad.param.nazev); });

// The messages of the window go to the error stream. A print that printed
// nothing ends with status 1 and says so.
TEST_F(PrikazTiskuTest, NothingPrintedIsRefused) {
    struct Pripad {
        QStringList volby;
        QString chyby;
    };
    // The "nothing printed" line follows only the absent-club warning. The category and row-range
    // refusals end with their own message alone.
    const QString nic = QStringLiteral("Nebyla vytištěna žádná stránka.\n");
    const QList<Pripad> pripady = {
        {{QStringLiteral("startovni"), soubor, QStringLiteral("--oddil"), QStringLiteral("Praha")},
         QStringLiteral("Upozornění: Oddíl Praha se nenachází ve startovní listině.\n") + nic},
        {{QStringLiteral("vysledky"), soubor, QStringLiteral("--oddil"), QStringLiteral("Praha")},
         QStringLiteral("Upozornění: Oddíl Praha se nenachází ve startovní listině.\n") + nic},
        {{QStringLiteral("vysledky"), soubor, QStringLiteral("--kategorie"),
          QStringLiteral("Dospělí")},
         QStringLiteral("Upozornění: Věková kategorie Dospělí se nenachází ve startovní "
                        "listině.\n")},
        {{QStringLiteral("startovni"), soubor, QStringLiteral("--kategorie"),
          QStringLiteral("Dospělí")},
         QStringLiteral("Upozornění: Věková kategorie Dospělí se nenachází ve startovní "
                        "listině.\n")},
        {{QStringLiteral("prukazy"), soubor, QStringLiteral("--od"), QStringLiteral("2"),
          QStringLiteral("--do"), QStringLiteral("4")},
         QStringLiteral("Rozsah řádků 2 až 4 není ve startovní listině; nic se netiskne.\n")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.volby.join(QLatin1Char(' ')).toStdString());
        const BehCli beh = tisk(p.volby + QStringList{QStringLiteral("--operace")});
        EXPECT_EQ(beh.kod, 1);
        // No drawing operation reaches stdout from a refused print, not even a partial one.
        EXPECT_TRUE(beh.vystup.isEmpty());
        EXPECT_EQ(beh.chyby, p.chyby);
    }

    // A batch with something to print succeeds though one of its items is absent.
    const BehCli davka = tisk({QStringLiteral("startovni"), soubor,
                               QStringLiteral("--vsechny-oddily"), QStringLiteral("--operace")});
    EXPECT_EQ(davka.kod, 0);
    // The two clubs that are present each print, while the warning about Praha still appears on
    // stderr.
    EXPECT_EQ(davka.vystup.count(QStringLiteral("konec\n")), 2);
    EXPECT_EQ(davka.chyby,
              QStringLiteral("Upozornění: Oddíl Praha se nenachází ve startovní listině.\n"));
}

// Refusals: nothing is printed and the status is 1.
TEST_F(PrikazTiskuTest, BadArgumentsAreRefused) {
    // The cases include no output option, --operace together with --pdf, a file never created in
    // the folder, and no file at all.
    const QList<QStringList> pripady = {
        {QStringLiteral("startovni"), soubor},
        {QStringLiteral("startovni"), soubor, QStringLiteral("--operace"), QStringLiteral("--pdf"),
         QStringLiteral("x.pdf")},
        {QStringLiteral("obalky"), soubor, QStringLiteral("--operace")},
        {QStringLiteral("legenda"), soubor, QStringLiteral("--operace"), QStringLiteral("--oddil"),
         QStringLiteral("Zlín")},
        {QStringLiteral("startovni"), soubor, QStringLiteral("--operace"),
         QStringLiteral("--oddil"), QStringLiteral("Zlín"), QStringLiteral("--kategorie"),
         QStringLiteral("Dospělí")},
        {QStringLiteral("vysledky"), soubor, QStringLiteral("--operace")},
        {QStringLiteral("predprezentace"), soubor, QStringLiteral("--operace")},
        {QStringLiteral("prukazy"), soubor, QStringLiteral("--operace"), QStringLiteral("--od"),
         QStringLiteral("1")},
        {QStringLiteral("startovni"), slozka.filePath(QStringLiteral("neni.dat")),
         QStringLiteral("--operace")},
        {QStringLiteral("startovni")},
        {QStringLiteral("pohary"), soubor, QStringLiteral("--operace"), QStringLiteral("--pohar"),
         QStringLiteral("5")},
    };
    for (const QStringList& argumenty : pripady) {
        SCOPED_TRACE(argumenty.join(QLatin1Char(' ')).toStdString());
        const BehCli beh = tisk(argumenty);
        EXPECT_EQ(beh.kod, 1);
        EXPECT_TRUE(beh.vystup.isEmpty());
        EXPECT_FALSE(beh.chyby.isEmpty());
    }
}

// Every document goes into the one output: there is no printer to wait for.
TEST_F(PrikazTiskuTest, BatchNeverWaits) {
    auto z = std::make_unique<Zavod>();
    naplnitZavodTisku(*z);
    // Fifteen named clubs, so --vsechny-oddily must write fifteen documents in one run and nothing
    // to stderr.
    z->PocetOddilu = 15;
    for (int i = 1; i <= 15; ++i)
        z->Oddily[i].NazevOddilu = QStringLiteral("Oddíl %1").arg(i);
    ASSERT_EQ(ulozitZavod(*z, soubor), QString());
    const BehCli beh = tisk({QStringLiteral("predprezentace"), soubor,
                             QStringLiteral("--vsechny-oddily"), QStringLiteral("--operace")});
    EXPECT_EQ(beh.kod, 0);
    EXPECT_EQ(beh.vystup.count(QStringLiteral("konec\n")), 15);
    EXPECT_EQ(beh.chyby, QString());
}

// A PDF needs the program itself (a GUI application on no screen).
struct BehProcesu {
    // Stays -1 unless the process reports an exit code.
    int kod = -1;
    QString chyby;
};

// Starts the built executable, whose path TRASOMAT_CLI_PATH gives at build time. Removing
// QT_QPA_PLATFORM and DISPLAY leaves the child with no screen and no forced platform. Only the
// exit code and stderr are kept.
BehProcesu tiskDoPdf(const QStringList& argumenty) {
    QProcess cli;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.remove(QStringLiteral("QT_QPA_PLATFORM"));
    prostredi.remove(QStringLiteral("DISPLAY"));
    cli.setProcessEnvironment(prostredi);
    cli.start(QStringLiteral(TRASOMAT_CLI_PATH), QStringList{QStringLiteral("tisk")} + argumenty);
    // A run that does not end within 60 s fails here; its exit code then means nothing.
    EXPECT_TRUE(cli.waitForFinished(60000));
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
}

// Where the lines of a PDF's first page stand on the sheet, in millimetres
// from its top-left corner: the page's matrix applied to the ends of every
// "m … l S" path of its content.
struct RozsahCar {
    // Each bound starts past any real value, so the first point sets all four.
    double vlevo = 1e9, vpravo = -1e9, nahore = 1e9, dole = -1e9;
};

// Returns nullopt when there is no MediaBox or no stream holding a scale-and-shift matrix. Only
// the first stream with such a matrix is measured. The patterns expect the writer's exact text
// layout, with single numbers separated by "\n".
std::optional<RozsahCar> rozsahCar(const QByteArray& pdf) {
    const QRegularExpression medium(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    const QRegularExpression proud(QStringLiteral(">>\\s*stream\\r?\\n"));
    const QRegularExpression matice(
        QStringLiteral("([-\\d.]+) 0 0 ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) cm\\n"));
    const QRegularExpression cara(
        QStringLiteral("([-\\d.]+) ([-\\d.]+) m\\n([-\\d.]+) ([-\\d.]+) l\\nS\\n"));
    // Latin-1 maps each byte to one character, so offsets in text match offsets in pdf.
    const QString text = QString::fromLatin1(pdf);
    const auto m = medium.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The sheet's height in points is needed to turn PDF coordinates, which grow upward, into
    // distances from the top.
    const double vyskaListu = m.captured(2).toDouble();
    // 25.4 mm per inch divided by 72 points per inch.
    constexpr double MmNaBod = 25.4 / 72;
    for (auto it = proud.globalMatch(text); it.hasNext();) {
        const auto p = it.next();
        const qsizetype konec = pdf.indexOf("endstream", p.capturedEnd());
        // qUncompress wants the expected size first; it grows when that is short.
        QByteArray data = QByteArray("\x00\x01\x00\x00", 4);
        // The raw bytes between the stream header and "endstream".
        data += pdf.mid(p.capturedEnd(), konec - p.capturedEnd());
        const QString obsah = QString::fromLatin1(qUncompress(data));
        const auto t = matice.match(obsah);
        if (!t.hasMatch())
            continue;
        // The matrix pattern accepts zero shear only, so scale and shift are enough to map a
        // point.
        const double sx = t.captured(1).toDouble(), sy = t.captured(2).toDouble();
        const double dx = t.captured(3).toDouble(), dy = t.captured(4).toDouble();
        RozsahCar r;
        for (auto c = cara.globalMatch(obsah); c.hasNext();) {
            const auto l = c.next();
            for (int bod : {1, 3}) {
                // For example, sx 1, dx 0 and a point at 72 give 72 points, which is 25.4 mm from
                // the left.
                const double x = (sx * l.captured(bod).toDouble() + dx) * MmNaBod;
                // With a sheet 842 points high and a transformed y of 770, the distance from the
                // top is 72 points, again 25.4 mm.
                const double y =
                    (vyskaListu - (sy * l.captured(bod + 1).toDouble() + dy)) * MmNaBod;
                r.vlevo = std::min(r.vlevo, x);
                r.vpravo = std::max(r.vpravo, x);
                r.nahore = std::min(r.nahore, y);
                r.dole = std::max(r.dole, y);
            }
        }
        // Returns on the first stream with a matrix even if it has no lines, and then the bounds
        // keep their starting values.
        return r;
    }
    return std::nullopt;
}

// Each document is one page of the file.
TEST_F(PrikazTiskuTest, PdfHoldsAPagePerDocument) {
    const QString pdf = slozka.filePath(QStringLiteral("prukazy.pdf"));
    const BehProcesu beh = tiskDoPdf({QStringLiteral("prukazy"), soubor, QStringLiteral("--pdf"),
                                      pdf, QStringLiteral("--od"), QStringLiteral("1"),
                                      QStringLiteral("--do"), QStringLiteral("3")});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_TRUE(obsah.startsWith("%PDF"));
    // "[^s]" keeps "/Pages" from being counted as a page.
    const QRegularExpression stranka(QStringLiteral("/Type\\s*/Page[^s]"));
    // Rows 1 to 3 make three documents, so three pages.
    EXPECT_EQ(QString::fromLatin1(obsah).count(stranka), 3);
}

// A viewer and a file list show what the file is: the print's kind and the race.
TEST_F(PrikazTiskuTest, PdfCarriesTheTitleOfThePrint) {
    // The test is skipped when the pdfinfo tool is not found on the search path.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed; scripts/balicky.sh installs poppler-utils.";
    auto z = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(soubor, *z), QString());
    // Quotes and brackets in the name check that the title keeps them unchanged.
    z->Informace.NazevZavodu = QStringLiteral("Jarní závod \"Lesní\" [2027]");
    ASSERT_EQ(ulozitZavod(*z, soubor), QString());

    const std::pair<QStringList, const char*> pripady[] = {
        {{QStringLiteral("startovni")}, "Startovní listina - Jarní závod \"Lesní\" [2027]"},
        {{QStringLiteral("prukazy"), QStringLiteral("--od"), QStringLiteral("1"),
          QStringLiteral("--do"), QStringLiteral("2")},
         "Průkazy - Jarní závod \"Lesní\" [2027]"},
        {{QStringLiteral("legenda")}, "Legenda disciplín - Jarní závod \"Lesní\" [2027]"},
    };
    for (const auto& [volby, titulek] : pripady) {
        // Each print kind writes its own file, so the files do not overwrite one another.
        const QString pdf = slozka.filePath(volby.front() + QStringLiteral(".pdf"));
        QStringList argumenty{volby.front(), soubor};
        argumenty += volby.mid(1);
        const BehProcesu beh = tiskDoPdf(argumenty + QStringList{QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(beh.kod, 0) << beh.chyby.toStdString();
        QProcess info;
        // UTF-8 output keeps the Czech letters in the title as they are.
        info.start(pdfinfo, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
        ASSERT_TRUE(info.waitForFinished(60000));
        const QString vypis = QString::fromUtf8(info.readAllStandardOutput());
        // The multiline option makes ^ and $ match at each line of the tool's output.
        const QRegularExpression radek(QStringLiteral("^Title:\\s*(.*)$"),
                                       QRegularExpression::MultilineOption);
        EXPECT_EQ(radek.match(vypis).captured(1), QString::fromUtf8(titulek))
            << vypis.toStdString();
    }
}

// A PDF is printed later on a printer that cannot reach the sheet's edges:
// the page's units cover the sheet less 5 mm on every side, as they cover a
// printer's printable area.
TEST_F(PrikazTiskuTest, PdfPageLeavesThePrintersMarginsEmpty) {
    struct Pripad {
        QStringList volby;
        RozsahCar ocekavano; // the lines of the layout, in mm on the sheet
    };
    // Portrait 2100 units over 200 mm and 3010 over 287 mm; landscape the other way.
    const auto naVysku = [](double x, double y) {
        return std::pair{5 + x * 200 / 2100, 5 + y * 287 / 3010};
    };
    // Landscape swaps the scales: x 3000 maps to 5 + 3000·287/3010 ≈ 291.05 mm.
    const auto naSirku = [](double x, double y) {
        return std::pair{5 + x * 287 / 3010, 5 + y * 200 / 2100};
    };
    // The cover sheet's frame: (100, 130) to (2000, 3000). The result list's
    // head box: (100, 100) to (3000, 200).
    const QList<Pripad> pripady = {
        {{QStringLiteral("vrchni-list")},
         {naVysku(100, 0).first, naVysku(2000, 0).first, naVysku(0, 130).second,
          naVysku(0, 3000).second}},
        {{QStringLiteral("vysledky"), QStringLiteral("--kategorie"), QStringLiteral("Mladší žáci")},
         {naSirku(100, 0).first, naSirku(3000, 0).first, naSirku(0, 100).second,
          naSirku(0, 200).second}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.volby.join(QLatin1Char(' ')).toStdString());
        // Every case writes the same file name, so each run replaces the last one.
        const QString pdf = slozka.filePath(QStringLiteral("okraje.pdf"));
        QStringList argumenty = p.volby;
        argumenty.insert(1, soubor);
        const BehProcesu beh = tiskDoPdf(argumenty + QStringList{QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(beh.kod, 0) << beh.chyby.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto r = rozsahCar(f.readAll());
        ASSERT_TRUE(r);
        // Within a device pixel and the sheet's size in whole points.
        EXPECT_NEAR(r->vlevo, p.ocekavano.vlevo, 0.3);
        EXPECT_NEAR(r->vpravo, p.ocekavano.vpravo, 0.3);
        EXPECT_NEAR(r->nahore, p.ocekavano.nahore, 0.3);
        EXPECT_NEAR(r->dole, p.ocekavano.dole, 0.3);
    }
}

// Praha is not in the race, so nothing is printed; the run must fail without leaving a PDF behind.
TEST_F(PrikazTiskuTest, PdfOfNothingIsRefusedAndNotWritten) {
    const QString pdf = slozka.filePath(QStringLiteral("nic.pdf"));
    const BehProcesu beh =
        tiskDoPdf({QStringLiteral("startovni"), soubor, QStringLiteral("--oddil"),
                   QStringLiteral("Praha"), QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(beh.kod, 1);
    EXPECT_TRUE(beh.chyby.contains(QStringLiteral("Nebyla vytištěna žádná stránka")))
        << beh.chyby.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
