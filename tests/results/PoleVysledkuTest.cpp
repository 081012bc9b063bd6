/*
 * Checks how the result-entry boxes treat keys and input. reakceNaKlavesuVysledku lets digits and
 * Backspace through, confirms on Enter and drops everything else. opustitPoleVysledku fills an
 * empty box and corrects a number above the box's limit. uplatnitPravidlaOpusteni applies these
 * rules to every box of a VstupVysledku at once and reports which box was corrected, while
 * hodnotaOpravena tells a real correction from mere formatting.
 */
#include "results/PoleVysledku.h"

#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "entry/OpusteniPoleZadani.h"
#include "results/VysledekHlidky.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Druh = DruhPoleVysledku;
using Reakce = ReakceKlavesyVysledku;

TEST(PoleVysledkuTest, DigitBoxesTakeDigitsAndBackspaceAndConfirmOnEnter) {
    // Key codes 8 and 13 are Backspace and Enter. Only ASCII digits pass, so letters, separators
    // and the superscript two are dropped.
    const std::pair<char32_t, Reakce> pripady[] = {
        {U'0', Reakce::Propustit}, {U'9', Reakce::Propustit}, {8, Reakce::Propustit},
        {13, Reakce::Potvrdit},    {U'a', Reakce::Zahodit},   {U' ', Reakce::Zahodit},
        {U'-', Reakce::Zahodit},   {U':', Reakce::Zahodit},   {U'ž', Reakce::Zahodit},
        {U'²', Reakce::Zahodit},
    };
    for (const auto& [znak, reakce] : pripady)
        EXPECT_EQ(reakceNaKlavesuVysledku(znak), reakce) << static_cast<unsigned>(znak);
}

// A box being left: its kind, the typed text, the expected text and the expected message, if any.
struct PripadOpusteni {
    Druh druh;
    const char* text;
    const char* vysledek;
    const char* zprava; // nullptr: no message
};

TEST(PoleVysledkuTest, LeavingABox) {
    // An empty box gets "0", or "00" for minutes and seconds. Hours above 23 and minutes or
    // seconds above 59 are cut with a message, holding above 2600 is cut silently, and penalty
    // minutes keep any number.
    const PripadOpusteni pripady[] = {
        {Druh::TrestneMinuty, "", "0", nullptr},
        {Druh::TrestneMinuty, "75", "75", nullptr},
        {Druh::Zdrzeni, "", "0", nullptr},
        {Druh::Zdrzeni, "2600", "2600", nullptr},
        {Druh::Zdrzeni, "3000", "2600", nullptr},
        {Druh::Hodiny, "", "0", nullptr},
        {Druh::Hodiny, "23", "23", nullptr},
        {Druh::Hodiny, "75", "23", "Maximální hodnota tohoto pole je 23."},
        {Druh::MinutyNeboSekundy, "", "00", nullptr},
        {Druh::MinutyNeboSekundy, "5", "5", nullptr},
        {Druh::MinutyNeboSekundy, "59", "59", nullptr},
        {Druh::MinutyNeboSekundy, "75", "59", "Maximální hodnota tohoto pole je 59."},
    };
    for (const PripadOpusteni& p : pripady) {
        // A fresh dialog script for each case, so messages cannot carry over from one case to the
        // next.
        SkriptovaneDialogy dialogy;
        EXPECT_EQ(opustitPoleVysledku(p.druh, QString::fromLatin1(p.text), dialogy),
                  QString::fromLatin1(p.vysledek))
            << static_cast<int>(p.druh) << " " << p.text;
        const QStringList ocekavane =
            p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList{};
        EXPECT_EQ(dialogy.zpravy(), ocekavane) << p.text;
        if (p.zprava) {
            EXPECT_EQ(dialogy.volani().first().titulek, QStringLiteral("Upozornění"));
        }
    }
}

TEST(PoleVysledkuTest, TheRulesOfEveryBoxAtOnce) {
    VstupVysledku v;
    v.kontroly[1].trestneMinuty = QString();
    v.kontroly[4].zdrzeni = QStringLiteral("9999");
    v.kontroly[7].trestneMinuty = QStringLiteral("7");
    // Finish minutes of 75 are above the limit, while the empty seconds only need filling.
    v.cil = {QStringLiteral("11"), QStringLiteral("75"), QString()};
    v.start = {QString(), QStringLiteral("5"), QStringLiteral("00")};

    SkriptovaneDialogy dialogy;
    // The first box corrected to its limit, in the frame's order: the holding
    // of control 4 comes before the finish minutes.
    EXPECT_EQ(uplatnitPravidlaOpusteni(v, dialogy),
              (PolohaPoleVysledku{PolohaPoleVysledku::Cast::Zdrzeni, 4}));
    EXPECT_EQ(v.kontroly[1].trestneMinuty, QStringLiteral("0"));
    EXPECT_EQ(v.kontroly[4].zdrzeni, QStringLiteral("2600"));
    EXPECT_EQ(v.kontroly[7].trestneMinuty, QStringLiteral("7"));
    EXPECT_EQ(v.cil, (PoleCasu{QStringLiteral("11"), QStringLiteral("59"), QStringLiteral("00")}));
    EXPECT_EQ(v.start, (PoleCasu{QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("00")}));
    // Only the finish minutes produce a message; neither the filled empty boxes nor the silently
    // cut holding do.
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Maximální hodnota tohoto pole je 59.")});

    // Boxes already within their limits are left alone, without a message.
    const VstupVysledku poPrvnim = v;
    dialogy.vymazat();
    // A second pass finds nothing to correct, so it returns no position and shows nothing.
    EXPECT_EQ(uplatnitPravidlaOpusteni(v, dialogy), std::nullopt);
    EXPECT_EQ(v, poPrvnim);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST(PoleVysledkuTest, OnlyANumberCorrectedToItsLimitStopsTheConfirmation) {
    VstupVysledku v;
    v.kontroly[2].trestneMinuty = QString(); // filled with "0": no typo
    // "07" and "5" are already within their limits.
    v.cil = {QStringLiteral("9"), QStringLiteral("5"), QStringLiteral("07")};
    v.start = {QStringLiteral("30"), QStringLiteral("00"), QStringLiteral("00")};
    SkriptovaneDialogy dialogy;
    // Start hours of 30 are cut to 23, so the start is reported as part Start with index 0.
    EXPECT_EQ(uplatnitPravidlaOpusteni(v, dialogy),
              (PolohaPoleVysledku{PolohaPoleVysledku::Cast::Start, 0}));
    EXPECT_EQ(v.start.hodiny, QStringLiteral("23"));
}

struct PripadOpravy {
    const char* nazev;
    const char* pred;
    const char* po;
    bool opraveno;
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadOpravy& p, std::ostream* os) {
    *os << '"' << p.pred << "\" -> \"" << p.po << '"';
}

class HodnotaOpravena : public ::testing::TestWithParam<PripadOpravy> {};

TEST_P(HodnotaOpravena, TellsACorrectedNumberFromFormatting) {
    EXPECT_EQ(hodnotaOpravena(QString::fromUtf8(GetParam().pred), QString::fromUtf8(GetParam().po)),
              GetParam().opraveno);
}

// Turning empty into "0" and adding a leading zero count as formatting. Only a number lowered to
// its limit counts as corrected.
INSTANTIATE_TEST_SUITE_P(Pripady, HodnotaOpravena,
                         ::testing::Values(PripadOpravy{"PrazdneNaNulu", "", "0", false},
                                           PripadOpravy{"UvodniNula", "7", "07", false},
                                           PripadOpravy{"BezeZmeny", "12", "12", false},
                                           PripadOpravy{"NadMaximem", "75", "59", true},
                                           PripadOpravy{"Zdrzeni", "3000", "2600", true}),
                         [](const ::testing::TestParamInfo<PripadOpravy>& pripad) {
                             // Test names come from nazev, so each must be a unique name of
                             // letters, digits or underscores, as gtest requires.
                             return std::string(pripad.param.nazev);
                         });

} // namespace
