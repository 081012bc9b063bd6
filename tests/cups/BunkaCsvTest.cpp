#include "cups/BunkaCsv.h"

#include "common/VypisQString.h"

#include <gtest/gtest.h>

namespace {

TEST(BunkaCsv, FormulasAreShownNotRunAndSeparatorsStayInTheirCell) {
    const std::pair<const char*, const char*> pripady[] = {
        // What a spreadsheet would run.
        {"=1+1", "'=1+1"},
        {"=HYPERLINK(\"http://x.cz\")", "\"'=HYPERLINK(\"\"http://x.cz\"\")\""},
        {"+420 123", "'+420 123"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        // Times, negative numbers and points begin as they may.
        {"-1", "-1"},
        {"-0:05:00", "-0:05:00"},
        {"1:02:03", "1:02:03"},
        {"87,3", "87,3"},
        {"--", "--"},
        {"", ""},
        // Only the beginning counts; one "'" already there is kept as typed.
        {"A=1+1", "A=1+1"},
        {"'=1", "'=1"},
        {"Novák", "Novák"},
        // A separator, a quote or a line break keeps its cell whole.
        {"TJ Sokol; turisté", "\"TJ Sokol; turisté\""},
        {"Jan \"Honza\"", "\"Jan \"\"Honza\"\"\""},
        {"Horní\nDolní", "\"Horní\nDolní\""},
        {"=A;B", "\"'=A;B\""},
    };
    for (const auto& [text, bunka] : pripady)
        EXPECT_EQ(bunkaCsv(QString::fromUtf8(text)), QString::fromUtf8(bunka)) << text;
}

TEST(BunkaCsv, RowJoinsTheCells) {
    EXPECT_EQ(
        radekCsv({QStringLiteral("=1"), QString(), QStringLiteral("a;b"), QStringLiteral("-2")}),
        QStringLiteral("'=1;;\"a;b\";-2"));
    EXPECT_EQ(radekCsv({}), QString());
}

} // namespace
