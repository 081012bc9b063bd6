#pragma once

#include "server/AdresaServeru.h"
#include "server/PripojeniKServeru.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

// The throw-away cluster that ctest starts for these tests (tests/server/klastr.sh)
// in the build's state folder, or another one named by TRASOMAT_TEST_KLASTR;
// the password comes through PGPASSFILE, as for every PostgreSQL client.
namespace klastr {

inline QString slozkaStavu() {
    const QString jina = qEnvironmentVariable("TRASOMAT_TEST_KLASTR");
    return jina.isEmpty() ? QStringLiteral(TRASOMAT_KLASTR_STAV) : jina;
}

// The server address without a race; empty (and the test failed) when the
// cluster is not running.
inline QString adresaServeru() {
    QFile soubor(slozkaStavu() + QStringLiteral("/uri"));
    if (!soubor.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "No test cluster: run through ctest, or start one with "
                         "tests/server/klastr.sh spustit DIR and set TRASOMAT_TEST_KLASTR=DIR "
                         "and PGPASSFILE=DIR/pgpass";
        return {};
    }
    return QString::fromUtf8(soubor.readAll()).trimmed();
}

inline QString adresaZavodu(const QString& nazev) {
    QUrl url(adresaServeru());
    QUrlQuery dotaz;
    dotaz.addQueryItem(QStringLiteral("zavod"), nazev);
    url.setQuery(dotaz);
    return url.toString(QUrl::FullyEncoded);
}

// A race name no other test uses, on a database that outlives one run.
inline QString novyNazev(const QString& zaklad) {
    return zaklad + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::Id128).left(10);
}

inline AdresaServeru adresa(const QString& nazevZavodu = {}) {
    AdresaServeru a;
    const QString chyba = rozebratAdresuServeru(
        nazevZavodu.isEmpty() ? adresaServeru() : adresaZavodu(nazevZavodu),
        nazevZavodu.isEmpty() ? ZavodVAdrese::Zakazany : ZavodVAdrese::Povinny, a);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    return a;
}

// A desk connected to the cluster.
inline std::unique_ptr<PripojeniKServeru> pracoviste(const QString& nazev) {
    auto p = std::make_unique<PripojeniKServeru>(adresa(), nazev);
    const QString chyba = p->pripojit();
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    return p;
}

// Stops or starts the cluster's server (klastr.sh zastavit / znovu).
inline bool ovladat(const char* prikaz) {
    return QProcess::execute(QStringLiteral("bash"),
                             {QStringLiteral(TRASOMAT_KLASTR_SKRIPT), QString::fromLatin1(prikaz),
                              slozkaStavu()}) == 0;
}

} // namespace klastr
