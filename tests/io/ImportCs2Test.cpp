/*
 * Checks importovatCs2, which reads a registration file into a race, fed from lines held in memory
 * or from a fixture file. The files built here have six header lines ending in "%", then category
 * names, then a second "%" line, then patrol rows of ten semicolon-separated columns whose last
 * one is an integer ID. The fixture gives each test its own race, random source and scripted
 * dialogs; the dialogs record every message shown, so the tests compare exact texts. Bad patrol
 * rows are skipped with a message, while a file of the wrong shape returns false, ends with the
 * refusal message and leaves the race unchanged.
 */
#include "io/ImportCs2.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "common/VypisQString.h"
#include "io/RegistraceTestovaci.h"
#include "model/VychoziZavod.h"
#include "model/Zavod.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every refusal asserted in this file ends with this exact message.
const QString ChybnyTvar = QStringLiteral("Chybný tvar souboru.");
const QString Procento = QStringLiteral("%");

// Gives the six header lines in order: race name, organiser, place, race level, date and the
// closing "%". The name is padded with spaces so that the tests can check trimming, and the level
// is a parameter so that one test can vary it.
QStringList hlavicka(const QString& stupen = QStringLiteral("2")) {
    return {QStringLiteral("  Memoriál Jana Nováka  "),
            QStringLiteral("TJ Pořadatel"),
            QStringLiteral("Brno"),
            stupen,
            QStringLiteral("1. 5. 2027"),
            Procento};
}

// Gives pocet category names, "Kategorie 1" up to "Kategorie pocet". For pocet of zero or less the
// list is empty.
QStringList kategorie(int pocet) {
    QStringList k;
    for (int i = 1; i <= pocet; ++i)
        k.append(QStringLiteral("Kategorie %1").arg(i));
    return k;
}

// Gives a single-racer row: the four racer-2 columns are empty, the category comes before the ID,
// and the surname and category are in lower case so that the tests can check normalisation. For
// example, radekHlidky(7) is "novák;jan;2012;TJ Sever;;;;;k2;7".
QString radekHlidky(int id, const QString& kategorie = QStringLiteral("k2")) {
    return QStringLiteral("novák;jan;2012;TJ Sever;;;;;%1;%2").arg(kategorie).arg(id);
}

class ImportCs2Test : public ::testing::Test {
protected:
    // The in-memory file lives only for this call, and each import writes into the fixture's
    // single race, so tests that import twice see the second result.
    bool importovat(const QStringList& radky) {
        SouborVPameti soubor(radky);
        return importovatCs2(soubor.zarizeni(), *zavod, nahoda, dialogy);
    }
    // Builds the expected warning for an ID that is kept but does not count as a unique
    // identification. The row number is the row of the imported file.
    static QString varovaniId(int radek, int id) {
        return QStringLiteral("Na řádku %1 bylo nalezeno ID %2, s kterým nebude pracováno jako s "
                              "jednoznačnou identifikací.")
            .arg(radek)
            .arg(id);
    }

    // Tests dereference this race for every import and copy it to check later that a refused
    // import left it equal.
    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
};

// Rows 1–6 are the header, rows 7–9 the categories, row 10 is "%" and rows 11–12 are patrols.
TEST_F(ImportCs2Test, RaceInformationCategoriesAndPatrols) {
    ASSERT_TRUE(importovat(hlavicka() + kategorie(3) +
                           QStringList{Procento, radekHlidky(150000000),
                                       QStringLiteral("dvořák;petr;11;TJ Jih;svoboda;jiří;"
                                                      "2011;TJ Sever;k3;150000001")}));
    // IDs above 100000000 raise no warning, as the test of the program's own range shows.
    EXPECT_TRUE(dialogy.zpravy().isEmpty());

    const InformaceOZavodu& info = zavod->Informace;
    // The surrounding spaces of the header line are trimmed.
    EXPECT_EQ(info.NazevZavodu, QStringLiteral("Memoriál Jana Nováka"));
    EXPECT_EQ(info.Poradatel, QStringLiteral("TJ Pořadatel"));
    EXPECT_EQ(info.MistoKonani, QStringLiteral("Brno"));
    EXPECT_EQ(info.StupenZavodu, 2);
    EXPECT_EQ(info.Datum, QStringLiteral("1. 5. 2027"));

    ASSERT_EQ(zavod->PocetKategorii, 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(zavod->VekoveKategorie[k].NazevKategorie, QStringLiteral("Kategorie %1").arg(k));
        // Abbreviations come from the category's position ("K1", "K2", …), not from the file.
        EXPECT_EQ(zavod->VekoveKategorie[k].ZkratkaKategorie, QStringLiteral("K%1").arg(k));
    }
    // A slot beyond the imported count has its name and abbreviation emptied.
    EXPECT_EQ(zavod->VekoveKategorie[4].NazevKategorie, QString());
    EXPECT_EQ(zavod->VekoveKategorie[4].ZkratkaKategorie, QString());
    // Course colours and years stay as the new race has them.
    Zavod vychozi;
    // Builds a reference race the way a new race is filled, using the same random source.
    naplnitVychozimiHodnotami(vychozi, nahoda);
    EXPECT_EQ(zavod->VekoveKategorie[4].BarvaTrate, vychozi.VekoveKategorie[4].BarvaTrate);
    EXPECT_EQ(zavod->VekoveKategorie[1].RokOd, vychozi.VekoveKategorie[1].RokOd);

    ASSERT_EQ(zavod->PocetHlidek, 2);
    // Starting from an empty patrol means every field the test does not set must match the empty
    // value.
    Hlidka prvni = prazdnaHlidka();
    prvni.Prijmeni1 = QStringLiteral("Novák");
    prvni.Jmeno1 = QStringLiteral("Jan");
    // The four-digit year "2012" is cut to its last two digits, and "novák" gets its first letter
    // raised.
    prvni.Rocnik1 = QStringLiteral("12");
    prvni.Oddil1 = QStringLiteral("TJ Sever");
    // "_" stands in racer 2's club when the row has no second racer.
    prvni.Oddil2 = QStringLiteral("_");
    prvni.ZkratkaKategorie = QStringLiteral("K2");
    prvni.ID = 150000000;
    EXPECT_EQ(zavod->Hlidky[1], prvni);
    // Rows in this format carry no start number, so every patrol gets BezStartovnihoCisla.
    EXPECT_EQ(zavod->Hlidky[1].StartovniCislo, BezStartovnihoCisla);
    EXPECT_EQ(zavod->Hlidky[2].Prijmeni2, QStringLiteral("Svoboda"));
    EXPECT_EQ(zavod->Hlidky[2].Oddil2, QStringLiteral("TJ Sever"));
    EXPECT_EQ(zavod->Hlidky[2].ZkratkaKategorie, QStringLiteral("K3"));

    // "TJ Sever" appears twice but is listed once. Slot 1 is not filled from this file, so the
    // file's clubs start at slot 2 in order of appearance.
    ASSERT_EQ(zavod->PocetOddilu, 3);
    EXPECT_EQ(zavod->Oddily[2].NazevOddilu, QStringLiteral("TJ Sever"));
    EXPECT_EQ(zavod->Oddily[3].NazevOddilu, QStringLiteral("TJ Jih"));
}

TEST_F(ImportCs2Test, RaceLevelOutsideZeroToThreeIsZero) {
    // Only "0" to "3" keep their value; out-of-range, negative, non-numeric and empty levels all
    // become 0.
    const std::pair<const char*, int> pripady[] = {{"0", 0},  {"3", 3},  {"5", 0},
                                                   {"-1", 0}, {"II", 0}, {"", 0}};
    // Each pass imports into the same race, so every pass overwrites StupenZavodu and checks it
    // afresh.
    for (const auto& [text, stupen] : pripady) {
        ASSERT_TRUE(
            importovat(hlavicka(QString::fromUtf8(text)) + kategorie(1) + QStringList{Procento}))
            << text;
        EXPECT_EQ(zavod->Informace.StupenZavodu, stupen) << text;
    }
}

TEST_F(ImportCs2Test, IdentifiersOfTheProgramsOwnRangeAreKeptWithAWarning) {
    // The rows are: header 1–6, categories 7–8, "%" on 9, and patrols on 10, 11 and 12.
    ASSERT_TRUE(importovat(
        hlavicka() + kategorie(2) +
        QStringList{Procento, radekHlidky(100000001), radekHlidky(12345), radekHlidky(100000000)}));
    // 100000001 (row 10) passes silently, while 12345 (row 11) and 100000000 (row 12) are warned,
    // so the warned range ends at 100000000 inclusive.
    EXPECT_EQ(dialogy.zpravy(), (QStringList{varovaniId(11, 12345), varovaniId(12, 100000000)}));
    // A warned ID is still stored as given.
    EXPECT_EQ(zavod->Hlidky[2].ID, 12345);
    EXPECT_EQ(zavod->Hlidky[3].ID, 100000000);
}

TEST_F(ImportCs2Test, WrongPatrolLinesAreReportedAndSkipped) {
    // Row 9 is good. Row 10 has 3 columns, row 11 has ten columns but a non-integer ID, row 12 is
    // an empty line read as one column, and row 13 is good.
    ASSERT_TRUE(importovat(hlavicka() + kategorie(1) +
                           QStringList{Procento, radekHlidky(200000001), QStringLiteral("a;b;c"),
                                       QStringLiteral("a;b;;;;;;;K1;dvě stě"), QString(),
                                       radekHlidky(200000002)}));
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{QStringLiteral("Zpracovávaný řádek (10) tabulky má špatný počet "
                                          "sloupců (3).\nPožadovaný počet sloupců je 10."),
                           QStringLiteral("Zpracovávaný řádek (11) tabulky nemá v posledním "
                                          "sloupci ID hlídky (celé číslo).\nŘádek nebyl načten."),
                           QStringLiteral("Zpracovávaný řádek (12) tabulky má špatný počet "
                                          "sloupců (1).\nPožadovaný počet sloupců je 10.")}));
    // All three bad rows are skipped without refusing the file, so only the two good patrols
    // count.
    ASSERT_EQ(zavod->PocetHlidek, 2);
    EXPECT_EQ(zavod->Hlidky[2].ID, 200000002);
}

TEST_F(ImportCs2Test, RepeatedIdentifierGetsANewOneAndTheUserIsTold) {
    // Patrols sit on rows 9–12; rows 11 and 12 repeat the ID from row 9, while row 10's ID is new.
    ASSERT_TRUE(importovat(hlavicka() + kategorie(1) +
                           QStringList{Procento, radekHlidky(300000000), radekHlidky(300000001),
                                       radekHlidky(300000000), radekHlidky(300000000)}));
    ASSERT_EQ(zavod->PocetHlidek, 4);
    // The first holder of an ID keeps it; only later repeats are renumbered.
    EXPECT_EQ(zavod->Hlidky[1].ID, 300000000);
    const int32_t nove3 = zavod->Hlidky[3].ID;
    const int32_t nove4 = zavod->Hlidky[4].ID;
    // Replacement IDs lie in 1–100000000, the range the program treats as not unique, and they
    // differ from each other.
    for (int32_t id : {nove3, nove4}) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 100000000);
    }
    EXPECT_NE(nove3, nove4);
    // The expected texts take the generated IDs from the race, so the check does not depend on
    // which numbers the random source gives.
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{QStringLiteral("Na řádku 11 bylo nalezeno ID 300000000, které už má "
                                          "hlídka na řádku 9. Hlídka dostala nové ID %1, s "
                                          "kterým nebude pracováno jako s jednoznačnou "
                                          "identifikací.")
                               .arg(nove3),
                           QStringLiteral("Na řádku 12 bylo nalezeno ID 300000000, které už má "
                                          "hlídka na řádku 9. Hlídka dostala nové ID %1, s "
                                          "kterým nebude pracováno jako s jednoznačnou "
                                          "identifikací.")
                               .arg(nove4)}));
    // The first recorded dialog call carries the warning title.
    EXPECT_EQ(dialogy.volani().front().titulek, QStringLiteral("Upozornění"));
}

TEST_F(ImportCs2Test, Utf8FileWithAByteOrderMark) {
    QFile soubor(cestaTestovacichDat(QStringLiteral("import/registrace-utf8-bom.cs2")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // The import takes any open QIODevice, so a QFile is passed directly.
    ASSERT_TRUE(importovatCs2(soubor, *zavod, nahoda, dialogy));
    EXPECT_EQ(zavod->Informace.NazevZavodu, QStringLiteral("Memoriál Václava Šťastného"));
    EXPECT_EQ(zavod->Informace.MistoKonani, QStringLiteral("Žďár nad Sázavou"));
    EXPECT_EQ(zavod->Informace.StupenZavodu, 2);
    ASSERT_EQ(zavod->PocetKategorii, 2);
    EXPECT_EQ(zavod->VekoveKategorie[1].NazevKategorie, QStringLiteral("Nejmladší žákyně"));
    ASSERT_EQ(zavod->PocetHlidek, 3);
    EXPECT_EQ(zavod->Hlidky[1].Prijmeni2, QStringLiteral("Šťastná"));
    EXPECT_EQ(zavod->Hlidky[1].ID, 150000001);
    EXPECT_EQ(zavod->Hlidky[2].ID, 150000002);
    // The file repeats an identifier: the patrol gets a new one, and the user hears of it.
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Na řádku 12 bylo nalezeno ID 150000001, které už má "
                                         "hlídka na řádku 10. Hlídka dostala nové ID %1, s "
                                         "kterým nebude pracováno jako s jednoznačnou "
                                         "identifikací.")
                              .arg(zavod->Hlidky[3].ID)});
}

TEST_F(ImportCs2Test, ManyWrongPatrolLinesGiveFiveMessagesAndTheirCount) {
    // Rows 1–8 are the header, one category and "%". Rows 9–12 use commas and so read as one
    // column, row 13 is good, row 14 lacks an integer ID, rows 15–314 are 300 more comma rows, and
    // row 315 is good.
    QStringList radky = hlavicka() + kategorie(1) + QStringList{Procento};
    for (int i = 1; i <= 4; ++i)
        radky.append(QStringLiteral("a,b,c"));
    radky.append(radekHlidky(200000001));
    radky.append(QStringLiteral("a;b;;;;;;;K1;bez čísla"));
    for (int i = 1; i <= 300; ++i)
        radky.append(QStringLiteral("a,b,c"));
    radky.append(radekHlidky(200000002));
    ASSERT_TRUE(importovat(radky));
    EXPECT_EQ(zavod->PocetHlidek, 2);
    const QStringList zpravy = dialogy.zpravy();
    // Only the first five bad rows (9, 10, 11, 12, 14) get their own message; a sixth message
    // counts the 300 that remain.
    ASSERT_EQ(zpravy.size(), 6);
    EXPECT_EQ(zpravy[3], QStringLiteral("Zpracovávaný řádek (12) tabulky má špatný počet sloupců "
                                        "(1).\nPožadovaný počet sloupců je 10."));
    EXPECT_EQ(zpravy[4], QStringLiteral("Zpracovávaný řádek (14) tabulky nemá v posledním sloupci "
                                        "ID hlídky (celé číslo).\nŘádek nebyl načten."));
    EXPECT_EQ(zpravy[5], QStringLiteral("… a dalších 300 řádků."));
}

TEST_F(ImportCs2Test, FilesOfAnotherShapeAreRefusedAndTheRaceStays) {
    // Giving the race a patrol and a name makes the unchanged-race check able to catch a partial
    // import.
    zavod->PocetHlidek = 1;
    zavod->Hlidky[1].Prijmeni1 = QStringLiteral("Původní");
    const Zavod puvodni = *zavod;
    // Six header lines whose sixth is "x" instead of "%", then a "%" pair after the categories.
    const QStringList sestyNeniProcento =
        QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                    QStringLiteral("0"), QStringLiteral("d"), QStringLiteral("x")} +
        kategorie(2) + QStringList{Procento, Procento};
    const QList<std::pair<const char*, QStringList>> pripady = {
        {"line 6 is not %", sestyNeniProcento},
        {"one % only", hlavicka() + kategorie(2)},
        {"three %",
         hlavicka() + kategorie(2) + QStringList{Procento, radekHlidky(200000000), Procento}},
        {"short file", QStringList{QStringLiteral("a"), Procento}},
        // Two "%" lines, yet the second stands before line 6.
        {"% on line 2 and 6", QStringList{QStringLiteral("a"), Procento, QStringLiteral("c"),
                                          QStringLiteral("0"), QStringLiteral("d"), Procento} +
                                  QStringList{radekHlidky(200000000)}},
        {"empty file", QStringList{}},
    };
    // Messages are cleared before each case, so each pass must produce exactly the single refusal
    // message.
    for (const auto& [popis, radky] : pripady) {
        dialogy.vymazat();
        EXPECT_FALSE(importovat(radky)) << popis;
        EXPECT_EQ(dialogy.zpravy(), QStringList{ChybnyTvar}) << popis;
        // Comparing whole races shows a refused file writes nothing, not even the header.
        EXPECT_TRUE(*zavod == puvodni) << popis;
    }
}

TEST_F(ImportCs2Test, FortyCategoriesAtMost) {
    ASSERT_TRUE(importovat(hlavicka() + kategorie(40) + QStringList{Procento}));
    EXPECT_EQ(zavod->PocetKategorii, 40);
    EXPECT_EQ(zavod->VekoveKategorie[40].ZkratkaKategorie, QStringLiteral("K40"));
    EXPECT_TRUE(dialogy.zpravy().isEmpty());

    // The first import raised no messages, so after this one the list holds just the limit message
    // and the refusal.
    EXPECT_FALSE(importovat(hlavicka() + kategorie(41) + QStringList{Procento}));
    EXPECT_EQ(
        dialogy.zpravy(),
        (QStringList{QStringLiteral("Maximální počet věkových kategorií je 40."), ChybnyTvar}));
}

// A race has at least one category; a file without any is refused, not read
// into a race that its own file could not hold.
TEST_F(ImportCs2Test, AtLeastOneCategory) {
    // The marked name lets the equality check below detect any change.
    zavod->Hlidky[1].Prijmeni1 = QStringLiteral("Původní");
    const Zavod puvodni = *zavod;
    // "%" follows the header straight away, so the category section is empty.
    EXPECT_FALSE(importovat(hlavicka() + QStringList{Procento, radekHlidky(200000000)}));
    EXPECT_EQ(
        dialogy.zpravy(),
        (QStringList{QStringLiteral("Soubor neobsahuje žádnou věkovou kategorii."), ChybnyTvar}));
    EXPECT_TRUE(*zavod == puvodni);
}

TEST_F(ImportCs2Test, FiveHundredPatrolsAtMost) {
    QStringList radky = hlavicka() + kategorie(1) + QStringList{Procento};
    // IDs run from 100000001 to 100000501, all above the warned range, so the only message is
    // about capacity.
    for (int i = 1; i <= 501; ++i)
        radky.append(radekHlidky(100000000 + i));
    ASSERT_TRUE(importovat(radky));
    // The 501st row is dropped, and the 500th patrol keeps the ID 100000000 + 500.
    EXPECT_EQ(zavod->PocetHlidek, 500);
    EXPECT_EQ(zavod->Hlidky[500].ID, 100000500);
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral(
                  "Maximální kapacita programu je 500 závodníků/závodních dvojic.")});
}

} // namespace
