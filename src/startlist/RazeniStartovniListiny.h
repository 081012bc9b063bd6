#pragma once

#include "shell/Mrizka.h"

class Dialogy;
class NahodnyZdroj;
struct Zavod;

// Every reordering of the start list. The start order of the race is the row
// order of the table; the records follow at the next synchronisation.

// Writes 1, 2, 3… into column 0 of every patrol row.
void precislovatRadky(Mrizka& startovniListina);

// The grid's own sort of whole rows by one column (the key column becomes the
// current and selection-end column); column 0 moves with the rows, so it is
// rewritten afterwards.
void seraditPodleSloupce(Mrizka& startovniListina, int sloupec, Mrizka::Razeni razeni);

// Bubble sort of the start list by the planned start time (column 11; an empty
// cell counts as 0). Rows with equal times keep their order; column 0 stays.
void SeraditPodleCasuStartu(Mrizka& startovniListina);

// Bubble sort by the slot of the row's category (K1 rows first), keeping the
// order within a category; rows of an unknown category come last, in their
// order. Column 0 is rewritten.
void SeraditPodleKategorie(Mrizka& startovniListina, const Zavod& zavod);

// Exchanges two randomly drawn rows 2 × n times; column 0 stays.
void SetriditNahodne(Mrizka& startovniListina, NahodnyZdroj& nahoda);

// Sorts by category and then interleaves the rows before and after the category
// boundary nearest the middle, the first group first. Fewer than 3 patrols or a
// single category are refused with a message after the sort.
void ProlnoutKategorie(Mrizka& startovniListina, const Zavod& zavod, Dialogy& dialogy);
