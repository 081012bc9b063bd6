/*
 * End-to-end tests that start the web server on a race and drive a headless browser against it.
 * They check that pages fit a phone-width window and that an open results page picks up a change
 * by itself. The first test serves a copied sample file and changes it by saving the file. The
 * second serves a race created on a test cluster and changes it by writing a patrol there.
 * overitZivouStranku holds the checks both tests share: the state before the change, the scroll
 * position kept and the same document after it.
 */
#include "web/Prohlizec.h"

#include "common/TestovaciData.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/KlastrTestovaci.h"
#include "server/PrectenyZavod.h"
#include "server/ZavodNaServeru.h"
#include "web/SpojeniHttp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a reader of the sample race's results sees, and what the change adds:
// Ota Malý, on course until now, comes in after the last ranking.
const QString VeVysledcich =
    QStringLiteral("(document.querySelector('table.vys') || {innerText: ''}).innerText");
// This is true only once the results table shows the patrol's name with the unranked mark and the
// page shows the time 1:20:00. The || fallback keeps the expression from throwing before the table
// exists.
const QString OtaDorazil =
    VeVysledcich + QStringLiteral(".includes('Ota Malý') && ") + VeVysledcich +
    QStringLiteral(".includes('neseřazeno') && document.body.innerText.includes('1:20:00')");

// Finish 10:20:00 minus start 9:00:00 gives the 1:20:00 that OtaDorazil looks for; these literals
// are expected to parse.
void dorazil(Hlidka& ota) {
    ota.CasStart = *textNaCas(QStringLiteral("9:00:00"));
    ota.CasCil = *textNaCas(QStringLiteral("10:20:00"));
    ota.CasNaTrati = *textNaCas(QStringLiteral("1:20:00"));
    ota.KonecnyCas = ota.CasNaTrati;
}

// Slots run from 1 to PocetHlidek inclusive. A result of 0 means no such patrol, which the first
// test rejects with ASSERT_GT.
int slotOty(const Zavod& z) {
    for (int i = 1; i <= z.PocetHlidek; ++i)
        if (z.Hlidky[i].Prijmeni1.trimmed() == QStringLiteral("Malý"))
            return i;
    return 0;
}

QString slozkaSnimku() {
    const QString slozka = QStringLiteral(TRASOMAT_WEB_SNIMKY);
    QDir().mkpath(slozka);
    return slozka;
}

void ulozit(const QString& nazev, const QByteArray& data) {
    QFile soubor(slozkaSnimku() + QLatin1Char('/') + nazev);
    // An ASSERT here ends only this helper on failure; the calling test goes on.
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(data);
}

// The page follows the race without a reload, where the reader scrolled to.
void overitZivouStranku(Prohlizec& prohlizec, const std::function<void()>& zmenit) {
    ASSERT_EQ(prohlizec
                  .vyhodnotit(QStringLiteral("document.body.innerText.includes('Anna "
                                             "Nováková')"))
                  .toBool(),
              true);
    ASSERT_FALSE(prohlizec.vyhodnotit(OtaDorazil).toBool());
    // With a 300 px high window, the page must be taller than that for the scroll to stick, which
    // ASSERT_GT checks.
    prohlizec.vyhodnotit(QStringLiteral("window.scrollTo(0, 90)"));
    const double posunuto = prohlizec.vyhodnotit(QStringLiteral("window.scrollY")).toDouble();
    ASSERT_GT(posunuto, 0);
    zmenit();
    const qint64 trvalo = prohlizec.pockat(OtaDorazil, 3000);
    EXPECT_GE(trvalo, 0) << "the page did not show the change within 3 s";
    EXPECT_EQ(prohlizec.vyhodnotit(QStringLiteral("window.scrollY")).toDouble(), posunuto);
    // One document all along: the page was not reloaded.
    EXPECT_TRUE(prohlizec.vyhodnotit(QStringLiteral("window.__stejnaStranka === 1")).toBool());
}

} // namespace

TEST(ProhlizecWebu, PagesReadWellOnAPhoneAndTheResultsFollowEverySave) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("zavod.dat"));
    // This is a copy, because the test saves changes into the very file the server serves.
    ASSERT_TRUE(QFile::copy(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), cesta));
    SpustenyWeb web(cesta);
    ASSERT_FALSE(web.url().isEmpty()) << web.chyby().toStdString();
    Prohlizec prohlizec;
    ASSERT_TRUE(prohlizec.chyba().isEmpty()) << prohlizec.chyba().toStdString();

    // A phone: nothing wider than its screen, every page.
    prohlizec.nastavitOkno(375, 300);
    // The empty path is the home page, since url() ends with a slash; the last path is a club
    // name, percent-encoded.
    for (const char* stranka :
         {"", "vysledky", "startovka", "vysledky/K5", "oddily/Vla%C5%A1tovky%20%5BCZ%5D"}) {
        prohlizec.otevrit(web.url() + QString::fromLatin1(stranka));
        // Checks there is no horizontal scrolling: the document is no wider than the window.
        EXPECT_TRUE(prohlizec
                        .vyhodnotit(QStringLiteral("document.documentElement.scrollWidth <= "
                                                   "window.innerWidth"))
                        .toBool())
            << stranka;
        EXPECT_FALSE(
            prohlizec.vyhodnotit(QStringLiteral("document.title.includes('nenalezena')")).toBool())
            << stranka;
    }
    prohlizec.otevrit(web.url() + QStringLiteral("vysledky"));
    prohlizec.vyhodnotit(QStringLiteral("window.__stejnaStranka = 1"));
    overitZivouStranku(prohlizec, [&] {
        auto zavod = std::make_unique<Zavod>();
        ASSERT_EQ(nacistZavod(cesta, *zavod), QString());
        const int ota = slotOty(*zavod);
        ASSERT_GT(ota, 0);
        dorazil(zavod->Hlidky[ota]);
        ASSERT_EQ(ulozitZavod(*zavod, cesta), QString());
    });

    // The pictures to look at: a phone, a desktop and paper.
    for (const int sirka : {375, 1280}) {
        // Scale factor 1 makes the PNG width equal the CSS width, which the check below relies on;
        // the height follows the whole page.
        prohlizec.nastavitOkno(sirka, 800);
        const QByteArray png = prohlizec.snimek();
        const QImage obraz = QImage::fromData(png, "PNG");
        EXPECT_EQ(obraz.width(), sirka);
        ulozit(QStringLiteral("vysledky-%1.png").arg(sirka), png);
    }
    const QByteArray pdf = prohlizec.pdf();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    ulozit(QStringLiteral("vysledky.pdf"), pdf);
}

TEST(ProhlizecNaServeru, APageOfAServerRaceFollowsEveryChangeOnTheServer) {
    const QString nazev = klastr::novyNazev(QStringLiteral("Web"));
    auto zavod = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod),
              QString());
    auto kancelar = klastr::pracoviste(QStringLiteral("Kancelář"));
    PrectenyZavod precteny;
    ASSERT_EQ(zalozitZavod(*kancelar, nazev, *zavod, precteny), QString());

    SpustenyWeb web(klastr::adresaZavodu(nazev));
    ASSERT_FALSE(web.url().isEmpty()) << web.chyby().toStdString();
    // Before any change, the served version must equal the one the office got when it created the
    // race.
    const QByteArray verze = teloOdpovedi(ziskat(web.port(), "/api/verze"));
    EXPECT_EQ(verze.trimmed().toLongLong(), precteny.verze);

    Prohlizec prohlizec;
    ASSERT_TRUE(prohlizec.chyba().isEmpty()) << prohlizec.chyba().toStdString();
    prohlizec.nastavitOkno(375, 300);
    prohlizec.otevrit(web.url() + QStringLiteral("vysledky"));
    prohlizec.vyhodnotit(QStringLiteral("window.__stejnaStranka = 1"));
    overitZivouStranku(prohlizec, [&] {
        // Takes a copy of the patrol, changes it and writes it through the office's connection.
        // The checks afterwards expect that write to raise precteny.verze and the server to serve
        // the same number.
        Hlidka ota = zavod->Hlidky[slotOty(*zavod)];
        dorazil(ota);
        const VysledekZapisu zapis = zapsatHlidku(*kancelar, precteny, ota);
        ASSERT_TRUE(zapis.uspech()) << zapis.chyba.toStdString();
    });
    EXPECT_EQ(teloOdpovedi(ziskat(web.port(), "/api/verze")).trimmed().toLongLong(),
              precteny.verze);
    EXPECT_GT(precteny.verze, verze.trimmed().toLongLong());
}
