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
