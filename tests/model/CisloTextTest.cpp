/*
 * Checks the text form of points, a float written with a decimal comma in the fewest digits that
 * still read back to the same float. It also checks reading points and whole numbers from text.
 */
#include "model/CisloText.h"

#include <gtest/gtest.h>
#include <limits>

TEST(CisloText, PointsAreTheShortestTextWithADecimalComma) {
    struct Pripad {
        float body;
        const char* text;
    };
    // Negative zero prints as plain 0 and whole values lose the comma. 1/3 needs eight digits,
    // 0,33333334, to come back as the same float.
    const Pripad pripady[] = {
        {87.3f, "87,3"},
        {100.0f, "100"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.1f, "0,1"},
        {150.5f, "150,5"},
        {1.0f / 3, "0,33333334"},
        {-12.25f, "-12,25"},
        {200.0f, "200"},
        {99.99f, "99,99"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(bodyNaText(p.body), QString::fromUtf8(p.text)) << p.text;
}

TEST(CisloText, PointsTextReadsBackToTheSameFloat) {
    for (float body : {87.3f, 0.1f, 1.0f / 3, 123.456f, 199.99998f, 1e-7f})
        EXPECT_EQ(textNaBody(bodyNaText(body)), body) << body;
}

TEST(CisloText, PointsAreReadWithCommaOrPoint) {
    struct Pripad {
        const char* text;
        float body;
    };
    const Pripad pripady[] = {
        {"87,3", 87.3f}, {"87.3", 87.3f}, {" 100 ", 100.0f}, {"0", 0.0f},
        {"-5,5", -5.5f}, {"+7", 7.0f},    {"1e2", 100.0f},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(textNaBody(QString::fromUtf8(p.text)), std::optional<float>(p.body)) << p.text;
}

TEST(CisloText, PointsTextThatIsNoNumberIsRefused) {
    // Not-a-number and infinities are refused even when spelled out, as is 1e999, which overflows
    // a float.
    for (const char* t : {"", "  ", "abc", "1,2,3", "87,3x", "++1", "+-5", "nan", "inf", "-inf",
                          "infinity", "1e999", ","})
        EXPECT_FALSE(textNaBody(QString::fromUtf8(t)).has_value()) << '"' << t << '"';
}

TEST(CisloText, WholeNumbers) {
    EXPECT_EQ(textNaCeleCislo(QStringLiteral("42")), 42);
    EXPECT_EQ(textNaCeleCislo(QStringLiteral(" -17 ")), -17);
    EXPECT_EQ(textNaCeleCislo(QStringLiteral("007")), 7);
    EXPECT_EQ(textNaCeleCislo(QStringLiteral("123456789012345678")), 123456789012345678LL);
    // Unlike points, whole numbers take no plus sign. Eighteen digits read but nineteen are
    // refused.
    for (const char* t : {"", "-", "--1", "1-", "+1", "1.5", "1 2", "x", "1234567890123456789"})
        EXPECT_FALSE(textNaCeleCislo(QString::fromUtf8(t)).has_value()) << '"' << t << '"';
}
