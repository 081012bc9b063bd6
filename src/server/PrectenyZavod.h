#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

struct Zavod;

// One row of a race on the server as a desk last read it: the settings or a
// patrol, its bytes as the race file holds them.
struct ZaznamNaServeru {
    QByteArray data;
    qint64 verze = 0; // the race version of its last change
    QString pracoviste;
    QDateTime zmeneno;
};

// A race on the server as a desk last read it. A write compares with this what
// the desk changed and what other desks changed meanwhile.
struct PrectenyZavod {
    int id = 0;
    QString nazev;
    qint64 verze = 0;
    ZaznamNaServeru nastaveni;
    QList<qint32> poradi; // patrol IDs in start-list order
    QHash<qint32, ZaznamNaServeru> hlidky;
};

// The race as the race file holds it: the settings, the patrols in their
// order, the unused slots as a new race's blank patrol.
QByteArray souborZPrecteneho(const PrectenyZavod& precteny);
void zavodZPrecteneho(const PrectenyZavod& precteny, Zavod& zavod);

// A race cut into the rows of the server.
struct RozlozenyZavod {
    QByteArray nastaveni;
    QList<qint32> poradi;
    QHash<qint32, QByteArray> hlidky;
};

// Empty on success, else the reason in Czech (two patrols in use with one ID).
QString rozlozitZavod(const Zavod& zavod, RozlozenyZavod& rozlozeny);
