#pragma once

#include "model/PoleOdJedne.h"
#include "model/Zavod.h"
#include "results/VysledekHlidky.h"

#include <QString>
#include <optional>

// One line of a results file (trasomat-cli zapsat-vysledky): what a scorer
// would type into the result entry frame for one patrol.
struct RadekVysledku {
    int cisloRadku = 0; // in the file, counted from 1
    // Why the line's form is refused; the fields below are then not read.
    QString chyba;
    int startovniCislo = 0;
    std::optional<PoleCasu> start; // none: the patrol's planned start
    PoleCasu cil;
    // Per control: penalty minutes as digits, "D", "ok", "--" or empty.
    PoleOdJedne<QString, PocetKontrol> vysledky;
    // Per control: holding seconds as digits, or empty.
    PoleOdJedne<QString, PocetKontrol> zdrzeni;
    bool dodatecnaDiskvalifikace = false;
    QString duvod;
};

// A refused line as the command reports it: "Řádek N: <reason>".
QString zpravaOdmitnutehoRadku(int cisloRadku, const QString& duvod);

// What a line does to its patrol, or why it is refused.
struct UplatnenyRadek {
    QString chyba;  // empty when the line is accepted
    int hlidka = 0; // the patrol's slot in the race
    Hlidka zaznam;  // the patrol record with the line's result
};

// Applies a line as the result entry frame's "OK" applies what was typed: the
// patrol is the one with the line's start number; the control rows are those
// its category takes, of their kind (penalty or disqualifying); the boxes'
// leaving rules and the result computation run as in the frame. Where the frame
// would correct a box to its limit, the line is refused, naming the box. The
// race is not changed: the caller stores `zaznam`.
UplatnenyRadek uplatnitRadekVysledku(const Zavod& zavod, const RadekVysledku& radek);
