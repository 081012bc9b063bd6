/*
 * Keeps one desk subscribed to its race's notification channel on the server. For a desk, though
 * not for a reader, it also holds a shared advisory lock on the race for the session. prihlasit
 * wires the driver's notification signal to prijmout, subscribes and takes the lock, and can run
 * again after reconnecting. prijmout filters the notifications and emits the new version.
 * pocetPracovist counts the sessions holding that lock, which is how desks are counted.
 */
#include "server/OdberZmen.h"

#include "server/DuvodChybyServeru.h"
#include "server/PripojeniKServeru.h"
#include "server/ZamkyServeru.h"
#include "server/ZavodNaServeru.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

OdberZmen::OdberZmen(PripojeniKServeru& pripojeni, int idZavodu, Ucast ucast, QObject* rodic)
    : QObject(rodic), m_pripojeni(pripojeni), m_idZavodu(idZavodu), m_ucast(ucast) {}

// Unsubscribes only while the connection is open; the lock is not released here and ends with the
// session.
OdberZmen::~OdberZmen() {
    QSqlDatabase db = m_pripojeni.databaze();
    if (db.isOpen() && db.driver())
        db.driver()->unsubscribeFromNotification(kanalZavodu(m_idZavodu));
}

QString OdberZmen::prihlasit() {
    QSqlDatabase db = m_pripojeni.databaze();
    QSqlDriver* ovladac = db.driver();
    if (!db.isOpen() || !ovladac)
        return QStringLiteral("Program není připojen k serveru.");
    const QString kanal = kanalZavodu(m_idZavodu);
    // Dropping earlier connections from the driver first keeps a repeated prihlasit from
    // delivering each notification twice.
    disconnect(ovladac, nullptr, this, nullptr);
    connect(
        ovladac, &QSqlDriver::notification, this,
        [this](const QString& nazev, QSqlDriver::NotificationSource zdroj, const QVariant& obsah) {
            // Notifications this session sent itself are flagged, so prijmout can ignore them.
            prijmout(nazev, obsah, zdroj == QSqlDriver::SelfSource);
        });
    // A channel already subscribed is not subscribed again, as can happen when prihlasit runs
    // twice on one open connection.
    if (!ovladac->subscribedToNotifications().contains(kanal) &&
        !ovladac->subscribeToNotification(kanal))
        return duvodChybyServeru(ovladac->lastError());
    if (m_ucast == Ucast::Ctenar)
        return {};
    // A session lock, shared with every other desk on the race: the server
    // drops it with the connection, so a desk that crashed is not counted.
    QSqlQuery dotaz(db);
    // The two-integer form of the lock; pocetPracovist finds these entries in pg_locks by classid,
    // objid and objsubid 2.
    dotaz.prepare(QStringLiteral("SELECT pg_advisory_lock_shared(?, ?)"));
    dotaz.addBindValue(KlicZamkuTrasomatu);
    dotaz.addBindValue(m_idZavodu);
    if (!dotaz.exec())
        return duvodChybyServeru(dotaz.lastError());
    return {};
}

void OdberZmen::prijmout(const QString& kanal, const QVariant& obsah, bool vlastni) {
    if (vlastni || kanal != kanalZavodu(m_idZavodu))
        return;
    // The payload must be exactly two colon-separated parts with a number second: "x:42" emits 42,
    // while "42", "a:b:c" or "x:y" emit nothing.
    const QStringList casti = obsah.toString().split(QLatin1Char(':'));
    bool ok = false;
    const qint64 verze = casti.size() == 2 ? casti[1].toLongLong(&ok) : 0;
    if (ok)
        emit zmenaZavodu(verze);
}

QString pocetPracovist(PripojeniKServeru& pripojeni, int idZavodu, int& pocet) {
    QSqlQuery dotaz(pripojeni.databaze());
    dotaz.prepare(QStringLiteral(
        "SELECT count(DISTINCT pid) FROM pg_locks WHERE locktype = 'advisory' AND granted "
        "AND database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
        "AND classid = ?::integer::oid AND objid = ?::integer::oid AND objsubid = 2"));
    dotaz.addBindValue(KlicZamkuTrasomatu);
    dotaz.addBindValue(idZavodu);
    // A query that returns no row is reported through the same reason function as a failed one.
    if (!dotaz.exec() || !dotaz.next())
        return duvodChybyServeru(dotaz.lastError());
    pocet = dotaz.value(0).toInt();
    return {};
}
