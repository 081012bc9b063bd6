#include "common/PevnyNahodnyZdroj.h"
#include "model/VychoziZavod.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/SirkySloupcuVysledku.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Columns 0, 1, 4, 8, 10, 11 and 12 of the start list take 500 + 740 + 660 +
// 660 + 900 + 860 + 0 as the window starts; the margin is 330.
constexpr int Pevne = 4320;
constexpr int Okraj = 330;

const int TextoveSloupce[] = {Stl::Prijmeni1, Stl::Jmeno1, Stl::Oddil1,
                              Stl::Prijmeni2, Stl::Jmeno2, Stl::Oddil2};

struct SloupecUzivatele {
    const char* nazev;
    int sloupec;
    int sirka;
    int sirkaTabulky;
    int sdilena; // what each text column the user left alone gets
};

void PrintTo(const SloupecUzivatele& p, std::ostream* os) {
    *os << p.nazev;
}

class SdileneSloupce : public ::testing::TestWithParam<SloupecUzivatele> {
protected:
    PevnyNahodnyZdroj nahoda;
    PracovniData data{nahoda};
};

TEST_P(SdileneSloupce, ColumnSizedByTheUserKeepsItsWidthAndTheRestIsShared) {
    const SloupecUzivatele& p = GetParam();
    Mrizka& stl = data.startovniListina();
    rozdelitSdileneSloupce(stl, 20000);
    stl.nastavSirkuOdUzivatele(p.sloupec, p.sirka);

    rozdelitSdileneSloupce(stl, p.sirkaTabulky);

    EXPECT_EQ(stl.sirkaSloupce(p.sloupec), p.sirka);
    for (int s : TextoveSloupce) {
        if (s != p.sloupec) {
            EXPECT_EQ(stl.sirkaSloupce(s), p.sdilena) << "column " << s;
        }
    }

    // Refilling and sorting the start list, as a new race, a sort or a switch
    // back from the results would, changes no width.
    naplnitVychozimiHodnotami(data.zavod(), nahoda);
    NaplnitTabulky(data);
    stl.seradit(Stl::Kategorie, Mrizka::Razeni::Vzestupne);
    EXPECT_EQ(stl.sirkaSloupce(p.sloupec), p.sirka);
    EXPECT_TRUE(stl.sirkaOdUzivatele(p.sloupec));
}

INSTANTIATE_TEST_SUITE_P(PracovniTabulky, SdileneSloupce,
                         ::testing::Values(
                             // A text column widened by 1000: the five others share what is left.
                             SloupecUzivatele{"WidenedSurname", Stl::Prijmeni1, 2000,
                                              Pevne + Okraj + 2000 + 5 * 1000, 1000},
                             // A text column narrowed: the others get its share.
                             SloupecUzivatele{"NarrowedClub", Stl::Oddil2, 500,
                                              Pevne + Okraj + 500 + 5 * 1200, 1200},
                             // A fixed column widened by 600 takes 100 from each text column.
                             SloupecUzivatele{"WidenedCategory", Stl::Kategorie, 1500,
                                              Pevne + Okraj + 600 + 6 * 1000, 1000}),
                         [](const ::testing::TestParamInfo<SloupecUzivatele>& pripad) {
                             return std::string(pripad.param.nazev);
                         });

TEST(SdileneSloupce, EveryTextColumnSizedByTheUserLeavesAllWidthsAlone) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    Mrizka& stl = data.startovniListina();
    int sirka = 700;
    for (int s : TextoveSloupce)
        stl.nastavSirkuOdUzivatele(s, sirka += 100);
    rozdelitSdileneSloupce(stl, 30000);
    sirka = 700;
    for (int s : TextoveSloupce)
        EXPECT_EQ(stl.sirkaSloupce(s), sirka += 100) << "column " << s;
}

TEST(SdileneSloupce, WidthsSetByTheProgramAreNotTheUsers) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    Mrizka& stl = data.startovniListina();
    rozdelitSdileneSloupce(stl, 12000);
    for (int s = 0; s < stl.pocetSloupcu(); ++s)
        EXPECT_FALSE(stl.sirkaOdUzivatele(s)) << "column " << s;
    // A later share reaches every text column again.
    rozdelitSdileneSloupce(stl, 15000);
    for (int s : TextoveSloupce)
        EXPECT_EQ(stl.sirkaSloupce(s), (15000 - Pevne - Okraj) / 6) << "column " << s;
}

// The results' text columns: as wide as their texts, never below their own
// widths (1100 for names, 1200 for clubs), with the table's free width shared.
struct TextyVysledku {
    const char* nazev;
    int sirkaTabulky;
    int potrebaOddilu1; // what the widest club of racer 1 needs; the others need 900
    int oddil1;
    int prijmeni1;
};

void PrintTo(const TextyVysledku& p, std::ostream* os) {
    *os << p.nazev;
}

class TextoveSloupceVysledku : public ::testing::TestWithParam<TextyVysledku> {
protected:
    PevnyNahodnyZdroj nahoda;
    PracovniData data{nahoda};
};

// Every column of the results table as the window starts: 24420 units.
constexpr int CelaVysledkova = 24420;

TEST_P(TextoveSloupceVysledku, TextsAreShownWholeAndTakeTheFreeWidth) {
    const TextyVysledku& p = GetParam();
    Mrizka& vsl = data.vysledkovaListina();
    napsatZahlaviTabulek(data);
    ASSERT_EQ(
        [&] {
            int soucet = 0;
            for (int s = 0; s < vsl.pocetSloupcu(); ++s)
                soucet += vsl.sirkaSloupce(s);
            return soucet;
        }(),
        CelaVysledkova);

    rozdelitTextoveSloupceVysledku(
        vsl, p.sirkaTabulky, [&](int s) { return s == Vsl::Oddil1 ? p.potrebaOddilu1 : 900; });

    EXPECT_EQ(vsl.sirkaSloupce(Vsl::Oddil1), p.oddil1);
    EXPECT_EQ(vsl.sirkaSloupce(Vsl::Prijmeni1), p.prijmeni1);
    EXPECT_EQ(vsl.sirkaSloupce(Vsl::Umisteni), 860);
}

INSTANTIATE_TEST_SUITE_P(PracovniTabulky, TextoveSloupceVysledku,
                         ::testing::Values(
                             // A narrow window: short texts keep the columns' own widths.
                             TextyVysledku{"ShortTextsInANarrowTable", 10000, 1000, 1200, 1100},
                             // A long club widens its column though the table then scrolls.
                             TextyVysledku{"LongClubInANarrowTable", 10000, 2000, 2000, 1100},
                             // A wide table: 6000 units free beyond all columns and the margin of
                             // 330, 1000 to each of the six text columns.
                             TextyVysledku{"WideTableSharesItsFreeWidth",
                                           CelaVysledkova + 330 + 6000, 1000, 2200, 2100},
                             // The long club's extra 800 comes out of the free width first.
                             TextyVysledku{"LongClubTakesFromTheFreeWidth",
                                           CelaVysledkova + 330 + 6800, 2000, 3000, 2100}));

TEST(TextoveSloupceVysledku, ColumnDraggedByTheUserKeepsItsWidth) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    napsatZahlaviTabulek(data);
    Mrizka& vsl = data.vysledkovaListina();
    vsl.nastavSirkuOdUzivatele(Vsl::Oddil2, 700);

    rozdelitTextoveSloupceVysledku(vsl, CelaVysledkova + 330 + 500 + 5000,
                                   [](int) { return 3000; });

    EXPECT_EQ(vsl.sirkaSloupce(Vsl::Oddil2), 700);
    // The other five take what their texts need; no width is left over.
    EXPECT_EQ(vsl.sirkaSloupce(Vsl::Jmeno2), 3000);
}

} // namespace
