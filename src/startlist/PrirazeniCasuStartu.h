#pragma once

#include <QString>

class Dialogy;
class Mrizka;

// The boxes of the start-time window as typed.
struct ZadaniCasuStartu {
    QString odRadku;
    QString doRadku;
    QString hodiny;
    QString minuty;
    QString sekundy;
    QString interval; // seconds
};

// Writes the start times t0, t0 + interval, … into column 11 of rows od..do.
// Every failing check shows its message in turn; true when the times were written.
bool priraditCasyStartu(Mrizka& startovniListina, Dialogy& dialogy, const ZadaniCasuStartu& zadani);
