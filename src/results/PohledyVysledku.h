#pragma once

#include "tables/PracovniData.h"

#include <QString>

class Dialogy;

// The three views of the results table. Each rebuilds the table from the patrol
// records, in record order (the ranked order after "Setřídit", the start-list
// order after the tables were stored), numbers its rows from 1, makes row 1
// current and records in `data` which view the table shows.

// Every patrol.
void zobrazitKompletniVysledky(PracovniData& data);

// The patrols of the first category named `nazevKategorie` (trimmed, exact) that
// any patrol belongs to. When there is none, shows "Nebyla nalezena hlídka
// startující pod touto kategorií.", leaves the table as it is and returns false.
bool ZobrazitVysledkyKategorie(PracovniData& data, Dialogy& dialogy, const QString& nazevKategorie);

// The patrols with a racer of club `nazevOddilu` (trimmed, exact), so that a pair
// counts for the clubs of both racers. When there is none, shows "Nebyla nalezena
// hlídka startující pod tímto oddílem.", leaves the table as it is and returns false.
bool ZobrazitVysledkyOddilu(PracovniData& data, Dialogy& dialogy, const QString& nazevOddilu);

// The view `pohled` with the category or club chosen for it (ignored for the
// complete view), as after ranking the shown view is refreshed. False when the
// table was left as it is.
bool zobrazitPohledVysledku(PracovniData& data, Dialogy& dialogy, PohledVysledku pohled,
                            const QString& vyber);
