#include "server/SchemaServeru.h"

#include "model/SouborZavodu.h"
#include "server/DuvodChybyServeru.h"
#include "server/ZamkyServeru.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Patrol versions are race versions: every committed change bumps the race's
// version once, and each row it touched takes that number. The start-list
// position (poradi) is a column apart from the record, so that a sort by one
// desk does not collide with an entry by another.
QStringList prikazySchematu() {
    return {
        QStringLiteral("CREATE SCHEMA IF NOT EXISTS trasomat"),
        QStringLiteral("CREATE TABLE trasomat.verze_schematu (verze integer NOT NULL)"),
        QStringLiteral("CREATE TABLE trasomat.zavody ("
                       " id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
                       " nazev text NOT NULL UNIQUE,"
                       " verze bigint NOT NULL,"
                       " verze_poradi bigint NOT NULL,"
                       " zalozen timestamptz NOT NULL DEFAULT now(),"
                       " zmenen timestamptz NOT NULL DEFAULT now(),"
                       " zmenilo text NOT NULL)"),
        QStringLiteral("CREATE TABLE trasomat.nastaveni ("
                       " zavod integer PRIMARY KEY REFERENCES trasomat.zavody ON DELETE CASCADE,"
                       " data bytea NOT NULL CHECK (octet_length(data) = %1),"
                       " verze bigint NOT NULL,"
                       " pracoviste text NOT NULL,"
                       " zmeneno timestamptz NOT NULL)")
            .arg(VelikostNastaveniZavodu),
        QStringLiteral("CREATE TABLE trasomat.hlidky ("
                       " zavod integer NOT NULL REFERENCES trasomat.zavody ON DELETE CASCADE,"
                       " id integer NOT NULL,"
                       " poradi integer NOT NULL CHECK (poradi BETWEEN 1 AND %1),"
                       " data bytea NOT NULL CHECK (octet_length(data) = %2),"
                       " verze bigint NOT NULL,"
                       " pracoviste text NOT NULL,"
                       " zmeneno timestamptz NOT NULL,"
                       " PRIMARY KEY (zavod, id),"
                       " UNIQUE (zavod, poradi) DEFERRABLE INITIALLY DEFERRED)")
            .arg(MaxHlidek)
            .arg(VelikostHlidky),
        // hlidka is the patrol's ID for a patrol, NULL for the settings and the
        // order; pred/po are NULL for a patrol added or deleted. An order is
        // logged as the patrol IDs in order, int32 little-endian.
        QStringLiteral("CREATE TABLE trasomat.zmeny ("
                       " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
                       " zavod integer NOT NULL REFERENCES trasomat.zavody ON DELETE CASCADE,"
                       " verze bigint NOT NULL,"
                       " druh text NOT NULL CHECK (druh IN ('nastaveni', 'hlidka', 'poradi')),"
                       " hlidka integer,"
                       " pracoviste text NOT NULL,"
                       " cas timestamptz NOT NULL DEFAULT now(),"
                       " pred bytea,"
                       " po bytea)"),
        QStringLiteral("CREATE INDEX ON trasomat.zmeny (zavod, hlidka, id)"),
        QStringLiteral("INSERT INTO trasomat.verze_schematu VALUES (%1)").arg(VerzeSchematu),
    };
}

QString chyba(const QSqlQuery& dotaz) {
    return duvodChybyServeru(dotaz.lastError());
}

// The version of the schema on the server; 0 when there is none yet.
bool precistVerzi(QSqlDatabase& db, int& verze, QString& duvod) {
    QSqlQuery dotaz(db);
    if (!dotaz.exec(QStringLiteral("SELECT to_regclass('trasomat.verze_schematu') IS NOT NULL"))) {
        duvod = chyba(dotaz);
        return false;
    }
    dotaz.next();
    verze = 0;
    if (!dotaz.value(0).toBool())
        return true;
    if (!dotaz.exec(QStringLiteral("SELECT max(verze) FROM trasomat.verze_schematu"))) {
        duvod = chyba(dotaz);
        return false;
    }
    dotaz.next();
    verze = dotaz.value(0).toInt();
    return true;
}

} // namespace

QString pripravitSchema(QSqlDatabase& db) {
    int verze = 0;
    QString duvod;
    if (!precistVerzi(db, verze, duvod))
        return duvod;
    if (verze == VerzeSchematu)
        return {};
    if (verze > VerzeSchematu)
        return QStringLiteral("Závody na serveru uložila novější verze programu (schéma %1; "
                              "tento program zná %2). Použijte novější program.")
            .arg(verze)
            .arg(VerzeSchematu);

    // Two desks starting at once: the second waits for the first and then finds
    // the schema made.
    if (!db.transaction())
        return duvodChybyServeru(db.lastError());
    QSqlQuery dotaz(db);
    const auto selhalo = [&](const QSqlQuery& q) {
        const QString d = chyba(q);
        db.rollback();
        return d;
    };
    dotaz.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?, 0)"));
    dotaz.addBindValue(KlicZamkuTrasomatu);
    if (!dotaz.exec())
        return selhalo(dotaz);
    if (!precistVerzi(db, verze, duvod)) {
        db.rollback();
        return duvod;
    }
    if (verze == 0)
        for (const QString& prikaz : prikazySchematu())
            if (!dotaz.exec(prikaz))
                return selhalo(dotaz);
    if (!db.commit())
        return duvodChybyServeru(db.lastError());
    return {};
}
