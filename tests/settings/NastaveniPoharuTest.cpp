/*
 * Checks the cup helpers of TabulkaPoharu. naplnitTabulkuPoharu fills a grid with a header and one
 * row per shown category, with an "ano"/"ne" cell per cup. prepnoutUcast flips one cell of the
 * current row, and ulozitPohary writes the flags and the maximum texts back to the race.
 * maximumZTextu and textMaximaPoOpusteni handle the maximum boxes. The fixture fills the race with
 * defaults from a fixed random source, then fills the table from it.
 */
#include "settings/NastaveniPoharu.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/Mrizka.h"

#include <gtest/gtest.h>
#include <memory>

using namespace TabulkaPoharu;

namespace {

class NastaveniPoharuTest : public ::testing::Test {
protected:
    NastaveniPoharuTest() : zavod(std::make_unique<Zavod>()) {
        naplnitVychozimiHodnotami(*zavod, nahoda);
        naplnitTabulkuPoharu(tabulka, *zavod);
    }

    PevnyNahodnyZdroj nahoda;
    std::unique_ptr<Zavod> zavod;
    Mrizka tabulka;
};

TEST_F(NastaveniPoharuTest, TableShowsWhichCategoriesCount) {
    // 19 rows are the header plus the 18 default categories. After filling, row 1 is current and
    // every cup maximum reads "5".
    ASSERT_EQ(tabulka.pocetRadku(), 19);
    EXPECT_EQ(tabulka.radek(0), QStringList({"", "název kategorie", "zkratka", "bílý p.",
                                             "červený p.", "š. ženská", "š. mužská"}));
    EXPECT_EQ(tabulka.radek(1),
              QStringList({"1", "Nejmladší žákyně", "K1", "ano", "ne", "ne", "ne"}));
    EXPECT_EQ(tabulka.radek(7),
              QStringList({"7", "Mladší dorostenky", "K7", "ne", "ano", "ano", "ne"}));
    EXPECT_EQ(tabulka.radek(14), QStringList({"14", "Muži - B", "K14", "ne", "ano", "ne", "ano"}));
    EXPECT_EQ(tabulka.radek(18), QStringList({"18", "Mimo soutěž", "K18", "ne", "ne", "ne", "ne"}));
    EXPECT_EQ(tabulka.aktualniRadek(), 1);
    EXPECT_EQ(textyMaxim(*zavod), QStringList({"5", "5", "5", "5"}));
}

// Only the exact text "ano" flips to "ne", and anything else, including "ANO" or "ano ", becomes
// "ano". The current cell sits in column 0, so only its row matters. Other columns and rows stay
// as they were.
TEST_F(NastaveniPoharuTest, ToggleActsOnTheCurrentRowOfItsColumn) {
    struct Pripad {
        const char* pred;
        const char* po;
    };
    const Pripad pripady[] = {
        {"ano", "ne"}, {"ne", "ano"}, {"", "ano"}, {"ANO", "ano"}, {"ano ", "ano"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pred);
        tabulka.nastavAktualniBunku(9, 0);
        tabulka.nastavText(9, sloupecPoharu(3), QString::fromUtf8(p.pred));
        const QStringList ostatni = tabulka.radek(10);

        prepnoutUcast(tabulka, 3);

        EXPECT_EQ(tabulka.text(9, StafetaZenska), QString::fromUtf8(p.po));
        EXPECT_EQ(tabulka.text(9, CervenyPohar), QStringLiteral("ano"));
        EXPECT_EQ(tabulka.radek(10), ostatni);
    }
}

// Cups are numbered from 1 to PocetPoharu.
TEST_F(NastaveniPoharuTest, ToggleTwiceRestoresTheCell) {
    for (int c = 1; c <= PocetPoharu; ++c) {
        const QString pred = tabulka.text(1, sloupecPoharu(c));
        prepnoutUcast(tabulka, c);
        EXPECT_NE(tabulka.text(1, sloupecPoharu(c)), pred) << c;
        prepnoutUcast(tabulka, c);
        EXPECT_EQ(tabulka.text(1, sloupecPoharu(c)), pred) << c;
    }
}

// With two categories shown, only rows 1 and 2 are saved. Category 1 of cup 1 goes from "ano" to
// "ne", and category 2 of cup 2 from "ne" to "ano". Hidden flags (3, 40 and the default 7) keep
// their values. The maxima texts "12", "", "0" and "99" become 12, 0, 0 and 99.
TEST_F(NastaveniPoharuTest, StoresMaximumsAndFlagsOfTheShownCategoriesOnly) {
    zavod->PocetKategorii = 2;
    zavod->Pohary[2].ZapocitatKategorii[3] = true;
    zavod->Pohary[1].ZapocitatKategorii[40] = true;
    naplnitTabulkuPoharu(tabulka, *zavod);
    ASSERT_EQ(tabulka.pocetRadku(), 3);
    tabulka.nastavAktualniBunku(2, 0);
    prepnoutUcast(tabulka, 2);
    tabulka.nastavAktualniBunku(1, 0);
    prepnoutUcast(tabulka, 1);

    ulozitPohary(*zavod, tabulka, {"12", "", "0", "99"});

    const auto& p = zavod->Pohary;
    EXPECT_EQ(p[1].MaxHlidek, 12);
    EXPECT_EQ(p[2].MaxHlidek, 0);
    EXPECT_EQ(p[3].MaxHlidek, 0);
    EXPECT_EQ(p[4].MaxHlidek, 99);
    EXPECT_FALSE(p[1].ZapocitatKategorii[1]);
    EXPECT_TRUE(p[1].ZapocitatKategorii[2]);
    EXPECT_TRUE(p[1].ZapocitatKategorii[3]);
    EXPECT_TRUE(p[1].ZapocitatKategorii[40]);
    EXPECT_TRUE(p[2].ZapocitatKategorii[2]);
    EXPECT_TRUE(p[2].ZapocitatKategorii[3]);
    EXPECT_FALSE(p[2].ZapocitatKategorii[1]);
    EXPECT_TRUE(p[3].ZapocitatKategorii[7]);
}

// Filling and then saving the same maxima texts must leave every field of the race equal to the
// copy.
TEST_F(NastaveniPoharuTest, OpeningAndStoringAtOnceChangesNothing) {
    zavod->Pohary[3].MaxHlidek = 17;
    zavod->Pohary[4].ZapocitatKategorii[30] = true;
    naplnitTabulkuPoharu(tabulka, *zavod);
    const Zavod pred = *zavod;

    ulozitPohary(*zavod, tabulka, textyMaxim(*zavod));

    EXPECT_TRUE(*zavod == pred);
}

// Leading spaces are skipped and the leading ASCII digits are read. A sign, a letter first or a
// non-ASCII digit gives 0, and trailing letters are ignored.
TEST(MaximumPoharu, ReadsTheLeadingWholeNumber) {
    struct Pripad {
        const char* text;
        int16_t maximum;
    };
    const Pripad pripady[] = {{"", 0},   {"0", 0},  {"7", 7},  {"07", 7}, {"99", 99},
                              {"5a", 5}, {"a5", 0}, {" 3", 3}, {"-4", 0}, {"٣", 0}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(maximumZTextu(QString::fromUtf8(p.text)), p.maximum) << p.text;
}

// A box left empty is shown as "0", and other text is kept.
TEST(MaximumPoharu, EmptyBoxLeftShowsZero) {
    EXPECT_EQ(textMaximaPoOpusteni(QString()), QStringLiteral("0"));
    EXPECT_EQ(textMaximaPoOpusteni(QStringLiteral("4")), QStringLiteral("4"));
}

} // namespace
