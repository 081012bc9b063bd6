#include "web/WebovyServer.h"

#include "web/AdresyPocitace.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <httplib.h>
#include <sys/socket.h>
#include <vector>

namespace {

// The connections of the server: a fixed number of threads serves them, a
// bounded number waits; any connection beyond those goes to one thread of its
// own that only answers 503, so that a flood neither grows the threads nor
// leaves a connection without an answer.
class FrontaSpojeni final : public httplib::TaskQueue {
public:
    FrontaSpojeni(int vlaken, int cekajicich) : m_cekajicich(static_cast<size_t>(cekajicich)) {
        for (int i = 0; i < vlaken; ++i)
            m_vlakna.emplace_back([this] { obsluhovat(m_fronta); });
        m_odmitajici = std::thread([this] { obsluhovat(m_odmitnute); });
    }
    ~FrontaSpojeni() override { shutdown(); }

    void enqueue(std::function<void()> ukol) override {
        {
            std::lock_guard zamek(m_zamek);
            (m_fronta.size() < m_cekajicich ? m_fronta : m_odmitnute).push_back(std::move(ukol));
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
        for (;;) {
            std::function<void()> ukol;
            {
                std::unique_lock zamek(m_zamek);
                m_podminka.wait(zamek, [&] { return m_konec || !fronta.empty(); });
                if (fronta.empty())
                    return;
                ukol = std::move(fronta.front());
                fronta.pop_front();
            }
            ukol();
        }
    }

    const size_t m_cekajicich;
    std::mutex m_zamek;
    std::condition_variable m_podminka;
    std::deque<std::function<void()>> m_fronta;
    std::deque<std::function<void()>> m_odmitnute;
    std::vector<std::thread> m_vlakna;
    std::thread m_odmitajici;
    bool m_konec = false;
};

// The library listens with a queue of 5 connections not yet accepted: a burst of
// clients would see refused or retried connections (a second's delay each).
class ServerHttp final : public httplib::Server {
public:
    void zvetsitFrontuPrijmu() { ::listen(svr_sock_, SOMAXCONN); }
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
    auto server = std::make_unique<ServerHttp>();
    // The library makes its queue when it starts listening and owns it.
    auto fronta = std::make_shared<std::atomic<FrontaSpojeni*>>(nullptr);
    server->new_task_queue = [fronta, limity] {
        auto* nova = new FrontaSpojeni(limity.vlaken, limity.cekajicich);
        fronta->store(nova);
        return nova;
    };
    server->set_read_timeout(limity.casCteniSekund, 0);
    server->set_write_timeout(limity.casCteniSekund, 0);
    server->set_keep_alive_timeout(limity.casNecinnostiSekund);
    server->set_keep_alive_max_count(static_cast<size_t>(limity.pozadavkuNaSpojeni));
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
