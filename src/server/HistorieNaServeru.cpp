#include "server/HistorieNaServeru.h"

#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/DuvodChybyServeru.h"
#include "server/PrectenyZavod.h"
#include "server/PripojeniKServeru.h"
#include "server/ZpravyKonfliktu.h"
#include "tables/PracovniTabulky.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <memory>
#include <optional>

namespace {

// The names of the results table's columns other than the controls', as the
// user reads them; empty for a column that is no item of its own.
QString nazevSloupce(int sloupec) {
    switch (sloupec) {
    case Vsl::Umisteni:
        return QStringLiteral("Umístění");
    case Vsl::StartovniCislo:
        return QStringLiteral("Startovní číslo");
    case Vsl::Prijmeni1:
        return QStringLiteral("Příjmení 1");
    case Vsl::Jmeno1:
        return QStringLiteral("Jméno 1");
    case Vsl::Rocnik1:
        return QStringLiteral("Ročník 1");
    case Vsl::Oddil1:
        return QStringLiteral("Oddíl 1");
    case Vsl::Prijmeni2:
        return QStringLiteral("Příjmení 2");
    case Vsl::Jmeno2:
        return QStringLiteral("Jméno 2");
    case Vsl::Rocnik2:
        return QStringLiteral("Ročník 2");
    case Vsl::Oddil2:
        return QStringLiteral("Oddíl 2");
    case Vsl::Kategorie:
        return QStringLiteral("Kategorie");
    case Vsl::PredpokladanyCasStart:
        return QStringLiteral("Předpokládaný čas startu");
    case Vsl::CasStart:
        return QStringLiteral("Startovní čas");
    case Vsl::CasCil:
        return QStringLiteral("Cílový čas");
    case Vsl::CasNaTrati:
        return QStringLiteral("Čas na trati");
    case Vsl::TrestneMinuty:
        return QStringLiteral("Trestné minuty");
    case Vsl::ZdrznyCas:
        return QStringLiteral("Zdržný čas");
    case Vsl::KonecnyCas:
        return QStringLiteral("Konečný čas");
    case Vsl::Body:
        return QStringLiteral("Body");
    case Vsl::Trida:
        return QStringLiteral("Třída");
    case Vsl::Postup:
        return QStringLiteral("Postup");
    case Vsl::DodatecnaDiskvalifikace:
        return QStringLiteral("Dodatečná diskvalifikace");
    case Vsl::Diskvalifikace:
        return QStringLiteral("Diskvalifikace");
    case Vsl::DuvodDiskvalifikace:
        return QStringLiteral("Důvod diskvalifikace");
    default:
        return {};
    }
}

// A control's item: "K3 Stavba stanu" and "K3", with " – zdržení [s]" and
// " zdržení" for its holding time. A control without a name is "K3" alone.
ZmenenyUdaj udajKontroly(int k, bool zdrzeni, const QStringList& nazvyKontrol) {
    const QString kontrola = QStringLiteral("K%1").arg(k);
    const QString nazev = nazvyKontrol.value(k - 1);
    ZmenenyUdaj u;
    u.nazev = nazev.isEmpty() ? kontrola : kontrola + QLatin1Char(' ') + nazev;
    u.kratce = kontrola;
    if (zdrzeni) {
        u.nazev += QStringLiteral(" – zdržení [s]");
        u.kratce += QStringLiteral(" zdržení");
    }
    return u;
}

ZmenenyUdaj udajSloupce(int sloupec, const QStringList& nazvyKontrol) {
    if (sloupec >= Vsl::Kontrola1 && sloupec < Vsl::Zdrzeni1)
        return udajKontroly(sloupec - Vsl::Kontrola1 + 1, false, nazvyKontrol);
    if (sloupec >= Vsl::Zdrzeni1 && sloupec < Vsl::Zdrzeni1 + PocetKontrol)
        return udajKontroly(sloupec - Vsl::Zdrzeni1 + 1, true, nazvyKontrol);
    ZmenenyUdaj u;
    u.nazev = nazevSloupce(sloupec);
    u.kratce = u.nazev;
    return u;
}

// "2 údaje", "5 údajů": the rest of a summary is never one item.
QString pocetUdaju(qsizetype pocet) {
    return QStringLiteral("%1 %2").arg(pocet).arg(pocet <= 4 ? QStringLiteral("údaje")
                                                             : QStringLiteral("údajů"));
}

std::optional<Hlidka> dekodovat(const QByteArray& data) {
    Hlidka h;
    if (data.isEmpty() || !hlidkaZBajtu(data, h))
        return std::nullopt;
    return h;
}

void popsat(ZaznamHistorie& z, const QStringList& nazvyKontrol) {
    const auto pred = dekodovat(z.pred);
    const auto po = dekodovat(z.po);
    z.udaje = zmeneneUdaje(pred ? &*pred : nullptr, po ? &*po : nullptr, nazvyKontrol);
    switch (z.druh) {
    case ZaznamHistorie::Druh::Pridana:
        z.souhrn = QStringLiteral("Hlídka přidána");
        break;
    case ZaznamHistorie::Druh::Smazana:
        z.souhrn = QStringLiteral("Hlídka smazána");
        break;
    case ZaznamHistorie::Druh::Puvodni:
        z.souhrn = QStringLiteral("Stav před první zaznamenanou změnou");
        break;
    case ZaznamHistorie::Druh::Zmenena:
        z.souhrn = souhrnUdaju(z.udaje);
        break;
    }
}

// The record the patrol has now by its history; empty when it is not in the race.
QByteArray soucasnyStav(const HistorieHlidky& historie) {
    return historie.zaznamy.isEmpty() ? QByteArray() : historie.zaznamy.first().po;
}

// The patrol's lines of the change log, newest first, not yet told in items.
QString precistZmeny(PripojeniKServeru& pripojeni, int idZavodu, qint32 idHlidky,
                     QList<ZaznamHistorie>& zmeny) {
    QSqlDatabase db = pripojeni.databaze();
    if (!db.isOpen())
        return QStringLiteral("Program není připojen k serveru.");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT verze, pracoviste, cas, pred, po FROM trasomat.zmeny "
                                  "WHERE zavod = ? AND druh = ? AND hlidka = ? ORDER BY id DESC")))
        return duvodChybyServeru(q.lastError());
    q.addBindValue(idZavodu);
    q.addBindValue(QStringLiteral("hlidka"));
    q.addBindValue(idHlidky);
    if (!q.exec())
        return duvodChybyServeru(q.lastError());
    while (q.next()) {
        ZaznamHistorie z;
        z.verze = q.value(0).toLongLong();
        z.pracoviste = q.value(1).toString();
        z.cas = q.value(2).toDateTime();
        z.pred = q.value(3).toByteArray();
        z.po = q.value(4).toByteArray();
        z.druh = z.pred.isEmpty() ? ZaznamHistorie::Druh::Pridana
                 : z.po.isEmpty() ? ZaznamHistorie::Druh::Smazana
                                  : ZaznamHistorie::Druh::Zmenena;
        zmeny.append(z);
    }
    return {};
}

} // namespace

QStringList nazvyKontrol(const Zavod& zavod) {
    QStringList nazvy;
    for (const Disciplina& d : zavod.Discipliny)
        nazvy.append(d.NazevKontroly.trimmed());
    return nazvy;
}

QList<ZmenenyUdaj> zmeneneUdaje(const Hlidka* pred, const Hlidka* po,
                                const QStringList& nazvyKontrol) {
    const Hlidka prazdna;
    const QStringList predTexty = radekVysledkoveListiny(pred ? *pred : prazdna);
    const QStringList poTexty = radekVysledkoveListiny(po ? *po : prazdna);
    QList<ZmenenyUdaj> udaje;
    // The texts start at column 1; the ID, the last column, is the patrol itself.
    for (int sloupec = Vsl::Umisteni; sloupec < Vsl::ID; ++sloupec) {
        const QString& a = predTexty[sloupec - 1];
        const QString& b = poTexty[sloupec - 1];
        if (a == b)
            continue;
        ZmenenyUdaj u = udajSloupce(sloupec, nazvyKontrol);
        u.pred = pred ? a : QString();
        u.po = po ? b : QString();
        udaje.append(u);
    }
    return udaje;
}

QString souhrnUdaju(const QList<ZmenenyUdaj>& udaje) {
    if (udaje.isEmpty())
        return QStringLiteral("Beze změny údajů");
    // Four names fit a line; of more, three and the count of the rest (never
    // "and one more", which would take the room of its name).
    constexpr qsizetype Nejvic = 4;
    const qsizetype vypsat = udaje.size() <= Nejvic ? udaje.size() : Nejvic - 1;
    QStringList nazvy;
    for (qsizetype i = 0; i < vypsat; ++i)
        nazvy.append(udaje[i].kratce);
    QString souhrn = nazvy.join(QStringLiteral(", "));
    if (udaje.size() > vypsat)
        souhrn += QStringLiteral(" a ještě ") + pocetUdaju(udaje.size() - vypsat);
    return souhrn;
}

QString nazevHlidky(const Hlidka& h) {
    const auto zavodnik = [](const QString& prijmeni, const QString& jmeno) {
        return (prijmeni.trimmed() + QLatin1Char(' ') + jmeno.trimmed()).trimmed();
    };
    QStringList zavodnici{zavodnik(h.Prijmeni1, h.Jmeno1)};
    if (h.Oddil2.trimmed() != ZnackaJednotlivce)
        zavodnici.append(zavodnik(h.Prijmeni2, h.Jmeno2));
    zavodnici.removeAll(QString());
    const QString cislo = textStartovnihoCisla(h.StartovniCislo);
    const QString hlidka = cislo.isEmpty() ? QStringLiteral("Hlídka bez startovního čísla")
                                           : QStringLiteral("Hlídka č. %1").arg(cislo);
    return zavodnici.isEmpty()
               ? hlidka
               : hlidka + QStringLiteral(": ") + zavodnici.join(QStringLiteral(", "));
}

QString precistHistoriiHlidky(PripojeniKServeru& pripojeni, const PrectenyZavod& precteny,
                              qint32 idHlidky, HistorieHlidky& historie) {
    HistorieHlidky h;
    h.id = idHlidky;
    const QString chyba = precistZmeny(pripojeni, precteny.id, idHlidky, h.zaznamy);
    if (precteny.nastaveni.data.size() == VelikostNastaveniZavodu) {
        auto zavod = std::make_unique<Zavod>();
        zavodZPrecteneho(precteny, *zavod);
        h.nazvyKontrol = nazvyKontrol(*zavod);
    }
    // Every patrol's log starts with its adding; should it start later (lines
    // removed from the log by hand), the state before its first line is one too.
    if (!h.zaznamy.isEmpty() && !h.zaznamy.last().pred.isEmpty()) {
        ZaznamHistorie puvodni;
        puvodni.druh = ZaznamHistorie::Druh::Puvodni;
        puvodni.po = h.zaznamy.last().pred;
        h.zaznamy.append(puvodni);
    }
    for (ZaznamHistorie& z : h.zaznamy)
        popsat(z, h.nazvyKontrol);

    // The patrol is named as the desk read it, else as it last stood.
    std::optional<Hlidka> posledni;
    if (precteny.hlidky.contains(idHlidky))
        posledni = dekodovat(precteny.hlidky.value(idHlidky).data);
    for (qsizetype i = 0; !posledni && i < h.zaznamy.size(); ++i)
        posledni = dekodovat(h.zaznamy[i].po.isEmpty() ? h.zaznamy[i].pred : h.zaznamy[i].po);
    h.nazevHlidky = posledni ? nazevHlidky(*posledni) : QStringLiteral("Hlídka");
    historie = std::move(h);
    return chyba;
}

QString procNelzeVratit(const HistorieHlidky& historie, int radek) {
    if (radek < 0 || radek >= historie.zaznamy.size())
        return QStringLiteral("Vyberte stav hlídky, který se má vrátit.");
    const QByteArray& stav = historie.zaznamy[radek].po;
    if (stav.isEmpty())
        return QStringLiteral("V tomto stavu hlídka v závodě nebyla; vrátit ho nelze.");
    if (stav == soucasnyStav(historie))
        return QStringLiteral("Tento stav hlídka právě má.");
    return {};
}

QString otazkaVraceni(const HistorieHlidky& historie, int radek) {
    const ZaznamHistorie& z = historie.zaznamy.value(radek);
    const QString kdy = z.druh == ZaznamHistorie::Druh::Puvodni
                            ? QStringLiteral("stav před první zaznamenanou změnou")
                            : QStringLiteral("stav po změně z %1 (pracoviště „%2“)")
                                  .arg(casZmeny(z.cas), z.pracoviste);
    const QString otazka = QStringLiteral("Vrátit hlídce %1?").arg(kdy);
    const auto soucasna = dekodovat(soucasnyStav(historie));
    if (!soucasna)
        return otazka + QStringLiteral("\n\nHlídka se vrátí do závodu na konec startovní listiny.");
    const auto vracena = dekodovat(z.po);
    if (!vracena)
        return otazka;
    return otazka + QStringLiteral("\n\nZmění se: ") +
           souhrnUdaju(zmeneneUdaje(&*soucasna, &*vracena, historie.nazvyKontrol)) +
           QLatin1Char('.');
}

VysledekZapisu vratitStavHlidky(PripojeniKServeru& pripojeni, PrectenyZavod& precteny,
                                const HistorieHlidky& historie, int radek, bool prepsat) {
    VysledekZapisu v;
    v.chyba = procNelzeVratit(historie, radek);
    if (!v.chyba.isEmpty())
        return v;
    const auto hlidka = dekodovat(historie.zaznamy[radek].po);
    if (!hlidka || hlidka->ID != historie.id) {
        v.chyba = QStringLiteral("Záznam hlídky v historii je poškozený; vrátit ho nelze.");
        return v;
    }
    const QByteArray& stav = historie.zaznamy[radek].po;
    const ZaznamNaServeru* cteno =
        precteny.hlidky.contains(historie.id) ? &precteny.hlidky[historie.id] : nullptr;
    if (!cteno || cteno->data != stav)
        return zapsatHlidku(pripojeni, precteny, *hlidka, prepsat);

    // The desk read the patrol in the very state it puts back, and the patrol
    // has changed since (else there is nothing to put back): a write would
    // find no change of this desk's and store nothing. It is another desk's
    // change this desk goes against, as a conflict.
    const ZaznamHistorie& naServeru = historie.zaznamy.first();
    if (!prepsat) {
        Konflikt k;
        k.id = historie.id;
        k.pracoviste = naServeru.pracoviste;
        k.cas = naServeru.cas;
        k.naServeru = naServeru.po;
        v.konflikty.append(k);
        return v;
    }
    // Overwriting: the write starts from the patrol as the history found it
    // on the server; the desk's race takes the outcome only when it is stored.
    PrectenyZavod zaklad = precteny;
    if (naServeru.po.isEmpty()) {
        zaklad.hlidky.remove(historie.id);
        zaklad.poradi.removeAll(historie.id);
    } else {
        zaklad.hlidky.insert(historie.id,
                             {naServeru.po, naServeru.verze, naServeru.pracoviste, naServeru.cas});
    }
    v = zapsatHlidku(pripojeni, zaklad, *hlidka, true);
    if (v.uspech())
        precteny = std::move(zaklad);
    return v;
}
