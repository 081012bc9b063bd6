#pragma once

#include "server/AdresaServeru.h"

#include <QSqlDatabase>
#include <QString>

// One desk's connection to the server. The desk names itself by its job
// ("Výsledky 1"); the name goes to the server as application_name and into the
// change log with every change. A connection belongs to the thread that made it.
class PripojeniKServeru final {
public:
    // An unreachable server is reported within seconds, not after the
    // system's TCP timeout of minutes.
    static constexpr int CasNaPripojeniSekund = 5;

    PripojeniKServeru(AdresaServeru adresa, QString pracoviste);
    ~PripojeniKServeru();
    Q_DISABLE_COPY_MOVE(PripojeniKServeru)

    // Connects (again, after a failure) and prepares the schema on first use.
    // Empty on success, else the reason in Czech.
    QString pripojit();
    void odpojit();

    QSqlDatabase databaze() const;
    const AdresaServeru& adresa() const { return m_adresa; }
    const QString& pracoviste() const { return m_pracoviste; }

private:
    AdresaServeru m_adresa;
    QString m_pracoviste;
    QString m_nazevSpojeni;
};

// The longest desk name; application_name keeps 63 bytes.
inline constexpr int MaxDelkaPracoviste = 40;

// Why a desk name cannot be used, in Czech; empty when it can.
QString chybaNazvuPracoviste(const QString& pracoviste);
