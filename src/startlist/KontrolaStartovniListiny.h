#pragma once

#include <QString>
#include <QStringList>

class PracovniData;

// Caption of the report window for the start list.
inline const QString TitulekKontrolyStartovniListiny =
    QStringLiteral("Startovní listina - Kontrola");

// Most entries each of the two patrol listings shows, so that the report stays
// within what one text box holds.
inline constexpr int MaxPolozekVypisu = 50;

// The start-list check: missing data, repeated start numbers and times, patrols
// entered twice, mixed-club patrols, unused clubs and the number of patrols per
// club and per category. Works on the start-list table as it stands and on the
// race's club and category lists. One text per report line; an empty text is
// an empty line.
QStringList KontrolaStartovniListiny(const PracovniData& data);
