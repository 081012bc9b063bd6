#pragma once

#include "tables/PracovniTabulky.h"

class Dialogy;
class PracovniData;

// "Vymazat": after the user confirms, empties the results of all 500 patrol
// slots and refills both tables from the records. False (nothing changed) when
// the question was not answered Yes. The start-list tab is to be brought to
// the front afterwards, as after every refill of the tables.
bool VymazatVysledkovouListinu(PracovniData& data, Dialogy& dialogy);
