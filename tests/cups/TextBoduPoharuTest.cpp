/*
 * Tests zaokrouhlenaBodyNaText, which turns points into text rounded to a given number of decimal
 * places. The cases show halves rounded to the even digit, a decimal comma, trailing zeros and a
 * bare comma dropped, and a small negative value printed as "0" rather than "-0".
 */
#include "cups/TextBoduPoharu.h"

#include "common/VypisQString.h"

#include <gtest/gtest.h>

namespace {

struct PripadTextu {
    const char* popis;
    double hodnota;
    // Number of decimal places to round to.
    int mist;
    const char* text;
};

void PrintTo(const PripadTextu& p, std::ostream* os) {
    *os << p.popis;
}

class TextBodu : public testing::TestWithParam<PripadTextu> {};

TEST_P(TextBodu, RoundsHalvesToEvenAndWritesTheDecimalComma) {
    const PripadTextu& p = GetParam();
    EXPECT_EQ(zaokrouhlenaBodyNaText(p.hodnota, p.mist), QString::fromUtf8(p.text));
}

// 43.65 at one place gives 43,6 but 43.75 gives 43,8, and anything above the half, such as 43.66,
// rounds up. At two places, 2.5 becomes "2,5" and 13.50 becomes "13,5", with no trailing zero.
INSTANTIATE_TEST_SUITE_P(
    Pripady, TextBodu,
    testing::Values(PripadTextu{"whole number without a comma", 140.0, 1, "140"},
                    PripadTextu{"zero", 0.0, 1, "0"},
                    PripadTextu{"half down to the even tenth", 43.65, 1, "43,6"},
                    PripadTextu{"half up to the even tenth", 43.75, 1, "43,8"},
                    // 87.3 in single precision is 87.3000030…: its half is still 43,65 as shown.
                    PripadTextu{"half of a float", static_cast<double>(87.3f / 2.0f), 1, "43,6"},
                    PripadTextu{"above a half", 43.66, 1, "43,7"},
                    PripadTextu{"two places keep a half point", 2.5, 2, "2,5"},
                    PripadTextu{"two places, trailing zero dropped", 13.50, 2, "13,5"},
                    PripadTextu{"two places, quarter", 1.25, 2, "1,25"},
                    PripadTextu{"a small negative rounds to zero, not -0", -0.04, 1, "0"},
                    PripadTextu{"negative points", -12.3, 1, "-12,3"}),
    [](const testing::TestParamInfo<PripadTextu>& pripad) {
        // Same rule as elsewhere: every character other than a letter or digit becomes '_' for the
        // gtest name.
        std::string nazev = pripad.param.popis;
        for (char& c : nazev)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nazev;
    });

} // namespace
