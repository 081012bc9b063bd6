/*
 * Checks the rendered pages of a small race directly, with no server. vykreslitStranky renders
 * every page once for a version number and a change time. The tests look pages up by path through
 * stranka(), which answers unknown paths with the 404 page. They cover the order of sections in a
 * category, the table of paths and statuses, the escaping of hostile names in HTML and JSON, and
 * the version stamp and script on each page.
 */
#include "web/StrankyVysledku.h"

#include "io/VypisZavodu.h"
#include "web/MalyZavodWebu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The change time is fixed, so the timestamp printed on each page can be compared as exact text.
const QDateTime Zmena(QDate(2027, 5, 1), QTime(10, 15, 30));

// Version 7 is what data-verze and /api/verze must then show.
std::shared_ptr<const StrankyZavodu> stranky() {
    return vykreslitStranky(*malyZavodWebu(), 7, Zmena);
}

std::string telo(const StrankyZavodu& s, const std::string& cesta) {
    return s.stranka(cesta).telo;
}

// Where `text` stands in `html`; fails the test when it is not there.
size_t poloha(const std::string& html, const std::string& text) {
    const size_t p = html.find(text);
    EXPECT_NE(p, std::string::npos) << "missing: " << text;
    return p;
}

// The row of the patrol (by its surname) in a results table.
std::string radek(const std::string& html, const std::string& prijmeni) {
    // Takes the text from the last <tr before the name up to the first </tr> after it, with that
    // end tag left out.
    const size_t p = poloha(html, prijmeni);
    const size_t zacatek = html.rfind("<tr", p);
    return html.substr(zacatek, html.find("</tr>", p) - zacatek);
}

} // namespace

TEST(StrankyVysledku, CategoryShowsTheLastRankingThenTheUnrankedThenTheGroups) {
    const auto s = stranky();
    const std::string k1 = telo(*s, "/vysledky/K1");
    // Ranked by their places although the records hold them the other way.
    const size_t prvni = poloha(k1, "Jan První");
    const size_t druhy = poloha(k1, "Jan Druhý");
    const size_t pozdni = poloha(k1, "Jan Pozdní");
    // The expected order is: ranked by place, then entered after the ranking, then the
    // disqualified heading and its rows, then the on-course heading and its rows.
    const size_t diskvalifikace = poloha(k1, "<h2>Diskvalifikované</h2>");
    const size_t disk = poloha(k1, "Jan Diskvalifikovaný");
    const size_t naTrati = poloha(k1, "<h2>Na trati (bez výsledku)</h2>");
    const size_t natrati = poloha(k1, "Jan Natrati");
    EXPECT_LT(prvni, druhy);
    // Entered after the ranking: after the ranked ones, with its time and no place.
    EXPECT_LT(druhy, pozdni);
    EXPECT_LT(pozdni, diskvalifikace);
    EXPECT_LT(diskvalifikace, disk);
    EXPECT_LT(disk, naTrati);
    EXPECT_LT(naTrati, natrati);

    const std::string radekPrvni = radek(k1, "Jan První");
    EXPECT_NE(radekPrvni.find(">1.</td>"), std::string::npos) << radekPrvni;
    EXPECT_NE(radekPrvni.find(">1:10:00<"), std::string::npos) << radekPrvni;
    EXPECT_NE(radekPrvni.find(">100<"), std::string::npos) << radekPrvni;
    EXPECT_NE(radekPrvni.find(">TJ Jih<"), std::string::npos) << radekPrvni;
    const std::string radekPozdni = radek(k1, "Jan Pozdní");
    EXPECT_NE(radekPozdni.find("neseřazeno"), std::string::npos) << radekPozdni;
    EXPECT_NE(radekPozdni.find(">1:15:00<"), std::string::npos) << radekPozdni;
    // find equal to rfind means the mark appears only once on the page, since the check above has
    // already found it.
    EXPECT_EQ(k1.find("neseřazeno"), k1.rfind("neseřazeno")) << "only the late patrol";
    // The reason text appears with its angle brackets escaped.
    EXPECT_NE(radek(k1, "Jan Diskvalifikovaný").find("Nepostavený &lt;stan&gt;"),
              std::string::npos);
    EXPECT_NE(radek(k1, "Jan Natrati").find(">9:16:00<"), std::string::npos)
        << "the patrol on course shows its start";
    EXPECT_EQ(k1.find("Jan Zla"), std::string::npos);
}

TEST(StrankyVysledku, EveryPageOfTheRaceIsThereAndAnyOtherPathIsTheCzech404) {
    const auto s = stranky();
    struct Pripad {
        std::string cesta;
        int stav;
        std::string obsahuje;
    };
    // Paths that climb with .., a club page without a name and a file name all get 404, while a
    // trailing slash after vysledky still serves the index.
    const Pripad pripady[] = {
        {"/", 200, "href=\"/vysledky/K1\">Mladší žáci</a>"},
        {"/vysledky", 200, "Dospělí"},
        {"/vysledky/", 200, "Mladší žáci"},
        {"/vysledky/K2", 200, "Dospělí"},
        {"/startovka", 200, "9:12:00"},
        {"/oddily/TJ Sever", 200, "Jan Pozdní"},
        {"/api/verze", 200, "7"},
        {"/api/zavod.json", 200, "\"NazevZavodu\""},
        {"/vysledky/K3", 404, "Stránka nenalezena"},
        {"/vysledky/K9", 404, "Stránka nenalezena"},
        {"/../../etc/passwd", 404, "Stránka nenalezena"},
        {"/oddily/../vysledky", 404, "Stránka nenalezena"},
        {"/oddily/", 404, "Stránka nenalezena"},
        {"/index.html", 404, "Stránka nenalezena"},
    };
    for (const Pripad& p : pripady) {
        const StrankaWebu& stranka = s->stranka(p.cesta);
        EXPECT_EQ(stranka.stav, p.stav) << p.cesta;
        EXPECT_NE(stranka.telo.find(p.obsahuje), std::string::npos) << p.cesta;
    }
    // A club page lists the club's patrols only.
    EXPECT_EQ(telo(*s, "/oddily/TJ Sever").find("Jan První"), std::string::npos);
    // The 405 page is rendered ahead of time, like the other pages.
    EXPECT_EQ(s->nepovolenaMetoda.stav, 405);
    EXPECT_EQ(s->stranka("/api/verze").typ, "text/plain; charset=utf-8");
}

TEST(StrankyVysledku, HostileNamesStayTextInEveryPageAndInTheJson) {
    const auto z = malyZavodWebu();
    // This uses version 1, and the small race carries markup in its race name, in a club name and
    // in a surname.
    const auto s = vykreslitStranky(*z, 1, Zmena);
    const std::string oddil = "\"><img src=x onerror=alert(2)>";
    // The club's page is keyed by the raw name, so paths are stored in decoded form.
    ASSERT_NE(s->podleCesty.find("/oddily/" + oddil), s->podleCesty.end());
    for (const auto& [cesta, stranka] : s->podleCesty) {
        // rfind from position 0 is a prefix test, so only HTML pages are checked.
        if (stranka.typ.rfind("text/html", 0) != 0)
            continue;
        const std::string& html = stranka.telo;
        EXPECT_EQ(html.find("<script>alert"), std::string::npos) << cesta;
        EXPECT_EQ(html.find("<img"), std::string::npos) << cesta;
        EXPECT_EQ(html.find("<b>"), std::string::npos) << cesta;
        EXPECT_EQ(html.find("</td></tr></table><h1>"), std::string::npos) << cesta;
        // The page's own script is the only one.
        EXPECT_EQ(html.find("<script>"), html.rfind("<script>")) << cesta;
        // The race name appears escaped on every HTML page.
        EXPECT_NE(html.find("Memoriál &lt;b&gt;&quot;Tom &amp; Jerry&quot;&lt;/b&gt;"),
                  std::string::npos)
            << cesta;
    }
    const std::string dospeli = telo(*s, "/vysledky/K2");
    EXPECT_NE(dospeli.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(dospeli.find("&quot;&gt;&lt;img src=x onerror=alert(2)&gt;"), std::string::npos);
    // The link to the club carries its name percent-encoded.
    EXPECT_NE(telo(*s, "/").find("href=\"/oddily/%22%3E%3Cimg%20src%3Dx%20onerror%3Dalert%282%29%"
                                 "3E\""),
              std::string::npos);

    // The JSON is the race as `vypis` prints it and reads back to the same names.
    const std::string& json = telo(*s, "/api/zavod.json");
    // The JSON must match, byte for byte, the text zavodNaJsonText produces for the same race.
    EXPECT_EQ(QByteArray::fromStdString(json), zavodNaJsonText(*z));
    QJsonParseError chyba;
    const QJsonDocument dokument = QJsonDocument::fromJson(QByteArray::fromStdString(json), &chyba);
    ASSERT_EQ(chyba.error, QJsonParseError::NoError);
    bool nalezeno = false;
    // After parsing, the surname comes back as the raw markup text.
    for (const QJsonValue h : dokument.object().value(QStringLiteral("Hlidky")).toArray())
        nalezeno |= h.toObject().value(QStringLiteral("Prijmeni1")).toString() ==
                    QStringLiteral("<script>alert(1)</script>");
    EXPECT_TRUE(nalezeno);
}

TEST(StrankyVysledku, TheVersionAndTheLastChangeAreOnEveryPage) {
    const auto s = stranky();
    // /nic is an unknown path, so this checks that the 404 page carries the stamp as well.
    for (const char* cesta : {"/", "/vysledky", "/startovka", "/nic"}) {
        const std::string html = telo(*s, cesta);
        EXPECT_NE(html.find("data-verze=\"7\""), std::string::npos) << cesta;
        EXPECT_NE(html.find("1. 5. 2027 10:15:30"), std::string::npos) << cesta;
        // Each page carries the script that polls /api/verze.
        EXPECT_NE(html.find("fetch('/api/verze'"), std::string::npos) << cesta;
    }
    // The policy lets in exactly the script the pages carry.
    EXPECT_NE(pravidlaObsahu().find("script-src 'sha256-"), std::string::npos);
    EXPECT_NE(pravidlaObsahu().find("default-src 'none'"), std::string::npos);
}
