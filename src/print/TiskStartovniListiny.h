#pragma once

#include <QString>

class Dialogy;
class Mrizka;
class TiskoveZarizeni;
struct Zavod;

// The start list on portrait pages, 37 patrols a page, read from the start-list
// table in the order it shows; category names come from the race.

// Every patrol, titled "kompletní startovní listina".
void TiskStartovniListiny(TiskoveZarizeni& z, const Mrizka& startovniListina, const Zavod& zavod);

// The patrols with a racer of the club (trimmed, exact).
void TiskStartovniListinyOddilu(TiskoveZarizeni& z, const Mrizka& startovniListina,
                                const Zavod& zavod, const QString& oddil);

// The patrols of the category named `nazevKategorie`, its abbreviation looked up
// by name among categories 1..pocetKategorii.
void TiskStartovniListinyKategorie(TiskoveZarizeni& z, const Mrizka& startovniListina,
                                   const Zavod& zavod, const QString& nazevKategorie,
                                   int pocetKategorii);

// One item of the print window: printed when some patrol has a racer of the club,
// otherwise "Oddíl … se nenachází ve startovní listině." is shown.
void tisknoutOddilStartovniListiny(TiskoveZarizeni& z, const Mrizka& startovniListina,
                                   const Zavod& zavod, Dialogy& dialogy, const QString& oddil);

// One item of the category list (slot 1..PocetKategorii): printed when some
// patrol carries the slot's abbreviation, otherwise "Věková kategorie … se
// nenachází ve startovní listině." is shown.
void tisknoutKategoriiStartovniListiny(TiskoveZarizeni& z, const Mrizka& startovniListina,
                                       const Zavod& zavod, Dialogy& dialogy, int slot);

// The racers' block of a start-list row (names, years, clubs) whose band begins
// at `horni`. With `oddil` given, a racer whose club differs from it is struck
// through (the pre-presentation list).
void tisknoutZavodnikyRadku(TiskoveZarizeni& z, const Mrizka& startovniListina, int radek,
                            int horni, const QString* oddil);
