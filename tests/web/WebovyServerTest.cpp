#include "web/WebovyServer.h"

#include "model/SouborZavodu.h"
#include "web/MalyZavodWebu.h"
#include "web/SledovanySoubor.h"
#include "web/SpojeniHttp.h"
#include "web/ZverejneniZavodu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <iostream>
#include <list>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Short limits, so that a slow client is cut within a test's patience.
LimityWebu kratkeLimity() {
    LimityWebu l;
    l.vlaken = 4;
    l.cekajicich = 4;
    l.casCteniSekund = 1;
    l.casNecinnostiSekund = 1;
    return l;
}

class WebovyServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_zverejneni.spustit(QStringLiteral("127.0.0.1"), 0, kratkeLimity()), QString());
        m_zverejneni.zverejnit(*malyZavodWebu(), QDateTime::currentDateTime());
        m_port = m_zverejneni.port();
        ASSERT_GT(m_port, 0);
    }

    void poradOdpovida() {
        const QByteArray odpoved = ziskat(m_port, "/vysledky/K1");
        EXPECT_EQ(stavOdpovedi(odpoved), 200) << odpoved.left(200).toStdString();
        EXPECT_TRUE(odpoved.contains("Jan Pozdní"));
    }

    ZverejneniZavodu m_zverejneni;
    int m_port = 0;
};

} // namespace

TEST_F(WebovyServerTest, ServesThePagesReadOnly) {
    const QByteArray stranka = ziskat(m_port, "/vysledky/K1");
    EXPECT_EQ(stavOdpovedi(stranka), 200);
    EXPECT_TRUE(stranka.contains("Content-Type: text/html; charset=utf-8"));
    EXPECT_TRUE(stranka.contains("X-Content-Type-Options: nosniff"));
    EXPECT_TRUE(stranka.contains("Content-Security-Policy: default-src 'none'"));
    // A name with a space and diacritics, percent-encoded as a browser sends it.
    EXPECT_TRUE(ziskat(m_port, "/oddily/TJ%20Sever").contains("Jan Pozdní"));

    const QByteArray hlava =
        vymenitHttp(m_port, "HEAD /vysledky HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(stavOdpovedi(hlava), 200);
    EXPECT_TRUE(teloOdpovedi(hlava).isEmpty());

    for (const QByteArray metoda : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS"}) {
        const QByteArray odpoved =
            vymenitHttp(m_port, metoda + " /vysledky HTTP/1.1\r\nHost: x\r\nConnection: "
                                         "close\r\nContent-Length: 3\r\n\r\nabc");
        EXPECT_EQ(stavOdpovedi(odpoved), 405) << metoda.toStdString();
        EXPECT_TRUE(odpoved.contains("Allow: GET, HEAD")) << metoda.toStdString();
        EXPECT_TRUE(odpoved.contains("Výsledky se tu dají jen číst.")) << metoda.toStdString();
    }
    for (const QByteArray cesta :
         {"/../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/vysledky/..%2f..%2fetc", "/etc/"}) {
        const QByteArray odpoved = ziskat(m_port, cesta);
        EXPECT_EQ(stavOdpovedi(odpoved), 404) << cesta.toStdString();
        EXPECT_TRUE(odpoved.contains("Stránka nenalezena")) << cesta.toStdString();
    }
}

TEST_F(WebovyServerTest, MalformedAndOversizedRequestsAreRefusedAndTheServerGoesOn) {
    struct Pripad {
        const char* nazev;
        QByteArray pozadavek;
        int stav; // 0: closed without an answer
    };
    const Pripad pripady[] = {
        {"oversized header",
         "GET / HTTP/1.1\r\nHost: x\r\nX-Velka: " + QByteArray(20000, 'a') + "\r\n\r\n", 400},
        {"oversized request line", "GET /" + QByteArray(20000, 'a') + " HTTP/1.1\r\n\r\n", 414},
        {"binary garbage", QByteArray("\x00\x01\x02\xff\r\n\r\n", 8), 400},
        {"unknown method", "BREW / HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"no version", "GET /\r\n\r\n", 400},
        // Each line short, their number past any browser's: the bytes of the
        // whole request are bounded, not only each line's. 40 KB, all of it in
        // the socket buffers at once, so that the answer comes before the close
        // that drops what the server did not read.
        {"5,000 header lines",
         "GET /vysledky HTTP/1.1\r\nHost: x\r\n" + QByteArray("X-A: b\r\n").repeated(5000) + "\r\n",
         400},
    };
    for (const Pripad& p : pripady) {
        const QByteArray odpoved = vymenitHttp(m_port, p.pozadavek);
        EXPECT_EQ(stavOdpovedi(odpoved), p.stav) << p.nazev;
        poradOdpovida();
    }
}

TEST_F(WebovyServerTest, ASlowClientIsCutOffAndOthersAreServedMeanwhile) {
    QTcpSocket pomaly;
    pomaly.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(m_port));
    ASSERT_TRUE(pomaly.waitForConnected(2000));
    pomaly.write("GET /vysledky HTTP/1.1\r\nHost: x\r\n");
    pomaly.waitForBytesWritten(1000);
    QElapsedTimer hodiny;
    hodiny.start();
    poradOdpovida();
    // The request never ends: the server gives up on it after its read limit.
    while (pomaly.state() == QAbstractSocket::ConnectedState && hodiny.elapsed() < 8000)
        pomaly.waitForReadyRead(100);
    EXPECT_EQ(pomaly.state(), QAbstractSocket::UnconnectedState);
    EXPECT_LT(hodiny.elapsed(), 5000);
}

namespace {

// A client that sends its request a byte at a time and never ends it: one
// byte every 100 ms until the server closes the connection or `casMs` runs out.
// How long the server kept it, in ms; `pripojeno` is set once it is connected.
qint64 kapat(int port, int casMs, std::atomic<bool>& pripojeno) {
    const int soket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_port = htons(static_cast<uint16_t>(port));
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QElapsedTimer hodiny;
    hodiny.start();
    const bool spojeno =
        ::connect(soket, reinterpret_cast<sockaddr*>(&adresa), sizeof(adresa)) == 0;
    pripojeno = true;
    if (spojeno) {
        const QByteArray zacatek = "GET /vysledky HTTP/1.1\r\nHost: x\r\n";
        ::send(soket, zacatek.constData(), static_cast<size_t>(zacatek.size()), MSG_NOSIGNAL);
        while (hodiny.elapsed() < casMs) {
            pollfd p{soket, POLLIN, 0};
            // An answer (400) or the end of the connection.
            if (::poll(&p, 1, 100) > 0)
                break;
            if (::send(soket, "X", 1, MSG_NOSIGNAL) != 1)
                break;
        }
    }
    ::close(soket);
    return hodiny.elapsed();
}

struct PripadKapek {
    const char* nazev;
    int vlaken;
    int cekajicich;
    int kapajicich; // connected, in this order, before the reader
    int stav;       // what the reader then gets
};

class KapajiciKlienti : public ::testing::TestWithParam<PripadKapek> {};

// Clients dripping their requests hold every thread (and the thread that
// refuses): each is cut off within the read limit of its whole request, not
// only of each byte, and a reader who comes after them gets its answer.
TEST_P(KapajiciKlienti, AreCutOffAndAReaderGetsItsAnswer) {
    const PripadKapek& p = GetParam();
    LimityWebu limity = kratkeLimity();
    limity.vlaken = p.vlaken;
    limity.cekajicich = p.cekajicich;
    ZverejneniZavodu zverejneni;
    ASSERT_EQ(zverejneni.spustit(QStringLiteral("127.0.0.1"), 0, limity), QString());
    zverejneni.zverejnit(*malyZavodWebu(), QDateTime::currentDateTime());
    const int port = zverejneni.port();

    constexpr int KapatNejvyse = 12000;
    std::vector<qint64> drzeni(static_cast<size_t>(p.kapajicich));
    std::vector<std::thread> kapky;
    for (int i = 0; i < p.kapajicich; ++i) {
        // Connected one after another: the server takes its connections in that order.
        std::atomic<bool> pripojeno = false;
        kapky.emplace_back(
            [&, i] { drzeni[static_cast<size_t>(i)] = kapat(port, KapatNejvyse, pripojeno); });
        while (!pripojeno)
            std::this_thread::yield();
    }
    QElapsedTimer hodiny;
    hodiny.start();
    const QByteArray odpoved = ziskat(port, "/vysledky", 6000);
    const qint64 cekal = hodiny.elapsed();
    for (std::thread& k : kapky)
        k.join();
    EXPECT_EQ(stavOdpovedi(odpoved), p.stav) << odpoved.left(100).toStdString();
    std::cout << "[          ] " << p.nazev << ": answered after " << cekal << " ms\n";
    EXPECT_LT(cekal, 5000);
    for (const qint64 ms : drzeni)
        EXPECT_LT(ms, 5000) << "a dripping client held its thread for " << ms << " ms";
}

INSTANTIATE_TEST_SUITE_P(Limity, KapajiciKlienti,
                         ::testing::Values(PripadKapek{"Cekajici", 2, 4, 2, 200},
                                           PripadKapek{"Odmitnuty", 1, 1, 3, 503}),
                         [](const ::testing::TestParamInfo<PripadKapek>& pripad) {
                             return std::string(pripad.param.nazev);
                         });

} // namespace

TEST_F(WebovyServerTest, MoreConnectionsThanItServesAreRefusedThenServedAgain) {
    // Four threads and four waiting places, all taken by clients that say nothing.
    std::list<QTcpSocket> necinne;
    for (int i = 0; i < 8; ++i) {
        QTcpSocket& s = necinne.emplace_back();
        s.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(m_port));
        ASSERT_TRUE(s.waitForConnected(2000));
        QThread::msleep(20);
    }
    QThread::msleep(100);
    const QByteArray odpoved = ziskat(m_port, "/vysledky", 4000);
    EXPECT_EQ(stavOdpovedi(odpoved), 503) << odpoved.left(100).toStdString();
    EXPECT_TRUE(odpoved.contains("Server je přetížen"));
    // Once they are gone, their threads serve again within moments.
    necinne.clear();
    QElapsedTimer hodiny;
    hodiny.start();
    int stav = 0;
    while (stav != 200 && hodiny.elapsed() < 2000) {
        QThread::msleep(50);
        stav = stavOdpovedi(ziskat(m_port, "/vysledky"));
    }
    EXPECT_EQ(stav, 200);
}

TEST_F(WebovyServerTest, ManyClientsAtOnceAllGetTheirPage) {
    m_zverejneni.zastavit();
    ASSERT_EQ(m_zverejneni.spustit(QStringLiteral("127.0.0.1"), 0), QString());
    m_port = m_zverejneni.port();
    std::list<QTcpSocket> klienti;
    for (int i = 0; i < 60; ++i) {
        QTcpSocket& s = klienti.emplace_back();
        s.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(m_port));
    }
    for (QTcpSocket& s : klienti) {
        ASSERT_TRUE(s.waitForConnected(3000));
        s.write("GET /vysledky HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    }
    int uspesnych = 0;
    for (QTcpSocket& s : klienti) {
        QByteArray odpoved;
        while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(3000))
            odpoved += s.readAll();
        odpoved += s.readAll();
        uspesnych += stavOdpovedi(odpoved) == 200 && odpoved.contains("</html>");
    }
    EXPECT_EQ(uspesnych, 60);
}

TEST(SledovanySoubor, ASavedChangeIsServedWithANewVersionWithinMoments) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("zavod.dat"));
    auto zavod = malyZavodWebu();
    ASSERT_EQ(ulozitZavod(*zavod, cesta), QString());

    ZverejneniZavodu zverejneni;
    SledovanySoubor soubor(cesta, zverejneni);
    ASSERT_EQ(soubor.nacist(), QString());
    ASSERT_EQ(zverejneni.spustit(QStringLiteral("127.0.0.1"), 0), QString());
    const QByteArray puvodni = teloOdpovedi(ziskat(zverejneni.port(), "/api/verze"));
    EXPECT_EQ(puvodni, "1\n");

    zavod->Hlidky[3].KonecnyCas = *textNaCas(QStringLiteral("1:40:00"));
    zavod->Hlidky[3].Prijmeni1 = QStringLiteral("Dorazil");
    ASSERT_EQ(ulozitZavod(*zavod, cesta), QString());
    QElapsedTimer hodiny;
    hodiny.start();
    QByteArray verze = puvodni;
    while (verze == puvodni && hodiny.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        verze = teloOdpovedi(ziskat(zverejneni.port(), "/api/verze"));
    }
    EXPECT_EQ(verze, "2\n");
    EXPECT_TRUE(ziskat(zverejneni.port(), "/vysledky/K1").contains("Jan Dorazil"));

    // A save that changes nothing keeps the version.
    ASSERT_EQ(ulozitZavod(*zavod, cesta), QString());
    QElapsedTimer dale;
    dale.start();
    while (dale.elapsed() < 1300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(teloOdpovedi(ziskat(zverejneni.port(), "/api/verze")), "2\n");
}
