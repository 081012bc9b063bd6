/*
 * Tests priraditCasyStartu, which reads six text boxes (from row, to row, hours, minutes, seconds,
 * interval) and writes start times into a block of start-list rows. Each case fills a fresh grid
 * of 100 patrols whose times read "t1".."t100", runs the function with scripted dialogs, and
 * compares the messages shown, the return value and the whole time column. The checks run in a
 * fixed order and every failing one reports, except that a box without a number stops at once.
 * Times are written only when no message appears. The second test traces one short block and
 * checks that the other columns stay.
 */
#include "startlist/PrirazeniCasuStartu.h"

#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

// Patrols whose start times read "t1", "t2", … so that any write shows.
void naplnit(Mrizka& stl, int pocet) {
    // Row 0 stays as the header, so pocet patrols need pocet + 1 rows and fill rows 1..pocet.
    stl.nastavPocetSloupcu(SloupcuStartovniListiny);
    stl.nastavPocetRadku(pocet + 1);
    for (int i = 1; i <= pocet; ++i) {
        stl.nastavText(i, Stl::Poradi, QString::number(i));
        stl.nastavText(i, Stl::StartovniCislo, QString::number(i));
        stl.nastavText(i, Stl::CasStart, QStringLiteral("t%1").arg(i));
    }
}

// Reads from row 1 on, so list index i - 1 holds row i; the loops below rely on this offset.
QStringList casy(const Mrizka& stl) {
    QStringList texty;
    for (int r = 1; r < stl.pocetRadku(); ++r)
        texty.append(stl.text(r, Stl::CasStart));
    return texty;
}

// Messages are compared as exact texts. The maximum of 100 matches the 100 patrols filled in the
// first test.
const QString Cisla = QStringLiteral("Zadané hodnoty musí být čísla.");
const QString OdDo = QStringLiteral("Nelogické zadání Od/Do řádku.");
const QString Minimum = QStringLiteral("Minimum řádků je: 1");
const QString Maximum = QStringLiteral("Maximum řádků je: 100");
const QString PozdniCas =
    QStringLiteral("Zadejte nižší počáteční startovní čas nebo zkraťte interval.");
const QString Interval = QStringLiteral("Zadejte nižší interval.");

} // namespace

TEST(PriraditCasyStartu, ChecksInOrderAndWritesOnlyWhenAllPass) {
    const struct {
        ZadaniCasuStartu zadani;
        // Several messages mean several checks failed together, listed in the order they must
        // appear.
        QStringList zpravy;
        // row -> time written; empty when nothing may be written
        QList<std::pair<int, const char*>> zapsane;
    } pripady[] = {
        {{"1", "3", "9", "05", "00", "90"}, {}, {{1, "9:05:00"}, {2, "9:06:30"}, {3, "9:08:00"}}},
        {{"2", "2", "0", "00", "00", "60"}, {}, {{2, "0:00:00"}}},
        // 59 rows from 23:00:00 at 60 s end one interval later at 23:59:00
        {{"1", "59", "23", "00", "00", "60"}, {}, {{1, "23:00:00"}, {59, "23:58:00"}}},
        // 100 rows would pass midnight
        {{"1", "100", "23", "00", "00", "60"}, {PozdniCas}, {}},
        // one interval after the last row may reach 23:59:59, not more
        {{"1", "1", "23", "59", "58", "1"}, {}, {{1, "23:59:58"}}},
        {{"1", "1", "23", "59", "59", "1"}, {PozdniCas}, {}},
        // the span may be 32000 s, not more
        {{"1", "64", "0", "00", "00", "500"}, {}, {{64, "8:45:00"}}},
        {{"1", "33", "0", "00", "00", "999"}, {Interval}, {}},
        {{"1", "33", "15", "00", "00", "999"}, {PozdniCas, Interval}, {}},
        // an interval of 0 gives every row the same time
        {{"3", "4", "7", "30", "15", "0"}, {}, {{3, "7:30:15"}, {4, "7:30:15"}}},
        {{"4", "2", "0", "00", "00", "60"}, {OdDo}, {}},
        {{"0", "3", "0", "00", "00", "60"}, {Minimum}, {}},
        {{"1", "101", "0", "00", "00", "60"}, {Maximum}, {}},
        // every failing check speaks, in order
        {{"0", "101", "23", "00", "00", "60"}, {Minimum, Maximum, PozdniCas}, {}},
        {{"0", "101", "23", "00", "00", "999"}, {Minimum, Maximum, PozdniCas, Interval}, {}},
        {{"200", "150", "0", "00", "00", "1"}, {OdDo, Maximum}, {}},
        // a box that is empty or holds no number stops before any other check
        {{"1", "3", "", "00", "00", "60"}, {Cisla}, {}},
        {{"1", "3", "0", "", "00", "60"}, {Cisla}, {}},
        {{"1", "3", "0", "00", "", "60"}, {Cisla}, {}},
        {{"1", "3", "0", "00", "00", ""}, {Cisla}, {}},
        {{"", "101", "23", "00", "00", "999"}, {Cisla}, {}},
    };
    for (const auto& p : pripady) {
        Mrizka stl;
        naplnit(stl, 100);
        // Starts from the original times and overlays the listed writes. It is only compared when
        // the case fails, and then the list of writes is empty, so the whole column must be
        // unchanged.
        QStringList ocekavane = casy(stl);
        for (const auto& [radek, cas] : p.zapsane)
            ocekavane[radek - 1] = QString::fromUtf8(cas);
        SkriptovaneDialogy dialogy;
        const bool zapsano = priraditCasyStartu(stl, dialogy, p.zadani);
        // The six inputs joined with '|' name the failing case in the test output.
        const std::string popis = QStringList{p.zadani.odRadku, p.zadani.doRadku, p.zadani.hodiny,
                                              p.zadani.minuty,  p.zadani.sekundy, p.zadani.interval}
                                      .join(QLatin1Char('|'))
                                      .toStdString();
        EXPECT_EQ(dialogy.zpravy(), p.zpravy) << popis;
        // The return value must be true exactly when no dialog was shown.
        EXPECT_EQ(zapsano, p.zpravy.isEmpty()) << popis;
        const QStringList skutecne = casy(stl);
        if (p.zpravy.isEmpty()) {
            // The rows named were written; every row outside the block kept its time.
            for (const auto& [radek, cas] : p.zapsane)
                EXPECT_EQ(skutecne[radek - 1], QString::fromUtf8(cas)) << popis;
            // The boxes are numeric in every passing case, so toInt gives the real bounds of the
            // block.
            const int od = p.zadani.odRadku.toInt();
            const int po = p.zadani.doRadku.toInt();
            for (int r = 1; r <= 100; ++r) {
                if (r < od || r > po) {
                    EXPECT_EQ(skutecne[r - 1], QStringLiteral("t%1").arg(r)) << popis;
                } else {
                    // Some cases list only a few written rows (for example rows 1 and 59 of 59),
                    // so this catches any row inside the block that was skipped.
                    EXPECT_FALSE(skutecne[r - 1].startsWith(QLatin1Char('t'))) << popis;
                }
            }
        } else {
            // When a case is refused, every row keeps its "t" time.
            EXPECT_EQ(skutecne, ocekavane) << popis;
        }
        // Every message shown must use the same title and the information icon.
        for (const auto& v : dialogy.volani()) {
            EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
            EXPECT_EQ(v.ikona, Dialogy::Ikona::Informace);
        }
    }
}

// Block 2..5 starting at 10:59:30 with 45 s: 10:59:30, 11:00:15 (the minute and hour carry),
// 11:01:00, 11:01:45. Hours are written without a leading zero, and row 1 keeps "t1".
TEST(PriraditCasyStartu, WritesEveryRowOfTheBlockAtTheInterval) {
    Mrizka stl;
    naplnit(stl, 5);
    SkriptovaneDialogy dialogy;
    ASSERT_TRUE(priraditCasyStartu(stl, dialogy, {"2", "5", "10", "59", "30", "45"}));
    EXPECT_EQ(casy(stl), (QStringList{"t1", "10:59:30", "11:00:15", "11:01:00", "11:01:45"}));
    EXPECT_TRUE(dialogy.volani().isEmpty());
    // The start numbers and row numbers stay.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(stl.text(r, Stl::Poradi), QString::number(r));
        EXPECT_EQ(stl.text(r, Stl::StartovniCislo), QString::number(r));
    }
}
