/*
 * Turns a Qt SQL error from the PostgreSQL driver into a Czech reason for the user, and decides
 * whether the error means the connection is lost. Both public functions use the same ordered rule
 * table. najitPravidlo returns the first rule whose SQLSTATE equals the driver's native code, or
 * one of whose phrases occurs in the lowercased error text. duvodChybyServeru takes that rule's
 * reason, or a generic one, and appends the driver's own text. jeChybaSpojeni reads the rule's
 * spojeniPryc flag.
 */
#include "server/DuvodChybyServeru.h"

#include <QSqlError>
#include <QStringList>
#include <initializer_list>

namespace {

// One row of the table: a match on any one of its codes or texts selects it.
struct Pravidlo {
    std::initializer_list<const char*> kody;  // SQLSTATE, where the driver gives one
    std::initializer_list<const char*> texty; // parts of the driver's text, lower case
    // The Czech text shown to the user, stored as UTF-8.
    const char* duvod;
    // Read only by jeChybaSpojeni; choosing the reason ignores it.
    bool spojeniPryc = false; // only connecting again helps
};

// The client library reports a failed connection without SQLSTATE, so its texts
// (English and the Czech of its translation) are matched too. The first rule
// that matches wins; the order puts the specific ones first.
const Pravidlo Pravidla[] = {
    {{}, {"driver not loaded"}, "Chybí ovladač PostgreSQL pro Qt (balíček libqt6sql6-psql)."},
    {{},
     {"could not translate host name", "name or service not known",
      "temporary failure in name resolution", "nemohu přeložit jméno hostitele"},
     "Server toho jména nelze najít (název nejde přeložit na adresu)."},
    {{"28P01"},
     {"password authentication failed"},
     "Server odmítl přihlášení: špatné heslo nebo jméno uživatele."},
    {{},
     {"no password supplied", "fe_sendauth"},
     "Server žádá heslo: zadejte ho v proměnné PGPASSWORD nebo v souboru ~/.pgpass."},
    {{"3D000"}, {"database \"", "databáze \""}, "Taková databáze na serveru není."},
    {{"28000"}, {"role \""}, "Takový uživatel na serveru není."},
    {{}, {"no pg_hba.conf entry"}, "Server přihlášení z tohoto počítače nepovoluje (pg_hba.conf)."},
    {{"57P03"},
     {"the database system is starting up", "the database system is shutting down"},
     "Server se právě spouští nebo zastavuje; zkuste to za chvíli znovu."},
    {{"53300"},
     {"too many connections", "remaining connection slots"},
     "Server už další připojení nepřijme."},
    {{"57P01", "57P02", "08006", "08003", "08000"},
     {"server closed the connection", "terminating connection", "connection to server was lost",
      "no connection to the server", "connection not open", "lost synchronization"},
     "Spojení se serverem se přerušilo.",
     true},
    {{},
     {"connection refused", "could not connect", "no route to host", "timeout expired",
      "network is unreachable", "connection timed out", "nelze se připojit"},
     "Server není dostupný (neběží, nebo je špatně jeho adresa či port).",
     true},
    {{}, {"ssl"}, "Šifrované spojení se serverem se nepodařilo navázat."},
    {{"42501"}, {"permission denied"}, "Uživatel nemá na serveru potřebná práva."},
};

// Within a rule, codes are tried before texts, but rules are tried in table order. An earlier
// rule's text match therefore beats a later rule's exact code: an error with code 42501 whose text
// contains "ssl" gets the encryption reason, because the "ssl" rule comes first.
const Pravidlo* najitPravidlo(const QSqlError& chyba) {
    const QString kod = chyba.nativeErrorCode();
    // Lowercased once, so the lowercase phrases of the table match whatever case the driver used.
    const QString text = chyba.text().toLower();
    for (const Pravidlo& p : Pravidla) {
        for (const char* k : p.kody)
            if (kod == QLatin1String(k))
                return &p;
        // The phrases are decoded from UTF-8 because some, such as the Czech ones, hold non-ASCII
        // letters.
        for (const char* t : p.texty)
            if (text.contains(QString::fromUtf8(t)))
                return &p;
    }
    // No rule matched: callers fall back to a generic reason or, in jeChybaSpojeni, to the error
    // type alone.
    return nullptr;
}

} // namespace

QString duvodChybyServeru(const QSqlError& chyba) {
    const Pravidlo* p = najitPravidlo(chyba);
    const QString duvod = p ? QString::fromUtf8(p->duvod)
                            : QStringLiteral("Server odpověděl chybou, kterou program nezná.");
    // An error without text gives the reason alone. Otherwise simplified collapses the driver's
    // line breaks and runs of spaces, so the detail stays on the one line after "Podrobnosti:".
    const QString podrobnosti = chyba.text().trimmed();
    if (podrobnosti.isEmpty())
        return duvod;
    return QStringLiteral("%1\nPodrobnosti: %2").arg(duvod, podrobnosti.simplified());
}

bool jeChybaSpojeni(const QSqlError& chyba) {
    // Qt's ConnectionError type counts whatever the table says. Otherwise only the two rules
    // flagged true, a broken connection and an unreachable server, answer yes.
    if (chyba.type() == QSqlError::ConnectionError)
        return true;
    const Pravidlo* p = najitPravidlo(chyba);
    return p && p->spojeniPryc;
}
