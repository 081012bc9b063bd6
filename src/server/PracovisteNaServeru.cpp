/*
 * Keeps one desk's session with a race on the server: the connection, the change subscription, the
 * race as last read (m_precteny), and losing and regaining the connection. pripojit comes first;
 * otevritZavod or nahratZavod then read or create a race and start following it. zapsat and
 * prevzit exchange the desk's state with the server, both measured against m_precteny. When a
 * failure proves to be a lost connection, odpojitSe switches to Nedostupne and the retry timer
 * runs a reachability test, whose success leads to pripojitZnovu. While connected, the check timer
 * counts desks and catches missed notifications by comparing versions.
 */
#include "server/PracovisteNaServeru.h"

#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/DuvodChybyServeru.h"
#include "server/OdberZmen.h"
#include "server/PripojeniKServeru.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString NeniPripojeno = QStringLiteral("Program není připojen k serveru.");

// Null when the bytes do not decode into a race; callers report this as an unreadable state.
std::unique_ptr<Zavod> zavodZeStavu(const QByteArray& stav) {
    auto zavod = std::make_unique<Zavod>();
    if (!zavodZBajtu(stav, *zavod))
        return nullptr;
    return zavod;
}

} // namespace

// Splits a state into rows and joins them again, giving the form slozitStav produces; a state that
// cannot be split comes back as it was.
QByteArray sjednotitStav(const QByteArray& stav) {
    RozlozenyZavod r;
    return rozlozitStav(stav, r) ? slozitStav(r) : stav;
}

PracovisteNaServeru::PracovisteNaServeru(QObject* rodic) : QObject(rodic) {
    m_overeni.setInterval(IntervalOvereniMs);
    m_opakovani.setInterval(IntervalOpakovaniMs);
    connect(&m_overeni, &QTimer::timeout, this, &PracovisteNaServeru::overit);
    connect(&m_opakovani, &QTimer::timeout, this, &PracovisteNaServeru::zkusitZnovu);
    // The test only starts a reconnect; after a failed test the next retry tick tries again.
    connect(&m_zkouska, &ZkouskaDostupnosti::hotovo, this, [this](bool dostupny) {
        if (dostupny)
            pripojitZnovu();
    });
}

PracovisteNaServeru::~PracovisteNaServeru() {
    // The subscription uses the connection: it goes first.
    m_odber.reset();
    m_pripojeni.reset();
}

QString PracovisteNaServeru::pripojit(const AdresaServeru& adresa, const QString& pracoviste,
                                      const QString& heslo) {
    // Any previous race, subscription and connection are dropped first, even if the new connection
    // then fails.
    zavrit();
    // Kept in a local until it connects, so a failed attempt leaves m_pripojeni empty and the
    // state Zadne.
    auto pripojeni = std::make_unique<PripojeniKServeru>(adresa, pracoviste);
    // Only into the driver's memory, never into the options or a file.
    if (!heslo.isEmpty())
        pripojeni->databaze().setPassword(heslo);
    if (const QString chyba = pripojeni->pripojit(); !chyba.isEmpty())
        return chyba;
    m_adresa = adresa;
    m_pracoviste = pracoviste;
    m_pripojeni = std::move(pripojeni);
    m_spojeni = Spojeni::Pripojeno;
    emit stavZmenen();
    return {};
}

QString PracovisteNaServeru::seznamZavodu(QList<ZavodVSeznamu>& zavody) {
    if (!m_pripojeni)
        return NeniPripojeno;
    return ::seznamZavodu(*m_pripojeni, zavody);
}

QString PracovisteNaServeru::sledovat() {
    // Uses m_precteny.id, so it must run after m_precteny holds the race just read or created;
    // both callers also ensure m_pripojeni is set.
    m_odber = std::make_unique<OdberZmen>(*m_pripojeni, m_precteny.id);
    connect(m_odber.get(), &OdberZmen::zmenaZavodu, this, [this](qint64 verze) {
        // Versions not newer than the one the desk read are ignored, so notice of a change the
        // desk already holds raises nothing.
        if (verze > m_precteny.verze)
            emit zmenaNaServeru();
    });
    if (const QString chyba = m_odber->prihlasit(); !chyba.isEmpty()) {
        m_odber.reset();
        return chyba;
    }
    ::pocetPracovist(*m_pripojeni, m_precteny.id, m_pocetPracovist);
    m_overeni.start();
    emit stavZmenen();
    return {};
}

QString PracovisteNaServeru::otevritZavod(const QString& nazev, QByteArray& stav) {
    if (!m_pripojeni)
        return NeniPripojeno;
    PrectenyZavod precteny;
    if (const QString chyba = precistZavod(*m_pripojeni, nazev, precteny); !chyba.isEmpty())
        return chyba;
    m_precteny = std::move(precteny);
    if (const QString chyba = sledovat(); !chyba.isEmpty())
        return chyba;
    stav = souborZPrecteneho(m_precteny);
    return {};
}

QString PracovisteNaServeru::nahratZavod(const QString& nazev, QByteArray& stav) {
    if (!m_pripojeni)
        return NeniPripojeno;
    const auto zavod = zavodZeStavu(stav);
    if (!zavod)
        return QStringLiteral("Stav závodu nelze přečíst.");
    PrectenyZavod precteny;
    if (const QString chyba = zalozitZavod(*m_pripojeni, nazev, *zavod, precteny); !chyba.isEmpty())
        return chyba;
    m_precteny = std::move(precteny);
    if (const QString chyba = sledovat(); !chyba.isEmpty())
        return chyba;
    stav = souborZPrecteneho(m_precteny);
    return {};
}

void PracovisteNaServeru::zavrit() {
    m_overeni.stop();
    m_opakovani.stop();
    m_odber.reset();
    m_pripojeni.reset();
    m_precteny = {};
    m_upravy.clear();
    m_pocetPracovist = 0;
    m_duvod.clear();
    // stavZmenen is emitted only on an actual change, so closing a desk that is already closed is
    // silent.
    if (m_spojeni != Spojeni::Zadne) {
        m_spojeni = Spojeni::Zadne;
        emit stavZmenen();
    }
}

void PracovisteNaServeru::zacitUpravu(qint32 id) {
    // Records the version the edit started from; a patrol not in m_precteny gets the version of a
    // default record.
    m_upravy.insert(id, m_precteny.hlidky.value(id).verze);
}

void PracovisteNaServeru::ukoncitUpravu(qint32 id) {
    m_upravy.remove(id);
}

PracovisteNaServeru::Zapis PracovisteNaServeru::zapsat(const QByteArray& stavDesky,
                                                       const Prepsat& prepsat) {
    Zapis z;
    if (!maZavod()) {
        z.chyba = NeniPripojeno;
        return z;
    }
    // While the connection is lost nothing is tried; the result carries the reason kept by
    // odpojitSe.
    if (m_spojeni != Spojeni::Pripojeno) {
        z.vysledek = Zapis::Vysledek::Nedostupny;
        z.chyba = m_duvod;
        return z;
    }
    const auto zavod = zavodZeStavu(stavDesky);
    RozlozenyZavod deska;
    if (!zavod || !rozlozitStav(stavDesky, deska)) {
        z.chyba = QStringLiteral("Stav závodu nelze rozložit na řádky serveru.");
        return z;
    }
    // A patrol being edited that another desk changed since: the desk has its
    // change on screen only outside the entry, so it is asked as a conflict.
    for (auto i = m_upravy.cbegin(); i != m_upravy.cend(); ++i) {
        // A patrol gives no conflict when it is to be overwritten, is not on the server, has not
        // changed since the edit began, is missing from the desk's state, or already equals the
        // server's record; only the rest count.
        const qint32 id = i.key();
        const auto naServeru = m_precteny.hlidky.constFind(id);
        if (prepsat.vse || prepsat.hlidky.contains(id) || naServeru == m_precteny.hlidky.cend() ||
            naServeru->verze == i.value() || !deska.hlidky.contains(id) ||
            deska.hlidky.value(id) == naServeru->data)
            continue;
        z.konflikty.append({false, id, naServeru->pracoviste, naServeru->zmeneno, naServeru->data});
    }
    if (!z.konflikty.isEmpty()) {
        z.vysledek = Zapis::Vysledek::Konflikty;
        return z;
    }
    // m_precteny is passed by reference; the loop below reads the new versions from it after the
    // write.
    const VysledekZapisu v = zapsatZavod(*m_pripojeni, m_precteny, *zavod, prepsat);
    if (!v.chyba.isEmpty()) {
        z.chyba = v.chyba;
        // A failure that proves to be a lost connection is reported as Nedostupny, and
        // odpojenoPoChybe has already moved the desk into recovery.
        z.vysledek =
            odpojenoPoChybe(v.chyba) ? Zapis::Vysledek::Nedostupny : Zapis::Vysledek::Chyba;
        return z;
    }
    if (!v.konflikty.isEmpty()) {
        z.vysledek = Zapis::Vysledek::Konflikty;
        z.konflikty = v.konflikty;
        return z;
    }
    // What is being edited now rests on the version just written.
    for (auto i = m_upravy.begin(); i != m_upravy.end(); ++i)
        i.value() = m_precteny.hlidky.value(i.key()).verze;
    z.vysledek = Zapis::Vysledek::Zapsano;
    z.stav = souborZPrecteneho(m_precteny);
    return z;
}

QString PracovisteNaServeru::prevzit(const QList<QByteArray*>& stavy) {
    if (!maZavod())
        return NeniPripojeno;
    if (m_spojeni != Spojeni::Pripojeno)
        return m_duvod;
    // The race is read again whole under its name; the desk's states are then moved onto it.
    PrectenyZavod novy;
    if (const QString chyba = precistZavod(*m_pripojeni, m_precteny.nazev, novy);
        !chyba.isEmpty()) {
        odpojenoPoChybe(chyba);
        return chyba;
    }
    // z is the base the states were built on and cil the fresh read; prenestZmeny carries each
    // state's changes from z onto cil.
    const RozlozenyZavod z = rozlozenyPrecteny(m_precteny);
    const RozlozenyZavod cil = rozlozenyPrecteny(novy);
    for (QByteArray* stav : stavy) {
        RozlozenyZavod na;
        // A null pointer, or a state that cannot be split, is left as it was.
        if (!stav || !rozlozitStav(*stav, na))
            continue;
        // Collisions keep the desk's row: it is sent, and asked about, at its next write.
        *stav = slozitStav(prenestZmeny(z, na, cil, [](const RadekZavodu&) { return true; }));
    }
    // Replaced only after all states are moved, since each move needs the old base.
    m_precteny = std::move(novy);
    return {};
}

// Empty when no race is open or the state cannot be split.
RozdilStavu PracovisteNaServeru::neodeslane(const QByteArray& stavDesky) const {
    RozlozenyZavod deska;
    if (!maZavod() || !rozlozitStav(stavDesky, deska))
        return {};
    return rozdilStavu(rozlozenyPrecteny(m_precteny), deska);
}

Konflikt PracovisteNaServeru::zmenaRadku(const RadekZavodu& radek) const {
    Konflikt k;
    k.nastaveni = radek.nastaveni;
    k.id = radek.id;
    const ZaznamNaServeru* zaznam = nullptr;
    // A settings row is looked up in the race's settings record, any other row in its patrol; a
    // patrol not on the server leaves the server fields empty.
    if (radek.nastaveni)
        zaznam = &m_precteny.nastaveni;
    else if (const auto i = m_precteny.hlidky.constFind(radek.id); i != m_precteny.hlidky.cend())
        zaznam = &i.value();
    if (zaznam) {
        k.pracoviste = zaznam->pracoviste;
        k.cas = zaznam->zmeneno;
        k.naServeru = zaznam->data;
    }
    return k;
}

// Runs on each check tick and does nothing unless a race is open and the desk is connected.
void PracovisteNaServeru::overit() {
    if (!maZavod() || m_spojeni != Spojeni::Pripojeno)
        return;
    int pocet = 0;
    if (const QString chyba = ::pocetPracovist(*m_pripojeni, m_precteny.id, pocet);
        !chyba.isEmpty()) {
        odpojenoPoChybe(chyba);
        return;
    }
    if (pocet != m_pocetPracovist) {
        m_pocetPracovist = pocet;
        emit stavZmenen();
    }
    // News can be missed (sent while this desk was connecting again): the
    // version tells.
    QSqlQuery dotaz(m_pripojeni->databaze());
    dotaz.prepare(QStringLiteral("SELECT verze FROM trasomat.zavody WHERE id = ?"));
    dotaz.addBindValue(m_precteny.id);
    if (!dotaz.exec()) {
        odpojenoPoChybe(duvodChybyServeru(dotaz.lastError()));
        return;
    }
    // A missing row emits nothing; only a version newer than the one the desk read does.
    if (dotaz.next() && dotaz.value(0).toLongLong() > m_precteny.verze)
        emit zmenaNaServeru();
}

// Returns whether the desk is now, or already was, without a connection.
bool PracovisteNaServeru::odpojenoPoChybe(const QString& duvod) {
    // Without a live connection no probe is made; the answer is just whether the state is
    // Nedostupne.
    if (!m_pripojeni || m_spojeni != Spojeni::Pripojeno)
        return m_spojeni == Spojeni::Nedostupne;
    // The reason alone does not tell a lost connection from a refused
    // statement; a statement that cannot fail does.
    QSqlDatabase db = m_pripojeni->databaze();
    // A successful probe means the connection works, so the error was the statement's own and the
    // caller treats it as an ordinary error.
    if (db.isOpen() && QSqlQuery(db).exec(QStringLiteral("SELECT 1")))
        return false;
    // The driver closes a connection it finds broken; "not connected" would
    // then read as if the user had not connected.
    odpojitSe(db.isOpen() ? duvod : QStringLiteral("Spojení se serverem se přerušilo."));
    return true;
}

void PracovisteNaServeru::odpojitSe(const QString& duvod) {
    m_spojeni = Spojeni::Nedostupne;
    m_duvod = duvod;
    m_pocetPracovist = 0;
    m_overeni.stop();
    // The connection object is kept, closed, so pripojitZnovu can reopen it with the same address
    // and subscription.
    m_pripojeni->odpojit();
    // Each tick of the retry timer runs zkusitZnovu until pripojitZnovu succeeds or the desk is
    // closed.
    m_opakovani.start();
    emit stavZmenen();
    emit spojeniZtraceno(duvod);
}

void PracovisteNaServeru::zkusitZnovu() {
    if (!m_pripojeni || m_spojeni != Spojeni::Nedostupne)
        return;
    // Tests the host and port first, with the connect timeout turned into milliseconds; a value of
    // 10 seconds, for example, gives 10000.
    m_zkouska.zkusit(m_adresa.hostitel, m_adresa.port,
                     PripojeniKServeru::CasNaPripojeniSekund * 1000);
}

void PracovisteNaServeru::pripojitZnovu() {
    // The desk may have left the server or connected again meanwhile.
    if (!m_pripojeni || m_spojeni != Spojeni::Nedostupne)
        return;
    QString chyba = m_pripojeni->pripojit();
    // The subscription is renewed on the new session, so notifications and the shared lock come
    // back. If either step fails, the connection is closed again and the still-running retry timer
    // tries later.
    if (chyba.isEmpty() && m_odber)
        chyba = m_odber->prihlasit();
    if (!chyba.isEmpty()) {
        m_pripojeni->odpojit();
        m_duvod = chyba;
        return;
    }
    m_opakovani.stop();
    m_spojeni = Spojeni::Pripojeno;
    m_duvod.clear();
    // The desk count is read only when a race is being followed, and its error is not checked.
    if (m_odber)
        ::pocetPracovist(*m_pripojeni, m_precteny.id, m_pocetPracovist);
    m_overeni.start();
    emit stavZmenen();
    emit spojeniObnoveno();
}
