/*
 * Tests seraditSeZachovanimVyberu, which runs a given ordering on the grid and then reselects the
 * patrol that was current before it ran. That patrol is found again after it moves and is selected
 * as one whole row, from column Poradi to CasStart.
 */
#include "startlist/VyberPoRazeni.h"

#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

// Three patrols whose surnames sort in the reverse of their row order.
void naplnit(Mrizka& stl) {
    stl.nastavPocetSloupcu(SloupcuStartovniListiny);
    stl.nastavPocetRadku(4);
    const char* const prijmeni[] = {"Cyril", "Bárta", "Adámek"};
    for (int r = 1; r <= 3; ++r) {
        stl.nastavText(r, Stl::Prijmeni1, QString::fromUtf8(prijmeni[r - 1]));
        // IDs 101..103 identify each patrol wherever the sort moves it.
        stl.nastavText(r, Stl::ID, QString::number(100 + r));
    }
}

TEST(VyberPoRazeniTest, TheSelectedPatrolStaysSelectedAsOneWholeRow) {
    Mrizka stl;
    naplnit(stl);
    // A block of rows from a drag: only its current patrol is kept.
    stl.nastavVyber(1, Stl::Prijmeni1, 2, Stl::Prijmeni1);
    // An ascending sort by surname reverses the rows, so patrol 101 moves from row 1 to row 3.
    seraditSeZachovanimVyberu(stl,
                              [&stl] { stl.seradit(Stl::Prijmeni1, Mrizka::Razeni::Vzestupne); });
    EXPECT_EQ(stl.text(3, Stl::ID), QStringLiteral("101"));
    EXPECT_EQ(stl.aktualniRadek(), 3);
    EXPECT_EQ(stl.radekKonceVyberu(), 3);
    EXPECT_EQ(stl.aktualniSloupec(), Stl::Poradi);
    EXPECT_EQ(stl.sloupecKonceVyberu(), Stl::CasStart);
}

TEST(VyberPoRazeniTest, WithoutAPatrolSelectedTheOrderingAloneRuns) {
    Mrizka stl;
    naplnit(stl);
    // With the selection on header row 0 no patrol is current; the ordering still runs and row 0
    // stays current.
    stl.nastavVyber(0, 0, 0, 0);
    bool serazeno = false;
    seraditSeZachovanimVyberu(stl, [&serazeno] { serazeno = true; });
    EXPECT_TRUE(serazeno);
    EXPECT_EQ(stl.aktualniRadek(), 0);
}

} // namespace
