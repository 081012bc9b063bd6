#pragma once

#include "results/RadekVysledku.h"

#include <QString>

class PripojeniKServeru;
struct PrectenyZavod;
struct Zavod;

struct ZapisRadkuNaServer {
    QString chyba;             // why the line was not written; empty when it was
    bool chybaServeru = false; // the server could not be used, so neither can later lines
};

// Writes one results line to a race on a server as a desk confirms one patrol:
// the patrol the line names, with the line applied (uplatnitRadekVysledku), in
// a transaction of its own. `precteny` and `zavod` are the race as this desk
// last read it and are kept so. When another desk changed the patrol meanwhile,
// the race is read again and the line applied to the newer patrol: a line
// replaces the patrol's results whole, so that is what the line asks for. A
// patrol that keeps changing under it refuses the line.
ZapisRadkuNaServer zapsatRadekVysledkuNaServer(PripojeniKServeru& pripojeni,
                                               PrectenyZavod& precteny, Zavod& zavod,
                                               const RadekVysledku& radek);
