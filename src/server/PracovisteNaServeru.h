#pragma once

#include "server/AdresaServeru.h"
#include "server/PrectenyZavod.h"
#include "server/PrenosZmen.h"
#include "server/ZavodNaServeru.h"
#include "server/ZkouskaDostupnosti.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class OdberZmen;
class PripojeniKServeru;

// One desk of the window application on a race on the server: its connection,
// the race as it last read it, the news of other desks' changes, the count of
// the desks, and its state when the server cannot be reached.
//
// The desk hands in whole-race states (the bytes a save writes) and gets
// whole-race states back; what it sends are the rows in which its state
// differs from what it read, so that a desk that was cut off sends, once the
// server is back, everything it did meanwhile. The password typed for the
// server is kept in this object only, for connecting again.
class PracovisteNaServeru final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracovisteNaServeru)

public:
    enum class Spojeni { Zadne, Pripojeno, Nedostupne };

    // How often a connected desk looks at the server (desks, missed news, a
    // lost connection) and how often a cut-off desk tries to connect again.
    static constexpr int IntervalOvereniMs = 1000;
    static constexpr int IntervalOpakovaniMs = 3000;

    explicit PracovisteNaServeru(QObject* rodic = nullptr);
    ~PracovisteNaServeru() override;

    // Connects to the server, without a race yet. An empty `heslo` leaves the
    // password to PGPASSWORD or ~/.pgpass. Empty on success, else the reason in Czech.
    QString pripojit(const AdresaServeru& adresa, const QString& pracoviste, const QString& heslo);
    QString seznamZavodu(QList<ZavodVSeznamu>& zavody);
    // Reads the race and follows it; `stav` the race as a save writes it.
    QString otevritZavod(const QString& nazev, QByteArray& stav);
    // Stores the desk's race under a new name and follows it; `stav` becomes
    // the race as the server now holds it.
    QString nahratZavod(const QString& nazev, QByteArray& stav);
    // Leaves the race and the server.
    void zavrit();

    bool maZavod() const { return m_odber != nullptr; }
    Spojeni spojeni() const { return m_spojeni; }
    int pocetPracovist() const { return m_pocetPracovist; }
    const AdresaServeru& adresa() const { return m_adresa; }
    const QString& pracoviste() const { return m_pracoviste; }
    const PrectenyZavod& precteny() const { return m_precteny; }
    // For a window that writes through the desk's connection (a patrol put
    // back from its history). Only while the desk has a race.
    PripojeniKServeru& pripojeni() { return *m_pripojeni; }
    // Why the server cannot be reached, while it cannot.
    const QString& duvodNedostupnosti() const { return m_duvod; }

    // The entry row or the result frame began editing a patrol. Confirming it
    // later is a conflict when another desk changed the patrol in between,
    // even though this desk has taken that change in meanwhile.
    void zacitUpravu(qint32 id);
    void ukoncitUpravu(qint32 id);

    struct Zapis {
        enum class Vysledek { Zapsano, Konflikty, Nedostupny, Chyba };
        Vysledek vysledek = Vysledek::Chyba;
        QList<Konflikt> konflikty; // nothing was written
        QString chyba;
        QByteArray stav; // written: the race as it now stands on the server
    };
    // Writes the desk's state in one transaction: the rows that differ from
    // what the desk read. A row another desk changed meanwhile (or since this
    // desk began editing it) comes back as a conflict unless `prepsat` names it.
    Zapis zapsat(const QByteArray& stavDesky, const Prepsat& prepsat = {});

    // Reads the race again and carries each given state's unsent rows over
    // onto it: the desk's state, and the states its undo history rests on.
    // Empty on success, else the reason (and the desk is cut off when the
    // connection is gone).
    QString prevzit(const QList<QByteArray*>& stavy);

    // The rows the desk has not sent: where its state differs from what it read.
    RozdilStavu neodeslane(const QByteArray& stavDesky) const;

    // Who last changed a row, as the desk last read it; for the question
    // before an undo overwrites another desk's change.
    Konflikt zmenaRadku(const RadekZavodu& radek) const;

    // Looks at the server now (what the timer does every second).
    void overit();
    // Tries to connect again (what the timer does while cut off). The window
    // is never held up by a server that does not answer: the driver connects
    // only once the server's port has taken a connection, and `stavZmenen`
    // and `spojeniObnoveno` follow from the event loop.
    void zkusitZnovu();

signals:
    // Another desk committed a change that this desk has not taken in.
    void zmenaNaServeru();
    // The connection's state or the count of desks changed.
    void stavZmenen();
    // The server cannot be reached: the desk works on its own copy.
    void spojeniZtraceno(const QString& duvod);
    // The server is back; the desk may send what it did meanwhile.
    void spojeniObnoveno();

private:
    QString sledovat();
    // After a failure: whether the connection is gone (then the desk is cut off).
    bool odpojenoPoChybe(const QString& duvod);
    void odpojitSe(const QString& duvod);
    void pripojitZnovu();

    AdresaServeru m_adresa;
    QString m_pracoviste;
    std::unique_ptr<PripojeniKServeru> m_pripojeni;
    std::unique_ptr<OdberZmen> m_odber;
    PrectenyZavod m_precteny;
    Spojeni m_spojeni = Spojeni::Zadne;
    QString m_duvod;
    int m_pocetPracovist = 0;
    // Patrols being edited, with the version each had when editing began.
    QHash<qint32, qint64> m_upravy;
    QTimer m_overeni;
    QTimer m_opakovani;
    ZkouskaDostupnosti m_zkouska;
};

// The same state as the server puts it together: the unused patrol slots
// blank. States compared with one another are made alike this way first.
QByteArray sjednotitStav(const QByteArray& stav);
