#pragma once

// Two result desks on one race of the throw-away cluster, for the tests of a
// patrol's history: the core's and the window's.

#include "KlastrTestovaci.h"

#include "common/TestovaciData.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/HistorieNaServeru.h"
#include "server/PrectenyZavod.h"
#include "server/ZavodNaServeru.h"

#include <QSqlQuery>
#include <QVariant>
#include <memory>

namespace historie {

// Nováková Anna, a single racer of the sample race: finish 10:02:30, 2 penalty
// minutes at K1 "Odhad vzdálenosti".
constexpr qint32 IdHlidky = 1001;

struct ZapisVLogu {
    QString pracoviste;
    QByteArray pred;
    QByteArray po;
};

// Two result desks on one race that desk "Start" stored; each has read it.
struct DvePracoviste {
    std::unique_ptr<PripojeniKServeru> start = klastr::pracoviste(QStringLiteral("Start"));
    std::unique_ptr<PripojeniKServeru> prvni = klastr::pracoviste(QStringLiteral("Výsledky 1"));
    std::unique_ptr<PripojeniKServeru> druhe = klastr::pracoviste(QStringLiteral("Výsledky 2"));
    QString nazev = klastr::novyNazev(QStringLiteral("Historie"));
    PrectenyZavod precteno1;
    PrectenyZavod precteno2;

    DvePracoviste() {
        auto zavod = std::make_unique<Zavod>();
        EXPECT_TRUE(nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod)
                        .isEmpty());
        PrectenyZavod zalozeny;
        const QString chyba = zalozitZavod(*start, nazev, *zavod, zalozeny);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        precteno1 = precist(*prvni);
        precteno2 = precist(*druhe);
    }
    PrectenyZavod precist(PripojeniKServeru& p) const {
        PrectenyZavod r;
        const QString chyba = precistZavod(p, nazev, r);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        return r;
    }
    QByteArray naServeru() const { return precist(*start).hlidky.value(IdHlidky).data; }
    HistorieHlidky historie(PripojeniKServeru& p, const PrectenyZavod& precteny) const {
        HistorieHlidky h;
        const QString chyba = precistHistoriiHlidky(p, precteny, IdHlidky, h);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        return h;
    }
    QList<ZapisVLogu> logHlidky() const {
        QSqlQuery q(start->databaze());
        q.prepare(QStringLiteral("SELECT pracoviste, pred, po FROM trasomat.zmeny WHERE zavod = "
                                 "? AND hlidka = ? ORDER BY id"));
        q.addBindValue(precteno1.id);
        q.addBindValue(IdHlidky);
        EXPECT_TRUE(q.exec());
        QList<ZapisVLogu> radky;
        while (q.next())
            radky.append(
                {q.value(0).toString(), q.value(1).toByteArray(), q.value(2).toByteArray()});
        return radky;
    }
};

inline Hlidka hlidkaZ(const PrectenyZavod& precteny) {
    Hlidka h;
    EXPECT_TRUE(hlidkaZBajtu(precteny.hlidky.value(IdHlidky).data, h));
    return h;
}

// Desk 1 enters a new finish time; desk 2, which read the race before, enters
// K1 and is asked; it overwrites, as after answering "Ano".
inline void obePracovisteZapisi(DvePracoviste& d) {
    Hlidka cil = hlidkaZ(d.precteno1);
    cil.CasCil = *textNaCas(QStringLiteral("10:05:00"));
    ASSERT_TRUE(zapsatHlidku(*d.prvni, d.precteno1, cil).uspech());

    Hlidka k1 = hlidkaZ(d.precteno2);
    k1.VysledekKontroly[1] = QStringLiteral("5");
    const VysledekZapisu v = zapsatHlidku(*d.druhe, d.precteno2, k1);
    ASSERT_EQ(v.konflikty.size(), 1);
    EXPECT_EQ(v.konflikty.first().pracoviste, QStringLiteral("Výsledky 1"));
    EXPECT_EQ(d.naServeru(), hlidkaNaBajty(cil));
    ASSERT_TRUE(zapsatHlidku(*d.druhe, d.precteno2, k1, true).uspech());
}

} // namespace historie
