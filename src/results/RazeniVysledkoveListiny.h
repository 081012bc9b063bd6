#pragma once

class Mrizka;

// The two reorderings of the results table's rows alone: the records keep their
// order, so the next refill of the table shows the record order again. Each sorts
// by the numeric value of its column (an empty cell counts as 0 and comes first),
// keeping the order of equal rows, and then renumbers column 0.

// By place: the rows without a place, then the first places of all categories,
// then the second places, and so on.
void SeraditVysledkyPodleUmisteni(Mrizka& vysledkovaListina);

// By start number, the rows without one first.
void SeraditVysledkyPodleStartovnihoCisla(Mrizka& vysledkovaListina);
