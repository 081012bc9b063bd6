/*
 * Tests automatickaKategorie, which picks a category name from a birth year given as two digits,
 * matching it against the birth-year ranges of the race's categories. The fixture fills a default
 * race and sets each default category's RokOd/RokDo from year offsets counted back from 2024. The
 * cases cover overlapping ranges resolved to the higher slot, categories outside PocetKategorii or
 * without both years set, and a range across a century. The last test checks the entry lists:
 * trimmed club names in Czech order ignoring case, insert positions in that list, and trimmed
 * category names by slot.
 */
#include "entry/SeznamyZadani.h"
#include "startlist/AutomatickaKategorie.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"

#include <gtest/gtest.h>

namespace {

class AutomatickaKategorieTest : public ::testing::Test {
protected:
    // The default categories with the birth years the default table gives in `rok`.
    AutomatickaKategorieTest() {
        naplnitVychozimiHodnotami(zavod, nahoda);
        const auto& vychozi = vychoziKategorie();
        for (int k = 1; k <= vychozi.size(); ++k) {
            const VychoziKategorie& v = vychozi[k - 1];
            // Only defaults that give both offsets get years; the other slots keep what the
            // defaults set.
            if (v.rokyZpetOd && v.rokyZpetDo) {
                zavod.VekoveKategorie[k].RokOd = static_cast<int16_t>(Rok - *v.rokyZpetOd);
                zavod.VekoveKategorie[k].RokDo = static_cast<int16_t>(Rok - *v.rokyZpetDo);
            }
        }
    }

    // Every expected category in the cases follows from years counted back from this constant.
    static constexpr int Rok = 2024;
    PevnyNahodnyZdroj nahoda;
    Zavod zavod;
};

TEST_F(AutomatickaKategorieTest, OverlappingRangesGoToTheHigherSlot) {
    // Slot 14's range starts at 1924 (100 years back), which the "24" case depends on.
    ASSERT_EQ(zavod.VekoveKategorie[14].RokOd, 1924);
    const struct {
        const char* rocnik;
        const char* kategorie; // nullptr: none
    } pripady[] = {
        {"18", "Nejmladší žáci"},    // 2018: girls' and boys' youngest
        {"13", "Mladší žáci"},       // 2013
        {"08", "Mladší dorostenci"}, // 2008
        {"05", "Muži - A"},          // 2005
        {"89", "Muži - B"},          // 35 years back: Ženy - A, Muži - A, Ženy - B, Muži - B
        {"30", "Muži - B"},          // 1930
        {"24", "Muži - B"},          // 2024 and 1924 both fit, the latter in the higher slot
        {"5", nullptr},              // compared as two digits
        {"", nullptr},
        {"-5", nullptr},
    };
    for (const auto& p : pripady) {
        const auto k = automatickaKategorie(zavod, QString::fromUtf8(p.rocnik));
        if (p.kategorie) {
            ASSERT_TRUE(k.has_value()) << p.rocnik;
            EXPECT_EQ(*k, QString::fromUtf8(p.kategorie)) << p.rocnik;
        } else {
            EXPECT_FALSE(k.has_value()) << p.rocnik;
        }
    }
}

TEST_F(AutomatickaKategorieTest, OnlyCategoriesInUseWithBothYearsTakePart) {
    // Dropping slot 14 leaves Ženy - B (slot 13) for 1989; clearing its RokOd next gives Muži - A
    // (slot 12), and clearing slot 12's RokDo then gives Ženy - A.
    zavod.PocetKategorii = 13;
    EXPECT_EQ(automatickaKategorie(zavod, QStringLiteral("89")), QStringLiteral("Ženy - B"));

    zavod.VekoveKategorie[13].RokOd = RokNenastaven;
    EXPECT_EQ(automatickaKategorie(zavod, QStringLiteral("89")), QStringLiteral("Muži - A"));

    zavod.VekoveKategorie[12].RokDo = RokNenastaven;
    EXPECT_EQ(automatickaKategorie(zavod, QStringLiteral("89")), QStringLiteral("Ženy - A"));
}

TEST_F(AutomatickaKategorieTest, RangeOverTheCentury) {
    // Slot 1 alone, ranging over 1998..2001, so the two-digit years 98, 99, 00 and 01 must all
    // match; 02 falls outside.
    zavod.PocetKategorii = 1;
    zavod.VekoveKategorie[1].RokOd = 1998;
    zavod.VekoveKategorie[1].RokDo = 2001;
    for (const char* rocnik : {"98", "99", "00", "01"})
        EXPECT_EQ(automatickaKategorie(zavod, QString::fromUtf8(rocnik)),
                  QStringLiteral("Nejmladší žákyně"))
            << rocnik;
    EXPECT_FALSE(automatickaKategorie(zavod, QStringLiteral("02")).has_value());
}

TEST(SeznamyZadani, ClubsAlphabeticallyCategoriesBySlot) {
    PevnyNahodnyZdroj nahoda;
    Zavod zavod;
    naplnitVychozimiHodnotami(zavod, nahoda);
    // Names with padding, lowercase and a diacritic test how the sort trims and collates.
    const QStringList oddily = {"Zlín", " Brno ", "Cheb", "Čáslav", "neregistrován(a)", "hradec"};
    zavod.PocetOddilu = static_cast<int16_t>(oddily.size());
    for (int i = 1; i <= oddily.size(); ++i)
        zavod.Oddily[i].NazevOddilu = oddily[i - 1];
    const QStringList serazene = nazvyOddiluSerazene(zavod);
    // Czech order: C, Č, …, H, Ch; case does not count.
    EXPECT_EQ(serazene,
              (QStringList{"Brno", "Čáslav", "hradec", "Cheb", "neregistrován(a)", "Zlín"}));
    // The position where a name would be inserted: Aš before Brno gives 0, Jihlava after Cheb
    // gives 4, Žatec past the end gives 6.
    EXPECT_EQ(poziceVSerazenychOddilech(serazene, QStringLiteral("Aš")), 0);
    EXPECT_EQ(poziceVSerazenychOddilech(serazene, QStringLiteral("Jihlava")), 4);
    EXPECT_EQ(poziceVSerazenychOddilech(serazene, QStringLiteral("Žatec")), 6);

    zavod.PocetKategorii = 3;
    // With PocetKategorii at 3 only the first three slots are listed, and the padded new name
    // comes back trimmed.
    zavod.VekoveKategorie[2].NazevKategorie = QStringLiteral(" Přejmenovaná ");
    EXPECT_EQ(nazvyKategorii(zavod),
              (QStringList{"Nejmladší žákyně", "Přejmenovaná", "Mladší žákyně"}));
}

} // namespace
