#pragma once

#include <QString>

class Dialogy;
class Mrizka;

// Numbering a block of start-list rows in their table order. Every failing check
// shows its message in turn; nothing is written unless all of them pass.

// Rows prvni..posledni must lie within the list's patrols, in that order. Shows
// the message of every failed condition; true when none failed.
bool overitRozsahRadku(long long prvni, long long posledni, int pocetHlidek, Dialogy& dialogy);

// Writes the start numbers first, first + 1, … into column 1 of rows od..do.
// True when the numbers were written.
bool priraditStartovniCisla(Mrizka& startovniListina, Dialogy& dialogy, const QString& odRadku,
                            const QString& doRadku, const QString& odStartovnihoCisla);
