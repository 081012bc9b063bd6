#include "model/Cas.h"

#include <gtest/gtest.h>

TEST(Cas, TextRoundsToNearestSecond) {
    struct Pripad {
        double cas;
        const char* text;
    };
    const Pripad pripady[] = {
        {0.0, "0:00:00"},
        {8.5 / 24, "8:30:00"},
        {(1 * 3600 + 23 * 60 + 45) / 86400.0 + (8 * 60) / 86400.0, "1:31:45"},
        // computed from doubles that land a hair under the second
        {(1.0 + 29.0 / 60 + 45.0 / 3600) / 24 - 1e-12, "1:29:45"},
        {25.0 / 24, "25:00:00"},
        {-5.0 / 1440, "-0:05:00"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(casNaText(p.cas), QString::fromUtf8(p.text)) << p.text;
}
