#pragma once

#include "server/AdresaServeru.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class OdberZmen;
class PripojeniKServeru;
class ZverejneniZavodu;

// A race on a PostgreSQL server followed for the results web server: every
// change a desk commits is announced by the server, and the race is read anew
// and served under the server's version. A slow poll behind the announcements
// finds a lost connection and connects again.
class SledovanyZavodNaServeru final : public QObject {
    Q_OBJECT
public:
    SledovanyZavodNaServeru(AdresaServeru adresa, QString pracoviste, ZverejneniZavodu& zverejneni,
                            QObject* rodic = nullptr);
    ~SledovanyZavodNaServeru() override;

    // Connects, reads the race and starts following it. Empty on success,
    // else the reason in Czech.
    QString pripojit();

private:
    QString precist();
    void zkontrolovat();

    AdresaServeru m_adresa;
    QString m_pracoviste;
    ZverejneniZavodu& m_zverejneni;
    std::unique_ptr<PripojeniKServeru> m_pripojeni;
    std::unique_ptr<OdberZmen> m_odber;
    QTimer m_kontrola;
    bool m_pripojeno = false;
};
