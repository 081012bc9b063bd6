#pragma once

#include <QString>
#include <QStringList>

class PracovniData;

// Caption of the report window for the results.
inline const QString TitulekKontrolyVysledkoveListiny =
    QStringLiteral("Výsledková listina - Kontrola");

// The results check: for each age category how many of its patrols have no
// final time yet, or " kompletní" when none is left. A disqualified patrol has
// a final time and counts as done. Selects the complete view first, so that the
// results table holds every patrol. One text per report line; an empty text is
// an empty line.
QStringList KontrolaVysledkoveListiny(PracovniData& data);
