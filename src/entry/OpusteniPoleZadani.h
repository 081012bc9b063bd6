#pragma once

#include <QString>

class Dialogy;

// What a year or start-time box of the entry row holds once the focus leaves it.

// A single digit gets a leading "0".
QString opustitRocnik(const QString& text);

// Empty becomes "0"; above 23 becomes "23" with a message.
QString opustitHodiny(const QString& text, Dialogy& dialogy);

// Empty becomes "00", a single digit gets a leading "0"; above 59 becomes "59"
// with a message.
QString opustitMinutyNeboSekundy(const QString& text, Dialogy& dialogy);

// True when leaving a box put another number in place of the typed one (a value
// above its limit). Filling an empty box or a leading "0" changes no number. Enter
// on such a box stops at the corrected value instead of storing it at once.
bool hodnotaOpravena(const QString& pred, const QString& po);
