/*
 * Runs the web command, which serves one race over HTTP until the process is signalled. It parses
 * the race and the listening address and port, then turns SIGINT and SIGTERM into reads on a
 * descriptor watched by the Qt event loop. The race is loaded either from a file or over a server
 * connection, and both kinds of watcher are built around one ZverejneniZavodu. That object is
 * started and the event loop runs until a signal quits it. The signal guard has to exist before
 * anything starts serving, and it is torn down last.
 */
#include "cli/PrikazWeb.h"

#include "cli/MistoZavodu.h"
#include "server/AdresaServeru.h"
#include "web/SledovanySoubor.h"
#include "web/SledovanyZavodNaServeru.h"
#include "web/ZverejneniZavodu.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <memory>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// Exit statuses of trasomat-cli: 0 when the command succeeded, 1 on any refusal.
constexpr int Uspech = 0;
constexpr int Odmitnuti = 1;

// Writes the message followed by a pointer to the help and returns the refusal status, so a caller
// can return the result directly.
int chybnePouziti(const QString& zprava, QTextStream& chyby) {
    chyby << zprava << QStringLiteral("\nNápovědu vypíše: trasomat-cli --help\n");
    return Odmitnuti;
}

// Ctrl+C and SIGTERM end the event loop like any other event: they are blocked
// for every thread (the server's threads start later and inherit that) and read
// from a descriptor, so no handler runs at an arbitrary moment.
class KonecNaSignal final {
public:
    // The previous mask goes into m_puvodni for the destructor. If signalfd fails, the descriptor
    // stays negative, no notifier is made and funguje() reports false, while the signals stay
    // blocked until destruction.
    KonecNaSignal() {
        sigset_t signaly;
        sigemptyset(&signaly);
        sigaddset(&signaly, SIGINT);
        sigaddset(&signaly, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signaly, &m_puvodni);
        m_popisovac = signalfd(-1, &signaly, SFD_CLOEXEC | SFD_NONBLOCK);
        if (m_popisovac < 0)
            return;
        m_oznamovac = std::make_unique<QSocketNotifier>(m_popisovac, QSocketNotifier::Read);
        QObject::connect(m_oznamovac.get(), &QSocketNotifier::activated,
                         QCoreApplication::instance(), [this] {
                             signalfd_siginfo info;
                             // The descriptor is nonblocking, so the loop drains every queued
                             // signal until read fails; signals left unread would keep the
                             // notifier firing. Either signal leads to the same quit.
                             while (read(m_popisovac, &info, sizeof info) == sizeof info) {
                             }
                             QCoreApplication::quit();
                         });
    }
    // Drops the notifier before closing the descriptor it watches, then restores the mask saved in
    // the constructor.
    ~KonecNaSignal() {
        m_oznamovac.reset();
        if (m_popisovac >= 0)
            close(m_popisovac);
        pthread_sigmask(SIG_SETMASK, &m_puvodni, nullptr);
    }
    KonecNaSignal(const KonecNaSignal&) = delete;
    KonecNaSignal& operator=(const KonecNaSignal&) = delete;

    bool funguje() const { return m_popisovac >= 0; }

private:
    sigset_t m_puvodni;
    int m_popisovac = -1;
    std::unique_ptr<QSocketNotifier> m_oznamovac;
};

} // namespace

int prikazWeb(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby) {
    QString zavod;
    QString adresa = QStringLiteral("127.0.0.1");
    int port = 8080;
    // Options may come before or after the race. An option always takes the next argument as its
    // value, so `--adresa --port` sets the address to the text "--port".
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QLatin1String("--port") || a == QLatin1String("--adresa")) {
            if (i + 1 >= argumenty.size() || argumenty[i + 1].isEmpty())
                return chybnePouziti(QStringLiteral("Volba %1 potřebuje hodnotu.").arg(a), chyby);
            const QString hodnota = argumenty[++i];
            if (a == QLatin1String("--adresa")) {
                adresa = hodnota;
                continue;
            }
            // 0 is accepted and passed on, and the help text describes it as any free port. Values
            // such as "70000", "-1" or "80a" are refused.
            bool cislo = false;
            port = hodnota.toInt(&cislo);
            if (!cislo || port < 0 || port > 65535)
                return chybnePouziti(
                    QStringLiteral("Port musí být číslo od 1 do 65535 (0: kterýkoli volný)."),
                    chyby);
        } else if (a.startsWith(QLatin1String("--")) || !zavod.isEmpty() || a.isEmpty()) {
            return chybnePouziti(QStringLiteral("Příkaz web potřebuje jeden závod (soubor nebo "
                                                "adresu na serveru): web ZAVOD [--port N] "
                                                "[--adresa ADRESA]"),
                                 chyby);
        } else {
            zavod = a;
        }
    }
    if (zavod.isEmpty())
        return chybnePouziti(QStringLiteral("Příkaz web potřebuje závod: web ZAVOD [--port N] "
                                            "[--adresa ADRESA]"),
                             chyby);

    // Made before the race is loaded and served, so every thread started after this point inherits
    // the blocked signals. Being the first local, it is destroyed after the server has stopped.
    KonecNaSignal konec;
    if (!konec.funguje()) {
        chyby << QStringLiteral("Nelze zachytit signály ukončení.\n");
        return Odmitnuti;
    }
    // Declared before the watchers, so it is destroyed after them.
    ZverejneniZavodu zverejneni;
    std::unique_ptr<SledovanySoubor> soubor;
    std::unique_ptr<SledovanyZavodNaServeru> server;
    QString chyba;
    // An argument that looks like a server address must also name a race (ZavodVAdrese::Povinny).
    // A connection is attempted only when it parses.
    if (jeAdresaServeru(zavod)) {
        AdresaServeru adresaServeru;
        chyba = rozebratAdresuServeru(zavod, ZavodVAdrese::Povinny, adresaServeru);
        if (chyba.isEmpty()) {
            server = std::make_unique<SledovanyZavodNaServeru>(adresaServeru, pracovisteCli(),
                                                               zverejneni);
            chyba = server->pripojit();
        }
    } else {
        soubor = std::make_unique<SledovanySoubor>(zavod, zverejneni);
        chyba = soubor->nacist();
    }
    if (!chyba.isEmpty()) {
        chyby << chyba << '\n';
        return Odmitnuti;
    }
    chyba = zverejneni.spustit(adresa, port);
    if (!chyba.isEmpty()) {
        chyby << chyba << '\n';
        return Odmitnuti;
    }
    vystup << QStringLiteral("Výsledky závodu jsou na adrese %1\n").arg(zverejneni.url());
    vystup << QStringLiteral("Server ukončí Ctrl+C.\n");
    // Flushed here because exec() blocks until a signal arrives.
    vystup.flush();
    QCoreApplication::exec();
    // exec() returns only after the signal lambda has called quit().
    zverejneni.zastavit();
    chyby << QStringLiteral("Server výsledků je ukončen.\n");
    return Uspech;
}
