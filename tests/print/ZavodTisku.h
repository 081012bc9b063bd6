#pragma once

#include "model/Zavod.h"
#include "print/ZaznamTisku.h"

#include <QList>
#include <optional>
#include <ostream>

// A race for the prints. Categories K1 "Mladší žáci" (course "modrá") and K2
// "Starší žáci" (course "červená"); clubs "Zlín", "Brno", "Praha"; no patrols
// until pridatHlidku adds them.
inline void naplnitZavodTisku(Zavod& z) {
    z = Zavod{};
    z.PocetKategorii = 2;
    z.VekoveKategorie[1] = {QStringLiteral("Mladší žáci"), QStringLiteral("K1"), 2014, 2016,
                            QStringLiteral("modrá")};
    z.VekoveKategorie[2] = {QStringLiteral("Starší žáci"), QStringLiteral("K2"), 2011, 2013,
                            QStringLiteral("červená")};
    z.PocetOddilu = 3;
    z.Oddily[1].NazevOddilu = QStringLiteral("Zlín");
    z.Oddily[2].NazevOddilu = QStringLiteral("Brno");
    z.Oddily[3].NazevOddilu = QStringLiteral("Praha");
    for (int k = 1; k <= PocetKontrol; ++k) {
        z.Discipliny[k].NazevKontroly = QStringLiteral("kontrola %1").arg(k);
        z.Discipliny[k].ZkratkaKontroly = QStringLiteral("K%1").arg(k);
    }
}

// Adds patrol number PocetHlidek + 1 with start number, ID and start time order
// following its number (so that the start list keeps the order of adding). An
// empty `oddil2` makes a single racer.
inline Hlidka& pridatHlidku(Zavod& z, const QString& prijmeni1, const QString& oddil1,
                            const QString& kategorie, const QString& prijmeni2 = {},
                            const QString& oddil2 = {}) {
    const int i = ++z.PocetHlidek;
    Hlidka& h = z.Hlidky[i];
    h = Hlidka{};
    h.ID = i;
    h.StartovniCislo = static_cast<int16_t>(i);
    h.Prijmeni1 = prijmeni1;
    h.Jmeno1 = QStringLiteral("Jan");
    h.Rocnik1 = QStringLiteral("2012");
    h.Oddil1 = oddil1;
    if (oddil2.isEmpty()) {
        h.Oddil2 = ZnackaJednotlivce;
    } else {
        h.Prijmeni2 = prijmeni2;
        h.Jmeno2 = QStringLiteral("Eva");
        h.Rocnik2 = QStringLiteral("2013");
        h.Oddil2 = oddil2;
    }
    h.ZkratkaKategorie = kategorie;
    h.PredpokladanyCasStart = (10 * 60.0 + i) / (24 * 60.0);
    return h;
}

// The recorded operations split into documents (pages), each from its page
// set-up to its end.
using Operace = ZaznamTisku::Operace;
using Dokument = QList<Operace>;

inline QList<Dokument> dokumenty(const ZaznamTisku& zaznam) {
    QList<Dokument> vysledek;
    Dokument aktualni;
    for (const Operace& o : zaznam.operace()) {
        aktualni.append(o);
        if (o.druh == Operace::Druh::Konec) {
            vysledek.append(aktualni);
            aktualni.clear();
        }
    }
    if (!aktualni.isEmpty())
        vysledek.append(aktualni); // an unfinished page shows up as one more document
    return vysledek;
}

inline QList<Operace> texty(const Dokument& d) {
    QList<Operace> t;
    for (const Operace& o : d)
        if (o.druh == Operace::Druh::Text)
            t.append(o);
    return t;
}

// The first text op of the document with this text.
inline std::optional<Operace> text(const Dokument& d, const QString& obsah) {
    for (const Operace& o : d)
        if (o.druh == Operace::Druh::Text && o.text == obsah)
            return o;
    return std::nullopt;
}

// The text op at this position.
inline std::optional<Operace> textNa(const Dokument& d, int x, int y) {
    for (const Operace& o : d)
        if (o.druh == Operace::Druh::Text && o.x == x && o.y == y)
            return o;
    return std::nullopt;
}

inline bool maCaru(const Dokument& d, int x1, int y1, int x2, int y2) {
    for (const Operace& o : d)
        if (o.druh == Operace::Druh::Cara && o.x == x1 && o.y == y1 && o.x2 == x2 && o.y2 == y2)
            return true;
    return false;
}

inline Pismo pismoTestu(const QString& nazev, int velikost, bool tucne = false,
                        bool kurziva = false, bool preskrtnute = false) {
    Pismo p;
    p.nazev = nazev;
    p.velikost = velikost;
    p.tucne = tucne;
    p.kurziva = kurziva;
    p.preskrtnute = preskrtnute;
    return p;
}

inline void PrintTo(const Pismo& p, std::ostream* os) {
    *os << p.nazev.toStdString() << ' ' << p.velikost << (p.tucne ? " B" : "")
        << (p.kurziva ? " I" : "") << (p.podtrzene ? " U" : "") << (p.preskrtnute ? " S" : "");
}

inline void PrintTo(const Operace& o, std::ostream* os) {
    *os << o.radek().toStdString();
}
