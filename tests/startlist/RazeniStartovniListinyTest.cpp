#include "startlist/RazeniStartovniListiny.h"

#include "shell/Mrizka.h"
#include "shell/PracovniTabulky.h"
#include "shell/VypisQString.h"

#include <gtest/gtest.h>

namespace {

// A start list whose rows carry their original position in every column from 1
// on (start number, surname, ID), so that a row torn apart would show.
void naplnit(Mrizka& stl, const QStringList& casy) {
    stl.nastavPocetSloupcu(SloupcuStartovniListiny);
    stl.nastavPocetRadku(static_cast<int>(casy.size()) + 1);
    stl.nastavText(0, Stl::CasStart, QStringLiteral("čas start"));
    stl.nastavText(0, Stl::ID, QStringLiteral("ID"));
    for (int i = 1; i <= casy.size(); ++i) {
        stl.nastavText(i, Stl::Poradi, QString::number(i));
        for (int s = Stl::StartovniCislo; s < SloupcuStartovniListiny; ++s)
            stl.nastavText(i, s, QStringLiteral("h%1-s%2").arg(i).arg(s));
        stl.nastavText(i, Stl::CasStart, casy[i - 1]);
        stl.nastavText(i, Stl::ID, QString::number(i));
    }
}

QStringList sloupec(const Mrizka& m, int s) {
    QStringList texty;
    for (int r = 1; r < m.pocetRadku(); ++r)
        texty.append(m.text(r, s));
    return texty;
}

void ocekavatCeleRadky(const Mrizka& stl, const QStringList& casy) {
    for (int r = 1; r < stl.pocetRadku(); ++r) {
        const int h = stl.text(r, Stl::ID).toInt();
        ASSERT_GE(h, 1);
        for (int s = Stl::StartovniCislo; s < Stl::CasStart; ++s)
            EXPECT_EQ(stl.text(r, s), QStringLiteral("h%1-s%2").arg(h).arg(s));
        EXPECT_EQ(stl.text(r, Stl::CasStart), casy[h - 1]);
    }
}

} // namespace

TEST(SeraditPodleCasuStartu, OrdersRowsByStartTime) {
    struct Pripad {
        QStringList casy;
        QStringList poradi; // IDs (original positions) from row 1 down
    };
    const Pripad pripady[] = {
        {{"9:02:00", "9:00:00", "9:01:00"}, {"2", "3", "1"}},
        // by time, not by text: 10 o'clock after 9
        {{"10:00:00", "9:00:00", "9:59:59", "0:00:01"}, {"4", "2", "3", "1"}},
        // equal times keep their order
        {{"9:00:00", "8:00:00", "9:00:00", "8:00:00", "9:00:00"}, {"2", "4", "1", "3", "5"}},
        // an empty cell sorts as 0:00:00, before any later time
        {{"0:00:05", "", "  ", "0:00:00", "9:00:00"}, {"2", "3", "4", "1", "5"}},
        {{"9:00:00", "", "8:00:00"}, {"2", "3", "1"}},
        // all at 0:00:00: nothing moves
        {{"0:00:00", "0:00:00", "0:00:00", "0:00:00"}, {"1", "2", "3", "4"}},
        // already ordered
        {{"8:00:00", "8:00:30", "8:01:00"}, {"1", "2", "3"}},
        // reversed
        {{"8:03:00", "8:02:00", "8:01:00", "8:00:00"}, {"4", "3", "2", "1"}},
        {{"7:00:00"}, {"1"}},
    };
    for (const auto& p : pripady) {
        Mrizka stl;
        naplnit(stl, p.casy);
        SeraditPodleCasuStartu(stl);
        const std::string popis = p.casy.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(sloupec(stl, Stl::ID), p.poradi) << popis;
        ocekavatCeleRadky(stl, p.casy);
        // Column 0 keeps the row numbers; the header stays.
        QStringList cisla;
        for (int i = 1; i <= p.casy.size(); ++i)
            cisla.append(QString::number(i));
        EXPECT_EQ(sloupec(stl, Stl::Poradi), cisla) << popis;
        EXPECT_EQ(stl.text(0, Stl::CasStart), QStringLiteral("čas start"));
        EXPECT_EQ(stl.text(0, Stl::ID), QStringLiteral("ID"));
    }
}

TEST(SeraditPodleCasuStartu, LeavesColumnZeroWhereItIs) {
    Mrizka stl;
    naplnit(stl, {"9:02:00", "9:00:00", "9:01:00"});
    // Column 0 need not hold 1, 2, 3: whatever stands there stays on its row.
    stl.nastavText(1, Stl::Poradi, QStringLiteral("a"));
    stl.nastavText(2, Stl::Poradi, QStringLiteral("b"));
    stl.nastavText(3, Stl::Poradi, QStringLiteral("c"));
    SeraditPodleCasuStartu(stl);
    EXPECT_EQ(sloupec(stl, Stl::Poradi), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(sloupec(stl, Stl::ID), (QStringList{"2", "3", "1"}));
}

TEST(SeraditPodleCasuStartu, EmptyListAndOneStructureChange) {
    Mrizka prazdna;
    naplnit(prazdna, {});
    SeraditPodleCasuStartu(prazdna);
    EXPECT_EQ(prazdna.pocetRadku(), 1);
    EXPECT_EQ(prazdna.text(0, Stl::CasStart), QStringLiteral("čas start"));

    Mrizka stl;
    naplnit(stl, {"9:03:00", "9:02:00", "9:01:00", "9:00:00"});
    int struktura = 0;
    int bunky = 0;
    QObject::connect(&stl, &Mrizka::strukturaZmenena, [&] { ++struktura; });
    QObject::connect(&stl, &Mrizka::bunkaZmenena, [&](int, int) { ++bunky; });
    SeraditPodleCasuStartu(stl);
    EXPECT_EQ(sloupec(stl, Stl::ID), (QStringList{"4", "3", "2", "1"}));
    EXPECT_EQ(struktura, 1);
    EXPECT_EQ(bunky, 0);
}
