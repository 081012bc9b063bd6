/*
 * Checks the semicolon-separated export written by radkyKompletnihoPole. The small race from
 * malyZavodExportu must produce an exact expected file, line by line. An empty race must still
 * write the header of every section. Texts that start like spreadsheet formulas get a leading
 * apostrophe. A field holding a ";" or a quote is wrapped in double quotes, with any inner quotes
 * doubled.
 */
#include "io/ExportCsv.h"

#include "common/VypisQString.h"
#include "io/MalyZavodExportu.h"

#include <gtest/gtest.h>

namespace {

// Every patrol line has 31 fields; the file ends with the empty line after the flag table.
const char* const OcekavanySoubor =
    R"(umístění;startovní číslo;jméno#1;příjmení#1;ročník#1;oddíl#1;jméno#2;příjmení#2;ročník#2;oddíl#2;kategorie;V;S;<A>;K4;K5;K6;K7;K8;K9;K10;K11;;čas na trati;TM;zdržný čas;konečný čas;body;třída;diskvalifikace;důvod diskvalifikace
1;7;Jan;Novák;12;TJ Sever;;;;_;K1;0;ok;2;3;4;5;6;7;8;9;--;;1:02:03;12;0:01:30;1:12:33;100;I. VT;ne;
D;30000;Jan;Malý;12;TJ Sever;;;;_;K1;;;;;;;;;;;;;0:00:00;0;0:00:00;1:00:00;0;;ano;Nesplnil <lávku>
D;30000;Jan;Bez;12;TJ Sever;;;;_;K1;;;;;;;;;;;;;0:00:00;0;0:00:00;0:00:00;0;;ano;Nedoběhl
2;30000;Jan;Dvořák;12;TJ Sever;Eva;Černá;13;TJ Jih & spol.;K1;3;D;;;;;;;;;;;10:00:00;0;0:00:00;10:00:00;87,3;II. VT;ne;
D;30000;Jan;Horák;12;TJ Jih;Eva;Horáková;13;TJ Jih;K1;;;;;;;;;;;;;0:00:00;0;0:00:00;0:50:00;0;;ano;Ztráta průkazu
0;30000;Jan;Nula;12;TJ Sever;;;;_;K1;;;;;;;;;;;;;0:00:00;0;0:00:00;0:00:00;0;;ne;
0;30000;Jan;Dospělý;12;TJ Jih;;;;_;K2;;;;;;;;;;;;;0:00:00;0;0:00:00;0:00:00;0;;ne;
0;30000;Jan;Cizí;12;TJ Jih;;;;_;K9;;;;;;;;;;;;;0:00:00;0;0:00:00;12:00:00;0;;ne;

bílý pohár
oddíl;počet bodů
TJ Sever;143,7
TJ Jih & spol.;43,7

červený pohár
oddíl;počet bodů
TJ Jih & spol.;0
TJ Sever;0

štafeta - ženská
oddíl;počet bodů
TJ Sever;2

štafeta - mužská
oddíl;počet bodů

všechny poháry a štafety
oddíl;bílý pohár;červený pohár;štafeta - ženská;štafeta - mužská
TJ Jih & spol.;43,7;0;0;1,5
TJ Sever;143,7;0;2;0

body podle příznaku oddílu
věková kategorie;[CZ];[_]
Mladší žáci;7;2,5
CELKEM;7;2,5
)";

// Lines are compared up to the shorter length, each with its 1-based number, and the counts are
// compared separately. One wrong line therefore does not hide the others, and missing or extra
// lines still fail.
TEST(ExportCsv, CompleteDataOfASmallRaceLineByLine) {
    // The expected text ends with a newline, so its split ends in an empty string, and the export
    // must end with an empty line too.
    const QStringList radky = radkyKompletnihoPole(malyZavodExportu());
    const QStringList ocekavane = QString::fromUtf8(OcekavanySoubor).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(radky.size(), ocekavane.size()); ++i)
        EXPECT_EQ(radky[i], ocekavane[i]) << "line " << i + 1;
    EXPECT_EQ(radky.size(), ocekavane.size());
}

// The race is empty and the flag table is set by hand, so every section has a header and no rows.
TEST(ExportCsv, EmptyRaceWritesTheHeadersOfEverySection) {
    PodkladyExportu p;
    p.zavod = std::make_unique<Zavod>();
    p.priznak = {{"věková kategorie", "[_]"}, {"CELKEM", "0"}};
    // The first line is left out of the list below and checked by its separators. There are 11
    // fields up to kategorie, 12 station fields and 8 more after them, which makes 31 fields and
    // 30 semicolons.
    const QStringList radky = radkyKompletnihoPole(p);
    EXPECT_EQ(radky.mid(1), (QStringList{
                                "",
                                "bílý pohár",
                                "oddíl;počet bodů",
                                "",
                                "červený pohár",
                                "oddíl;počet bodů",
                                "",
                                "štafeta - ženská",
                                "oddíl;počet bodů",
                                "",
                                "štafeta - mužská",
                                "oddíl;počet bodů",
                                "",
                                "všechny poháry a štafety",
                                "oddíl;bílý pohár;červený pohár;štafeta - ženská;štafeta - mužská",
                                "",
                                "body podle příznaku oddílu",
                                "věková kategorie;[_]",
                                "CELKEM;0",
                                "",
                            }));
    // Twelve empty abbreviations still make 31 header fields.
    EXPECT_EQ(radky.front().count(u';'), 30);
}

// Each changed field tests one case: a leading + or @ or =, a semicolon alone, and quotes together
// with a semicolon.
TEST(ExportCsv, TextsThatReadAsFormulasAreShownNotRun) {
    // Names come from registration files; a spreadsheet opening this file must
    // show them, not run them, and a ";" must not shift the columns.
    PodkladyExportu p = malyZavodExportu();
    // The changes below go into the small race, so every other field still matches the
    // line-by-line test.
    Zavod& z = *p.zavod;
    // This abbreviation shows up in the header as '+V in place of V.
    z.Discipliny[1].ZkratkaKontroly = QStringLiteral("+V");
    Hlidka& h = z.Hlidky[1];
    // Holds both quotes and semicolons, so the output gets the apostrophe, the surrounding quotes
    // and doubled inner quotes.
    h.Jmeno1 = QStringLiteral("=HYPERLINK(\"http://x.cz\";\"klik\")");
    h.Prijmeni1 = QStringLiteral("@Novák");
    // Only a semicolon and no formula start, so the field is quoted with no apostrophe.
    h.Oddil1 = QStringLiteral("TJ Sever; turisté");
    // The last field of the row, which shows that the escaping also applies at the end of a line.
    h.DuvodDiskvalifikace = QStringLiteral("=1+1");
    // Per the expected line, this replaces the first club name of the white cup, TJ Sever.
    p.pohary[1][0][0] = QStringLiteral("+TJ");
    // Per the expected line, this replaces the row label "Mladší žáci" of the flag table.
    p.priznak[1][0] = QStringLiteral("=Mladší");

    const QStringList radky = radkyKompletnihoPole(p);
    // The fixed header text gets no apostrophe.
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("umístění;"))) << radky[0].toStdString();
    EXPECT_TRUE(radky[0].contains(QStringLiteral(";kategorie;'+V;S;"))) << radky[0].toStdString();
    EXPECT_EQ(radky[1], QStringLiteral("1;7;\"'=HYPERLINK(\"\"http://x.cz\"\";\"\"klik\"\")\";"
                                       "'@Novák;12;\"TJ Sever; turisté\";;;;_;K1;0;ok;2;3;4;5;6;7;"
                                       "8;9;--;;1:02:03;12;0:01:30;1:12:33;100;I. VT;ne;'=1+1"));
    EXPECT_TRUE(radky.contains(QStringLiteral("'+TJ;143,7")));
    EXPECT_TRUE(radky.contains(QStringLiteral("'=Mladší;7;2,5")));
}

} // namespace
