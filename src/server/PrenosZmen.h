#pragma once

#include "server/PrectenyZavod.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <functional>

struct Konflikt;

// A row of a race as the server keeps it: the settings, or one patrol.
struct RadekZavodu {
    bool nastaveni = false;
    qint32 id = 0; // the patrol's ID when not the settings

    bool operator==(const RadekZavodu&) const = default;
};

// A whole-race state (the bytes a save writes) cut into the server's rows, and
// put together again. An empty RozlozenyZavod stands for a state that cannot
// be read; `rozlozitStav` says so by its return value.
bool rozlozitStav(const QByteArray& stav, RozlozenyZavod& rozlozeny);
QByteArray slozitStav(const RozlozenyZavod& rozlozeny);
RozlozenyZavod rozlozenyPrecteny(const PrectenyZavod& precteny);

// The rows (and whether the order) in which two states differ: what a desk
// has not yet sent, or what one step changed.
struct RozdilStavu {
    QList<RadekZavodu> radky;
    bool poradi = false; // the patrols common to both stand in another order

    bool prazdny() const { return radky.isEmpty() && !poradi; }
};
RozdilStavu rozdilStavu(const RozlozenyZavod& a, const RozlozenyZavod& b);

// Carries the change from `z` to `na` over onto `cil`: each row that differs
// between `z` and `na` takes its value from `na` (added, changed or deleted),
// every other row stays as `cil` has it. A row that `cil` holds differently
// from both is a collision, and `prednostZmeny` decides it: true, `na`'s value;
// false, `cil`'s. The order is `na`'s where the change reordered the patrols
// (patrols only `cil` has follow in its order), else `cil`'s with the added
// patrols at the end.
//
// One rule serves a desk that takes in other desks' changes (its own unsent
// rows carried over onto the server's state), an undo (the step's change,
// after to before, carried onto the race as it stands now) and a redo.
using PrednostZmeny = std::function<bool(const RadekZavodu&)>;
RozlozenyZavod prenestZmeny(const RozlozenyZavod& z, const RozlozenyZavod& na,
                            const RozlozenyZavod& cil, const PrednostZmeny& prednostZmeny);

// The order after a change from the order `z` to `na` is carried onto the
// order `cil`, keeping the rows `vysledne`: a change that only dropped patrols
// and added some at the end keeps `cil`'s order (another desk may have sorted
// meanwhile) with the added ones at the end; one that reordered keeps its own,
// and patrols it never saw follow in `cil`'s order. The server's write and a
// desk's take-in order alike by it.
QList<qint32> poradiPoPrenosu(const QList<qint32>& z, const QList<qint32>& na,
                              const QList<qint32>& cil, const QSet<qint32>& vysledne);

// A row of a state, null when the state has no such row.
const QByteArray* radekStavu(const RozlozenyZavod& stav, const RadekZavodu& radek);

// The state with the rows of these conflicts as the server has them: the
// desk takes the other desk's values and drops its own.
QByteArray prevzitRadkyServeru(const QByteArray& stav, const QList<Konflikt>& konflikty);

// The state without one patrol (a patrol still being typed for the first
// time, which is nobody's business until it is confirmed).
QByteArray bezHlidky(const QByteArray& stav, qint32 id);
