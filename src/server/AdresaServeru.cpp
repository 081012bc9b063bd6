/*
 * Parses and rebuilds the PostgreSQL connection URIs that name a race on a server. jeAdresaServeru
 * only checks the scheme prefix, so a caller can tell a server address from a file path before the
 * strict parse. rozebratAdresuServeru fills the AdresaServeru only when every check passes;
 * otherwise it returns a Czech reason and leaves the output alone. AdresaServeru::text builds the
 * address back from the fields and writes no password.
 */
#include "server/AdresaServeru.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QStringList Schemata = {QStringLiteral("postgresql"), QStringLiteral("postgres")};
// The only values a sslmode item may take; any other value falls through to the unknown-option
// error below, which names the key "sslmode".
const QStringList RezimySsl = {QStringLiteral("disable"),   QStringLiteral("allow"),
                               QStringLiteral("prefer"),    QStringLiteral("require"),
                               QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

QString tvarAdresy() {
    return QStringLiteral("Adresa závodu na serveru má tvar "
                          "postgresql://UŽIVATEL@SERVER:PORT/DATABÁZE?zavod=NÁZEV.");
}

QString hesloVAdrese() {
    return QStringLiteral("Heslo do adresy serveru nepatří (zůstalo by v historii příkazů a ve "
                          "výpisu procesů). Zadejte ho v proměnné PGPASSWORD nebo v souboru "
                          "~/.pgpass.");
}

} // namespace

// A case-insensitive prefix test only; a string that passes can still be rejected by
// rozebratAdresuServeru.
bool jeAdresaServeru(const QString& umisteni) {
    for (const QString& schema : Schemata)
        if (umisteni.startsWith(schema + QStringLiteral("://"), Qt::CaseInsensitive))
            return true;
    return false;
}

QString rozebratAdresuServeru(const QString& text, ZavodVAdrese zavod, AdresaServeru& adresa) {
    // Strict mode makes malformed input give an invalid URL instead of a silently corrected one,
    // so it is rejected here.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !Schemata.contains(url.scheme().toLower()))
        return QStringLiteral("Adresa serveru není platná: %1\n%2").arg(text, tvarAdresy());
    // A password in the address would stay in the shell's history and in the
    // process list; the driver reads it from PGPASSWORD or ~/.pgpass.
    if (!url.password().isEmpty())
        return hesloVAdrese();
    // Filled in a local and copied to the out parameter only at the end, so adresa is untouched on
    // any error.
    AdresaServeru a;
    a.hostitel = url.host(QUrl::FullyDecoded);
    if (a.hostitel.isEmpty())
        return QStringLiteral("V adrese chybí server.\n%1").arg(tvarAdresy());
    // QUrl gives -1 for a missing port; the field then keeps its default 5432.
    if (url.port() != -1)
        a.port = url.port();
    a.uzivatel = url.userName(QUrl::FullyDecoded);
    // mid(1) drops the leading slash, so "/zavody" gives "zavody"; an empty path or one with more
    // segments, such as "/a/b", is rejected.
    a.databaze = url.path(QUrl::FullyDecoded).mid(1);
    if (a.databaze.isEmpty() || a.databaze.contains(QLatin1Char('/')))
        return QStringLiteral("V adrese chybí databáze.\n%1").arg(tvarAdresy());

    const QUrlQuery dotaz(url);
    // Items are handled in turn, so with two zavod items the last one wins.
    for (const auto& [klic, hodnota] : dotaz.queryItems(QUrl::FullyDecoded)) {
        if (klic == QLatin1String("zavod")) {
            a.zavod = hodnota;
        } else if (klic == QLatin1String("sslmode") && RezimySsl.contains(hodnota)) {
            a.sslmode = hodnota;
        } else if (klic == QLatin1String("password")) {
            return hesloVAdrese();
        } else {
            return QStringLiteral("Adresa serveru má neznámou volbu „%1“ (zná zavod a sslmode).")
                .arg(klic);
        }
    }
    // A name of only spaces counts as missing. Under Zakazany even an empty "?zavod=" is refused,
    // because hasQueryItem checks presence, not value.
    if (zavod == ZavodVAdrese::Povinny && a.zavod.trimmed().isEmpty())
        return QStringLiteral("V adrese chybí název závodu (?zavod=NÁZEV).\n%1").arg(tvarAdresy());
    if (zavod == ZavodVAdrese::Zakazany && dotaz.hasQueryItem(QStringLiteral("zavod")))
        return QStringLiteral("Tady se zadává jen server, bez závodu (?zavod=…).");
    adresa = a;
    return {};
}

QString AdresaServeru::text() const {
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setHost(hostitel);
    // The port is always set, so the rebuilt text carries it even when it is the default 5432.
    url.setPort(port);
    url.setUserName(uzivatel);
    url.setPath(QLatin1Char('/') + databaze);
    QUrlQuery dotaz;
    if (!zavod.isEmpty())
        dotaz.addQueryItem(QStringLiteral("zavod"), zavod);
    if (!sslmode.isEmpty())
        dotaz.addQueryItem(QStringLiteral("sslmode"), sslmode);
    url.setQuery(dotaz);
    return url.toString();
}
