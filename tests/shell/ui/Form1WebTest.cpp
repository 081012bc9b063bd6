// The window's results web server as its user meets it: started from the menu
// on the open race, it shows a page open in a browser each result confirmed in
// the result entry frame within 3 s, without a reload, for a race file and for
// a race on a server; it stops with its race.
#include "server/KlastrTestovaci.h"
#include "shell/ui/BehOkna.h"
#include "shell/ui/HlidkaVOkne.h"
#include "shell/ui/PripojeniVOkne.h"
#include "web/Prohlizec.h"
#include "web/SpojeniHttp.h"

#include "model/Cas.h"
#include "results/ui/StranaVysledkoveListiny.h"
#include "server/PracovisteNaServeru.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTcpServer>
#include <iostream>

namespace {

// The patrol of the sample race still on course (Ota Malý).
constexpr int32_t NaTrati = 1003;

using pripojeni::prvek;

template <typename F> bool pockat(F hotovo, int ms = 5000) {
    QDeadlineTimer konec(ms);
    while (!hotovo() && !konec.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return hotovo();
}

int volnyPort() {
    QTcpServer zkusebni;
    zkusebni.listen(QHostAddress::LocalHost, 0);
    return zkusebni.serverPort();
}

QString panel(BehOkna& b, const char* nazev) {
    return prvek<QLabel>(&b.okno, nazev)->text();
}

// "Soubor > Výsledky na síti…": the user starts the server on this computer
// and closes the window. The address it shows.
QString spustitWeb(BehOkna& b, int port) {
    QString url;
    QTimer::singleShot(0, [&url, port] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        ASSERT_EQ(okno->objectName(), QStringLiteral("frmVysledkyNaSiti"));
        prvek<QSpinBox>(okno, "txtPort")->setValue(port);
        QTest::mouseClick(prvek<QPushButton>(okno, "cmdSpustit"), Qt::LeftButton);
        url = prvek<QLabel>(okno, "lblAdresa")->text();
        QTest::mouseClick(prvek<QPushButton>(okno, "cmdZavrit"), Qt::LeftButton);
    });
    b.okno.akce(QStringLiteral("mnuSouborVysledkyNaSiti"))->trigger();
    return url;
}

int radekSId(const Mrizka& m, int32_t id) {
    for (int r = 1; r < m.pocetRadku(); ++r)
        if (m.text(r, Vsl::ID) == QString::number(id))
            return r;
    return 0;
}

// A key where the window's focus is, the event loop running between keys.
void stisknout(BehOkna& b, int klavesa) {
    QWidget* w = b.okno.focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, static_cast<Qt::Key>(klavesa));
    QApplication::processEvents();
}

void napsat(BehOkna& b, const char* text) {
    for (const char* c = text; *c; ++c)
        stisknout(b, *c);
}

// The scorer confirms the finish time HH:MM:00 of a patrol from the keyboard:
// its row clicked in the results table, Enter to edit it, the finish typed,
// Enter to confirm and Enter to close the summary of its times. `potvrzeno`
// starts at the confirming key.
void zadatCil(BehOkna& b, int32_t id, const char* hodiny, const char* minuty,
              QElapsedTimer& potvrzeno) {
    b.okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b.okno));
    b.okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
    QApplication::processEvents();
    const int radek = radekSId(b.data.vysledkovaListina(), id);
    ASSERT_GT(radek, 0);
    kliknoutNaRadek(b.okno.stranaVysledkova()->grid(), radek);
    stisknout(b, Qt::Key_Return);
    ASSERT_EQ(b.okno.focusWidget()->objectName(), QStringLiteral("cmdVslOK"));
    for (int i = 0;
         i < 60 && b.okno.focusWidget()->objectName() != QLatin1String("txtVslCasCilHod"); ++i)
        stisknout(b, Qt::Key_Tab);
    ASSERT_EQ(b.okno.focusWidget()->objectName(), QStringLiteral("txtVslCasCilHod"));
    napsat(b, hodiny);
    stisknout(b, Qt::Key_Tab);
    napsat(b, minuty);
    stisknout(b, Qt::Key_Tab);
    napsat(b, "00");
    bool souhrn = false;
    QTimer::singleShot(0, [&souhrn] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        ASSERT_EQ(okno->objectName(), QStringLiteral("frmVysledneCasy"));
        QTest::keyClick(okno, Qt::Key_Return);
        souhrn = true;
    });
    potvrzeno.start();
    stisknout(b, Qt::Key_Return);
    EXPECT_TRUE(souhrn);
    ASSERT_FALSE(prvek<QWidget>(&b.okno, "txtVslCasCilHod")->isEnabled()) << "not confirmed";
}

// The results page open in the browser shows the patrol of `id` with the final
// time its desk now holds, marked as entered after the ranking.
QString ukazujeVysledek(const Hlidka& h) {
    return QStringLiteral("(() => { const t = (document.querySelector('table.vys') || "
                          "{innerText: ''}).innerText; return t.includes('%1 %2') && "
                          "t.includes('%3') && t.includes('neseřazeno'); })()")
        .arg(h.Jmeno1.trimmed(), h.Prijmeni1.trimmed(), casNaText(h.KonecnyCas));
}

// Waits for the open page to show the patrol's new result; the time from its
// confirmation, or -1 after 3 s.
qint64 pockatNaStranku(Prohlizec& prohlizec, const Hlidka& h, const QElapsedTimer& potvrzeno) {
    const qint64 zbyva = 3000 - potvrzeno.elapsed();
    if (zbyva <= 0 || prohlizec.pockat(ukazujeVysledek(h), static_cast<int>(zbyva)) < 0)
        return -1;
    return potvrzeno.elapsed();
}

// The browser on the results page of the window's server, marked so that a
// reload would show.
void otevritVysledky(Prohlizec& prohlizec, const QString& url) {
    ASSERT_TRUE(prohlizec.chyba().isEmpty()) << prohlizec.chyba().toStdString();
    prohlizec.otevrit(url + QStringLiteral("vysledky"));
    ASSERT_TRUE(prohlizec
                    .vyhodnotit(QStringLiteral("document.body.innerText.includes('Anna "
                                               "Nováková')"))
                    .toBool());
    prohlizec.vyhodnotit(QStringLiteral("window.__stejnaStranka = 1"));
}

bool stejnaStranka(Prohlizec& prohlizec) {
    return prohlizec.vyhodnotit(QStringLiteral("window.__stejnaStranka === 1")).toBool();
}

class Form1Web : public TestOkna {};

} // namespace

TEST_F(Form1Web, AConfirmedResultShowsOnTheOpenPageWithin3sAndTheServerStopsWithItsRace) {
    auto beh = spustitSeZavodem();
    const int port = volnyPort();
    const QString url = spustitWeb(*beh, port);
    ASSERT_EQ(url, QStringLiteral("http://127.0.0.1:%1/").arg(port));
    EXPECT_EQ(panel(*beh, "stbStatusBarWeb"), QStringLiteral("Web: ") + url);
    EXPECT_TRUE(prvek<QLabel>(&beh->okno, "stbStatusBarWeb")->isVisible());

    Prohlizec prohlizec;
    otevritVysledky(prohlizec, url);
    ASSERT_FALSE(prohlizec.vyhodnotit(ukazujeVysledek(*hlidka(*beh, NaTrati))).toBool());

    QElapsedTimer potvrzeno;
    zadatCil(*beh, NaTrati, "10", "20", potvrzeno);
    const Hlidka* h = hlidka(*beh, NaTrati);
    ASSERT_GT(h->KonecnyCas, 0.0);
    const qint64 trvalo = pockatNaStranku(prohlizec, *h, potvrzeno);
    std::cout << "[          ] race file: the page showed the result " << trvalo
              << " ms after its confirmation\n";
    EXPECT_GE(trvalo, 0) << "the page did not show the result within 3 s";
    EXPECT_TRUE(stejnaStranka(prohlizec)) << "the page was reloaded";
    // Not saved: the page shows what the window shows, not the file.
    EXPECT_EQ(obsah(zavod), obsah(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"))));

    // The race is closed: its server stops, and the window says so.
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    akce(*beh, "mnuSouborZavrit")->trigger();
    ASSERT_FALSE(beh->okno.jeZavodOtevren());
    EXPECT_TRUE(ziskat(port, "/", 1000).isEmpty()) << "the closed race is still served";
    EXPECT_FALSE(prvek<QLabel>(&beh->okno, "stbStatusBarWeb")->isVisible());
    EXPECT_EQ(beh->okno.statusBar()->currentMessage(),
              QStringLiteral("Zavřením závodu se zastavil i server výsledků na síti."));

    // The next race is not served until the user starts its server.
    dialogy.vybratSoubor(zavod);
    akce(*beh, "mnuSouborOtevrit")->trigger();
    ASSERT_TRUE(beh->okno.jeZavodOtevren());
    EXPECT_TRUE(ziskat(port, "/", 1000).isEmpty());
    QString stav;
    QTimer::singleShot(0, [&stav] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        stav = prvek<QLabel>(okno, "lblStav")->text();
        EXPECT_TRUE(prvek<QPushButton>(okno, "cmdSpustit")->isEnabled());
        QTest::mouseClick(prvek<QPushButton>(okno, "cmdZavrit"), Qt::LeftButton);
    });
    akce(*beh, "mnuSouborVysledkyNaSiti")->trigger();
    EXPECT_EQ(stav, QStringLiteral("Server výsledků neběží."));
    EXPECT_TRUE(dialogy.vseSpotrebovano());
}

namespace {

// Two desks on one server race; the first one serves its results on the web.
class Form1WebNaServeru : public TestOkna {
protected:
    Form1WebNaServeru() {
        prvni = std::make_unique<BehOkna>(dialogy, hodiny, slozka.path(), vSlozce("obnova1"));
        prvni->okno.poSpusteni(zavod);
        pripojeni::vPripojeni(QStringLiteral("Výsledky 1"), nazev);
        prvni->okno.akce(QStringLiteral("mnuSouborNahratNaServer"))->trigger();
        EXPECT_TRUE(prvni->okno.jeZavodNaServeru());
    }
    ~Form1WebNaServeru() override {
        EXPECT_TRUE(dialogy.vseSpotrebovano());
        EXPECT_TRUE(dialogy2.vseSpotrebovano());
    }

    void pripojitDruhe() {
        druhe = std::make_unique<BehOkna>(dialogy2, hodiny, slozka.path(), vSlozce("obnova2"));
        pripojeni::vPripojeni(QStringLiteral("Výsledky 2"), nazev);
        druhe->okno.akce(QStringLiteral("mnuSouborPripojitKServeru"))->trigger();
        EXPECT_TRUE(druhe->okno.jeZavodNaServeru());
    }

    const QString nazev = klastr::novyNazev(QStringLiteral("Web okna"));
    SkriptovaneDialogy dialogy2;
    std::unique_ptr<BehOkna> prvni;
    std::unique_ptr<BehOkna> druhe;
};

} // namespace

TEST_F(Form1WebNaServeru, AResultConfirmedOnEitherDeskShowsOnTheOpenPageWithin3s) {
    pripojitDruhe();
    const QString url = spustitWeb(*prvni, volnyPort());
    ASSERT_FALSE(url.isEmpty());
    Prohlizec prohlizec;
    otevritVysledky(prohlizec, url);

    // Confirmed on the desk that serves.
    QElapsedTimer potvrzeno;
    zadatCil(*prvni, NaTrati, "10", "20", potvrzeno);
    const qint64 vlastni = pockatNaStranku(prohlizec, *hlidka(*prvni, NaTrati), potvrzeno);
    std::cout << "[          ] server race, the serving desk: the page showed the result "
              << vlastni << " ms after its confirmation\n";
    EXPECT_GE(vlastni, 0) << "the page did not show the result within 3 s";

    // Corrected on the other desk: it comes to the serving desk, and on.
    ASSERT_TRUE(pockat([&] { return hlidka(*druhe, NaTrati)->KonecnyCas > 0.0; }));
    const double predOpravou = hlidka(*druhe, NaTrati)->KonecnyCas;
    zadatCil(*druhe, NaTrati, "10", "25", potvrzeno);
    const Hlidka* h = hlidka(*druhe, NaTrati);
    ASSERT_GT(h->KonecnyCas, predOpravou);
    const qint64 jine = pockatNaStranku(prohlizec, *h, potvrzeno);
    std::cout << "[          ] server race, another desk: the page showed the result " << jine
              << " ms after its confirmation\n";
    EXPECT_GE(jine, 0) << "the page did not show the result within 3 s";
    EXPECT_TRUE(stejnaStranka(prohlizec)) << "the page was reloaded";
}

// `trasomat-cli web` following the race reads it; it is no desk.
TEST_F(Form1WebNaServeru, AWebServerFollowingTheRaceIsNotCountedAsADesk) {
    SpustenyWeb web(klastr::adresaZavodu(nazev));
    ASSERT_FALSE(web.url().isEmpty()) << web.chyby().toStdString();
    ASSERT_EQ(stavOdpovedi(ziskat(web.port(), "/api/verze")), 200);
    prvni->okno.server().overit();
    EXPECT_EQ(panel(*prvni, "stbStatusBarServer"),
              QStringLiteral("Server: připojeno, 1 pracoviště"));
    // A desk that joins is counted.
    pripojitDruhe();
    prvni->okno.server().overit();
    EXPECT_EQ(panel(*prvni, "stbStatusBarServer"),
              QStringLiteral("Server: připojeno, 2 pracoviště"));
    EXPECT_EQ(panel(*druhe, "stbStatusBarServer"),
              QStringLiteral("Server: připojeno, 2 pracoviště"));
}
