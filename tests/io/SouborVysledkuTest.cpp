/*
 * Tests the reader of a results file. Bytes go through a QBuffer into precistSouborVysledku, which
 * returns one RadekVysledku for each record after the header line. Each record carries its line
 * number and either the parsed fields or a Czech reason in chyba. The cases cover the exact
 * refusal text for each malformed field, trimming and unquoting of a full line, and empty trailing
 * fields. They also cover how the header, empty rows and quoted records spanning two lines are
 * skipped or numbered, and that Windows-1250 and UTF-8 with a byte-order mark decode to the same
 * text.
 */
#include "io/SouborVysledku.h"

#include "common/VypisQString.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Takes the array by value so that the QBuffer points at a local copy that lives until the read
// returns. The buffer is opened read-only before it is handed over.
QList<RadekVysledku> precist(QByteArray bajty) {
    QBuffer vstup(&bajty);
    vstup.open(QIODevice::ReadOnly);
    return precistSouborVysledku(vstup);
}

// One line after a header, as the file holds it.
RadekVysledku radek(const QString& text) {
    const QList<RadekVysledku> radky = precist("hlavička\r\n" + text.toUtf8());
    EXPECT_EQ(radky.size(), 1) << text.toStdString();
    return radky.value(0);
}

// The fields up to the result at K12 (field 15), the results empty.
const QString DoZdrzeni = QStringLiteral("1;;10:00:00") + QString(12, QLatin1Char(';'));

// Each bad line must still come back as a record numbered 2 whose chyba is the exact reason. In
// the first case, the two separators of "1;;10:00:00" plus 27 more give 29 separators, so 30
// fields against the 29 that a results line has.
TEST(SouborVysledku, LinesOfTheWrongFormAreRefusedWithTheirReason) {
    struct Pripad {
        const char* proc;
        QString radek;
        QString duvod;
    };
    // By these cases, field 1 is the start number, 2 the start, 3 the finish, 4 to 15 the results
    // at K1 to K12, 16 to 27 the holding at K1 to K12, 28 the additional disqualification and 29
    // its reason. So DoZdrzeni plus ";12345" reaches holding K1, and plus ";;;1m" reaches K3.
    const Pripad pripady[] = {
        {"a field more than the line has",
         QStringLiteral("1;;10:00:00") + QString(27, QLatin1Char(';')),
         QStringLiteral("řádek má 30 polí, řádek výsledků jich má 29.")},
        {"no start number", QStringLiteral(";;10:00:00"), QStringLiteral("chybí startovní číslo.")},
        {"a start number with a minus", QStringLiteral("-1;;10:00:00"),
         QStringLiteral("startovní číslo „-1“ není číslo.")},
        {"a start number with letters", QStringLiteral("12a;;10:00:00"),
         QStringLiteral("startovní číslo „12a“ není číslo.")},
        {"a start without seconds", QStringLiteral("1;9:00;10:00:00"),
         QStringLiteral("startovní čas „9:00“ není čas ve tvaru H:MM:SS.")},
        {"three digits of minutes, more than their box takes", QStringLiteral("1;;10:000:00"),
         QStringLiteral("cílový čas „10:000:00“ není čas ve tvaru H:MM:SS.")},
        {"a time with a decimal part", QStringLiteral("1;;10:00:00.5"),
         QStringLiteral("cílový čas „10:00:00.5“ není čas ve tvaru H:MM:SS.")},
        {"no finish", QStringLiteral("1;9:00:00"), QStringLiteral("chybí cílový čas.")},
        {"three digits of penalty minutes", QStringLiteral("1;;10:00:00;;;100"),
         QStringLiteral("výsledek na K3 „100“ není počet trestných minut (nejvýš 2 číslice), "
                        "D ani prázdné pole.")},
        {"a lower-case d", QStringLiteral("1;;10:00:00;d"),
         QStringLiteral("výsledek na K1 „d“ není počet trestných minut (nejvýš 2 číslice), "
                        "D ani prázdné pole.")},
        {"five digits of holding", DoZdrzeni + QStringLiteral(";12345"),
         QStringLiteral("zdržení na K1 „12345“ není počet sekund (nejvýš 4 číslice).")},
        {"holding that is no number", DoZdrzeni + QStringLiteral(";;;1m"),
         QStringLiteral("zdržení na K3 „1m“ není počet sekund (nejvýš 4 číslice).")},
        {"the additional disqualification as ne",
         DoZdrzeni + QString(13, QLatin1Char(';')) + QStringLiteral("ne"),
         QStringLiteral("dodatečná diskvalifikace je „ano“, nebo prázdné pole (ne „ne“).")},
        {"a reason longer than the input box takes",
         DoZdrzeni + QString(14, QLatin1Char(';')) + QString(41, QLatin1Char('x')),
         QStringLiteral("důvod diskvalifikace má 41 znaků, nejvýš 40.")},
        {"a quote that does not close", QStringLiteral("1;;10:00:00;\"5"),
         QStringLiteral("uvozovky v řádku nejsou uzavřené.")},
    };
    for (const Pripad& p : pripady) {
        const RadekVysledku r = radek(p.radek);
        EXPECT_EQ(r.chyba, p.duvod) << p.proc;
        EXPECT_EQ(r.cisloRadku, 2) << p.proc;
    }
}

// Every field is padded, zero-led or quoted. "012" becomes 12, the times are trimmed but keep
// their digits, and " ano " sets the flag. The quoted reason keeps its inner semicolon, and each
// doubled quote becomes one.
TEST(SouborVysledku, AFullLineGivesEveryFieldTrimmed) {
    const RadekVysledku r =
        radek(QStringLiteral(" 012 ; 9:05:30 ;10:7:3;5;D;ok;--;;;;;;;;99; 120 ;;;;;;;;;;;2600;"
                             " ano ;\"stan; spadl \"\"dvakrát\"\"\""));
    ASSERT_TRUE(r.chyba.isEmpty()) << r.chyba.toStdString();
    EXPECT_EQ(r.startovniCislo, 12);
    ASSERT_TRUE(r.start);
    EXPECT_EQ(*r.start,
              (PoleCasu{QStringLiteral("9"), QStringLiteral("05"), QStringLiteral("30")}));
    // A single digit stays as typed, as in the frame's box.
    EXPECT_EQ(r.cil, (PoleCasu{QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("3")}));
    const QStringList vysledky{"5", "D", "ok", "--", "", "", "", "", "", "", "", "99"};
    const QStringList zdrzeni{"120", "", "", "", "", "", "", "", "", "", "", "2600"};
    // Results and holdings are indexed from 1 to PocetKontrol, so each expected list is read at k
    // - 1.
    for (int k = 1; k <= PocetKontrol; ++k) {
        EXPECT_EQ(r.vysledky[k], vysledky[k - 1]) << k;
        EXPECT_EQ(r.zdrzeni[k], zdrzeni[k - 1]) << k;
    }
    EXPECT_TRUE(r.dodatecnaDiskvalifikace);
    EXPECT_EQ(r.duvod, QStringLiteral("stan; spadl \"dvakrát\""));
}

// Only the first three fields are given, and the record is still accepted. Every later field reads
// as empty, and the empty start leaves the optional start unset.
TEST(SouborVysledku, MissingFieldsAtTheEndAreEmptyAndAnEmptyStartIsThePlannedOne) {
    const RadekVysledku r = radek(QStringLiteral("7;;11:00:00"));
    ASSERT_TRUE(r.chyba.isEmpty()) << r.chyba.toStdString();
    EXPECT_FALSE(r.start);
    for (int k = 1; k <= PocetKontrol; ++k) {
        EXPECT_TRUE(r.vysledky[k].isEmpty());
        EXPECT_TRUE(r.zdrzeni[k].isEmpty());
    }
    EXPECT_FALSE(r.dodatecnaDiskvalifikace);
    EXPECT_TRUE(r.duvod.isEmpty());
}

TEST(SouborVysledku, TheHeaderAndEmptyRowsAreSkippedAndLinesKeepTheirNumbers) {
    // The header is skipped even when it looks like a results line.
    const QList<RadekVysledku> radky =
        precist("1;;10:00:00\r\n\r\n2;;10:00:00\r\n;;;;;;\r\n3;\"x\r\ny\";10:00:00\r\n4;;");
    ASSERT_EQ(radky.size(), 3);
    EXPECT_EQ(radky[0].cisloRadku, 3);
    EXPECT_EQ(radky[0].startovniCislo, 2);
    // A quoted field over two lines: the record is numbered by its first.
    EXPECT_EQ(radky[1].cisloRadku, 5);
    EXPECT_EQ(radky[1].chyba, QStringLiteral("startovní čas „x y“ není čas ve tvaru H:MM:SS."));
    EXPECT_EQ(radky[2].cisloRadku, 7);
    EXPECT_EQ(radky[2].chyba, QStringLiteral("chybí cílový čas."));
}

TEST(SouborVysledku, TheReasonIsReadInWindows1250AndInUtf8) {
    const QByteArray hlavicka = "c;s;c\r\n";
    // The three separators of "1;;10:00:00;D" plus 25 more put the text that follows into field
    // 29, the reason; the D is the result at K1.
    const QByteArray pole = "1;;10:00:00;D" + QByteArray(25, ';');
    // "Přišli pozdě" in Windows-1250, then in UTF-8 with a byte-order mark.
    for (const QByteArray& soubor :
         {hlavicka + pole + "P\xF8i\x9Ali pozd\xEC\r\n",
          "\xEF\xBB\xBF" + hlavicka + pole + QStringLiteral("Přišli pozdě").toUtf8()}) {
        // In both encodings the header "c;s;c" is skipped and exactly one record remains.
        const QList<RadekVysledku> radky = precist(soubor);
        ASSERT_EQ(radky.size(), 1);
        EXPECT_EQ(radky[0].duvod, QStringLiteral("Přišli pozdě"));
    }
}

} // namespace
