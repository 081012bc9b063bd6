/*
 * Tests the XLSX writer. It checks the sheet names that nazevListu chooses and the error when the
 * target cannot be written. A full round trip has LibreOffice convert an exported workbook to flat
 * OpenDocument. nacistFods and textBunky read that .fods into ListCalc sheets of BunkaCalc cells.
 * rozdil compares each cell with the BunkaListu that sesitVysledku expected, so every sheet name,
 * header and value is checked as Calc understood it. zavodProSesit builds the race for this from
 * defaults plus six patrols chosen for edge cases.
 */
#include "io/ZapisXlsx.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/VypisQString.h"
#include "io/PodkladyExportu.h"
#include "io/PrikazyExportu.h"
#include "io/SesitVysledku.h"
#include "model/Cas.h"
#include "model/VychoziZavod.h"
#include "model/Zavod.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Forbidden characters become "-", enclosing quotes are dropped, and a blank name becomes List.
// Names are compared without regard to letter case, and a reserved name or a taken name gets a
// number. For example, the long category name is cut to 31 characters, and the trailing blank is
// dropped, leaving 30.
TEST(NazevListu, NamesAWorkbookTakes) {
    struct Pripad {
        const char* navrh;
        QStringList pouzite;
        const char* nazev;
    };
    const Pripad pripady[] = {
        {"Mladší žáci", {}, "Mladší žáci"},
        {"a/b:c*d?e[f]g\\h", {}, "a-b-c-d-e-f-g-h"},
        {"Od 30 do 70 let - velmi dlouhý název kategorie", {}, "Od 30 do 70 let - velmi dlouhý"},
        {"'Muži'", {}, "Muži"},
        {"", {}, "List"},
        {"  ", {}, "List"},
        {"''", {}, "List"},
        // Names differ in more than letter case, as Excel wants them.
        {"Muži", {"MUŽI"}, "Muži (2)"},
        {"Muži", {"Muži", "muži (2)"}, "Muži (3)"},
        {"History", {}, "History (2)"},
        // The number takes the place of the end of a long name.
        {"Nejmladší žákyně a žáci z oddílu",
         {"Nejmladší žákyně a žáci z oddíl"},
         "Nejmladší žákyně a žáci z o (2)"},
    };
    for (const Pripad& p : pripady) {
        const QString nazev = nazevListu(QString::fromUtf8(p.navrh), p.pouzite);
        EXPECT_EQ(nazev, QString::fromUtf8(p.nazev)) << p.navrh;
        // In the last case the 31-character name is taken, and " (2)" needs four characters. So
        // the base is cut to 27, "Nejmladší žákyně a žáci z o", which makes 31 in all.
        EXPECT_LE(nazev.size(), 31) << p.navrh;
    }
}

// Nothing can be created under /proc, so zapsatXlsx must return a message and leave no file
// behind.
TEST(ZapisXlsx, FolderThatCannotBeWrittenIsReported) {
    const ListSesitu list{QStringLiteral("List"), {QStringLiteral("a")}, {}};
    const QString chyba =
        zapsatXlsx({list}, QStringLiteral("Výsledky"), QStringLiteral("/proc/nelze/vysledky.xlsx"));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/nelze/vysledky.xlsx")));
}

// ---- the workbook as LibreOffice Calc reads it ----

// A cell of a sheet as Calc saved it in flat OpenDocument.
struct BunkaCalc {
    QString typ; // office:value-type; empty for an empty cell
    // The office:value of a number cell, compared as a double.
    QString hodnota;
    // The office:time-value of a time cell, in the form PT01H02M03S read by sekundyCalc.
    QString casovaHodnota;
    // The displayed text, with paragraphs joined by newlines.
    QString text;
};

struct ListCalc {
    QString nazev;
    QList<QList<BunkaCalc>> radky;
};

// The text of a cell: its paragraphs, with the spaces Calc writes as <text:s/>.
QString textBunky(QXmlStreamReader& xml) {
    QStringList odstavce;
    QString odstavec;
    // Called with the reader on a cell's start element, so depth starts at 1. The loop stops right
    // after that cell's end element and leaves the reader there for nacistFods.
    int hloubka = 1;
    while (hloubka > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++hloubka;
            if (xml.name() == QLatin1String("p"))
                odstavec.clear();
            else if (xml.name() == QLatin1String("s"))
                odstavec += QString(
                    std::max(1, xml.attributes().value(QLatin1String("text:c")).toInt()), u' ');
        } else if (xml.isCharacters()) {
            odstavec += xml.text();
        } else if (xml.isEndElement()) {
            --hloubka;
            // Nested elements such as spans change only the depth; only the end of a paragraph
            // closes a line of text.
            if (xml.name() == QLatin1String("p"))
                odstavce.append(odstavec);
        }
    }
    return odstavce.join(u'\n');
}

// Returns no sheets when the file cannot be opened, which then fails the count check in the test.
// It walks start elements only: a table opens a sheet, a table-row opens a row in the last sheet,
// and a cell is appended as often as its repeat count says. Rows and cells before any sheet or row
// are ignored.
QList<ListCalc> nacistFods(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    QList<ListCalc> listy;
    QXmlStreamReader xml(&soubor);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto atribut = [&xml](const char* nazev) {
            return xml.attributes().value(QLatin1String(nazev)).toString();
        };
        if (xml.qualifiedName() == QLatin1String("table:table")) {
            listy.append(ListCalc{atribut("table:name"), {}});
        } else if (xml.qualifiedName() == QLatin1String("table:table-row") && !listy.isEmpty()) {
            listy.back().radky.append(QList<BunkaCalc>());
        } else if (xml.qualifiedName() == QLatin1String("table:table-cell") && !listy.isEmpty() &&
                   !listy.back().radky.isEmpty()) {
            // A missing repeat count reads as 0 and is raised to 1.
            const int opakovani = std::max(1, atribut("table:number-columns-repeated").toInt());
            BunkaCalc b{atribut("office:value-type"),
                        atribut("office:value"),
                        atribut("office:time-value"),
                        {}};
            // textBunky consumes the cell's children, so the outer loop does not meet its
            // paragraphs again.
            b.text = textBunky(xml);
            // The rest of a row is one empty cell repeated to the sheet's edge.
            if (!b.typ.isEmpty() || opakovani < 100)
                for (int i = 0; i < opakovani; ++i)
                    listy.back().radky.back().append(b);
        }
    }
    // Empty rows below the data.
    for (ListCalc& l : listy)
        while (!l.radky.isEmpty() &&
               std::all_of(l.radky.back().begin(), l.radky.back().end(),
                           [](const BunkaCalc& b) { return b.typ.isEmpty(); }))
            l.radky.removeLast();
    return listy;
}

// "PT01H02M03S" in seconds; -1 when not a time.
long long sekundyCalc(const QString& cas) {
    // Seconds may carry a fraction and are rounded to whole. For example, PT01H02M03.6S gives 3600
    // + 120 + 4 = 3724; any other form gives -1.
    static const QRegularExpression vzor(QStringLiteral("^PT(\\d+)H(\\d+)M(\\d+(?:\\.\\d+)?)S$"));
    const auto shoda = vzor.match(cas);
    if (!shoda.hasMatch())
        return -1;
    return shoda.captured(1).toLongLong() * 3600 + shoda.captured(2).toLongLong() * 60 +
           std::llround(shoda.captured(3).toDouble());
}

// What Calc must have made of a cell the program wrote; empty when it did.
QString rozdil(const BunkaListu& ocekavana, const BunkaCalc& b) {
    const auto popis = [&b] {
        return QStringLiteral(" (Calc: %1 %2 %3 \"%4\")")
            .arg(b.typ, b.hodnota, b.casovaHodnota, b.text);
    };
    // An empty cell must have no value type. Text needs the string type and the same text, and a
    // number needs the float type and exactly the same value.
    switch (ocekavana.druh) {
    case BunkaListu::Druh::Prazdna:
        return b.typ.isEmpty() ? QString() : QStringLiteral("should be empty") + popis();
    case BunkaListu::Druh::Text:
        return b.typ == QLatin1String("string") && b.text == ocekavana.text
                   ? QString()
                   : QStringLiteral("should be the text \"%1\"").arg(ocekavana.text) + popis();
    case BunkaListu::Druh::Cislo:
        return b.typ == QLatin1String("float") && b.hodnota.toDouble() == ocekavana.hodnota
                   ? QString()
                   : QStringLiteral("should be the number %1").arg(ocekavana.hodnota) + popis();
    case BunkaListu::Druh::Cas: {
        // The expected value is whole seconds. Calc's time value must round to the same count, and
        // its display must match casNaText for those seconds.
        const auto sekundy = static_cast<long long>(ocekavana.hodnota);
        // Shown as the program shows times: H:MM:SS.
        const QString text = casNaText(sekundyNaCas(sekundy));
        return b.typ == QLatin1String("time") && sekundyCalc(b.casovaHodnota) == sekundy &&
                       b.text == text
                   ? QString()
                   : QStringLiteral("should be the time %1").arg(text) + popis();
    }
    case BunkaListu::Druh::Body: {
        // One decimal, in whichever decimal separator Calc's locale uses.
        const QString text = QString::number(ocekavana.hodnota, 'f', 1);
        // Copied because replace works in place. A comma separator becomes a point so that it
        // compares with QString::number.
        const QString zobrazeny = QString(b.text).replace(QLatin1Char(','), QLatin1Char('.'));
        return b.typ == QLatin1String("float") &&
                       std::abs(b.hodnota.toDouble() - ocekavana.hodnota) < 1e-9 &&
                       zobrazeny == text
                   ? QString()
                   : QStringLiteral("should be the points %1").arg(text) + popis();
    }
    }
    // Reached only when druh holds a value outside the enumerators.
    return QStringLiteral("unknown kind");
}

// A race with what a workbook must carry through: ranked patrols of two
// categories, a disqualified one, one without a result, names that read as
// formulas, a ";" in a club, category names a sheet cannot take as they are.
std::unique_ptr<Zavod> zavodProSesit() {
    auto z = std::make_unique<Zavod>();
    PevnyNahodnyZdroj nahoda;
    naplnitVychozimiHodnotami(*z, nahoda);
    z->Informace.NazevZavodu = QStringLiteral("Memoriál \"Tom\" 2027");
    z->VekoveKategorie[1].NazevKategorie = QStringLiteral("Žáci/žákyně: [A]");
    z->VekoveKategorie[2].NazevKategorie = QStringLiteral("Kompletní data");
    // Patrols from the defaults are dropped; pridat fills Hlidky from index 1 as PocetHlidek
    // grows.
    z->PocetHlidek = 0;
    z->PocetOddilu = 3;
    z->Oddily[2].NazevOddilu = QStringLiteral("TJ A; B [CZ]");
    z->Oddily[3].NazevOddilu = QStringLiteral("Sokol [SK]");
    const auto pridat = [&z](const char* kategorie, const char* prijmeni, const char* oddil,
                             const char* naTrati, int tm, const char* zdrzeni) -> Hlidka& {
        // Pre-increment makes the first slot 1; the ID follows the slot and the start number is
        // slot + 10, so 11 to 16.
        Hlidka& h = z->Hlidky[++z->PocetHlidek];
        h.ID = z->PocetHlidek;
        h.StartovniCislo = static_cast<int16_t>(z->PocetHlidek + 10);
        h.Prijmeni1 = QString::fromUtf8(prijmeni);
        h.Jmeno1 = QStringLiteral("Eva");
        h.Rocnik1 = QStringLiteral("09");
        h.Oddil1 = QString::fromUtf8(oddil);
        h.Oddil2 = QStringLiteral("_");
        h.ZkratkaKategorie = QString::fromUtf8(kategorie);
        h.CasNaTrati = *textNaCas(QString::fromUtf8(naTrati));
        h.TrestneMinuty = static_cast<int16_t>(tm);
        h.ZdrznyCas = *textNaCas(QString::fromUtf8(zdrzeni));
        // The final time is the time on course minus holding plus the penalty minutes as a day
        // fraction. For the first patrol, 1:02:03 - 0:01:30 + 7 min = 1:07:33. A zero time on
        // course leaves KonecnyCas unset, giving the patrol without a result.
        if (h.CasNaTrati > 0)
            h.KonecnyCas = h.CasNaTrati - h.ZdrznyCas + tm / 1440.0;
        // By k % 3 the controls get 1, 2, 0 in turn, then K3 is overwritten to read ok.
        for (int k = 1; k <= PocetKontrol; ++k)
            h.VysledekKontroly[k] = QString::number(k % 3);
        h.VysledekKontroly[3] = QStringLiteral("ok");
        return h;
    };
    pridat("K1", "=1+1", "TJ A; B [CZ]", "1:02:03", 7, "0:01:30");
    pridat("K1", "@SUM(A1)", "Sokol [SK]", "0:58:10", 12, "0:00:00");
    Hlidka& par = pridat("K1", "Nováková", "Sokol [SK]", "1:10:00", 0, "0:02:00");
    par.Prijmeni2 = QStringLiteral("Malá");
    par.Jmeno2 = QStringLiteral("Jana");
    par.Rocnik2 = QStringLiteral("10");
    par.Oddil2 = QStringLiteral("TJ A; B [CZ]");
    Hlidka& disk = pridat("K1", "Horáková", "Sokol [SK]", "0:40:00", 0, "0:00:00");
    disk.Diskvalifikace = true;
    disk.DuvodDiskvalifikace = QStringLiteral("+ztráta průkazu");
    pridat("K2", "Černá", "TJ A; B [CZ]", "2:00:01", 3, "0:00:05");
    pridat("K5", "Bez výsledku", "Sokol [SK]", "0:00:00", 0, "0:00:00");
    return z;
}

TEST(SesitVLibreOffice, CalcReadsEveryValueAsTheProgramComputedIt) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/balicky.sh installs "
                        "libreoffice-calc-nogui.";
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());

    const std::unique_ptr<Zavod> zavod = zavodProSesit();
    // The expected sheets come from a copy, so the exported race is the one zavodProSesit built,
    // whatever pripravitPodkladyExportu does to its argument.
    auto kopie = std::make_unique<Zavod>(*zavod);
    const QList<ListSesitu> ocekavane = sesitVysledku(pripravitPodkladyExportu(*kopie));
    const QString sesit = QDir(slozka.path()).filePath(QStringLiteral("vysledky.xlsx"));
    ASSERT_EQ(exportovatXlsx(*zavod, sesit), QString());

    // A profile of its own, so that tests running side by side do not share one.
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // Calc writes the converted file into the same temporary folder, as vysledky.fods beside the
    // workbook.
    calc.start(
        soffice,
        {QStringLiteral("-env:UserInstallation=") +
             QUrl::fromLocalFile(QDir(slozka.path()).filePath(QStringLiteral("profil"))).toString(),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
         slozka.path(), sesit});
    // A busy machine starts LibreOffice slowly.
    ASSERT_TRUE(calc.waitForFinished(10 * 60 * 1000)) << "soffice did not finish";
    // On failure, the merged output of soffice is printed.
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAll().toStdString();
    const QList<ListCalc> listy =
        nacistFods(QDir(slozka.path()).filePath(QStringLiteral("vysledky.fods")));

    // The first category shows the replacements: "/", ":", "[" and "]" each become "-", giving
    // "Žáci-žákyně- -A-". K2 already holds "Kompletní data", so the data sheet after it gets "
    // (2)".
    QStringList nazvy;
    for (const ListCalc& l : listy)
        nazvy.append(l.nazev);
    // Sheets of the categories with a result, the data, the cups and the flags;
    // a name Excel refuses or one already taken is changed.
    EXPECT_EQ(nazvy,
              (QStringList{"Žáci-žákyně- -A-", "Kompletní data", "Kompletní data (2)", "Bílý pohár",
                           "Červený pohár", "Štafeta - ženská", "Štafeta - mužská",
                           "Všechny poháry a štafety", "Body podle příznaku oddílu"}));
    // Sheets are matched by position, so the order of the workbook's sheets is checked too.
    ASSERT_EQ(listy.size(), ocekavane.size());

    for (qsizetype i = 0; i < listy.size(); ++i) {
        const ListSesitu& o = ocekavane[i];
        const ListCalc& l = listy[i];
        // Calc's rows are one header row plus the expected data rows, once nacistFods has dropped
        // the empty rows below.
        ASSERT_EQ(l.radky.size(), o.radky.size() + 1) << l.nazev.toStdString();
        QStringList zahlavi;
        for (const BunkaCalc& b : l.radky[0]) {
            // A control without an abbreviation leaves its header cell empty.
            EXPECT_EQ(b.typ, b.text.isEmpty() ? QString() : QStringLiteral("string"))
                << l.nazev.toStdString();
            zahlavi.append(b.text);
        }
        EXPECT_EQ(zahlavi, o.zahlavi) << l.nazev.toStdString();
        for (qsizetype r = 0; r < o.radky.size(); ++r)
            for (qsizetype s = 0; s < o.radky[r].size(); ++s)
                EXPECT_EQ(rozdil(o.radky[r][s], l.radky[r + 1].value(s)), QString())
                    << l.nazev.toStdString() << ", row " << r + 2 << ", column " << s + 1;
    }

    // The values the race holds came through: the ranking's first patrol with
    // its points, and its name that would be a formula as a text.
    const ListCalc& zaci = listy[0];
    // K1 has four patrols: header plus four rows. By final time the order is 1:07:33 ("=1+1"),
    // 1:08:00, 1:10:10, then the disqualified patrol.
    ASSERT_EQ(zaci.radky.size(), 5);
    const qsizetype body = ocekavane[0].zahlavi.indexOf(QStringLiteral("body"));
    ASSERT_GE(body, 0);
    // The winner has place 1, its surname "=1+1" in column index 3 stored as a string, and 100
    // points. The disqualified patrol in row 4 shows D in its first column.
    EXPECT_EQ(zaci.radky[1][0].hodnota, QStringLiteral("1"));
    EXPECT_EQ(zaci.radky[1][3].typ, QStringLiteral("string"));
    EXPECT_EQ(zaci.radky[1][3].text, QStringLiteral("=1+1"));
    EXPECT_EQ(zaci.radky[1].value(body).hodnota.toDouble(), 100);
    EXPECT_EQ(zaci.radky[4][0].text, QStringLiteral("D"));
}

} // namespace
