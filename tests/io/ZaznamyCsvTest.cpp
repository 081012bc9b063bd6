/*
 * Tests zaznamyCsv, which splits lines of text into ZaznamCsv records on semicolons with
 * spreadsheet-style quoting. Each record holds its fields, the line it begins on, a flag for
 * malformed quotes, and jePrazdnyRadekTabulky for rows of blank fields. A quoted field may run
 * over several lines, and each break becomes a blank.
 */
#include "io/ZaznamyCsv.h"

#include "common/VypisQString.h"

#include <gtest/gtest.h>

namespace {

// Blanks in an unquoted field stay, as in " b ". Blanks outside quotes are dropped and those
// inside kept. A quote has its meaning only at the start of a field.
TEST(ZaznamyCsv, FieldsAsSpreadsheetsQuoteThem) {
    struct Pripad {
        const char* proc;
        QStringList radky;
        QStringList pole;
    };
    const Pripad pripady[] = {
        {"plain fields stand as they are", {QStringLiteral("a; b ;;c")}, {"a", " b ", "", "c"}},
        {"quotes are dropped", {QStringLiteral("\"Novák\";\"Jan\";12")}, {"Novák", "Jan", "12"}},
        {"a separator inside quotes is text",
         {QStringLiteral("1;\"TJ Sokol; turisté\";x")},
         {"1", "TJ Sokol; turisté", "x"}},
        {"a doubled quote is one quote",
         {QStringLiteral("\"Jan \"\"Honza\"\"\";\"\"\"\"")},
         {"Jan \"Honza\"", "\""}},
        {"an empty quoted field", {QStringLiteral("\"\";\"\"")}, {"", ""}},
        {"blanks around the quotes are dropped, inside they stay",
         {QStringLiteral("  \" a \"  ;b")},
         {" a ", "b"}},
        {"a quote inside a plain field is text",
         {QStringLiteral("O\"Brien;x\"")},
         {"O\"Brien", "x\""}},
        {"a line break inside quotes becomes a blank",
         {QStringLiteral("1;\"Horní"), QStringLiteral("Dolní\";2")},
         {"1", "Horní Dolní", "2"}},
        {"an empty line is one empty field", {QString()}, {""}},
    };
    for (const Pripad& p : pripady) {
        const QList<ZaznamCsv> zaznamy = zaznamyCsv(p.radky);
        ASSERT_EQ(zaznamy.size(), 1) << p.proc;
        EXPECT_EQ(zaznamy[0].pole, p.pole) << p.proc;
        EXPECT_FALSE(zaznamy[0].chybneUvozovky) << p.proc;
        EXPECT_EQ(zaznamy[0].cisloRadku, 1) << p.proc;
    }
}

TEST(ZaznamyCsv, RecordsKeepTheLineTheyBeginOn) {
    const QList<ZaznamCsv> zaznamy = zaznamyCsv({QStringLiteral("a;b"), QStringLiteral("\"c"),
                                                 QStringLiteral("d\";e"), QStringLiteral("f;g")});
    ASSERT_EQ(zaznamy.size(), 3);
    EXPECT_EQ(zaznamy[1].cisloRadku, 2);
    EXPECT_EQ(zaznamy[1].pole, (QStringList{"c d", "e"}));
    EXPECT_EQ(zaznamy[2].cisloRadku, 4);
    EXPECT_EQ(zaznamy[2].pole, (QStringList{"f", "g"}));
}

TEST(ZaznamyCsv, QuotesThatDoNotClose) {
    // Never closed: the record takes the rest of the file.
    const QList<ZaznamCsv> otevrene =
        zaznamyCsv({QStringLiteral("a;b"), QStringLiteral("1;\"Novák;x"), QStringLiteral("2;y")});
    ASSERT_EQ(otevrene.size(), 2);
    EXPECT_TRUE(otevrene[1].chybneUvozovky);
    EXPECT_EQ(otevrene[1].cisloRadku, 2);
    EXPECT_FALSE(otevrene[0].chybneUvozovky);

    // Text after the closing quote: the quote inside should have been doubled.
    const QList<ZaznamCsv> spatne = zaznamyCsv({QStringLiteral("\"Jan \"Honza\" Novák\";x")});
    ASSERT_EQ(spatne.size(), 1);
    EXPECT_TRUE(spatne[0].chybneUvozovky);
}

TEST(ZaznamyCsv, EmptySpreadsheetRows) {
    // By these cases, a row counts as empty only when it has a separator and every field is blank
    // or an empty quoted string. A one-field line, even a blank one, does not count.
    const std::pair<const char*, bool> pripady[] = {
        {";;;;;;;;;", true}, {" ; ;", true}, {"\"\";\"\";", true}, {"", false},
        {";;x;", false},     {" ", false},   {";\"", false}, // an open quote is no empty row, it is
                                                             // an error
    };
    for (const auto& [radek, prazdny] : pripady) {
        const QList<ZaznamCsv> zaznamy = zaznamyCsv({QString::fromUtf8(radek)});
        ASSERT_EQ(zaznamy.size(), 1) << radek;
        EXPECT_EQ(zaznamy[0].jePrazdnyRadekTabulky(), prazdny) << radek;
    }
}

} // namespace
