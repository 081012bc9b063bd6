#pragma once

#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <QList>
#include <algorithm>
#include <numeric>

// Row orderings shared by the start list, the results and the table fill.

// Orders rows 1.. by their keys, equal keys keeping their order (as exchanging
// neighbours while the upper key is greater would). Column 0 stays in place.
template <typename Klic> void stabilneSeradit(Mrizka& stl, const QList<Klic>& klice) {
    const int n = static_cast<int>(klice.size()) - 1;
    QList<int> poradi(n);
    std::iota(poradi.begin(), poradi.end(), 1);
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](int a, int b) { return klice[a] < klice[b]; });
    stl.preusporadatRadky(poradi, Stl::StartovniCislo);
}

// Writes 1, 2, 3… into column 0 of every row.
void precislovatRadky(Mrizka& tabulka);

// The grid's own sort of whole rows by one column (the key column becomes the
// current and selection-end column); column 0 moves with the rows, so it is
// rewritten afterwards.
void seraditPodleSloupce(Mrizka& tabulka, int sloupec, Mrizka::Razeni razeni);

// Sort of the start list by the planned start time (column 11; an empty cell
// counts as 0). Rows with equal times keep their order; column 0 stays.
void SeraditPodleCasuStartu(Mrizka& startovniListina);
