#pragma once

#include <QString>

class Mrizka;
class TiskoveZarizeni;
struct Zavod;

// What the patrol-card window holds in its boxes.
struct VolbaPrukazu {
    QString odRadku;
    QString doRadku;
    QString kalibraceX; // millimetres; an empty box counts as 0
    QString kalibraceY;
    bool barvaTrate = true;
};

// One landscape card per start-list row from odRadku to doRadku, each a document
// of its own, all texts shifted by the calibration. A range that is not two
// numbers from 1 up, in order and within the start list prints nothing and
// gives false, without a message.
bool TiskPrukazu(TiskoveZarizeni& z, const Mrizka& startovniListina, const Zavod& zavod,
                 const VolbaPrukazu& volba);

// The card of one start-list row, shifted by (dx, dy) print units.
void TiskPrukazu(TiskoveZarizeni& z, const Mrizka& startovniListina, const Zavod& zavod, int radek,
                 int dx, int dy, bool barvaTrate);
