#pragma once

class PracovniData;
class TiskoveZarizeni;
struct Zavod;

// The club competitions on paper, from a race already ranked.

// The cups and relays table on portrait pages, 36 clubs a page: `pohar` 0 prints
// all four competitions side by side with the clubs by name; 1 to 4 one
// competition (white cup, red cup, women's relay, men's relay) with the clubs
// numbered by its points, most first.
void TiskPoharu(TiskoveZarizeni& z, const Zavod& zavod, int pohar);

// The club-flag table on one landscape page, a box for every cell.
void TiskPriznaku(TiskoveZarizeni& z, const Zavod& zavod);

// The print buttons' work: the tables are copied into the records and ranked first.
void tisknoutPohary(PracovniData& data, TiskoveZarizeni& z, int pohar);
void tisknoutPriznaky(PracovniData& data, TiskoveZarizeni& z);
