/*
 * Tests the window that starts and stops publishing race results over HTTP. Each test builds the
 * window through the fixture, which shares one publishing object, scripted dialogs and a recording
 * printer across windows. The test then clicks buttons and checks the server state, the dialog
 * calls and the recorded print operations. The publish callback counts its calls and passes the
 * result of malyZavodWebu() to the running server.
 */
#include "web/ui/frmVysledkyNaSiti.h"

#include "common/SkriptovaneDialogy.h"
#include "print/Tiskarna.h"
#include "print/ZaznamTisku.h"
#include "web/MalyZavodWebu.h"
#include "web/SpojeniHttp.h"
#include "web/ZverejneniZavodu.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Printer stub that records each job name and hands every job the same ZaznamTisku, so the
// operations of all jobs pile up in one record.
class ZaznamovaTiskarna final : public Tiskarna {
public:
    TiskoveZarizeni& zacitTisk(const QString& nazev) override {
        nazvy.append(nazev);
        return zaznam;
    }
    void dokoncitTisk() override {}

    ZaznamTisku zaznam;
    QStringList nazvy;
};

// Listens on port 0 so the system picks an unused localhost port. The listener closes when
// zkusebni leaves scope, which frees the port again for the window to bind.
int volnyPort() {
    QTcpServer zkusebni;
    zkusebni.listen(QHostAddress::LocalHost, 0);
    return zkusebni.serverPort();
}

class frmVysledkyNaSitiTest : public ::testing::Test {
protected:
    // Every window shares the fixture's zverejneni, so a reopened window sees a server that an
    // earlier window started. The port is set before show so that Start binds the fixture's port.
    std::unique_ptr<frmVysledkyNaSiti> okno() {
        auto o = std::make_unique<frmVysledkyNaSiti>(
            zverejneni, dialogy, tiskarna, QStringLiteral("Podzimní závod"), [this] {
                ++zverejneno;
                zverejneni.zverejnit(*malyZavodWebu(), QDateTime::currentDateTime());
            });
        o->findChild<QSpinBox*>(QStringLiteral("txtPort"))->setValue(port);
        o->show();
        return o;
    }

    // A missing child records a failure labelled with its name but still returns null.
    template <typename T> static T* prvek(QWidget& okno, const char* nazev) {
        T* p = okno.findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }

    ZverejneniZavodu zverejneni;
    SkriptovaneDialogy dialogy;
    ZaznamovaTiskarna tiskarna;
    int zverejneno = 0;
    // Picked once per test; the busy-port test overwrites it before calling okno().
    int port = volnyPort();
};

} // namespace

TEST_F(frmVysledkyNaSitiTest, StartsOnThisComputerWithoutAskingShowsTheAddressAndStops) {
    auto o = okno();
    EXPECT_EQ(o->objectName(), QStringLiteral("frmVysledkyNaSiti"));
    auto* adresa = prvek<QComboBox>(*o, "cboAdresa");
    EXPECT_EQ(adresa->currentData().toString(), QStringLiteral("127.0.0.1"));
    auto* spustit = prvek<QPushButton>(*o, "cmdSpustit");
    auto* zastavit = prvek<QPushButton>(*o, "cmdZastavit");
    auto* tisk = prvek<QPushButton>(*o, "cmdTisk");
    EXPECT_FALSE(zastavit->isEnabled());
    EXPECT_FALSE(tisk->isEnabled());

    QTest::mouseClick(spustit, Qt::LeftButton);
    EXPECT_TRUE(dialogy.volani().isEmpty()) << "this computer alone needs no question";
    ASSERT_TRUE(zverejneni.bezi());
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    EXPECT_EQ(prvek<QLabel>(*o, "lblAdresa")->text(), url);
    EXPECT_FALSE(prvek<QLabel>(*o, "lblKodQr")->pixmap().isNull());
    EXPECT_FALSE(spustit->isEnabled());
    EXPECT_FALSE(adresa->isEnabled());
    EXPECT_EQ(zverejneno, 1);
    EXPECT_EQ(teloOdpovedi(ziskat(port, "/api/verze")), "1\n");

    // Printed for the notice board: the address and the code's lines.
    QTest::mouseClick(tisk, Qt::LeftButton);
    int textuAdresy = 0, car = 0;
    for (const ZaznamTisku::Operace& op : tiskarna.zaznam.operace()) {
        // Adding the bool counts 1 for each text operation that equals the URL exactly.
        textuAdresy += op.druh == ZaznamTisku::Operace::Druh::Text && op.text == url;
        car += op.druh == ZaznamTisku::Operace::Druh::Cara;
    }
    EXPECT_EQ(textuAdresy, 1);
    EXPECT_GT(car, 100);

    // Closed and opened again, the window shows the server that goes on.
    o.reset();
    EXPECT_TRUE(zverejneni.bezi());
    o = okno();
    EXPECT_EQ(prvek<QLabel>(*o, "lblAdresa")->text(), url);
    QTest::mouseClick(prvek<QPushButton>(*o, "cmdZastavit"), Qt::LeftButton);
    EXPECT_FALSE(zverejneni.bezi());
    EXPECT_TRUE(prvek<QLabel>(*o, "lblAdresa")->text().isEmpty());
    EXPECT_TRUE(prvek<QPushButton>(*o, "cmdSpustit")->isEnabled());
    // With the server stopped, a request with a 1000 timeout gets no answer and comes back empty.
    EXPECT_TRUE(ziskat(port, "/", 1000).isEmpty());
}

TEST_F(frmVysledkyNaSitiTest, AsksBeforeOpeningToANetworkAndNamesTheAddress) {
    auto o = okno();
    auto* adresa = prvek<QComboBox>(*o, "cboAdresa");
    // A second loopback address stands for a network's: it is not this computer's 127.0.0.1.
    adresa->addItem(QStringLiteral("127.0.0.2 – síť zkušební"), QStringLiteral("127.0.0.2"));
    adresa->setCurrentIndex(adresa->count() - 1);

    // The answer is queued before the click; Ne must leave the server stopped.
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    QTest::mouseClick(prvek<QPushButton>(*o, "cmdSpustit"), Qt::LeftButton);
    ASSERT_EQ(dialogy.volani().size(), 1);
    const auto& otazka = dialogy.volani().front();
    EXPECT_EQ(otazka.tlacitka, Dialogy::Tlacitka::AnoNe);
    EXPECT_TRUE(otazka.text.contains(QStringLiteral("http://127.0.0.2:%1/").arg(port)))
        << otazka.text.toStdString();
    EXPECT_FALSE(zverejneni.bezi());

    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    QTest::mouseClick(prvek<QPushButton>(*o, "cmdSpustit"), Qt::LeftButton);
    ASSERT_TRUE(zverejneni.bezi());
    EXPECT_EQ(zverejneni.url(), QStringLiteral("http://127.0.0.2:%1/").arg(port));
    // Both queued answers were used, so each click asked exactly once.
    EXPECT_TRUE(dialogy.vseSpotrebovano());
}

TEST_F(frmVysledkyNaSitiTest, APortInUseIsRefusedWithTheReason) {
    QTcpServer obsazeny;
    // Holding the port for the whole test makes the window's bind fail.
    ASSERT_TRUE(obsazeny.listen(QHostAddress::LocalHost, 0));
    port = obsazeny.serverPort();
    auto o = okno();
    // Acknowledges the error message the failed start shows.
    dialogy.odpovedet(Dialogy::Odpoved::Ok);
    QTest::mouseClick(prvek<QPushButton>(*o, "cmdSpustit"), Qt::LeftButton);
    EXPECT_FALSE(zverejneni.bezi());
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(dialogy.zpravy().front().contains(QString::number(port)));
    // A failed start never calls the publish callback.
    EXPECT_EQ(zverejneno, 0);
}
