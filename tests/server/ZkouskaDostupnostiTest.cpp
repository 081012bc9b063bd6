// A desk cut off from its server tries again every few seconds: a try must
// never hold up the window, whether the server listens, refuses, or does not
// answer at all (a network cut off), and it must end within its time.
#include "server/ZkouskaDostupnosti.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Soket {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    Soket() = default;
    Soket(const Soket&) = delete;
    Soket& operator=(const Soket&) = delete;
    ~Soket() {
        if (fd >= 0)
            ::close(fd);
    }
};

sockaddr_in mistniAdresa(int port) {
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_port = htons(static_cast<uint16_t>(port));
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return adresa;
}

// Binds `s` to a free port of 127.0.0.1 and returns the port.
int navazat(Soket& s) {
    sockaddr_in adresa = mistniAdresa(0);
    EXPECT_EQ(::bind(s.fd, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa), 0);
    socklen_t delka = sizeof adresa;
    EXPECT_EQ(::getsockname(s.fd, reinterpret_cast<sockaddr*>(&adresa), &delka), 0);
    return ntohs(adresa.sin_port);
}

enum class Server { Nasloucha, Odmita, Neodpovida, MistniSoket };

struct Pripad {
    const char* nazev;
    Server server;
    bool dostupny;
};

class ZkouskaDostupnostiTest : public ::testing::TestWithParam<Pripad> {};

TEST_P(ZkouskaDostupnostiTest, AnswersLaterWithoutHoldingTheCaller) {
    const Pripad& p = GetParam();
    Soket server;
    Soket vyplnFronty;
    QString hostitel = QStringLiteral("127.0.0.1");
    int port = navazat(server);
    switch (p.server) {
    case Server::Nasloucha:
        ASSERT_EQ(::listen(server.fd, 8), 0);
        break;
    case Server::Odmita:
        // Bound but not listening: the system refuses the connection at once.
        break;
    case Server::Neodpovida: {
        // A queue of one connection that is never accepted, filled: the
        // system then drops every further request unanswered, as a computer
        // cut off from the network does.
        ASSERT_EQ(::listen(server.fd, 0), 0);
        const sockaddr_in adresa = mistniAdresa(port);
        ASSERT_EQ(
            ::connect(vyplnFronty.fd, reinterpret_cast<const sockaddr*>(&adresa), sizeof adresa),
            0);
        break;
    }
    case Server::MistniSoket:
        hostitel = QStringLiteral("/var/run/postgresql");
        break;
    }

    ZkouskaDostupnosti zkouska;
    std::optional<bool> odpoved;
    QObject::connect(&zkouska, &ZkouskaDostupnosti::hotovo,
                     [&odpoved](bool dostupny) { odpoved = dostupny; });
    constexpr int LimitMs = 500;
    QElapsedTimer cas;
    cas.start();
    zkouska.zkusit(hostitel, port, LimitMs);
    EXPECT_LT(cas.elapsed(), 100) << "the try held its caller";
    EXPECT_TRUE(zkouska.bezi());
    EXPECT_FALSE(odpoved.has_value());

    QDeadlineTimer konec(10000);
    while (!odpoved && !konec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(odpoved.has_value()) << "no answer";
    EXPECT_EQ(*odpoved, p.dostupny);
    EXPECT_FALSE(zkouska.bezi());
    if (p.server == Server::Neodpovida) {
        EXPECT_GE(cas.elapsed(), LimitMs - 50) << "gave up before its time";
    }
}

INSTANTIATE_TEST_SUITE_P(Servery, ZkouskaDostupnostiTest,
                         ::testing::Values(Pripad{"Nasloucha", Server::Nasloucha, true},
                                           Pripad{"Odmita", Server::Odmita, false},
                                           Pripad{"Neodpovida", Server::Neodpovida, false},
                                           Pripad{"MistniSoket", Server::MistniSoket, true}),
                         [](const ::testing::TestParamInfo<Pripad>& pripad) {
                             return std::string(pripad.param.nazev);
                         });

TEST(ZkouskaDostupnosti, ASecondTryWhileOneRunsIsTheSameTry) {
    Soket server;
    const int port = navazat(server);
    ASSERT_EQ(::listen(server.fd, 8), 0);
    ZkouskaDostupnosti zkouska;
    int odpovedi = 0;
    QObject::connect(&zkouska, &ZkouskaDostupnosti::hotovo, [&odpovedi](bool) { ++odpovedi; });
    zkouska.zkusit(QStringLiteral("127.0.0.1"), port, 2000);
    zkouska.zkusit(QStringLiteral("127.0.0.1"), port, 2000);
    QDeadlineTimer konec(5000);
    while (odpovedi == 0 && !konec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QDeadlineTimer jesteChvili(300);
    while (!jesteChvili.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(odpovedi, 1);
}

} // namespace
