/*
 * Checks the conversions between a time held as a fraction of a day, its whole seconds, and text
 * in the form hours:minutes:seconds. Writing rounds to the nearest second and keeps hours past 24
 * and a leading minus. Reading takes two or three parts and refuses anything else. The two must
 * agree on a round trip, and damaged values must still print in the same form.
 */
#include "model/Cas.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <limits>

TEST(Cas, TextRoundsToNearestSecond) {
    struct Pripad {
        double cas;
        const char* text;
    };
    // 8.5/24 of a day is 8.5 hours, so 8:30:00. The third case is 1:23:45 plus 8 minutes, giving
    // 1:31:45. 25/24 stays 25:00:00 rather than wrapping past midnight.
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

TEST(Cas, TextReadsHoursMinutesAndSeconds) {
    struct Pripad {
        const char* text;
        long long sekundy;
    };
    // Seconds may be left out, parts may carry leading zeros, and surrounding spaces are ignored.
    // Each result must give both the whole seconds and exactly those seconds over 86400.
    const Pripad pripady[] = {
        {"0:00:00", 0},
        {"8:30:00", 8 * 3600 + 30 * 60},
        {"08:05:09", 8 * 3600 + 5 * 60 + 9},
        {"8:30", 8 * 3600 + 30 * 60},
        {"  1:02:03 ", 3600 + 2 * 60 + 3},
        {"25:00:00", 25 * 3600},
        {"-0:05:00", -5 * 60},
        {"123:59:59", 123 * 3600 + 59 * 60 + 59},
    };
    for (const auto& p : pripady) {
        const std::optional<double> cas = textNaCas(QString::fromUtf8(p.text));
        ASSERT_TRUE(cas.has_value()) << p.text;
        EXPECT_EQ(casNaSekundy(*cas), p.sekundy) << p.text;
        EXPECT_DOUBLE_EQ(*cas, p.sekundy / 86400.0) << p.text;
    }
}

TEST(Cas, TextThatIsNoTimeIsRefused) {
    // Minutes or seconds above 59, an empty part, a leading plus, four parts, trailing words and a
    // decimal comma are all refused. So is an hour count of ten digits, though 123 hours read.
    const char* const pripady[] = {
        "",      "   ",       "8",      "abc",     "1:60:00",  "1:00:60",
        "1::00", ":30:00",    "1:00:",  "1:2:3:4", "+1:00:00", "1:0a:00",
        "-",     "1:00:00 x", "--1:00", "1:-5:00", "1,5:00",   "1234567890:00:00",
    };
    for (const char* t : pripady)
        EXPECT_FALSE(textNaCas(QString::fromUtf8(t)).has_value()) << '"' << t << '"';
}

TEST(Cas, TextWrittenReadsBackToTheSameSecond) {
    for (long long s : {0LL, 1LL, 59LL, 60LL, 3599LL, 3600LL, 30600LL, 86399LL, 90000LL, -300LL}) {
        const QString text = casNaText(sekundyNaCas(s));
        const std::optional<double> cas = textNaCas(text);
        ASSERT_TRUE(cas.has_value()) << text.toStdString();
        EXPECT_EQ(casNaSekundy(*cas), s) << text.toStdString();
    }
}

TEST(Cas, DamagedTimeValuesGiveWellFormedText) {
    // A foreign file may hold any bits in a time field.
    const QRegularExpression tvar(QStringLiteral("^-?\\d+:[0-5]\\d:[0-5]\\d$"));
    for (double cas :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 1e300, -1e300,
          std::numeric_limits<double>::lowest()}) {
        const QString text = casNaText(cas);
        EXPECT_TRUE(tvar.match(text).hasMatch()) << cas << " -> " << text.toStdString();
    }
    // NaN prints as zero time, and a huge value keeps its sign when turned into whole seconds.
    EXPECT_EQ(casNaText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0:00:00"));
    EXPECT_GT(casNaSekundy(1e300), 0);
    EXPECT_LT(casNaSekundy(-1e300), 0);
}
