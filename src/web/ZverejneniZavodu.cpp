/*
 * Holds a web server together with the race state it last published and that state's version. A
 * start keeps the address only when the server accepted it, and a stop clears it, so url() stays
 * empty unless it runs. Publishing keeps a copy of the race and hands the server pages rendered
 * from it.
 */
#include "web/ZverejneniZavodu.h"

#include "model/Zavod.h"

#include "web/AdresyPocitace.h"

ZverejneniZavodu::ZverejneniZavodu() = default;

// The server stops before the race it serves goes.
ZverejneniZavodu::~ZverejneniZavodu() {
    m_server.zastavit();
}

QString ZverejneniZavodu::spustit(const QString& adresa, int port, const LimityWebu& limity) {
    const QString chyba = m_server.spustit(adresa, port, limity);
    m_adresa = chyba.isEmpty() ? adresa : QString();
    return chyba;
}

void ZverejneniZavodu::zastavit() {
    m_server.zastavit();
    m_adresa.clear();
}

QString ZverejneniZavodu::url() const {
    if (!bezi())
        return {};
    return QStringLiteral("http://%1:%2/").arg(hostitelVUrl(m_adresa)).arg(port());
}

bool ZverejneniZavodu::zverejnit(const Zavod& zavod, const QDateTime& zmena, long long verze) {
    if (verze == 0 && m_posledni && *m_posledni == zavod)
        return false;
    // A positive source version is taken as it is; otherwise the count goes on from the last one,
    // e.g. last 4 with verze 0 gives 5, while verze 9 gives 9.
    m_verze = verze > 0 ? verze : m_verze + 1;
    m_posledni = std::make_unique<Zavod>(zavod);
    m_server.nastavitStranky(vykreslitStranky(zavod, m_verze, zmena));
    return true;
}
