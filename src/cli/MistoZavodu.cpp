/*
 * Gives the command line access to a race kept either in a file or on a server, chosen by the
 * location string alone. File races go straight to the file reader and writer. Server races
 * connect on first use and keep that connection for the object's life. A server race read through
 * otevrit is remembered, and a later zapsat on the same object writes changes against it; without
 * that read, zapsat creates a new race. So calling otevrit before zapsat decides whether a server
 * race is updated or created.
 */
#include "cli/MistoZavodu.h"

#include "cli/ZapisZavoduCli.h"
#include "model/OpakovanaId.h"
#include "model/SouborZavodu.h"
#include "server/AdresaServeru.h"
#include "server/PripojeniKServeru.h"
#include "server/ZavodNaServeru.h"
#include "server/ZpravyKonfliktu.h"

#include <QtGlobal>

QString pracovisteCli() {
    // The name is trimmed, so a PGAPPNAME of only spaces falls back to the default.
    const QString jmeno = qEnvironmentVariable("PGAPPNAME").trimmed();
    return jmeno.isEmpty() ? QStringLiteral("trasomat-cli") : jmeno;
}

std::unique_ptr<PripojeniKServeru> pripojitCli(const QString& text, bool sZavodem,
                                               QString& nazevZavodu, QTextStream& chyby) {
    AdresaServeru adresa;
    const QString chybaAdresy = rozebratAdresuServeru(
        text, sZavodem ? ZavodVAdrese::Povinny : ZavodVAdrese::Zakazany, adresa);
    if (!chybaAdresy.isEmpty()) {
        chyby << chybaAdresy << '\n';
        return nullptr;
    }
    auto pripojeni = std::make_unique<PripojeniKServeru>(adresa, pracovisteCli());
    const QString chyba = pripojeni->pripojit();
    if (!chyba.isEmpty()) {
        chyby << QStringLiteral("Nelze se připojit k serveru %1 (port %2):\n\n%3\n")
                     .arg(adresa.hostitel)
                     .arg(adresa.port)
                     .arg(chyba);
        return nullptr;
    }
    // The race name is set only on success; on any failure the caller's string stays as it was.
    nazevZavodu = adresa.zavod;
    return pripojeni;
}

MistoZavodu::MistoZavodu(QString umisteni) : m_umisteni(std::move(umisteni)) {}

MistoZavodu::~MistoZavodu() = default;

bool MistoZavodu::jeServer() const {
    return jeAdresaServeru(m_umisteni);
}

bool MistoZavodu::pripojit(QTextStream& chyby) {
    // An existing connection is reused, so an object connects at most once.
    if (m_pripojeni)
        return true;
    QString nazev;
    m_pripojeni = pripojitCli(m_umisteni, true, nazev, chyby);
    return m_pripojeni != nullptr;
}

bool MistoZavodu::otevrit(Zavod& zavod, NahodnyZdroj& nahoda, QTextStream& chyby) {
    if (!jeServer()) {
        const OtevrenyZavod otevreny = otevritZavod(m_umisteni, zavod, nahoda);
        if (!otevreny.chyba.isEmpty()) {
            chyby << otevreny.chyba << '\n';
            return false;
        }
        if (otevreny.precislovanychHlidek > 0)
            chyby << zpravaOPrecislovani(otevreny.precislovanychHlidek) << '\n';
        return true;
    }
    if (!pripojit(chyby))
        return false;
    PrectenyZavod precteny;
    AdresaServeru adresa;
    // pripojit has already parsed this same location with the race required, so the result is not
    // checked here and only the race name is taken.
    rozebratAdresuServeru(m_umisteni, ZavodVAdrese::Povinny, adresa);
    const QString chyba = precistZavod(*m_pripojeni, adresa.zavod, precteny);
    if (!chyba.isEmpty()) {
        chyby << chyba << '\n';
        return false;
    }
    zavodZPrecteneho(precteny, zavod);
    // Kept as the base that zapsat writes changes against.
    m_precteny = std::move(precteny);
    return true;
}

bool MistoZavodu::zapsat(const Zavod& zavod, QTextStream& chyby) {
    if (!jeServer()) {
        return zapsatSouborZavoduCli(zavod, m_umisteni, chyby);
    }
    if (!pripojit(chyby))
        return false;
    // No race was read through this object, so the race is created on the server under the
    // address's name.
    if (!m_precteny) {
        AdresaServeru adresa;
        rozebratAdresuServeru(m_umisteni, ZavodVAdrese::Povinny, adresa);
        PrectenyZavod novy;
        const QString chyba = zalozitZavod(*m_pripojeni, adresa.zavod, zavod, novy);
        if (!chyba.isEmpty()) {
            chyby << chyba << '\n';
            return false;
        }
        m_precteny = std::move(novy);
        return true;
    }
    const VysledekZapisu vysledek = zapsatZavod(*m_pripojeni, *m_precteny, zavod);
    if (!vysledek.chyba.isEmpty()) {
        chyby << vysledek.chyba << '\n';
        return false;
    }
    // A conflict is described against the race as it was read, and the write counts as failed.
    if (!vysledek.konflikty.isEmpty()) {
        for (const Konflikt& k : vysledek.konflikty)
            chyby << popisKonfliktu(k, *m_precteny) << '\n';
        chyby << QStringLiteral("Na server se nic nezapsalo; spusťte příkaz znovu.\n");
        return false;
    }
    return true;
}
