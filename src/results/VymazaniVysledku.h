#pragma once

class Dialogy;
class PracovniData;
struct Hlidka;

// Empties every result of a patrol: place, control results and holdings, actual
// start, finish and the times computed from them, penalty minutes, points,
// class, advancement and disqualification. The start data (names, clubs,
// category, start number, planned start time, ID) stay.
void vymazatVysledkyHlidky(Hlidka& hlidka);

// "Vymazat": after the user confirms, empties the results of all 500 patrol
// slots and refills both tables from the records. False (nothing changed) when
// the question was not answered Yes. The start-list tab is to be brought to
// the front afterwards, as after every refill of the tables.
bool VymazatVysledkovouListinu(PracovniData& data, Dialogy& dialogy);
