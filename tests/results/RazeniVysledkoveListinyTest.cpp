/*
 * Checks the two sorts of a results table. Each test fills a grid with naplnit, sorts it by place
 * or by start number, and reads columns back with sloupec. The original ID column shows where each
 * row came from, and the Poradi column shows that the row numbers were rewritten from 1.
 */
#include "results/RazeniVysledkoveListiny.h"

#include "common/VypisQString.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

// A results table whose rows carry their original position in the ID column and
// the given texts in column `klic`; column 0 holds stale row numbers.
void naplnit(Mrizka& vsl, int klic, const QStringList& hodnoty) {
    vsl.nastavPocetSloupcu(SloupcuVysledkoveListiny);
    // One header row plus one row per value, so row r holds hodnoty[r - 1].
    vsl.nastavPocetRadku(static_cast<int>(hodnoty.size()) + 1);
    vsl.nastavText(0, Vsl::Umisteni, QStringLiteral("umístění"));
    for (int i = 1; i <= hodnoty.size(); ++i) {
        vsl.nastavText(i, Vsl::Poradi, QStringLiteral("x"));
        vsl.nastavText(i, klic, hodnoty[i - 1]);
        vsl.nastavText(i, Vsl::ID, QString::number(i));
    }
}

QStringList sloupec(const Mrizka& m, int s) {
    QStringList texty;
    for (int r = 1; r < m.pocetRadku(); ++r)
        texty.append(m.text(r, s));
    return texty;
}

TEST(RazeniVysledkoveListiny, ByPlaceListsTheRowsWithoutAPlaceFirst) {
    Mrizka vsl;
    // Two rows have no place, and the values 1 and 2 each appear twice, so the test also shows the
    // order of ties.
    naplnit(vsl, Vsl::Umisteni, {"1", "2", "", "10", "1", "", "2", "3"});
    SeraditVysledkyPodleUmisteni(vsl);
    // Empty places come first, then numbers: 10 follows 3. Equal places keep their input order, so
    // ID 3 comes before 6, 1 before 5 and 2 before 7.
    EXPECT_EQ(sloupec(vsl, Vsl::Umisteni), QStringList({"", "", "1", "1", "2", "2", "3", "10"}));
    EXPECT_EQ(sloupec(vsl, Vsl::ID), QStringList({"3", "6", "1", "5", "2", "7", "8", "4"}));
    EXPECT_EQ(sloupec(vsl, Vsl::Poradi), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(vsl.text(0, Vsl::Umisteni), QStringLiteral("umístění"));
}

TEST(RazeniVysledkoveListiny, ByStartNumberComparesNumbers) {
    Mrizka vsl;
    naplnit(vsl, Vsl::StartovniCislo, {"12", "3", "", "100", "7"});
    SeraditVysledkyPodleStartovnihoCisla(vsl);
    // The order is numeric: 12 comes before 100, where a text comparison would put 100 first.
    EXPECT_EQ(sloupec(vsl, Vsl::StartovniCislo), QStringList({"", "3", "7", "12", "100"}));
    EXPECT_EQ(sloupec(vsl, Vsl::ID), QStringList({"3", "2", "5", "1", "4"}));
    EXPECT_EQ(sloupec(vsl, Vsl::Poradi), QStringList({"1", "2", "3", "4", "5"}));
}

} // namespace
