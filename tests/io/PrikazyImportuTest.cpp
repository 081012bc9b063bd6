/*
 * Tests the import commands ImportCsv and ImportCs2. Each test writes an input file in
 * Windows-1250 into a temporary folder and scripts the file dialog to return it. It then runs the
 * import and checks the recorded dialog call, the race and the tables held by PracovniData.
 * TearDown checks that every scripted answer was used, so a test fails if the command never asks
 * for a file it scripted.
 */
#include "io/PrikazyImportu.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "io/RadkyTextu.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Druh = SkriptovaneDialogy::Druh;

class PrikazyImportuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }
    void TearDown() override { EXPECT_TRUE(dialogy.vseSpotrebovano()); }

    // The QFile closes when the function returns, so the bytes are flushed before the import opens
    // the file.
    QString zapsat(const QString& nazev, const QStringList& radky) {
        const QString cesta = QDir(slozka.path()).filePath(nazev);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(radkyNaWin1250(radky));
        return cesta;
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    PracovniData data{nahoda};
    SkriptovaneDialogy dialogy;
};

TEST_F(PrikazyImportuTest, CsvImportStartsANewRaceWithFilledTables) {
    // The first line is a header. The patrol lines have ten fields: a start number, then surname,
    // first name, year and club for each racer, then the category.
    const QString soubor = zapsat(
        QStringLiteral("prihlasky.csv"),
        {QStringLiteral("a;b;c;d;e;f;g;h;i;j"), QStringLiteral("7;Veselá;Ema;10;TJ Lesy;;;;;nžd"),
         QStringLiteral(";Malý;Ota;09;TJ Hory;Malá;Iva;09;TJ Lesy;Mladší žáci")});
    dialogy.vybratSoubor(soubor);
    ASSERT_TRUE(ImportCsv(data, dialogy, slozka.path()));

    ASSERT_EQ(dialogy.volani().size(), 1);
    const auto& dialog = dialogy.volani().front();
    EXPECT_EQ(dialog.druh, Druh::Otevrit);
    EXPECT_EQ(dialog.slozka, slozka.path());
    EXPECT_EQ(dialog.filtr,
              QStringLiteral("Soubory importu (*.csv)|*.csv|Všechny soubory (*.*)|*.*"));

    EXPECT_EQ(data.zavod().CestaAktualnihoSouboru,
              QDir(slozka.path()).filePath(QStringLiteral("data/New.dat")));
    const Mrizka& stl = data.startovniListina();
    ASSERT_EQ(stl.pocetRadku(), 3);
    EXPECT_EQ(stl.radek(1, Stl::StartovniCislo).mid(0, 4),
              (QStringList{QStringLiteral("7"), QStringLiteral("Veselá"), QStringLiteral("Ema"),
                           QStringLiteral("10")}));
    // The first patrol has no second racer, so its second club becomes "_".
    EXPECT_EQ(stl.text(1, Stl::Oddil2), QStringLiteral("_"));
    EXPECT_EQ(stl.text(2, Stl::StartovniCislo), QString());
    // The second patrol names its category in full, and the start list shows the abbreviation
    // instead.
    EXPECT_EQ(stl.text(2, Stl::Kategorie), QStringLiteral("K4"));
    EXPECT_EQ(stl.text(2, Stl::CasStart), QStringLiteral("0:00:00"));
    // The result list gets as many rows as the start list.
    EXPECT_EQ(data.vysledkovaListina().pocetRadku(), 3);
    EXPECT_EQ(data.vysledkovaListina().text(2, Vsl::Oddil2), QStringLiteral("TJ Lesy"));
}

TEST_F(PrikazyImportuTest, Cs2ImportAsksWithItsOwnFilter) {
    const QString soubor =
        zapsat(QStringLiteral("databaze.cs2"),
               {QStringLiteral("Závod"), QString(), QString(), QStringLiteral("1"), QString(),
                QStringLiteral("%"), QStringLiteral("Žáci"), QStringLiteral("%"),
                QStringLiteral("Bílý;Jan;12;TJ;;;;;K1;123456789")});
    dialogy.vybratSoubor(soubor);
    ASSERT_TRUE(ImportCs2(data, dialogy, slozka.path()));
    EXPECT_EQ(dialogy.volani().front().filtr,
              QStringLiteral("Soubory importu (*.cs2)|*.cs2|Všechny soubory (*.*)|*.*"));
    // The last field of the patrol line becomes the start list's ID.
    EXPECT_EQ(data.startovniListina().text(1, Stl::ID), QStringLiteral("123456789"));
    EXPECT_EQ(data.zavod().Informace.NazevZavodu, QStringLiteral("Závod"));
}

// Three failures run one after another on the same data: a cancelled dialog, a malformed CSV and a
// missing file. Only the last two produce a message.
TEST_F(PrikazyImportuTest, CancelledRefusedOrUnreadableFileLeavesEverythingAsItWas) {
    data.zavod().CestaAktualnihoSouboru = QStringLiteral("puvodni.dat");
    data.zavod().PocetHlidek = 0;
    const Zavod puvodni = data.zavod();
    const int radkuStartovniListiny = data.startovniListina().pocetRadku();

    dialogy.vybratSoubor(QString());
    EXPECT_FALSE(ImportCsv(data, dialogy, slozka.path()));
    EXPECT_EQ(dialogy.zpravy(), QStringList());

    dialogy.vybratSoubor(zapsat(QStringLiteral("spatny.csv"),
                                {QStringLiteral("a;b;c;d;e;f;g;h;i;j"), QStringLiteral("1;2")}));
    EXPECT_FALSE(ImportCsv(data, dialogy, slozka.path()));
    EXPECT_EQ(dialogy.zpravy().last(), QStringLiteral("Chybný tvar souboru."));

    // Clearing the recorded messages makes the size check below count only the missing file's
    // message.
    dialogy.vymazat();
    const QString chybi = QDir(slozka.path()).filePath(QStringLiteral("neni.cs2"));
    dialogy.vybratSoubor(chybi);
    EXPECT_FALSE(ImportCs2(data, dialogy, slozka.path()));
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(
        dialogy.zpravy().front().startsWith(QStringLiteral("Soubor nelze otevřít:\n\n") + chybi));

    // Neither the race nor the start list may have changed after all three failures.
    EXPECT_TRUE(data.zavod() == puvodni);
    EXPECT_EQ(data.startovniListina().pocetRadku(), radkuStartovniListiny);
}

} // namespace
