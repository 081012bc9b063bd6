/*
 * Reads and writes the last server connection under keys in the "server" group of the settings.
 * Reading starts from host "localhost" and database "trasomat", and these defaults remain when the
 * settings are null or a key is missing.
 */
#include "shell/UlozenePripojeni.h"

#include <QSettings>

namespace {

const QString Hostitel = QStringLiteral("server/hostitel");
const QString Port = QStringLiteral("server/port");
const QString Databaze = QStringLiteral("server/databaze");
const QString Uzivatel = QStringLiteral("server/uzivatel");
const QString Pracoviste = QStringLiteral("server/pracoviste");

} // namespace

UlozenePripojeni nacistPripojeni(const QSettings* nastaveni) {
    UlozenePripojeni p;
    p.adresa.hostitel = QStringLiteral("localhost");
    p.adresa.databaze = QStringLiteral("trasomat");
    if (!nastaveni)
        return p;
    p.adresa.hostitel = nastaveni->value(Hostitel, p.adresa.hostitel).toString();
    bool ok = false;
    // A missing port, one that is not a number, or one outside 1–65535 (e.g. 70000 or "abc")
    // leaves the port AdresaServeru starts with.
    const int port = nastaveni->value(Port).toInt(&ok);
    if (ok && port > 0 && port <= 65535)
        p.adresa.port = port;
    p.adresa.databaze = nastaveni->value(Databaze, p.adresa.databaze).toString();
    p.adresa.uzivatel = nastaveni->value(Uzivatel).toString();
    p.pracoviste = nastaveni->value(Pracoviste).toString();
    return p;
}

void ulozitPripojeni(QSettings* nastaveni, const UlozenePripojeni& p) {
    // Null settings write nothing. Otherwise every field is written, empty ones too, so a cleared
    // user or desk name replaces the stored one.
    if (!nastaveni)
        return;
    nastaveni->setValue(Hostitel, p.adresa.hostitel);
    nastaveni->setValue(Port, p.adresa.port);
    nastaveni->setValue(Databaze, p.adresa.databaze);
    nastaveni->setValue(Uzivatel, p.adresa.uzivatel);
    nastaveni->setValue(Pracoviste, p.pracoviste);
}
