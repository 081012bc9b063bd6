#pragma once

#include "server/AdresaServeru.h"

#include <QString>

class QSettings;

// The server and the desk's name as the user last connected, kept between
// runs so that a desk connects again with one click. The password is never
// among them.
struct UlozenePripojeni {
    AdresaServeru adresa;
    QString pracoviste;
};

// What the settings hold, or the usual PostgreSQL port on this computer and
// no desk name; no settings: the same.
UlozenePripojeni nacistPripojeni(const QSettings* nastaveni);
void ulozitPripojeni(QSettings* nastaveni, const UlozenePripojeni& pripojeni);
