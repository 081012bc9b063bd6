#include "SpusteniCli.h"

#include "common/VypisQString.h"
#include "model/SouborZavodu.h"
#include "print/ZavodTisku.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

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
        soubor = slozka.filePath(QStringLiteral("zavod.dat"));
        ASSERT_EQ(ulozitZavod(*z, soubor), QString());
    }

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
    EXPECT_EQ(radky.front(), QStringLiteral("stranka\t9\t1\t3010\t2100"));
    EXPECT_EQ(radky.back(), QStringLiteral("konec"));
    EXPECT_EQ(radky.count(QStringLiteral("konec")), 1);
    EXPECT_TRUE(
        radky.contains(QStringLiteral("text\t100\t60\tArial\t8\t-\tkompletní startovní listina")));
    EXPECT_TRUE(radky.contains(QStringLiteral("text\t190\t130\tArial\t9\tBI\tčíslo")));
    EXPECT_TRUE(radky.contains(QStringLiteral("text\t860\t285\tTimes New Roman\t7\t-\tJan Malý")));
    EXPECT_TRUE(radky.contains(QStringLiteral("cara\t100\t200\t2000\t200")));
}

struct Pripad {
    const char* nazev;
    QStringList volby;
    const char* radek; // a line the output must hold
    int dokumentu;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.nazev;
}

class PrikazTiskuDruhy : public PrikazTiskuTest, public ::testing::WithParamInterface<Pripad> {};

// Each print with its options reaches its layout.
TEST_P(PrikazTiskuDruhy, PrintsTheChosenList) {
    const Pripad& p = GetParam();
    QStringList argumenty = p.volby;
    argumenty.insert(1, soubor);
    argumenty.append(QStringLiteral("--operace"));
    const BehCli beh = tisk(argumenty);
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    const QStringList radky = beh.vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(radky.contains(QString::fromUtf8(p.radek))) << beh.vystup.toStdString();
    EXPECT_EQ(radky.count(QStringLiteral("konec")), p.dokumentu);
}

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
    [](const ::testing::TestParamInfo<Pripad>& info) { return std::string(info.param.nazev); });

// The messages of the window go to the error stream and the print goes on.
TEST_F(PrikazTiskuTest, AbsentClubIsReportedOnErrors) {
    const BehCli beh = tisk({QStringLiteral("startovni"), soubor, QStringLiteral("--oddil"),
                             QStringLiteral("Praha"), QStringLiteral("--operace")});
    EXPECT_EQ(beh.kod, 0);
    EXPECT_TRUE(beh.vystup.isEmpty());
    EXPECT_EQ(beh.chyby,
              QStringLiteral("Upozornění: Oddíl Praha se nenachází ve startovní listině.\n"));

    const BehCli kategorie =
        tisk({QStringLiteral("vysledky"), soubor, QStringLiteral("--kategorie"),
              QStringLiteral("Dospělí"), QStringLiteral("--operace")});
    EXPECT_EQ(kategorie.kod, 0);
    EXPECT_TRUE(kategorie.vystup.isEmpty());
    EXPECT_EQ(kategorie.chyby, QStringLiteral("Upozornění: Věková kategorie Dospělí se nenachází "
                                              "ve startovní listině.\n"));
}

// Refusals: nothing is printed and the status is 1.
TEST_F(PrikazTiskuTest, BadArgumentsAreRefused) {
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

TEST_F(PrikazTiskuTest, BatchDoesNotWaitButSaysItWould) {
    auto z = std::make_unique<Zavod>();
    naplnitZavodTisku(*z);
    z->PocetOddilu = 15;
    for (int i = 1; i <= 15; ++i)
        z->Oddily[i].NazevOddilu = QStringLiteral("Oddíl %1").arg(i);
    ASSERT_EQ(ulozitZavod(*z, soubor), QString());
    const BehCli beh = tisk({QStringLiteral("predprezentace"), soubor,
                             QStringLiteral("--vsechny-oddily"), QStringLiteral("--operace")});
    EXPECT_EQ(beh.kod, 0);
    EXPECT_EQ(beh.vystup.count(QStringLiteral("konec\n")), 15);
    EXPECT_EQ(beh.chyby, QStringLiteral("Upozornění: Vyčkejte než tiskárna dokončí všechny tiskové "
                                        "úlohy a poté potvrďte tl. OK.\nTisk: Oddíl 14\n"));
}

// A PDF needs the program itself (a GUI application on no screen): each
// document is one page of the file.
TEST_F(PrikazTiskuTest, PdfHoldsAPagePerDocument) {
    const QString pdf = slozka.filePath(QStringLiteral("prukazy.pdf"));
    QProcess cli;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.remove(QStringLiteral("QT_QPA_PLATFORM"));
    prostredi.remove(QStringLiteral("DISPLAY"));
    cli.setProcessEnvironment(prostredi);
    cli.start(QStringLiteral(TRASOMAT_CLI_PATH),
              {QStringLiteral("tisk"), QStringLiteral("prukazy"), soubor, QStringLiteral("--pdf"),
               pdf, QStringLiteral("--od"), QStringLiteral("1"), QStringLiteral("--do"),
               QStringLiteral("3")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_TRUE(obsah.startsWith("%PDF"));
    const QRegularExpression stranka(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_EQ(QString::fromLatin1(obsah).count(stranka), 3);
}

} // namespace
