#include "startlist/RazeniStartovniListiny.h"
#include "tables/RazeniRadku.h"

#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/NahodnyZdroj.h"
#include "model/Zavod.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A start list whose rows carry their original position in every column from 1
// on (start number, surname, ID), so that a row torn apart would show. Column
// `klic` holds the given values instead.
void naplnitSloupec(Mrizka& stl, int klic, const QStringList& hodnoty) {
    stl.nastavPocetSloupcu(SloupcuStartovniListiny);
    stl.nastavPocetRadku(static_cast<int>(hodnoty.size()) + 1);
    stl.nastavText(0, Stl::CasStart, QStringLiteral("čas start"));
    stl.nastavText(0, Stl::ID, QStringLiteral("ID"));
    for (int i = 1; i <= hodnoty.size(); ++i) {
        stl.nastavText(i, Stl::Poradi, QString::number(i));
        for (int s = Stl::StartovniCislo; s < SloupcuStartovniListiny; ++s)
            stl.nastavText(i, s, QStringLiteral("h%1-s%2").arg(i).arg(s));
        stl.nastavText(i, klic, hodnoty[i - 1]);
        stl.nastavText(i, Stl::ID, QString::number(i));
    }
}

void naplnit(Mrizka& stl, const QStringList& casy) {
    naplnitSloupec(stl, Stl::CasStart, casy);
}

QStringList sloupec(const Mrizka& m, int s) {
    QStringList texty;
    for (int r = 1; r < m.pocetRadku(); ++r)
        texty.append(m.text(r, s));
    return texty;
}

QStringList cisla(int n) {
    QStringList texty;
    for (int i = 1; i <= n; ++i)
        texty.append(QString::number(i));
    return texty;
}

// Every row still holds the cells it was filled with, whatever its position.
void ocekavatCeleRadky(const Mrizka& stl, int klic, const QStringList& hodnoty) {
    for (int r = 1; r < stl.pocetRadku(); ++r) {
        const int h = stl.text(r, Stl::ID).toInt();
        ASSERT_GE(h, 1);
        for (int s = Stl::StartovniCislo; s < Stl::ID; ++s) {
            if (s != klic) {
                EXPECT_EQ(stl.text(r, s), QStringLiteral("h%1-s%2").arg(h).arg(s));
            }
        }
        EXPECT_EQ(stl.text(r, klic), hodnoty[h - 1]);
    }
}

void ocekavatCeleRadky(const Mrizka& stl, const QStringList& casy) {
    ocekavatCeleRadky(stl, Stl::CasStart, casy);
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
        EXPECT_EQ(sloupec(stl, Stl::Poradi), cisla(static_cast<int>(p.casy.size()))) << popis;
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

namespace {

// Categories K1..Kn, stored padded to the record width as a race file holds them.
std::unique_ptr<Zavod> zavodSKategoriemi(int pocet) {
    auto zavod = std::make_unique<Zavod>();
    zavod->PocetKategorii = static_cast<int16_t>(pocet);
    for (int k = 1; k <= pocet; ++k)
        zavod->VekoveKategorie[k].ZkratkaKategorie =
            QStringLiteral("K%1").arg(k).leftJustified(Kategorie::SirkaZkratky);
    return zavod;
}

QStringList opakovat(const QString& text, int kolikrat) {
    QStringList texty;
    for (int i = 0; i < kolikrat; ++i)
        texty.append(text);
    return texty;
}

// Draws taken from a script, counted; a draw past the script fails the test
// and lands on the last row, which exchanges nothing.
class SkriptovanyZdroj final : public NahodnyZdroj {
public:
    explicit SkriptovanyZdroj(QList<double> tahy) : m_tahy(std::move(tahy)) {}
    double dalsi() override {
        ++m_pocet;
        if (m_tahy.isEmpty()) {
            ADD_FAILURE() << "draw past the script";
            return 0.9999;
        }
        return m_tahy.takeFirst();
    }
    int pocet() const { return m_pocet; }
    bool vycerpan() const { return m_tahy.isEmpty(); }

private:
    QList<double> m_tahy;
    int m_pocet = 0;
};

// A draw that lands on row r of n (x × n = r exactly).
double naRadek(int r, int n) {
    return static_cast<double>(r) / n;
}

} // namespace

TEST(SeraditPodleSloupce, SortsByTheKeyColumnAndRenumbersColumnZero) {
    const struct {
        int sloupec;
        Mrizka::Razeni razeni;
        QStringList hodnoty;
        QStringList poradi;
    } pripady[] = {
        // by value, not as text; an empty start number counts as 0
        {Stl::StartovniCislo,
         Mrizka::Razeni::CiselneVzestupne,
         {"12", "", "3", "100"},
         {"2", "3", "1", "4"}},
        {Stl::Prijmeni1,
         Mrizka::Razeni::Vzestupne,
         {"Novák", "Adam", "Dvořák", "Bureš"},
         {"2", "4", "3", "1"}},
        // equal keys keep their order
        {Stl::Oddil2,
         Mrizka::Razeni::Vzestupne,
         {"Orel", "Jestřáb", "Orel", "Jestřáb"},
         {"2", "4", "1", "3"}},
    };
    for (const auto& p : pripady) {
        Mrizka stl;
        naplnitSloupec(stl, p.sloupec, p.hodnoty);
        stl.nastavVyber(3, 0, 4, SloupcuStartovniListiny - 1);
        seraditPodleSloupce(stl, p.sloupec, p.razeni);
        const std::string popis = p.hodnoty.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(sloupec(stl, Stl::ID), p.poradi) << popis;
        ocekavatCeleRadky(stl, p.sloupec, p.hodnoty);
        // The grid moved column 0 with the rows; it is numbered again.
        EXPECT_EQ(sloupec(stl, Stl::Poradi), cisla(4)) << popis;
        EXPECT_EQ(stl.aktualniSloupec(), p.sloupec) << popis;
        EXPECT_EQ(stl.sloupecKonceVyberu(), p.sloupec) << popis;
        EXPECT_EQ(stl.text(0, Stl::ID), QStringLiteral("ID"));
    }
}

TEST(SeraditPodleKategorie, OrdersByCategorySlotKeepingOrderWithin) {
    const auto zavod = zavodSKategoriemi(12);
    const struct {
        QStringList kategorie;
        QStringList poradi;
    } pripady[] = {
        {{"K2", "K1", "K3", "K1", "K2"}, {"2", "4", "1", "5", "3"}},
        // slot order, not text order
        {{"K10", "K2", "K1", "K12"}, {"3", "2", "1", "4"}},
        // cells are compared trimmed
        {{" K2 ", "K1  "}, {"2", "1"}},
        // unknown categories (case counts) come after every known one, in their order
        {{"X", "K2", "", "K1", "k1"}, {"4", "2", "1", "3", "5"}},
        {{"K3", "K3", "K3"}, {"1", "2", "3"}},
    };
    for (const auto& p : pripady) {
        Mrizka stl;
        naplnitSloupec(stl, Stl::Kategorie, p.kategorie);
        for (int r = 1; r < stl.pocetRadku(); ++r)
            stl.nastavText(r, Stl::Poradi, QStringLiteral("x"));
        SeraditPodleKategorie(stl, *zavod);
        const std::string popis = p.kategorie.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(sloupec(stl, Stl::ID), p.poradi) << popis;
        ocekavatCeleRadky(stl, Stl::Kategorie, p.kategorie);
        EXPECT_EQ(sloupec(stl, Stl::Poradi), cisla(static_cast<int>(p.kategorie.size()))) << popis;
    }
}

TEST(SeraditPodleKategorie, OnlyTheRaceCategoriesAreKnown) {
    // K3 is no longer among the race's two categories: it sorts with the unknown.
    const auto zavod = zavodSKategoriemi(2);
    Mrizka stl;
    naplnitSloupec(stl, Stl::Kategorie, {"K3", "Y", "K2", "K1"});
    SeraditPodleKategorie(stl, *zavod);
    EXPECT_EQ(sloupec(stl, Stl::ID), (QStringList{"4", "3", "1", "2"}));
}

TEST(ProlnoutKategorie, InterleavesTheTwoGroupsAroundTheMiddleBoundary) {
    const auto zavod = zavodSKategoriemi(4);
    const QString k1 = QStringLiteral("K1");
    const QString k2 = QStringLiteral("K2");
    const QString k3 = QStringLiteral("K3");
    const struct {
        QStringList kategorie;
        QStringList poradi;
    } pripady[] = {
        // 3 + 5, unsorted: K1 rows 2, 4, 7 and K2 rows 1, 3, 5, 6, 8 give
        // A1 B1 A2 B2 A3 B3 B4 B5
        {{k2, k1, k2, k1, k2, k2, k1, k2}, {"2", "1", "4", "3", "7", "5", "6", "8"}},
        // 5 + 3 gives A1 B1 A2 B2 A3 B3 A4 A5
        {opakovat(k1, 5) + opakovat(k2, 3), {"1", "6", "2", "7", "3", "8", "4", "5"}},
        // two equal categories alternate from the first row to the last
        {opakovat(k1, 3) + opakovat(k2, 3), {"1", "4", "2", "5", "3", "6"}},
        // three categories: the split falls on the boundary at or after the middle
        {opakovat(k1, 2) + opakovat(k2, 2) + opakovat(k3, 4),
         {"1", "5", "2", "6", "3", "7", "4", "8"}},
        // no boundary from the middle on: the nearest one before it
        {opakovat(k1, 2) + opakovat(k2, 6), {"1", "3", "2", "4", "5", "6", "7", "8"}},
        // 9 / 2 rounds to 4 (halves to even), so the search starts at row 3
        {opakovat(k1, 3) + opakovat(k2, 1) + opakovat(k3, 5),
         {"1", "4", "2", "5", "3", "6", "7", "8", "9"}},
        // an unknown category is a group of its own, after the known ones
        {{QStringLiteral("X"), QStringLiteral("X"), k1, k1}, {"3", "1", "4", "2"}},
    };
    for (const auto& p : pripady) {
        Mrizka stl;
        naplnitSloupec(stl, Stl::Kategorie, p.kategorie);
        SkriptovaneDialogy dialogy;
        ProlnoutKategorie(stl, *zavod, dialogy);
        const std::string popis = p.kategorie.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(sloupec(stl, Stl::ID), p.poradi) << popis;
        ocekavatCeleRadky(stl, Stl::Kategorie, p.kategorie);
        EXPECT_EQ(sloupec(stl, Stl::Poradi), cisla(static_cast<int>(p.kategorie.size()))) << popis;
        EXPECT_TRUE(dialogy.volani().isEmpty()) << popis;
    }
}

TEST(ProlnoutKategorie, EqualGroupsAlternateCategories) {
    const auto zavod = zavodSKategoriemi(2);
    Mrizka stl;
    naplnitSloupec(stl, Stl::Kategorie, {"K2", "K2", "K1", "K1", "K2", "K1", "K1", "K2"});
    SkriptovaneDialogy dialogy;
    ProlnoutKategorie(stl, *zavod, dialogy);
    EXPECT_EQ(sloupec(stl, Stl::Kategorie),
              (QStringList{"K1", "K2", "K1", "K2", "K1", "K2", "K1", "K2"}));
    // Within each category the rows keep their order.
    EXPECT_EQ(sloupec(stl, Stl::ID), (QStringList{"3", "1", "4", "2", "6", "5", "7", "8"}));
}

TEST(ProlnoutKategorie, RefusesAfterSortingByCategory) {
    const auto zavod = zavodSKategoriemi(3);
    const struct {
        QStringList kategorie;
        QStringList poradi;
    } pripady[] = {
        // one category: nothing to interleave
        {{"K2", "K2", "K2", "K2"}, {"1", "2", "3", "4"}},
        {{"X", "X", "X"}, {"1", "2", "3"}},
        // fewer than 3 patrols, even of two categories
        {{"K2", "K1"}, {"2", "1"}},
        {{"K1"}, {"1"}},
        {{}, {}},
    };
    for (const auto& p : pripady) {
        Mrizka stl;
        naplnitSloupec(stl, Stl::Kategorie, p.kategorie);
        SkriptovaneDialogy dialogy;
        ProlnoutKategorie(stl, *zavod, dialogy);
        const std::string popis = p.kategorie.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(dialogy.volani().size(), 1) << popis;
        const auto& zprava = dialogy.volani().front();
        EXPECT_EQ(zprava.text,
                  QStringLiteral("Zadané údaje neodpovídají požadavkům na setřízení."));
        EXPECT_EQ(zprava.titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(zprava.ikona, Dialogy::Ikona::Informace);
        EXPECT_EQ(zprava.tlacitka, Dialogy::Tlacitka::Ok);
        EXPECT_EQ(sloupec(stl, Stl::ID), p.poradi) << popis;
    }
}

TEST(SetriditNahodne, ExchangesTheDrawnRowsAndDrawsZeroAgain) {
    const int n = 4;
    SkriptovanyZdroj nahoda({
        naRadek(1, n), 0.9,           // 1 <-> 4 (3.6 rounds to 4)
        0.1,           naRadek(2, n), // 0.4 rounds to 0: both drawn again
        naRadek(2, n), 0.1,           // again
        naRadek(2, n), naRadek(3, n), // 2 <-> 3
        naRadek(3, n), naRadek(3, n), // a row with itself: nothing
        naRadek(1, n), naRadek(2, n), // 1 <-> 2
        0.9,           naRadek(1, n), // 4 <-> 1
        naRadek(2, n), naRadek(2, n), naRadek(2, n),
        naRadek(2, n), naRadek(2, n), naRadek(2, n), // the last three exchanges change nothing
    });
    Mrizka stl;
    const QStringList casy = {"a", "b", "c", "d"};
    naplnit(stl, casy);
    SetriditNahodne(stl, nahoda);
    // [4 2 3 1] -> [4 3 2 1] -> [3 4 2 1] -> [1 4 2 3]
    EXPECT_EQ(sloupec(stl, Stl::ID), (QStringList{"1", "4", "2", "3"}));
    EXPECT_EQ(nahoda.pocet(), 2 * 2 * n + 4); // 2 × n exchanges plus two redrawn pairs
    EXPECT_TRUE(nahoda.vycerpan());
    ocekavatCeleRadky(stl, casy);
    EXPECT_EQ(sloupec(stl, Stl::Poradi), cisla(n));
}

TEST(SetriditNahodne, DrawsInSinglePrecisionWithHalvesToEven) {
    const struct {
        int n;
        double x;
        int radek;
    } pripady[] = {
        {5, 0.5, 2},           // 2.5 rounds to the even 2
        {4, 0.875, 4},         // 3.5 rounds to the even 4
        {3, 0.5 - 1e-12, 2},   // in single precision x is 0.5: 1.5 rounds to 2
        {4, 0.875 - 1e-12, 4}, // 3.5 in single precision
        {4, 0.99, 4},          {5, 0.59, 3},
    };
    for (const auto& p : pripady) {
        // The first exchange is the drawn row with row 1; the rest exchange row 1 with itself.
        QList<double> tahy = {p.x, naRadek(1, p.n)};
        for (int i = 1; i < 2 * p.n; ++i)
            tahy << naRadek(1, p.n) << naRadek(1, p.n);
        SkriptovanyZdroj nahoda(tahy);
        Mrizka stl;
        naplnit(stl, opakovat(QStringLiteral("0:00:00"), p.n));
        SetriditNahodne(stl, nahoda);
        QStringList poradi = cisla(p.n);
        poradi.swapItemsAt(0, p.radek - 1);
        EXPECT_EQ(sloupec(stl, Stl::ID), poradi) << p.n << " " << p.x;
        EXPECT_TRUE(nahoda.vycerpan()) << p.n << " " << p.x;
    }
}

TEST(SetriditNahodne, HalfOfOneRoundsToZeroAndIsDrawnAgain) {
    // With two rows 0.25 gives 0.5, which rounds to the even 0.
    SkriptovanyZdroj nahoda({0.25, 0.75, 0.75, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4});
    Mrizka stl;
    naplnit(stl, {"a", "b"});
    SetriditNahodne(stl, nahoda);
    EXPECT_EQ(sloupec(stl, Stl::ID), (QStringList{"2", "1"}));
    EXPECT_EQ(nahoda.pocet(), 10);
}

TEST(SetriditNahodne, EmptyListDrawsNothing) {
    SkriptovanyZdroj nahoda({});
    Mrizka stl;
    naplnit(stl, {});
    SetriditNahodne(stl, nahoda);
    EXPECT_EQ(nahoda.pocet(), 0);
    EXPECT_EQ(stl.pocetRadku(), 1);
}
