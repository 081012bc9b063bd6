/*
 * Keeps one race from a PostgreSQL server published. pripojit opens a connection, and precist
 * reads the race, subscribes as a reader to its change announcements once per connection, and
 * hands each new version to ZverejneniZavodu. The timer, started by the first pripojit, calls
 * zkontrolovat every five seconds. It reads again, and it reconnects whenever the connection is
 * marked lost or a read fails.
 */
#include "web/SledovanyZavodNaServeru.h"

#include "model/Zavod.h"
#include "server/OdberZmen.h"
#include "server/PrectenyZavod.h"
#include "server/PripojeniKServeru.h"
#include "server/ZavodNaServeru.h"
#include "web/ZverejneniZavodu.h"

namespace {

// The announcements carry every change at once; this only finds a connection
// that went away without a word.
constexpr int KontrolaMs = 5000;

// The race's last change: the newest of its rows.
QDateTime posledniZmena(const PrectenyZavod& precteny) {
    // Starts from the settings row, so a race without patrols still has a time. The result is
    // converted to local time for the pages' footer.
    QDateTime zmena = precteny.nastaveni.zmeneno;
    for (const ZaznamNaServeru& z : precteny.hlidky)
        if (z.zmeneno > zmena)
            zmena = z.zmeneno;
    return zmena.toLocalTime();
}

} // namespace

SledovanyZavodNaServeru::SledovanyZavodNaServeru(AdresaServeru adresa, QString pracoviste,
                                                 ZverejneniZavodu& zverejneni, QObject* rodic)
    : QObject(rodic), m_adresa(std::move(adresa)), m_pracoviste(std::move(pracoviste)),
      m_zverejneni(zverejneni) {
    connect(&m_kontrola, &QTimer::timeout, this, [this] { zkontrolovat(); });
}

SledovanyZavodNaServeru::~SledovanyZavodNaServeru() {
    m_odber.reset();
}

QString SledovanyZavodNaServeru::pripojit() {
    m_kontrola.start(KontrolaMs);
    // The subscription was made on the old connection, so it must go before the next line
    // replaces, and so destroys, that connection.
    m_odber.reset();
    m_pripojeni = std::make_unique<PripojeniKServeru>(m_adresa, m_pracoviste);
    QString chyba = m_pripojeni->pripojit();
    if (chyba.isEmpty())
        chyba = precist();
    m_pripojeno = chyba.isEmpty();
    return chyba;
}

QString SledovanyZavodNaServeru::precist() {
    PrectenyZavod precteny;
    const QString chyba = precistZavod(*m_pripojeni, m_adresa.zavod, precteny);
    if (!chyba.isEmpty())
        return chyba;
    if (!m_odber) {
        // It only shows the race: the desks do not count it among them.
        m_odber = std::make_unique<OdberZmen>(*m_pripojeni, precteny.id, OdberZmen::Ucast::Ctenar);
        const QString chybaOdberu = m_odber->prihlasit();
        if (!chybaOdberu.isEmpty()) {
            m_odber.reset();
            return chybaOdberu;
        }
        connect(m_odber.get(), &OdberZmen::zmenaZavodu, this, [this](qint64 verze) {
            // An announcement of the version already served reads nothing. A failed read only
            // marks the connection lost, and the next check reconnects.
            if (verze != m_zverejneni.verze() && !precist().isEmpty())
                m_pripojeno = false;
        });
    }
    auto zavod = std::make_unique<Zavod>();
    zavodZPrecteneho(precteny, *zavod);
    // The poll reads the whole race every five seconds, and an unchanged version leaves the served
    // pages alone.
    if (precteny.verze != m_zverejneni.verze())
        m_zverejneni.zverejnit(*zavod, posledniZmena(precteny), precteny.verze);
    return {};
}

void SledovanyZavodNaServeru::zkontrolovat() {
    if (!m_pripojeno || !precist().isEmpty())
        m_pripojeno = pripojit().isEmpty();
}
