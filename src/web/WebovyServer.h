#pragma once

#include "web/StrankyVysledku.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

// The limits of the results web server. A request line or a header line longer
// than 8 KB is refused by the HTTP library itself (414, 400); the server bounds
// the whole request besides, which the library does not (400).
struct LimityWebu {
    int vlaken = 128;       // connections served at once
    int cekajicich = 128;   // accepted connections waiting for a thread
    int casCteniSekund = 3; // a whole request from its first byte (a slow client); one send
    // The request line and all its header lines together; a browser's take 1 to 2 KB.
    int bajtuPozadavku = 32 * 1024;
    // Keep-alive between requests: shorter than a page's second between two
    // questions, so that an open page holds no thread while it waits.
    int casNecinnostiSekund = 1;
    int pozadavkuNaSpojeni = 1000;
};

// Serves the pages of the race read-only over HTTP on threads of its own, so
// that whoever runs it stays responsive. Only GET and HEAD; any path that is no
// page gets the Czech 404 page; nothing is read from files.
class WebovyServer final {
public:
    WebovyServer();
    ~WebovyServer();
    WebovyServer(const WebovyServer&) = delete;
    WebovyServer& operator=(const WebovyServer&) = delete;

    // Listens on `adresa` (an IP address) and `port` (0: any free one). Empty
    // on success, else the reason in Czech.
    QString spustit(const QString& adresa, int port, const LimityWebu& limity = {});
    // Stops listening and waits for the connections being served (each is
    // bounded by the time limits).
    void zastavit();
    bool bezi() const;
    int port() const { return m_port; }

    // From now on requests get these pages; any thread may call it.
    void nastavitStranky(std::shared_ptr<const StrankyZavodu> stranky);
    std::shared_ptr<const StrankyZavodu> stranky() const;

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_vlakno;
    int m_port = 0;
    mutable std::mutex m_zamekStranek;
    std::shared_ptr<const StrankyZavodu> m_stranky;
};
