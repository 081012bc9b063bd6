#pragma once

#include "server/ZavodNaServeru.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class PripojeniKServeru;
struct Hlidka;
struct PrectenyZavod;
struct Zavod;

// One item of a patrol that a change changed, as the user reads it: the values
// as the results table shows them.
struct ZmenenyUdaj {
    QString nazev;  // "Cílový čas", "K3 Stavba stanu – zdržení [s]"
    QString kratce; // the name in a one-line summary: "Cílový čas", "K3 zdržení"
    QString pred;   // empty where the patrol was not in the race
    QString po;

    bool operator==(const ZmenenyUdaj&) const = default;
};

// One line of a patrol's history: a change from the change log with the state
// it left, or the state before the first logged change.
struct ZaznamHistorie {
    enum class Druh { Pridana, Zmenena, Smazana, Puvodni };

    Druh druh = Druh::Zmenena;
    qint64 verze = 0; // the race version of the change; 0 for the state before the first
    QString pracoviste;
    QDateTime cas;
    QByteArray pred; // the record before; empty where the patrol was not in the race
    QByteArray po;   // the record after, the state this line puts back; empty when deleted
    QList<ZmenenyUdaj> udaje;
    QString souhrn; // "Cílový čas, Konečný čas, K3, Body", "Hlídka přidána"
};

struct HistorieHlidky {
    qint32 id = 0;
    QString nazevHlidky;           // "Hlídka č. 12: Novák Jan, Dvořák Petr"
    QStringList nazvyKontrol;      // the trimmed names of K1..K12 in the race's settings
    QList<ZaznamHistorie> zaznamy; // newest first
};

// Reads the change log of one patrol of the race as the desk read it, newest
// first, each change told in items (control names from the race's settings).
// Empty on success, else the reason in Czech, and the history has the
// patrol's name and no lines.
QString precistHistoriiHlidky(PripojeniKServeru& pripojeni, const PrectenyZavod& precteny,
                              qint32 idHlidky, HistorieHlidky& historie);

// The trimmed names of the controls K1..K12.
QStringList nazvyKontrol(const Zavod& zavod);

// The items that differ between two states of a patrol, in the order of the
// results table's columns (the ID, which never changes, is not one). A missing
// state (nullptr) is a patrol not in the race: the other state's items that
// hold a value are listed.
QList<ZmenenyUdaj> zmeneneUdaje(const Hlidka* pred, const Hlidka* po,
                                const QStringList& nazvyKontrol);

// The item names, or three and how many more: "Cílový čas, K3, Body a ještě 2 údaje".
QString souhrnUdaju(const QList<ZmenenyUdaj>& udaje);

// "Hlídka č. 12: Novák Jan, Dvořák Petr"; a single racer alone, a patrol
// without a start number "Hlídka bez startovního čísla: …".
QString nazevHlidky(const Hlidka& hlidka);

// Why the state a line of the history left cannot be put back; empty when it
// can. A state without the patrol is not put back (that would delete the
// patrol), nor the state the patrol has now.
QString procNelzeVratit(const HistorieHlidky& historie, int radek);

// The question before a state is put back, naming what it will change.
QString otazkaVraceni(const HistorieHlidky& historie, int radek);

// Makes the patrol's record the state line `radek` left, as a new change of
// this desk (logged and announced), checked against the race as the desk read
// it: a patrol another desk changed meanwhile comes back as a conflict, and
// nothing is written unless `prepsat`. A state that cannot be put back comes
// back as the reason in `chyba`.
VysledekZapisu vratitStavHlidky(PripojeniKServeru& pripojeni, PrectenyZavod& precteny,
                                const HistorieHlidky& historie, int radek, bool prepsat = false);
