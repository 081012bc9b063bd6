#pragma once

#include <QString>

// Where a race on a PostgreSQL server is: a connection URI with the race's name,
//   postgresql://USER@HOST:PORT/DATABASE?zavod=NAME
// The password never comes in the address: the driver takes it from PGPASSWORD
// or ~/.pgpass, as every PostgreSQL client does.
struct AdresaServeru {
    QString hostitel;
    int port = 5432;
    QString databaze;
    QString uzivatel; // empty: the driver's default (PGUSER, else the system user)
    QString zavod;    // the race's name; empty in an address of the server alone
    QString sslmode;  // empty: the driver's default

    // The address again, without a password, for messages.
    QString text() const;
};

// Whether a race location names a server race rather than a race file.
bool jeAdresaServeru(const QString& umisteni);

enum class ZavodVAdrese { Povinny, Zakazany };

// Reads an address; the reason in Czech when it is not one, else empty.
QString rozebratAdresuServeru(const QString& text, ZavodVAdrese zavod, AdresaServeru& adresa);
