#pragma once

#include "tables/Mrizka.h"

class Dialogy;
class NahodnyZdroj;
struct Zavod;

// Every reordering of the start list. The start order of the race is the row
// order of the table; the records follow at the next synchronisation.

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
