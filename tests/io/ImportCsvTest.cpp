/*
 * Checks importovatCsv, which reads a semicolon-separated table with a header row into a race, and
 * kategorieZCsv, which maps a category field to an abbreviation. Input comes from lines, raw
 * Windows-1250 bytes and fixture files in UTF-8 with or without a BOM, including quoted fields.
 * Any row with the wrong number of columns or an open quote refuses the whole file and leaves the
 * race equal to its copy, while rows of separators only are skipped and reported together.
 * Imported patrols get trimmed, capitalised and cut names, shortened years, mapped categories and
 * random IDs. Scripted dialogs record each message, so the tests compare exact texts and counts.
 */
#include "io/ImportCsv.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "common/VypisQString.h"
#include "io/RegistraceTestovaci.h"
#include "model/VychoziZavod.h"
#include "model/Zavod.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A ten-column header; a header of ten "h" columns also imports, while a two-column one is
// refused.
const QString Zahlavi =
    QStringLiteral("č;příjmení;jméno;ročník;oddíl;příjmení;jméno;ročník;oddíl;kat");
const QString ChybnyTvar = QStringLiteral("Chybný tvar souboru.");
const QString Kapacita =
    QStringLiteral("Maximální kapacita programu je 500 závodníků/závodních dvojic.");

// Gives a single-racer row with start number i, names made distinct by i, a four-digit year and
// category "K4". For example, radekHlidky(3) is "3;Příjmení3;Jméno3;2010;Oddíl;;;;;K4".
QString radekHlidky(int i, const QString& oddil = QStringLiteral("Oddíl")) {
    return QStringLiteral("%1;Příjmení%1;Jméno%1;2010;%2;;;;;K4").arg(i).arg(oddil);
}

class ImportCsvTest : public ::testing::Test {
protected:
    bool importovat(const QStringList& radky) {
        SouborVPameti soubor(radky);
        return importovatCsv(soubor.zarizeni(), *zavod, nahoda, dialogy);
    }

    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
};

TEST_F(ImportCsvTest, LineOfASingleRacerBecomesAPatrolOfTheNewRace) {
    // Setting a path first shows that the import leaves it as it was.
    zavod->CestaAktualnihoSouboru = QStringLiteral("puvodni.dat");
    // The category field "nžd" maps to K1.
    ASSERT_TRUE(importovat({Zahlavi, QStringLiteral("12;novák;jan;1995;SK Jiskra;;;;;nžd")}));
    // On failure, prints the recorded messages joined by "|".
    EXPECT_TRUE(dialogy.zpravy().isEmpty()) << dialogy.zpravy().join(u'|').toStdString();

    ASSERT_EQ(zavod->PocetHlidek, 1);
    Hlidka ocekavana = prazdnaHlidka();
    ocekavana.StartovniCislo = 12;
    ocekavana.Prijmeni1 = QStringLiteral("Novák");
    ocekavana.Jmeno1 = QStringLiteral("Jan");
    ocekavana.Rocnik1 = QStringLiteral("95");
    ocekavana.Oddil1 = QStringLiteral("SK Jiskra");
    ocekavana.Oddil2 = QStringLiteral("_");
    ocekavana.ZkratkaKategorie = QStringLiteral("K1");
    // The ID is random, so it is copied from the result and its range is checked on its own.
    ocekavana.ID = zavod->Hlidky[1].ID;
    EXPECT_EQ(zavod->Hlidky[1], ocekavana);
    EXPECT_GE(zavod->Hlidky[1].ID, 1);
    EXPECT_LE(zavod->Hlidky[1].ID, 100000000);

    // Everything else is a new race with its defaults; the path is the caller's.
    EXPECT_EQ(zavod->PocetKategorii, 18);
    EXPECT_EQ(zavod->VekoveKategorie[12].ZkratkaKategorie, QStringLiteral("K12"));
    EXPECT_EQ(zavod->PocetOddilu, 2);
    EXPECT_EQ(zavod->CestaAktualnihoSouboru, QStringLiteral("puvodni.dat"));
}

TEST_F(ImportCsvTest, PairKeepsTheSecondRacerAndClub) {
    // Row 2 has a blank start number and spaced fields, row 3 has only a year for racer 2, and row
    // 4 has only racer 2's club.
    ASSERT_TRUE(importovat({Zahlavi, QStringLiteral(" ; dvořák ;eva;  08 ;TJ A;černá;  ;;TJ B;sžd"),
                            QStringLiteral(";a;b;;TJ A;;;5;;mžd"),
                            QStringLiteral(";a;b;;TJ A;;;;TJ C;mžd")}));
    const Hlidka& par = zavod->Hlidky[1];
    EXPECT_EQ(par.StartovniCislo, BezStartovnihoCisla);
    EXPECT_EQ(par.Prijmeni1, QStringLiteral("Dvořák"));
    // "08" is already two digits and stays as written.
    EXPECT_EQ(par.Rocnik1, QStringLiteral("08"));
    EXPECT_EQ(par.Prijmeni2, QStringLiteral("Černá"));
    EXPECT_EQ(par.Jmeno2, QString());
    EXPECT_EQ(par.Oddil2, QStringLiteral("TJ B"));
    EXPECT_EQ(par.ZkratkaKategorie, QStringLiteral("K5"));
    // A birth year alone makes a second racer; his empty club stays empty.
    EXPECT_EQ(zavod->Hlidky[2].Rocnik2, QStringLiteral("5"));
    EXPECT_EQ(zavod->Hlidky[2].Oddil2, QString());
    // Without any racer-2 value the second club is the single-racer mark, whatever the field says.
    EXPECT_EQ(zavod->Hlidky[3].Oddil2, QStringLiteral("_"));
}

TEST_F(ImportCsvTest, FieldConversions) {
    struct Pripad {
        const char* pole;
        int16_t startovniCislo;
        const char* rocnik;
        const char* jmeno;
    };
    const Pripad pripady[] = {
        {"0", BezStartovnihoCisla, "1995", "95"},
        {"9999", BezStartovnihoCisla, "7", "7"},
        {"9998", 9998, "abc", ""},
        {"1", 1, "19x5", ""},
        {"abc", BezStartovnihoCisla, "", ""},
        {"-3", BezStartovnihoCisla, "2005", "05"},
        {" 42 ", 42, " 1987 ", "87"},
        {"1.5", BezStartovnihoCisla, "x", ""},
    };
    QStringList radky{Zahlavi};
    for (const auto& p : pripady)
        radky.append(QStringLiteral("%1;x;y;%2;o;;;;;K1")
                         .arg(QString::fromUtf8(p.pole), QString::fromUtf8(p.rocnik)));
    ASSERT_TRUE(importovat(radky));
    for (int i = 0; i < static_cast<int>(std::size(pripady)); ++i) {
        EXPECT_EQ(zavod->Hlidky[i + 1].StartovniCislo, pripady[i].startovniCislo)
            << pripady[i].pole;
        EXPECT_EQ(zavod->Hlidky[i + 1].Rocnik1, QString::fromUtf8(pripady[i].jmeno))
            << pripady[i].rocnik;
    }
}

TEST_F(ImportCsvTest, NamesAreCutToTwentyCharactersWithTheFirstLetterRaised) {
    ASSERT_TRUE(importovat({Zahlavi, QStringLiteral(";ďáblová-přespříliš-dlouhá;čERNÁ;;"
                                                    "Oddíl s velmi dlouhým jménem;;;;;K2")}));
    // The cut counts characters, not bytes: "Ďáblová-přespříliš-d" is 20 characters. Only the
    // first letter is raised; "čERNÁ" keeps the rest of its case.
    EXPECT_EQ(zavod->Hlidky[1].Prijmeni1, QStringLiteral("Ďáblová-přespříliš-d"));
    EXPECT_EQ(zavod->Hlidky[1].Jmeno1, QStringLiteral("ČERNÁ"));
    EXPECT_EQ(zavod->Hlidky[1].Oddil1, QStringLiteral("Oddíl s velmi dlouhý"));
}

TEST(KategorieZCsv, NamesShortFormsAndAbbreviations) {
    struct Pripad {
        const char* pole;
        const char* zkratka;
    };
    // Full names match regardless of case, spaces around the hyphen and surrounding spaces, but
    // "muži a" without a hyphen does not. Short forms and "K1"–"K18" in any case also match. "K0",
    // "K19", unknown names and empty fields give an empty abbreviation.
    const Pripad pripady[] = {
        {"Muži-A", "K12"},
        {"muži - a", "K12"},
        {"MA", "K12"},
        {"K7", "K7"},
        {"k18", "K18"},
        {" Nejmladší žákyně ", "K1"},
        {"NŽH", "K2"},
        {"Ženy - B", "K13"},
        {"30", "K15"},
        {"3070", "K16"},
        {"nad 70 let", "K17"},
        {"mimo soutěž", "K18"},
        {"Mladší dorostenci", "K8"},
        {"K19", ""},
        {"K0", ""},
        {"Veteráni", ""},
        {"muži a", ""},
        {"", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(kategorieZCsv(QString::fromUtf8(p.pole)), QString::fromUtf8(p.zkratka)) << p.pole;
}

TEST_F(ImportCsvTest, ClubsStandInTheOrderOfTheirFirstAppearanceFirstClubsFirst) {
    // Clubs of racer 1 are Beta, Alfa, Beta and neregistrován(a); clubs of racer 2 are Gama, Alfa
    // and Delta. Empty clubs add nothing.
    ASSERT_TRUE(
        importovat({Zahlavi, QStringLiteral(";a;a;;Beta;b;b;;Gama;K1"),
                    QStringLiteral(";a;a;;Alfa;;;;;K1"), QStringLiteral(";a;a;;Beta;b;b;;Alfa;K1"),
                    QStringLiteral(";a;a;;neregistrován(a);b;b;;Delta;K1"),
                    QStringLiteral(";a;a;;;b;b;;;K1")}));
    QStringList oddily;
    for (int i = 1; i <= zavod->PocetOddilu; ++i)
        oddily.append(zavod->Oddily[i].NazevOddilu);
    // All racer-1 clubs are listed before the racer-2 clubs, each in order of first appearance and
    // without repeats.
    EXPECT_EQ(oddily, (QStringList{QStringLiteral("neregistrován(a)"), QStringLiteral("Beta"),
                                   QStringLiteral("Alfa"), QStringLiteral("Gama"),
                                   QStringLiteral("Delta")}));
}

TEST_F(ImportCsvTest, MoreThanAHundredClubsStopAtTheCapacity) {
    QStringList radky{Zahlavi};
    // 120 patrols with 120 distinct clubs.
    for (int i = 1; i <= 120; ++i)
        radky.append(radekHlidky(i, QStringLiteral("Oddíl %1").arg(i)));
    ASSERT_TRUE(importovat(radky));
    EXPECT_EQ(zavod->PocetHlidek, 120);
    // One slot is taken before the file's clubs, so only "Oddíl 1" to "Oddíl 99" fit. All 120
    // patrols are still imported, with one capacity message.
    EXPECT_EQ(zavod->PocetOddilu, 100);
    EXPECT_EQ(zavod->Oddily[100].NazevOddilu, QStringLiteral("Oddíl 99"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Maximální kapacita programu je 100 oddílů.")});
}

TEST_F(ImportCsvTest, AnyLineOfAnotherShapeRefusesTheWholeFile) {
    zavod->PocetHlidek = 3;
    zavod->Hlidky[2].Prijmeni1 = QStringLiteral("Zůstávám");
    const Zavod puvodni = *zavod;

    // Row 3 is an empty line read as one column and row 5 has twelve columns. Both are reported
    // before the refusal, and good rows 2, 4 and 6 do not keep the file.
    ASSERT_FALSE(importovat({Zahlavi, radekHlidky(1), QString(), radekHlidky(3),
                             QStringLiteral("4;a;b;c;d;e;f;g;h;i;j;k"), radekHlidky(5)}));
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{QStringLiteral("Zpracovávaný řádek (3) tabulky má špatný počet sloupců "
                                          "(1).\nPožadovaný počet sloupců je 10."),
                           QStringLiteral("Zpracovávaný řádek (5) tabulky má špatný počet sloupců "
                                          "(12).\nPožadovaný počet sloupců je 10."),
                           ChybnyTvar}));
    EXPECT_EQ(dialogy.volani().front().titulek, QStringLiteral("Upozornění"));
    EXPECT_TRUE(*zavod == puvodni);
}

TEST_F(ImportCsvTest, WrongHeaderGivesOnlyTheFinalMessage) {
    // A two-column header gets no row message, only the refusal.
    EXPECT_FALSE(importovat({QStringLiteral("číslo;jméno"), radekHlidky(1)}));
    EXPECT_EQ(dialogy.zpravy(), QStringList{ChybnyTvar});
}

TEST_F(ImportCsvTest, FiveHundredPatrolsAtMost) {
    QStringList radky{Zahlavi};
    for (int i = 1; i <= 500; ++i)
        radky.append(radekHlidky(i));
    ASSERT_TRUE(importovat(radky));
    EXPECT_EQ(zavod->PocetHlidek, 500);
    EXPECT_TRUE(dialogy.zpravy().isEmpty());

    // Messages were not cleared, but the first import raised none, so the list holds just the
    // capacity message.
    radky.append(radekHlidky(501));
    radky.append(radekHlidky(502));
    ASSERT_TRUE(importovat(radky));
    EXPECT_EQ(zavod->PocetHlidek, 500);
    // Rows 501 and 502 are dropped; the first 500 keep their order.
    EXPECT_EQ(zavod->Hlidky[500].StartovniCislo, 500);
    EXPECT_EQ(dialogy.zpravy(), QStringList{Kapacita});

    // Every generated ID is distinct and non-zero.
    QSet<int32_t> id;
    for (int i = 1; i <= zavod->PocetHlidek; ++i)
        id.insert(zavod->Hlidky[i].ID);
    EXPECT_EQ(id.size(), 500);
    EXPECT_FALSE(id.contains(0));
}

TEST_F(ImportCsvTest, ReadsWindows1250WithBareLineFeedsAndNoFinalBreak) {
    // Raw Windows-1250 bytes with no BOM, bare line feeds and no break after the last row.
    const QByteArray bajty = "h;h;h;h;h;h;h;h;h;h\n"
                             "1;\x9e\xe1k;\x8a\xe1rka;99;Odd\xedl;;;;;\x9e"
                             "a\n"
                             "2;b;c;;x;;;;;ma";
    SouborVPameti soubor(bajty);
    ASSERT_TRUE(importovatCsv(soubor.zarizeni(), *zavod, nahoda, dialogy));
    ASSERT_EQ(zavod->PocetHlidek, 2);
    EXPECT_EQ(zavod->Hlidky[1].Prijmeni1, QStringLiteral("Žák"));
    EXPECT_EQ(zavod->Hlidky[1].Jmeno1, QStringLiteral("Šárka"));
    EXPECT_EQ(zavod->Hlidky[1].Oddil1, QStringLiteral("Oddíl"));
    EXPECT_EQ(zavod->Hlidky[1].ZkratkaKategorie, QStringLiteral("K11"));
    EXPECT_EQ(zavod->Hlidky[2].ZkratkaKategorie, QStringLiteral("K12"));
}

TEST_F(ImportCsvTest, FileEndingWithABlankLineIsRefused) {
    // The final line break ends the last line; one more break is an empty line.
    SouborVPameti soubor(radkyNaWin1250({Zahlavi, radekHlidky(1)}) + "\r\n");
    EXPECT_FALSE(importovatCsv(soubor.zarizeni(), *zavod, nahoda, dialogy));
    // Like any other wrong row, the blank last line refuses the whole file.
    EXPECT_EQ(dialogy.zpravy().size(), 2);
}

// Builds the expected text for a wrong column count on a row of the file.
QString spatnyPocet(int radek, int sloupcu) {
    return QStringLiteral("Zpracovávaný řádek (%1) tabulky má špatný počet sloupců (%2).\n"
                          "Požadovaný počet sloupců je 10.")
        .arg(radek)
        .arg(sloupcu);
}

TEST_F(ImportCsvTest, SpreadsheetCsvInUtf8WithAByteOrderMark) {
    QFile soubor(cestaTestovacichDat(QStringLiteral("import/prihlasky-utf8-bom.csv")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    ASSERT_TRUE(importovatCsv(soubor, *zavod, nahoda, dialogy));
    ASSERT_EQ(zavod->PocetHlidek, 2);
    const Hlidka& par = zavod->Hlidky[1];
    EXPECT_EQ(par.StartovniCislo, 1);
    EXPECT_EQ(par.Prijmeni1, QStringLiteral("Šťastný"));
    EXPECT_EQ(par.Jmeno1, QStringLiteral("Jiří"));
    EXPECT_EQ(par.Oddil1, QStringLiteral("TJ Žďár"));
    EXPECT_EQ(par.Prijmeni2, QStringLiteral("Šťastná"));
    EXPECT_EQ(par.Jmeno2, QStringLiteral("Růžena"));
    EXPECT_EQ(par.ZkratkaKategorie, QStringLiteral("K1"));
    // What Windows-1250 cannot hold is "?" already in the race, as it will be saved.
    const Hlidka& cizinec = zavod->Hlidky[2];
    // Characters that Windows-1250 cannot hold become "?" during import, and a single message
    // names row 3 of the file.
    EXPECT_EQ(cizinec.Prijmeni1, QStringLiteral("?rsted"));
    EXPECT_EQ(cizinec.Jmeno1, QStringLiteral("Zoë"));
    EXPECT_EQ(cizinec.Oddil1, QStringLiteral("Klub ?andú"));
    EXPECT_EQ(cizinec.ZkratkaKategorie, QStringLiteral("K4"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Znaky, které kódování Windows-1250 nezná, byly "
                                         "nahrazeny znakem \"?\".\nŘádek: 3")});
    EXPECT_EQ(zavod->Oddily[2].NazevOddilu, QStringLiteral("TJ Žďár"));
}

TEST_F(ImportCsvTest, Utf8WithoutAByteOrderMarkIsRecognised) {
    // UTF-8 without a BOM is told apart from Windows-1250, so no replacement message appears.
    SouborVPameti soubor(
        (Zahlavi + QStringLiteral("\n7;Šťastný;Jiří;11;TJ Žďár;;;;;mžd")).toUtf8());
    ASSERT_TRUE(importovatCsv(soubor.zarizeni(), *zavod, nahoda, dialogy));
    EXPECT_EQ(zavod->Hlidky[1].Prijmeni1, QStringLiteral("Šťastný"));
    // "mžd" maps to K3.
    EXPECT_EQ(zavod->Hlidky[1].ZkratkaKategorie, QStringLiteral("K3"));
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

TEST_F(ImportCsvTest, ManyWrongLinesGiveFiveMessagesAndTheirCount) {
    QFile soubor(cestaTestovacichDat(QStringLiteral("import/prihlasky-carky.csv")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // The fixture's comma-separated rows read as one column each: five are reported one by one, a
    // count covers the other seven, then comes the refusal.
    EXPECT_FALSE(importovatCsv(soubor, *zavod, nahoda, dialogy));
    EXPECT_EQ(
        dialogy.zpravy(),
        (QStringList{spatnyPocet(2, 1), spatnyPocet(3, 1), spatnyPocet(4, 1), spatnyPocet(5, 1),
                     spatnyPocet(6, 1), QStringLiteral("… a dalších 7 řádků."), ChybnyTvar}));
}

TEST_F(ImportCsvTest, CountOfFurtherWrongLinesAgreesWithItsNumber) {
    const std::pair<int, QString> pripady[] = {
        {5, QString()},
        {6, QStringLiteral("… a další 1 řádek.")},
        {9, QStringLiteral("… a další 4 řádky.")},
        {10, QStringLiteral("… a dalších 5 řádků.")},
    };
    for (const auto& [spatnych, posledni] : pripady) {
        dialogy.vymazat();
        // Row 1 is the header, row 2 a good patrol, and the bad rows start at row 3, so the fifth
        // reported one is row 7.
        QStringList radky{Zahlavi, radekHlidky(1)};
        for (int i = 0; i < spatnych; ++i)
            radky.append(QStringLiteral("a,b"));
        EXPECT_FALSE(importovat(radky));
        const QStringList zpravy = dialogy.zpravy();
        // Up to five bad rows give five messages plus the refusal; any more add one count line.
        ASSERT_EQ(zpravy.size(), posledni.isEmpty() ? 6 : 7) << spatnych;
        EXPECT_EQ(zpravy[4], spatnyPocet(7, 1)) << spatnych;
        // The wording follows the count's grammatical number, as the cases for 1, 4 and 5 show.
        if (!posledni.isEmpty()) {
            EXPECT_EQ(zpravy[5], posledni) << spatnych;
        }
        EXPECT_EQ(zpravy.back(), ChybnyTvar) << spatnych;
    }
}

TEST_F(ImportCsvTest, WrongLinesBeyondTheCapacityAreNotCounted) {
    // Only lines 2 to 501 are reported; past them the capacity message follows
    // the count of the reported ones.
    QStringList radky{Zahlavi};
    // Rows 2–9 are eight bad rows, rows 10–506 are 497 good ones, and row 507 is bad again.
    for (int i = 1; i <= 8; ++i)
        radky.append(QStringLiteral("x"));
    for (int i = 9; i <= 505; ++i)
        radky.append(radekHlidky(i));
    radky.append(QStringLiteral("x"));
    EXPECT_FALSE(importovat(radky));
    // Rows 2–501 are 500 data rows, and the wrong ones count toward that limit. After the five
    // individual messages, three more bad rows are counted; row 507 lies past the limit, so the
    // count is not 4.
    EXPECT_EQ(dialogy.zpravy().mid(5),
              (QStringList{QStringLiteral("… a další 3 řádky."), Kapacita, ChybnyTvar}));
}

TEST_F(ImportCsvTest, QuotedFieldsAreReadAsTheirText) {
    // As a spreadsheet writes it with every text cell quoted.
    ASSERT_TRUE(importovat(
        {QStringLiteral("\"č\";\"příjmení\";\"jméno\";\"ročník\";\"oddíl\";\"příjmení\";"
                        "\"jméno\";\"ročník\";\"oddíl\";\"kat\""),
         QStringLiteral("12;\"novák\";\"Jan \"\"Honza\"\"\";1995;\"TJ Sokol; turisté\";;;;;"
                        "\"Mladší žáci\""),
         QStringLiteral("\"13\";\"Dvořák\";\"Petr\";\"08\";\"TJ A\";\"Černá\";\"Eva\";\"09\";"
                        "\"TJ B\";\"muži - a\"")}));
    EXPECT_TRUE(dialogy.zpravy().isEmpty()) << dialogy.zpravy().join(u'|').toStdString();
    ASSERT_EQ(zavod->PocetHlidek, 2);
    const Hlidka& prvni = zavod->Hlidky[1];
    EXPECT_EQ(prvni.StartovniCislo, 12);
    EXPECT_EQ(prvni.Prijmeni1, QStringLiteral("Novák"));
    EXPECT_EQ(prvni.Jmeno1, QStringLiteral("Jan \"Honza\""));
    EXPECT_EQ(prvni.Rocnik1, QStringLiteral("95"));
    EXPECT_EQ(prvni.Oddil1, QStringLiteral("TJ Sokol; turisté"));
    EXPECT_EQ(prvni.Oddil2, QStringLiteral("_"));
    EXPECT_EQ(prvni.ZkratkaKategorie, QStringLiteral("K4"));
    const Hlidka& par = zavod->Hlidky[2];
    EXPECT_EQ(par.StartovniCislo, 13);
    EXPECT_EQ(par.Rocnik1, QStringLiteral("08"));
    EXPECT_EQ(par.Prijmeni2, QStringLiteral("Černá"));
    EXPECT_EQ(par.Oddil2, QStringLiteral("TJ B"));
    EXPECT_EQ(par.ZkratkaKategorie, QStringLiteral("K12"));
    // The quoted club keeps its semicolon in the club list as well.
    EXPECT_EQ(zavod->Oddily[2].NazevOddilu, QStringLiteral("TJ Sokol; turisté"));
}

TEST_F(ImportCsvTest, QuoteThatDoesNotCloseRefusesTheFileWithItsLine) {
    const Zavod puvodni = *zavod;
    const QString neuzavrene =
        QStringLiteral("Zpracovávaný řádek (3) tabulky má neuzavřené uvozovky.");
    // Never closed: the rest of the file belongs to the quote.
    EXPECT_FALSE(importovat(
        {Zahlavi, radekHlidky(1), QStringLiteral("2;\"Novák;Jan;;TJ;;;;;K1"), radekHlidky(3)}));
    EXPECT_EQ(dialogy.zpravy(), (QStringList{neuzavrene, ChybnyTvar}));
    EXPECT_TRUE(*zavod == puvodni);

    // A quote inside a quoted field that is not doubled.
    dialogy.vymazat();
    EXPECT_FALSE(
        importovat({Zahlavi, radekHlidky(1),
                    QStringLiteral("2;\"Jan \"Honza\" Novák\";Jan;;TJ;;;;;K1"), radekHlidky(3)}));
    EXPECT_EQ(dialogy.zpravy(), (QStringList{neuzavrene, ChybnyTvar}));
    EXPECT_TRUE(*zavod == puvodni);
}

TEST_F(ImportCsvTest, RowsOfSeparatorsOnlyAreLeftOutAndCounted) {
    ASSERT_TRUE(
        importovat({Zahlavi, QStringLiteral(";;;;;;;;;"), radekHlidky(1),
                    QStringLiteral(" ; ;;;;;;;;"), radekHlidky(2), QStringLiteral(";;;;;;;;;")}));
    ASSERT_EQ(zavod->PocetHlidek, 2);
    EXPECT_EQ(zavod->Hlidky[1].StartovniCislo, 1);
    EXPECT_EQ(zavod->Hlidky[2].StartovniCislo, 2);
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Vynechány 3 prázdné řádky tabulky (řádky 2, 4, 6).")});
}

TEST_F(ImportCsvTest, CountOfLeftOutRowsAgreesWithItsNumber) {
    const std::pair<int, QString> pripady[] = {
        {1, QStringLiteral("Vynechán 1 prázdný řádek tabulky (řádek 3).")},
        {5, QStringLiteral("Vynecháno 5 prázdných řádků tabulky (řádky 3, 4, 5, 6, 7).")},
        {12, QStringLiteral("Vynecháno 12 prázdných řádků tabulky "
                            "(řádky 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, …).")},
    };
    for (const auto& [prazdnych, zprava] : pripady) {
        dialogy.vymazat();
        // Empty rows start at row 3, after the header and one patrol.
        QStringList radky{Zahlavi, radekHlidky(1)};
        for (int i = 0; i < prazdnych; ++i)
            radky.append(QStringLiteral(";;;;;;;;;"));
        ASSERT_TRUE(importovat(radky)) << prazdnych;
        EXPECT_EQ(dialogy.zpravy(), QStringList{zprava}) << prazdnych;
    }
}

TEST_F(ImportCsvTest, LeftOutRowsDoNotTakeThePlaceOfPatrols) {
    // Five hundred patrols with empty rows between them all come in.
    QStringList radky{Zahlavi};
    // An empty row follows every 100th patrol, giving 505 data rows.
    for (int i = 1; i <= 500; ++i) {
        radky.append(radekHlidky(i));
        if (i % 100 == 0)
            radky.append(QStringLiteral(";;;;;;;;;"));
    }
    ASSERT_TRUE(importovat(radky));
    EXPECT_EQ(zavod->PocetHlidek, 500);
    // Skipped rows do not count toward the 500-row limit.
    EXPECT_FALSE(dialogy.zpravy().contains(Kapacita));
}

TEST_F(ImportCsvTest, SpreadsheetCsvWithEveryTextCellQuoted) {
    // Written by LibreOffice Calc 7.4 from prihlasky-uvozovky.fods with "Quote all
    // text cells": soffice --headless --convert-to
    // 'csv:Text - txt - csv (StarCalc):59,34,76,1,,0,true' prihlasky-uvozovky.fods
    // A cell of two lines, an empty row, names that read as formulas.
    QFile soubor(cestaTestovacichDat(QStringLiteral("import/prihlasky-uvozovky.csv")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // peek reads without moving the position, so the import still starts at the first byte.
    ASSERT_TRUE(soubor.peek(1) == "\"") << "the fixture should begin with a quoted cell";
    ASSERT_TRUE(importovatCsv(soubor, *zavod, nahoda, dialogy));
    ASSERT_EQ(zavod->PocetHlidek, 4);

    const Hlidka& prvni = zavod->Hlidky[1];
    EXPECT_EQ(prvni.StartovniCislo, 1);
    EXPECT_EQ(prvni.Prijmeni1, QStringLiteral("Šťastný"));
    EXPECT_EQ(prvni.Jmeno1, QStringLiteral("Jiří \"Jirka\""));
    EXPECT_EQ(prvni.Rocnik1, QStringLiteral("11"));
    EXPECT_EQ(prvni.Oddil1, QStringLiteral("TJ Sokol; turisté"));
    EXPECT_EQ(prvni.Prijmeni2, QStringLiteral("Šťastná"));
    EXPECT_EQ(prvni.Jmeno2, QStringLiteral("Růžena"));
    EXPECT_EQ(prvni.Rocnik2, QStringLiteral("12"));
    EXPECT_EQ(prvni.Oddil2, QStringLiteral("TJ Sokol; turisté"));
    EXPECT_EQ(prvni.ZkratkaKategorie, QStringLiteral("K4"));

    const Hlidka& jednotlivec = zavod->Hlidky[2];
    EXPECT_EQ(jednotlivec.StartovniCislo, BezStartovnihoCisla);
    EXPECT_EQ(jednotlivec.Prijmeni1, QStringLiteral("Malá"));
    EXPECT_EQ(jednotlivec.Oddil1, QStringLiteral("Klub \"U Lesa\""));
    EXPECT_EQ(jednotlivec.Oddil2, QStringLiteral("_"));
    EXPECT_EQ(jednotlivec.ZkratkaKategorie, QStringLiteral("K1"));

    // What registered comes in as it is; the exports keep spreadsheets from running it.
    EXPECT_EQ(zavod->Hlidky[3].Prijmeni1, QStringLiteral("=1+1"));
    // Formula-like text is stored unchanged.
    EXPECT_EQ(zavod->Hlidky[3].Jmeno1, QStringLiteral("@SUM(A1)"));
    EXPECT_EQ(zavod->Hlidky[3].ZkratkaKategorie, QStringLiteral("K12"));

    EXPECT_EQ(zavod->Hlidky[4].Prijmeni1, QStringLiteral("Horní Dolní"));
    EXPECT_EQ(zavod->Hlidky[4].ZkratkaKategorie, QStringLiteral("K18"));

    // The single empty row is skipped and reported, not refused.
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Vynechán 1 prázdný řádek tabulky (řádek 4).")});
}

} // namespace
