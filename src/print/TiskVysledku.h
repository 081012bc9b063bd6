#pragma once

#include <QString>

class TiskoveZarizeni;
struct Zavod;

// The result list on landscape pages, 24 patrols a page, from the patrol
// records in their ranked order; only patrols with a final time are listed.

// The patrols of the category named `nazevKategorie`, its abbreviation looked up
// by name among categories 1..pocetKategorii.
void TiskVysledkuKategorie(TiskoveZarizeni& z, const Zavod& zavod, const QString& nazevKategorie,
                           int pocetKategorii);

// The patrols with a racer of the club (trimmed, exact).
void TiskVysledkuOddilu(TiskoveZarizeni& z, const Zavod& zavod, const QString& oddil);
