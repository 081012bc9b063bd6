#include "web/WebovyServer.h"

#include "web/AdresyPocitace.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// The connections of the server: a fixed number of threads serves them, a
// bounded number waits; any connection beyond those goes to one thread of its
// own that only answers 503, so that a flood neither grows the threads nor
// leaves a connection without an answer. The bound counts the connections
// being served as well as those waiting, so whether one is refused does not
// depend on how soon a thread took the one before it.
class FrontaSpojeni final : public httplib::TaskQueue {
public:
    FrontaSpojeni(int vlaken, int cekajicich)
        : m_mist(static_cast<size_t>(vlaken) + static_cast<size_t>(cekajicich)) {
        for (int i = 0; i < vlaken; ++i)
            m_vlakna.emplace_back([this] { obsluhovat(m_fronta); });
        m_odmitajici = std::thread([this] { obsluhovat(m_odmitnute); });
    }
    ~FrontaSpojeni() override { shutdown(); }

    void enqueue(std::function<void()> ukol) override {
        {
            std::lock_guard zamek(m_zamek);
            (m_fronta.size() + m_obsluhovanych < m_mist ? m_fronta : m_odmitnute)
                .push_back(std::move(ukol));
        }
        m_podminka.notify_all();
    }

    void shutdown() override {
        {
            std::lock_guard zamek(m_zamek);
            if (m_konec)
                return;
            m_konec = true;
        }
        m_podminka.notify_all();
        for (std::thread& v : m_vlakna)
            v.join();
        m_odmitajici.join();
    }

    // Whether the calling thread is the one that refuses.
    bool odmita() const { return std::this_thread::get_id() == m_odmitajici.get_id(); }

private:
    void obsluhovat(std::deque<std::function<void()>>& fronta) {
        const bool pocitat = &fronta == &m_fronta;
        for (;;) {
            std::function<void()> ukol;
            {
                std::unique_lock zamek(m_zamek);
                m_podminka.wait(zamek, [&] { return m_konec || !fronta.empty(); });
                if (fronta.empty())
                    return;
                ukol = std::move(fronta.front());
                fronta.pop_front();
                if (pocitat)
                    ++m_obsluhovanych;
            }
            ukol();
            if (pocitat) {
                std::lock_guard zamek(m_zamek);
                --m_obsluhovanych;
            }
        }
    }

    const size_t m_mist; // threads and waiting places
    size_t m_obsluhovanych = 0;
    std::mutex m_zamek;
    std::condition_variable m_podminka;
    std::deque<std::function<void()>> m_fronta;
    std::deque<std::function<void()>> m_odmitnute;
    std::vector<std::thread> m_vlakna;
    std::thread m_odmitajici;
    bool m_konec = false;
};

// One connection as the library reads and writes it, with the bounds its own
// socket stream lacks: a request must arrive whole within its time from its
// first byte (the library's timeout starts anew with every byte, so a client
// dripping bytes would hold a thread for ever) and within its bytes (the
// library bounds the length of each line, not their number). Past either the
// library gets no more bytes and answers 400, and the connection ends. Bytes
// read ahead stay for the next request of the connection.
class OhranicenySoket final : public httplib::Stream {
public:
    OhranicenySoket(int soket, const LimityWebu& limity) : m_soket(soket), m_limity(limity) {}

    // Waits for the next request as long as a connection may be idle.
    bool pockatNaPozadavek() const {
        return maData() ||
               cekat(POLLIN, Hodiny::now() + std::chrono::seconds(m_limity.casNecinnostiSekund));
    }
    // A request begins: its time and its bytes start anew.
    void zacitPozadavek() {
        m_konec = Hodiny::now() + std::chrono::seconds(m_limity.casCteniSekund);
        m_zbyvaBajtu = static_cast<size_t>(m_limity.bajtuPozadavku);
    }
    // The request ran out of its time or bytes.
    bool prekroceno() const { return m_prekroceno; }

    bool is_readable() const override {
        return m_zbyvaBajtu > 0 && (maData() || cekat(POLLIN, m_konec));
    }
    bool is_writable() const override {
        return cekat(POLLOUT, Hodiny::now() + std::chrono::seconds(m_limity.casCteniSekund));
    }
    ssize_t read(char* cil, size_t velikost) override {
        if (m_zbyvaBajtu == 0) {
            m_prekroceno = true;
            return -1;
        }
        if (!maData()) {
            if (!cekat(POLLIN, m_konec)) {
                m_prekroceno = true;
                return -1;
            }
            const ssize_t n = ::recv(m_soket, m_vyrovnavac.data(), m_vyrovnavac.size(), 0);
            if (n <= 0)
                return n;
            m_zacatek = 0;
            m_konecDat = static_cast<size_t>(n);
        }
        const size_t n = std::min({velikost, m_konecDat - m_zacatek, m_zbyvaBajtu});
        std::memcpy(cil, m_vyrovnavac.data() + m_zacatek, n);
        m_zacatek += n;
        m_zbyvaBajtu -= n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* data, size_t velikost) override {
        if (!is_writable())
            return -1;
        return ::send(m_soket, data, velikost, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        adresa(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        adresa(::getsockname, ip, port);
    }
    socket_t socket() const override { return m_soket; }

private:
    using Hodiny = std::chrono::steady_clock;

    bool maData() const { return m_zacatek < m_konecDat; }
    // Whether the event comes before `konec`.
    bool cekat(short udalost, Hodiny::time_point konec) const {
        for (;;) {
            pollfd p{m_soket, udalost, 0};
            const auto zbyva =
                std::chrono::duration_cast<std::chrono::milliseconds>(konec - Hodiny::now());
            const int n = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, zbyva.count())));
            if (n >= 0 || errno != EINTR)
                return n > 0;
        }
    }
    void adresa(int (*zjistit)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage a{};
        socklen_t delka = sizeof(a);
        ip.clear();
        port = 0;
        if (zjistit(m_soket, reinterpret_cast<sockaddr*>(&a), &delka) != 0)
            return;
        char text[INET6_ADDRSTRLEN] = {};
        if (a.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(&a);
            ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text));
            port = ntohs(v4->sin_port);
        } else if (a.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&a);
            ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof(text));
            port = ntohs(v6->sin6_port);
        }
        ip = text;
    }

    const int m_soket;
    const LimityWebu m_limity;
    Hodiny::time_point m_konec;
    size_t m_zbyvaBajtu = 0;
    bool m_prekroceno = false;
    std::array<char, 4096> m_vyrovnavac{};
    size_t m_zacatek = 0;
    size_t m_konecDat = 0;
};

// The library's server, each connection served through the bounded stream
// above, request after request as long as it keeps alive. The library listens
// with a queue of 5 connections not yet accepted: a burst of clients would see
// refused or retried connections (a second's delay each).
class ServerHttp final : public httplib::Server {
public:
    explicit ServerHttp(const LimityWebu& limity) : m_limity(limity) {}
    void zvetsitFrontuPrijmu() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t soket) override {
        bool uspech = false;
        {
            OhranicenySoket spojeni(soket, m_limity);
            for (int zbyva = m_limity.pozadavkuNaSpojeni;
                 zbyva > 0 && svr_sock_ != INVALID_SOCKET && spojeni.pockatNaPozadavek(); --zbyva) {
                spojeni.zacitPozadavek();
                bool zavreno = false;
                uspech = process_request(spojeni, zbyva == 1, zavreno, nullptr);
                if (!uspech || zavreno || spojeni.prekroceno())
                    break;
            }
        }
        ::shutdown(soket, SHUT_RDWR);
        ::close(soket);
        return uspech;
    }

    const LimityWebu m_limity;
};

void odpovedet(httplib::Response& odpoved, const StrankaWebu& stranka) {
    odpoved.status = stranka.stav;
    odpoved.set_content(stranka.telo, stranka.typ.c_str());
}

} // namespace

WebovyServer::WebovyServer() : m_stranky(strankyBezZavodu()) {}

WebovyServer::~WebovyServer() {
    zastavit();
}

QString WebovyServer::spustit(const QString& adresa, int port, const LimityWebu& limity) {
    zastavit();
    if (!jeAdresaIp(adresa))
        return QStringLiteral("„%1“ není adresa IP.").arg(adresa);
    if (port < 0 || port > 65535)
        return QStringLiteral("Port musí být číslo od 1 do 65535.");
    auto server = std::make_unique<ServerHttp>(limity);
    // The library makes its queue when it starts listening and owns it.
    auto fronta = std::make_shared<std::atomic<FrontaSpojeni*>>(nullptr);
    server->new_task_queue = [fronta, limity] {
        auto* nova = new FrontaSpojeni(limity.vlaken, limity.cekajicich);
        fronta->store(nova);
        return nova;
    };
    // The socket's own timeouts, besides the bounds of OhranicenySoket.
    server->set_read_timeout(limity.casCteniSekund, 0);
    server->set_write_timeout(limity.casCteniSekund, 0);
    server->set_payload_max_length(0);
    server->set_tcp_nodelay(true);
    server->set_default_headers({
        {"X-Content-Type-Options", "nosniff"},
        {"Content-Security-Policy", pravidlaObsahu()},
        {"Referrer-Policy", "no-referrer"},
        {"Cache-Control", "no-cache"},
    });
    // Every request is answered here, before the library's own routing: no
    // handler of it serves files, and the page is only looked up.
    server->set_pre_routing_handler(
        [this, fronta](const httplib::Request& pozadavek, httplib::Response& odpoved) {
            const FrontaSpojeni* spojeni = fronta->load();
            if (spojeni && spojeni->odmita()) {
                odpoved.status = 503;
                odpoved.set_header("Connection", "close");
                odpoved.set_header("Retry-After", "1");
                odpoved.set_content("Server je přetížen, zkuste to za chvíli znovu.\n",
                                    "text/plain; charset=utf-8");
                return httplib::Server::HandlerResponse::Handled;
            }
            const std::shared_ptr<const StrankyZavodu> stranky = this->stranky();
            if (pozadavek.method != "GET" && pozadavek.method != "HEAD") {
                odpovedet(odpoved, stranky->nepovolenaMetoda);
                odpoved.set_header("Allow", "GET, HEAD");
                odpoved.set_header("Connection", "close");
            } else {
                odpovedet(odpoved, stranky->stranka(pozadavek.path));
            }
            return httplib::Server::HandlerResponse::Handled;
        });
    const bool navazano = port == 0 ? (port = server->bind_to_any_port(adresa.toStdString())) > 0
                                    : server->bind_to_port(adresa.toStdString(), port);
    if (!navazano)
        return QStringLiteral("Na adrese %1 a portu %2 nelze naslouchat (port je obsazen, nebo "
                              "adresa nepatří tomuto počítači).")
            .arg(adresa)
            .arg(port);
    server->zvetsitFrontuPrijmu();
    m_port = port;
    httplib::Server* s = server.get();
    m_server = std::move(server);
    // Connections accepted before the thread runs wait in the system's queue.
    m_vlakno = std::thread([s] { s->listen_after_bind(); });
    // A stop before the library runs would not reach it.
    for (int i = 0; i < 2000 && !s->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return {};
}

void WebovyServer::zastavit() {
    if (!m_server)
        return;
    m_server->stop();
    if (m_vlakno.joinable())
        m_vlakno.join();
    m_server.reset();
    m_port = 0;
}

bool WebovyServer::bezi() const {
    return m_server != nullptr;
}

void WebovyServer::nastavitStranky(std::shared_ptr<const StrankyZavodu> stranky) {
    std::lock_guard zamek(m_zamekStranek);
    m_stranky = std::move(stranky);
}

std::shared_ptr<const StrankyZavodu> WebovyServer::stranky() const {
    std::lock_guard zamek(m_zamekStranek);
    return m_stranky;
}
