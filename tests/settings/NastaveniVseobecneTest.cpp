/*
 * Checks the general race information helpers. stupneZavodu gives the level names in list order.
 * zobrazitVseobecne prepares stored information for the form, trimming the texts and turning the
 * level into a list position. ulozitVseobecne stores the form back: texts as typed, and the level
 * unless an unknown stored level is left unchanged.
 */
#include "settings/NastaveniVseobecne.h"

#include "common/VypisQString.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Every text has spaces at one or both ends, so trimming shows on each field.
InformaceOZavodu vyplnene() {
    InformaceOZavodu i;
    i.ReditelZavodu = QStringLiteral("  Jan Říha  ");
    i.HlavniRozhodci = QStringLiteral("Eva Žáková ");
    i.StavitelTrati = QStringLiteral(" Petr Šťastný");
    i.PredsedaPoctarskeKomise = QStringLiteral("Ondřej Čermák");
    i.DataZpracovali = QStringLiteral("Lída Ďurišová  ");
    i.NazevZavodu = QStringLiteral("  Závod branné zdatnosti ");
    i.Poradatel = QStringLiteral("Pionýr Ústí ");
    i.MistoKonani = QStringLiteral(" Úštěk");
    i.Datum = QStringLiteral("1. 5. 2024  ");
    i.StupenZavodu = 2;
    return i;
}

TEST(StupneZavodu, AreTheFourLevelsInOrder) {
    EXPECT_EQ(stupneZavodu(),
              (QStringList{"I - stupeň", "II - stupeň", "III - stupeň", "M - mistrovství"}));
}

TEST(ZobrazitVseobecne, TrimsEveryText) {
    const InformaceOZavodu z = zobrazitVseobecne(vyplnene());
    EXPECT_EQ(z.ReditelZavodu, QStringLiteral("Jan Říha"));
    EXPECT_EQ(z.HlavniRozhodci, QStringLiteral("Eva Žáková"));
    EXPECT_EQ(z.StavitelTrati, QStringLiteral("Petr Šťastný"));
    EXPECT_EQ(z.PredsedaPoctarskeKomise, QStringLiteral("Ondřej Čermák"));
    EXPECT_EQ(z.DataZpracovali, QStringLiteral("Lída Ďurišová"));
    EXPECT_EQ(z.NazevZavodu, QStringLiteral("Závod branné zdatnosti"));
    EXPECT_EQ(z.Poradatel, QStringLiteral("Pionýr Ústí"));
    EXPECT_EQ(z.MistoKonani, QStringLiteral("Úštěk"));
    EXPECT_EQ(z.Datum, QStringLiteral("1. 5. 2024"));
}

struct PripadStupne {
    int ulozeny;
    int zobrazeny;
    int vybrany;
    int vysledny;
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadStupne& p, std::ostream* os) {
    *os << "uložený " << p.ulozeny << ", vybraný " << p.vybrany;
}

class StupenZavodu : public ::testing::TestWithParam<PripadStupne> {};

// Stored levels 0 to 3 are shown as they are, and any other value is shown as 0. Saving 0 over an
// unknown level such as 4 or 255 keeps the stored value, while a real choice replaces it: 7 with 2
// chosen stores 2. A known level always takes the form's value, so 2 with 0 chosen becomes 0.
TEST_P(StupenZavodu, ShowsAListPositionAndKeepsAnUnknownLevelUnlessChanged) {
    const PripadStupne& p = GetParam();
    InformaceOZavodu ulozene;
    ulozene.StupenZavodu = static_cast<uint8_t>(p.ulozeny);

    EXPECT_EQ(zobrazitVseobecne(ulozene).StupenZavodu, p.zobrazeny);

    InformaceOZavodu formular;
    formular.StupenZavodu = static_cast<uint8_t>(p.vybrany);
    ulozitVseobecne(ulozene, formular);
    EXPECT_EQ(ulozene.StupenZavodu, p.vysledny);
}

INSTANTIATE_TEST_SUITE_P(Pripady, StupenZavodu,
                         ::testing::Values(PripadStupne{0, 0, 0, 0}, PripadStupne{0, 0, 3, 3},
                                           PripadStupne{1, 1, 1, 1}, PripadStupne{2, 2, 0, 0},
                                           PripadStupne{3, 3, 1, 1}, PripadStupne{4, 0, 0, 4},
                                           PripadStupne{255, 0, 0, 255}, PripadStupne{7, 0, 2, 2}));

// Saving does not trim: the padded name and the empty date are stored, and the stored information
// equals the form field for field.
TEST(UlozitVseobecne, StoresTextsAsTyped) {
    InformaceOZavodu ulozene = vyplnene();
    InformaceOZavodu formular = vyplnene();
    formular.NazevZavodu = QStringLiteral(" Memoriál Ďáblice ");
    formular.Datum = QString();
    formular.StupenZavodu = 2;

    ulozitVseobecne(ulozene, formular);

    EXPECT_EQ(ulozene, formular);
}

} // namespace
