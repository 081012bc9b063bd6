#pragma once

#include "server/PrectenyZavod.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

class PripojeniKServeru;
struct Hlidka;
struct Zavod;

// A row that another desk changed after this desk read it, which this desk
// changed too. Nothing of the write was stored; the caller decides.
struct Konflikt {
    bool nastaveni = false; // the race settings; else the patrol `id`
    qint32 id = 0;
    QString pracoviste; // the desk whose change is on the server
    QDateTime cas;
    QByteArray naServeru; // the row on the server now; empty when that desk deleted it
};

// Rows whose conflict the caller has decided to overwrite.
struct Prepsat {
    bool nastaveni = false;
    QSet<qint32> hlidky;
    bool vse = false;
};

struct VysledekZapisu {
    QString chyba;             // the reason in Czech when the server could not be used
    QList<Konflikt> konflikty; // when not empty, nothing was written
    bool zmeneno = false;      // something was written (and announced)

    bool uspech() const { return chyba.isEmpty() && konflikty.isEmpty(); }
};

struct ZavodVSeznamu {
    QString nazev;
    int pocetHlidek = 0;
    QDateTime zmenen;
    QString zmenilo;
};

// Every operation reports a failure as the reason in Czech (empty on success).

QString seznamZavodu(PripojeniKServeru& pripojeni, QList<ZavodVSeznamu>& zavody);

// Reads the whole race; the reason when there is no race of that name.
QString precistZavod(PripojeniKServeru& pripojeni, const QString& nazev, PrectenyZavod& precteny);

// Stores a race under a new name; refused when the name is taken.
QString zalozitZavod(PripojeniKServeru& pripojeni, const QString& nazev, const Zavod& zavod,
                     PrectenyZavod& precteny);

// Writes a whole race state (a sort, the ranking, an import, the settings) in
// one transaction: only the rows that differ from `precteny` are written, each
// with the race's next version and a line in the change log. A row changed
// meanwhile by another desk is a conflict unless `prepsat` names it. On success
// `precteny` becomes the race as it now stands on the server, with what other
// desks changed meanwhile.
VysledekZapisu zapsatZavod(PripojeniKServeru& pripojeni, PrectenyZavod& precteny,
                           const Zavod& zavod, const Prepsat& prepsat = {});

// Writes one patrol (one confirmed entry) in a transaction of its own, with the
// same check; a patrol not on the server is added at the end of the start list.
VysledekZapisu zapsatHlidku(PripojeniKServeru& pripojeni, PrectenyZavod& precteny,
                            const Hlidka& hlidka, bool prepsat = false);

// The channel the server announces a race's changes on; the payload is
// "<race id>:<new version>".
QString kanalZavodu(int idZavodu);
