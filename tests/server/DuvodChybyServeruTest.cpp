/*
 * Checks that duvodChybyServeru turns a QSqlError into a Czech reason, then "\nPodrobnosti: " and
 * the driver text, and that jeChybaSpojeni marks the errors that mean the connection is gone. Each
 * case runs through both functions. The cases cover a refused connection, a wrong or missing
 * password, a missing database, an unknown host name, a broken connection (with no SQLSTATE and
 * with 57P01), missing rights, a missing Qt driver and an unknown text.
 */
#include "server/DuvodChybyServeru.h"

#include <QSqlError>
#include <gtest/gtest.h>

// The driver's texts as libpq and the server give them (a failed connection
// has no SQLSTATE); each becomes its Czech reason, with the text kept after it.
TEST(DuvodChybyServeru, DriverTextsBecomeCzechReasons) {
    // Each case holds the driver text, its SQLSTATE (empty where libpq gives none), the expected
    // reason, and whether the connection counts as lost.
    const struct {
        const char* text;
        const char* kod;
        const char* duvod;
        bool spojeniPryc;
    } pripady[] = {
        {"connection to server at \"127.0.0.1\", port 1 failed: Connection refused\n\tIs the "
         "server running on that host and accepting TCP/IP connections?",
         "", "Server není dostupný (neběží, nebo je špatně jeho adresa či port).", true},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  password "
         "authentication failed for user \"kancelar\"",
         "", "Server odmítl přihlášení: špatné heslo nebo jméno uživatele.", false},
        {"connection to server at \"127.0.0.1\", port 5432 failed: fe_sendauth: no password "
         "supplied",
         "", "Server žádá heslo: zadejte ho v proměnné PGPASSWORD nebo v souboru ~/.pgpass.",
         false},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  database \"x\" does "
         "not exist",
         "", "Taková databáze na serveru není.", false},
        {"could not translate host name \"nikde\" to address: Name or service not known", "",
         "Server toho jména nelze najít (název nejde přeložit na adresu).", false},
        {"server closed the connection unexpectedly\n\tThis probably means the server "
         "terminated abnormally",
         "", "Spojení se serverem se přerušilo.", true},
        {"FATAL:  terminating connection due to administrator command", "57P01",
         "Spojení se serverem se přerušilo.", true},
        {"ERROR:  permission denied for schema trasomat", "42501",
         "Uživatel nemá na serveru potřebná práva.", false},
        {"Driver not loaded", "", "Chybí ovladač PostgreSQL pro Qt (balíček libqt6sql6-psql).",
         false},
        {"něco úplně jiného", "", "Server odpověděl chybou, kterou program nezná.", false},
    };
    for (const auto& p : pripady) {
        // Every case is built with the same error type and an empty database text, so the reason
        // can only come from the driver text and the code.
        const QSqlError chyba(QString::fromUtf8(p.text), {}, QSqlError::StatementError,
                              QString::fromLatin1(p.kod));
        const QString duvod = duvodChybyServeru(chyba);
        // simplified() turns the "\n\t" inside libpq's two-line messages into single spaces, so
        // the details always come out on one line.
        EXPECT_EQ(duvod,
                  QStringLiteral("%1\nPodrobnosti: %2")
                      .arg(QString::fromUtf8(p.duvod), QString::fromUtf8(p.text).simplified()))
            << p.text;
        EXPECT_EQ(jeChybaSpojeni(chyba), p.spojeniPryc) << p.text;
    }
}
