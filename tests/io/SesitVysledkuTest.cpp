/*
 * Tests the workbook builder. bunkaListu turns a text into a cell typed by its column's kind, and
 * sesitVysledku turns export data into named sheets. The fixture builds the small race, marks the
 * controls taken by category 1 and builds the sheets once. Tests then look sheets up by name and
 * compare headers and rows cell by cell. The complete-data sheet is checked against the CSV
 * export's own values through textBunky, which renders a cell as that file writes it.
 */
#include "io/SesitVysledku.h"

#include "common/VypisQString.h"
#include "io/ExportCsv.h"
#include "io/MalyZavodExportu.h"
#include "model/Cas.h"

#include <gtest/gtest.h>

// Failures print the cell, not its bytes (gtest finds it beside the type).
void PrintTo(const BunkaListu& b, std::ostream* os);
// Defined in the global namespace beside BunkaListu so that gtest finds it by argument-dependent
// lookup. It prints the kind as a number, then the text and the value.
void PrintTo(const BunkaListu& b, std::ostream* os) {
    *os << "{" << static_cast<int>(b.druh) << ", \"" << b.text.toStdString() << "\", " << b.hodnota
        << "}";
}

namespace {

using Druh = BunkaListu::Druh;

BunkaListu text(const char* t) {
    return {Druh::Text, QString::fromUtf8(t), 0};
}
BunkaListu cislo(double h) {
    return {Druh::Cislo, {}, h};
}
BunkaListu cas(const char* t) {
    // A time cell holds as its value the number that casNaSekundy gives for the parsed text.
    return {Druh::Cas, {}, static_cast<double>(casNaSekundy(*textNaCas(QString::fromUtf8(t))))};
}
BunkaListu body(double h) {
    return {Druh::Body, {}, h};
}
// The value-initialised cell stands for an empty cell in the expectations.
const BunkaListu prazdna{};

// The text the complete data file writes for a cell.
QString textBunky(const BunkaListu& b) {
    // Each kind is written as that file writes it. Numbers drop their decimals, as in 30000 to
    // "30000". Times go back through seconds to text. Points use a decimal comma, as in 87.3 to
    // "87,3".
    switch (b.druh) {
    case Druh::Prazdna:
        return {};
    case Druh::Text:
        return b.text;
    case Druh::Cislo:
        return QString::number(b.hodnota, 'f', 0);
    case Druh::Cas:
        return casNaText(sekundyNaCas(static_cast<long long>(b.hodnota)));
    case Druh::Body:
        return QString::number(b.hodnota).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return {};
}

TEST(SesitVysledku, TextsBecomeCellsOfTheirColumnsKind) {
    struct Pripad {
        const char* text;
        DruhSloupce druh;
        BunkaListu bunka;
    };
    const Pripad pripady[] = {
        {"12", DruhSloupce::Cislo, cislo(12)},
        {"30000", DruhSloupce::Cislo, cislo(30000)},
        // A disqualified patrol's place and the marks among the controls stay text.
        {"D", DruhSloupce::Cislo, text("D")},
        {"ok", DruhSloupce::Cislo, text("ok")},
        {"--", DruhSloupce::Cislo, text("--")},
        {"", DruhSloupce::Cislo, prazdna},
        {"1:02:03", DruhSloupce::Cas, cas("1:02:03")},
        {"0:00:00", DruhSloupce::Cas, cas("0:00:00")},
        {"10:00:00", DruhSloupce::Cas, cas("10:00:00")},
        // No spreadsheet shows a negative time.
        {"-0:05:00", DruhSloupce::Cas, text("-0:05:00")},
        {"87,3", DruhSloupce::Body, body(87.3)},
        {"100", DruhSloupce::Body, body(100)},
        {"x", DruhSloupce::Body, text("x")},
        // Text cells are text whatever they hold: a spreadsheet never runs them.
        {"=1+1", DruhSloupce::Text, text("=1+1")},
        {"95", DruhSloupce::Text, text("95")},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(bunkaListu(QString::fromUtf8(p.text), p.druh), p.bunka) << p.text;
}

class SesitMalehoZavodu : public ::testing::Test {
protected:
    void SetUp() override {
        Zavod& z = *podklady.zavod;
        // Category 1 takes the controls V, S and K11.
        for (int k : {1, 2, 11})
            z.Discipliny[k].PlniKategorie[1] = true;
        // The sheets are built after the flags are set, because the category sheet reads them.
        listy = sesitVysledku(podklady);
    }

    // Returns the first sheet with that name, or nullptr; tests assert on the result before using
    // it.
    const ListSesitu* list(const QString& nazev) const {
        for (const ListSesitu& l : listy)
            if (l.nazev == nazev)
                return &l;
        return nullptr;
    }

    PodkladyExportu podklady = malyZavodExportu();
    QList<ListSesitu> listy;
};

TEST_F(SesitMalehoZavodu, SheetsInTheirOrder) {
    QStringList nazvy;
    for (const ListSesitu& l : listy)
        nazvy.append(l.nazev);
    // "Dospělí" has no patrol with a final time, "Veteráni" no patrol at all.
    EXPECT_EQ(nazvy, (QStringList{"Mladší žáci", "Kompletní data", "Bílý pohár", "Červený pohár",
                                  "Štafeta - ženská", "Štafeta - mužská",
                                  "Všechny poháry a štafety", "Body podle příznaku oddílu"}));
    // The race name loses its surrounding spaces in the title, while the quotes and the ampersand
    // stay as they are.
    EXPECT_EQ(titulekSesitu(podklady), QStringLiteral("Výsledky - Memoriál \"Tom & Jerry\""));
}

TEST_F(SesitMalehoZavodu, ResultListOfACategory) {
    const ListSesitu* l = list(QStringLiteral("Mladší žáci"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(
        l->zahlavi,
        (QStringList{
            "umístění", "startovní číslo",     "jméno#1",  "příjmení#1", "ročník#1",    "oddíl#1",
            "jméno#2",  "příjmení#2",          "ročník#2", "oddíl#2",    "V",           "S",
            "K11",      "čas na trati",        "TM",       "zdržný čas", "konečný čas", "body",
            "třída",    "důvod diskvalifikace"}));
    // Patrols with a final time, in the ranked order of the records.
    ASSERT_EQ(l->radky.size(), 4);
    const QList<BunkaListu> vitez = {
        cislo(1),         cislo(7),       text("Jan"), text("Novák"),  text("12"),
        text("TJ Sever"), prazdna,        prazdna,     prazdna,        prazdna,
        cislo(0),         text("ok"),     text("--"),  cas("1:02:03"), cislo(12),
        cas("0:01:30"),   cas("1:12:33"), body(100),   text("I. VT"),  prazdna};
    EXPECT_EQ(l->radky[0], vitez);
    // No place, no start number and a single racer's mark are empty cells here.
    const QList<BunkaListu> diskvalifikovany = {
        text("D"),        prazdna,        text("Jan"), text("Malý"),   text("12"),
        text("TJ Sever"), prazdna,        prazdna,     prazdna,        prazdna,
        prazdna,          prazdna,        prazdna,     cas("0:00:00"), cislo(0),
        cas("0:00:00"),   cas("1:00:00"), body(0),     prazdna,        text("Nesplnil <lávku>")};
    EXPECT_EQ(l->radky[1], diskvalifikovany);
    // Columns 7, 9 and 17 hold the second surname, the second club and the points.
    EXPECT_EQ(l->radky[2][7], text("Černá"));
    EXPECT_EQ(l->radky[2][9], text("TJ Jih & spol."));
    EXPECT_EQ(l->radky[2][17], body(87.3));
    EXPECT_EQ(l->radky[3][3], text("Horák"));
}

TEST_F(SesitMalehoZavodu, CompleteDataHoldTheValuesOfTheCompleteDataFile) {
    const ListSesitu* l = list(QStringLiteral("Kompletní data"));
    ASSERT_NE(l, nullptr);
    const Zavod& z = *podklady.zavod;
    EXPECT_EQ(l->zahlavi, zahlaviKompletnihoPole(z));
    // The complete data list every patrol, including those left out of the category sheet.
    ASSERT_EQ(l->radky.size(), z.PocetHlidek);
    for (int i = 0; i < z.PocetHlidek; ++i) {
        const QStringList hodnoty = hodnotyKompletnihoPole(z.Hlidky[i + 1]);
        ASSERT_EQ(l->radky[i].size(), hodnoty.size()) << "patrol " << i + 1;
        for (qsizetype s = 0; s < hodnoty.size(); ++s)
            EXPECT_EQ(textBunky(l->radky[i][s]), hodnoty[s])
                << "patrol " << i + 1 << ", column " << s + 1;
    }
    // Kinds, not only texts: the place, times and points are numbers.
    EXPECT_EQ(l->radky[0][0], cislo(1));
    EXPECT_EQ(l->radky[1][0], text("D"));
    EXPECT_EQ(l->radky[1][1], cislo(30000));
    EXPECT_EQ(l->radky[0][26], cas("1:12:33"));
    EXPECT_EQ(l->radky[3][27], body(87.3));
    EXPECT_EQ(l->radky[0][29], text("ne"));
}

TEST_F(SesitMalehoZavodu, CupsAndFlagsAsNumbers) {
    const ListSesitu* bily = list(QStringLiteral("Bílý pohár"));
    ASSERT_NE(bily, nullptr);
    EXPECT_EQ(bily->zahlavi, (QStringList{"oddíl", "počet bodů"}));
    // These rows match the second cups table in the data, with "143,7" read as the points 143.7.
    EXPECT_EQ(bily->radky, (QList<QList<BunkaListu>>{{text("TJ Sever"), body(143.7)},
                                                     {text("TJ Jih & spol."), body(43.7)}}));
    const ListSesitu* muzska = list(QStringLiteral("Štafeta - mužská"));
    ASSERT_NE(muzska, nullptr);
    // An empty table gives a sheet that has no rows.
    EXPECT_TRUE(muzska->radky.isEmpty());

    const ListSesitu* vse = list(QStringLiteral("Všechny poháry a štafety"));
    ASSERT_NE(vse, nullptr);
    EXPECT_EQ(vse->zahlavi, (QStringList{"oddíl", "bílý pohár", "červený pohár", "štafeta - ženská",
                                         "štafeta - mužská"}));
    // The first row of the first cups table, with its decimal commas read as points.
    EXPECT_EQ(vse->radky.value(0),
              (QList<BunkaListu>{text("TJ Jih & spol."), body(43.7), body(0), body(0), body(1.5)}));

    const ListSesitu* priznaky = list(QStringLiteral("Body podle příznaku oddílu"));
    ASSERT_NE(priznaky, nullptr);
    // The first row of the flag table becomes the header; the remaining rows turn their numbers
    // into points, as "2,5" becomes 2.5.
    EXPECT_EQ(priznaky->zahlavi, (QStringList{"věková kategorie", "[CZ]", "[_]"}));
    EXPECT_EQ(priznaky->radky, (QList<QList<BunkaListu>>{{text("Mladší žáci"), body(7), body(2.5)},
                                                         {text("CELKEM"), body(7), body(2.5)}}));
}

} // namespace
