#include "entry/KlavesyZadani.h"

#include <gtest/gtest.h>

namespace {

struct ZnakCislic {
    char32_t znak;
    bool cislice;
    bool sEnterem;
};

// A digit box takes digits and Backspace; in a window confirmed by Enter, Enter
// passes too. Nothing else gets in, not even a character that looks like a digit.
TEST(KlavesyCislic, DigitsBackspaceAndWhereItConfirmsEnter) {
    const ZnakCislic pripady[] = {
        {U'0', true, true},
        {U'9', true, true},
        {U'\b', true, true},
        {U'\r', false, true},
        {U'x', false, false},
        {U'+', false, false},
        {U' ', false, false},
        {U'\t', false, false},
        {U'½', false, false},
        {U'٣', false, false},
        {U'\U0001F600', false, false},
    };
    for (const ZnakCislic& p : pripady) {
        EXPECT_EQ(povolenZnakCislic(p.znak), p.cislice) << static_cast<uint32_t>(p.znak);
        EXPECT_EQ(povolenZnakCislicNeboEnter(p.znak), p.sEnterem) << static_cast<uint32_t>(p.znak);
    }
}

} // namespace
