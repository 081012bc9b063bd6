/*
 * Tests priraditStartovniCisla, which takes from-row, to-row and a first number as text and
 * numbers the rows of that block consecutively in the start-number column. Each case fills a fresh
 * grid of five patrols whose numbers read "s1".."s5", with a header in row 0, then compares the
 * messages shown, the return value and the whole column. As with start times, the checks run in a
 * fixed order, every failing one reports, and a box without a number stops at once. Further tests
 * show that other columns and the header are left alone, and that an empty list refuses every
 * block.
 */
#include "startlist/PrirazeniStartovnichCisel.h"

#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

// Five patrols whose start numbers read "s1".."s5", so that any write shows.
void naplnit(Mrizka& stl, int pocet) {
    stl.nastavPocetSloupcu(SloupcuStartovniListiny);
    stl.nastavPocetRadku(pocet + 1);
    // The header text lets the second test check that row 0 is never written.
    stl.nastavText(0, Stl::StartovniCislo, QStringLiteral("start. č."));
    for (int i = 1; i <= pocet; ++i) {
        stl.nastavText(i, Stl::Poradi, QString::number(i));
        stl.nastavText(i, Stl::StartovniCislo, QStringLiteral("s%1").arg(i));
        stl.nastavText(i, Stl::CasStart, QStringLiteral("0:00:00"));
    }
}

QStringList startovniCisla(const Mrizka& stl) {
    QStringList texty;
    for (int r = 1; r < stl.pocetRadku(); ++r)
        texty.append(stl.text(r, Stl::StartovniCislo));
    return texty;
}

// The expected column for every refused case: nothing may change.
const QStringList Puvodni = {"s1", "s2", "s3", "s4", "s5"};

} // namespace

TEST(PriraditStartovniCisla, ChecksInOrderAndWritesOnlyWhenAllPass) {
    const QString cisla = QStringLiteral("Zadané hodnoty musí být čísla.");
    const QString odDo = QStringLiteral("Nelogické zadání Od/Do řádku.");
    const QString minimum = QStringLiteral("Minimum řádků je: 1");
    // The maximum of 5 matches the five patrols filled for each case below.
    const QString maximum = QStringLiteral("Maximum řádků je: 5");
    // A one-row block's last number is its first, so 5..5 accepts 9998 and refuses 9999; 1..3 from
    // 9996 ends at 9998 and passes.
    const QString nizsi = QStringLiteral("Zadejte nižší počáteční startovní číslo.");
    const struct {
        const char* od;
        const char* po;
        const char* prvni;
        QStringList zpravy;
        QStringList vysledek;
    } pripady[] = {
        {"1", "5", "1", {}, {"1", "2", "3", "4", "5"}},
        {"2", "4", "10", {}, {"s1", "10", "11", "12", "s5"}},
        {"3", "3", "0", {}, {"s1", "s2", "0", "s4", "s5"}},
        // the last number may be 9998, not more
        {"1", "3", "9996", {}, {"9996", "9997", "9998", "s4", "s5"}},
        {"1", "3", "9997", {nizsi}, Puvodni},
        {"5", "5", "9998", {}, {"s1", "s2", "s3", "s4", "9998"}},
        {"5", "5", "9999", {nizsi}, Puvodni},
        {"4", "2", "1", {odDo}, Puvodni},
        {"0", "3", "1", {minimum}, Puvodni},
        {"1", "6", "1", {maximum}, Puvodni},
        // every failing check speaks, in order
        {"0", "9", "9995", {minimum, maximum, nizsi}, Puvodni},
        {"9", "7", "1", {odDo, maximum}, Puvodni},
        // an empty or foreign box stops before any other check
        {"", "3", "1", {cisla}, Puvodni},
        {"1", "", "1", {cisla}, Puvodni},
        {"1", "3", "", {cisla}, Puvodni},
        {"0", "9", "x", {cisla}, Puvodni},
    };
    for (const auto& p : pripady) {
        Mrizka stl;
        // A fresh grid for each case keeps writes from leaking between cases.
        naplnit(stl, 5);
        SkriptovaneDialogy dialogy;
        const bool zapsano =
            priraditStartovniCisla(stl, dialogy, QString::fromUtf8(p.od), QString::fromUtf8(p.po),
                                   QString::fromUtf8(p.prvni));
        // Joins the three inputs with '|' so a failing expectation names its case.
        const std::string popis = std::string(p.od) + "|" + p.po + "|" + p.prvni;
        EXPECT_EQ(dialogy.zpravy(), p.zpravy) << popis;
        EXPECT_EQ(zapsano, p.zpravy.isEmpty()) << popis;
        // The whole column is compared, so rows outside the block must keep their "s" values.
        EXPECT_EQ(startovniCisla(stl), p.vysledek) << popis;
        for (const auto& v : dialogy.volani()) {
            EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
            EXPECT_EQ(v.ikona, Dialogy::Ikona::Informace);
        }
    }
}

TEST(PriraditStartovniCisla, TouchesOnlyTheStartNumberColumn) {
    Mrizka stl;
    naplnit(stl, 3);
    SkriptovaneDialogy dialogy;
    ASSERT_TRUE(priraditStartovniCisla(stl, dialogy, QStringLiteral("1"), QStringLiteral("3"),
                                       QStringLiteral("7")));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(stl.text(r, Stl::Poradi), QString::number(r));
        EXPECT_EQ(stl.text(r, Stl::CasStart), QStringLiteral("0:00:00"));
    }
    EXPECT_EQ(stl.text(0, Stl::StartovniCislo), QStringLiteral("start. č."));
}

// A grid with only its header row: block 1..0 brings exactly the Od/Do message, and no row is
// added.
TEST(PriraditStartovniCisla, EmptyListRefusesEveryBlock) {
    Mrizka stl;
    naplnit(stl, 0);
    SkriptovaneDialogy dialogy;
    EXPECT_FALSE(priraditStartovniCisla(stl, dialogy, QStringLiteral("1"), QStringLiteral("0"),
                                        QStringLiteral("1")));
    EXPECT_EQ(dialogy.zpravy(), (QStringList{"Nelogické zadání Od/Do řádku."}));
    EXPECT_EQ(stl.pocetRadku(), 1);
}
