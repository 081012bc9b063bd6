/*
 * Renders every page of one state of the race ahead of time into StrankyZavodu. skupinyKategorii
 * splits the patrols by category into ranked, unranked, disqualified and on-course lists in
 * display order. radkyHlidek renders each patrol's table row once. The overview, full results,
 * category, club and start-list pages then put those rows inside VzhledStranek's frame, and the
 * API paths carry the race as JSON and its version. Row pointers point into the Zavod given to
 * vykreslitStranky, so they are only used while rendering; the finished pages are plain strings.
 */
#include "web/StrankyVysledku.h"

#include "io/ExportHtm.h"
#include "io/VypisZavodu.h"
#include "model/Cas.h"
#include "model/CisloText.h"
#include "model/Zavod.h"
#include "results/BodyATridy.h"
#include "results/SetrideniVysledku.h"
#include "tables/PracovniTabulky.h"
#include "web/VzhledStranek.h"

#include <QCollator>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <functional>

namespace {

QString t(const QString& text) {
    return htmlText(text.trimmed());
}

// A path segment of a name: every character that could end or change the path
// is percent-encoded, the result escaped once more for the attribute.
QString odkaz(const QString& zacatek, const QString& nazev) {
    // Used both for href and for a section's id. Example: "Žáci A" becomes
    // "/vysledky/%C5%BD%C3%A1ci%20A", and a slash in a name becomes %2F, so it stays in one
    // segment.
    return htmlText(zacatek + QString::fromLatin1(QUrl::toPercentEncoding(nazev.trimmed())));
}

std::string klic(const QString& zacatek, const QString& nazev) {
    // The lookup key stays unencoded, because podleCesty is keyed by the decoded request path.
    // "/vysledky/Žáci A" is the key the link above arrives as.
    return (zacatek + nazev.trimmed()).toStdString();
}

bool jeJednotlivec(const Hlidka& h) {
    // A patrol of one racer carries ZnackaJednotlivce in its second club field, so for it that
    // field never names a club.
    return h.Oddil2.trimmed() == ZnackaJednotlivce;
}

// Where a patrol stands since the last ranking.
enum class StavHlidky {
    Serazena,   // its place from the last ranking
    Neserazena, // a result entered after the last ranking
    Diskvalifikovana,
    NaTrati, // no result yet
};

StavHlidky stavHlidky(const Hlidka& h) {
    // Disqualification is checked first, so a disqualified patrol that has a time is still listed
    // as disqualified. A patrol without a category is never ranked, even with a place.
    if (h.Diskvalifikace)
        return StavHlidky::Diskvalifikovana;
    if (!maKonecnyCas(h))
        return StavHlidky::NaTrati;
    return h.Umisteni > 0 && !jeBezKategorie(h) ? StavHlidky::Serazena : StavHlidky::Neserazena;
}

QString jmena(const Hlidka& h) {
    QString text = t(h.Jmeno1) + QLatin1Char(' ') + t(h.Prijmeni1);
    // The second racer is shown only for a pair with some second name.
    if (!jeJednotlivec(h) && !(h.Jmeno2.trimmed() + h.Prijmeni2.trimmed()).isEmpty())
        text += QStringLiteral("<br>") + t(h.Jmeno2) + QLatin1Char(' ') + t(h.Prijmeni2);
    return text;
}

QString oddily(const Hlidka& h) {
    const QString prvni = h.Oddil1.trimmed();
    const QString druhy = h.Oddil2.trimmed();
    // A pair from one club shows that club once.
    if (jeJednotlivec(h) || druhy.isEmpty() || druhy == prvni)
        return htmlText(prvni);
    return htmlText(prvni) + QStringLiteral(" / ") + htmlText(druhy);
}

// Names above the club, so that a phone's width needs no club column.
QString bunkaHlidky(const Hlidka& h) {
    return QStringLiteral("<td class=\"hl\">") + jmena(h) + QStringLiteral("<span class=\"od\">") +
           oddily(h) + QStringLiteral("</span></td>");
}

QString bunkaCisla(const Hlidka& h) {
    return QStringLiteral("<td class=\"c\">") + textStartovnihoCisla(h.StartovniCislo) +
           QStringLiteral("</td>");
}

// A category of the ranked order with its patrols in the four groups.
struct SkupinaKategorie {
    QString nazev;
    QString zkratka;
    QList<const Hlidka*> serazene;
    QList<const Hlidka*> neserazene;
    QList<const Hlidka*> diskvalifikovane;
    QList<const Hlidka*> naTrati;

    int pocet() const {
        return static_cast<int>(serazene.size() + neserazene.size() + diskvalifikovane.size() +
                                naTrati.size());
    }
};

QList<SkupinaKategorie> skupinyKategorii(const Zavod& zavod) {
    const QList<int> poradi = poradiKategoriiHlidek(zavod);
    QMap<int, SkupinaKategorie> skupiny;
    // poradi holds a category key for each patrol number, and index 0 is skipped. The map keeps
    // the groups in ascending key order, which becomes the category order of every page.
    for (int i = 1; i < poradi.size(); ++i) {
        const Hlidka& h = zavod.Hlidky[i];
        SkupinaKategorie& s = skupiny[poradi[i]];
        // The first patrol of a group names it. The name comes from the category table when the
        // key is within the category count, otherwise from the abbreviation, and it is "Bez
        // kategorie" when both are empty.
        if (s.zkratka.isEmpty() && s.nazev.isEmpty()) {
            s.zkratka = h.ZkratkaKategorie.trimmed();
            const int k = poradi[i];
            s.nazev = k <= std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii)
                          ? zavod.VekoveKategorie[k].NazevKategorie.trimmed()
                          : s.zkratka;
            if (s.nazev.isEmpty())
                s.nazev = QStringLiteral("Bez kategorie");
        }
        switch (stavHlidky(h)) {
        case StavHlidky::Serazena:
            s.serazene.append(&h);
            break;
        case StavHlidky::Neserazena:
            s.neserazene.append(&h);
            break;
        case StavHlidky::Diskvalifikovana:
            s.diskvalifikovane.append(&h);
            break;
        case StavHlidky::NaTrati:
            s.naTrati.append(&h);
            break;
        }
    }
    const auto podlePoradi = [](const Hlidka* a, const Hlidka* b) {
        return predchaziVPoradi(*a, *b);
    };
    for (SkupinaKategorie& s : skupiny) {
        // As the last ranking left them: by place, a tie in the ranked order.
        std::stable_sort(s.serazene.begin(), s.serazene.end(),
                         [&](const Hlidka* a, const Hlidka* b) {
                             if (a->Umisteni != b->Umisteni)
                                 return a->Umisteni < b->Umisteni;
                             return podlePoradi(a, b);
                         });
        std::stable_sort(s.neserazene.begin(), s.neserazene.end(), podlePoradi);
        std::stable_sort(s.diskvalifikovane.begin(), s.diskvalifikovane.end(), podlePoradi);
        // Patrols on course follow their expected start, compared as seconds.
        std::stable_sort(s.naTrati.begin(), s.naTrati.end(), [](const Hlidka* a, const Hlidka* b) {
            return casNaSekundy(a->PredpokladanyCasStart) < casNaSekundy(b->PredpokladanyCasStart);
        });
    }
    return skupiny.values();
}

const QString ZahlaviVysledku = QStringLiteral(
    "<thead><tr><th class=\"m\">Místo</th><th class=\"c\">Č.</th><th>Hlídka, oddíl</th>"
    "<th class=\"cas\">Čas</th><th class=\"b\">Body</th><th class=\"tr\">Třída</th></tr></thead>");

QString radekVysledku(const Hlidka& h, bool serazena) {
    // A ranked row shows its place, e.g. "3.". An unranked row gets the ns class, a note where the
    // place goes, and empty points and class cells, so its columns still line up with the header.
    QString r = serazena ? QStringLiteral("<tr><td class=\"m\">") + QString::number(h.Umisteni) +
                               QStringLiteral(".</td>")
                         : QStringLiteral("<tr class=\"ns\"><td class=\"m\">"
                                          "<span class=\"pozn\">neseřazeno</span></td>");
    r += bunkaCisla(h) + bunkaHlidky(h);
    r += QStringLiteral("<td class=\"cas\">") + casNaText(h.KonecnyCas) + QStringLiteral("</td>");
    // On a phone the class goes under the points, in place of a column of its own.
    if (serazena)
        r += QStringLiteral("<td class=\"b\">") + bodyNaText(h.Body) +
             QStringLiteral("<span class=\"trm\">") + t(h.Trida) +
             QStringLiteral("</span></td><td class=\"tr\">") + t(h.Trida) + QStringLiteral("</td>");
    else
        r += QStringLiteral("<td class=\"b\"></td><td class=\"tr\"></td>");
    return r + QStringLiteral("</tr>");
}

QString radekDiskvalifikace(const Hlidka& h) {
    return QStringLiteral("<tr>") + bunkaCisla(h) + bunkaHlidky(h) + QStringLiteral("<td>") +
           t(h.DuvodDiskvalifikace) + QStringLiteral("</td></tr>");
}

QString radekNaTrati(const Hlidka& h) {
    return QStringLiteral("<tr>") + bunkaCisla(h) + bunkaHlidky(h) +
           QStringLiteral("<td class=\"cas\">") + casNaText(h.PredpokladanyCasStart) +
           QStringLiteral("</td></tr>");
}

// The row of each patrol, made once for all the pages that list it (the whole
// list, its category and the clubs of its racers).
using RadkyHlidek = QHash<const Hlidka*, QString>;

// Each patrol is in exactly one of the four lists of one group, so each gets exactly one row,
// keyed by its address in the race.
RadkyHlidek radkyHlidek(const QList<SkupinaKategorie>& skupiny) {
    RadkyHlidek radky;
    for (const SkupinaKategorie& s : skupiny) {
        for (const Hlidka* h : s.serazene)
            radky.insert(h, radekVysledku(*h, true));
        for (const Hlidka* h : s.neserazene)
            radky.insert(h, radekVysledku(*h, false));
        for (const Hlidka* h : s.diskvalifikovane)
            radky.insert(h, radekDiskvalifikace(*h));
        for (const Hlidka* h : s.naTrati)
            radky.insert(h, radekNaTrati(*h));
    }
    return radky;
}

QString sekceKategorie(const SkupinaKategorie& s, int uroven, const RadkyHlidek& radky) {
    // uroven is the category heading's level: 1 on its own page, 2 inside a list. The disqualified
    // and on-course headings sit one level below it.
    const QString h = QStringLiteral("h%1").arg(uroven);
    const QString h2 = QStringLiteral("h%1").arg(uroven + 1);
    QString html = QStringLiteral("<section class=\"kat\" id=\"") + odkaz(QString(), s.zkratka) +
                   QStringLiteral("\"><") + h + QLatin1Char('>') + htmlText(s.nazev) +
                   QStringLiteral("</") + h + QLatin1Char('>');
    // Ranked and unranked patrols share one table under ZahlaviVysledku, ranked first. A category
    // with only disqualified or on-course patrols has no results table.
    if (!s.serazene.isEmpty() || !s.neserazene.isEmpty()) {
        html +=
            QStringLiteral("<table class=\"vys\">") + ZahlaviVysledku + QStringLiteral("<tbody>");
        for (const Hlidka* hl : s.serazene)
            html += radky.value(hl);
        for (const Hlidka* hl : s.neserazene)
            html += radky.value(hl);
        html += QStringLiteral("</tbody></table>");
    }
    if (!s.diskvalifikovane.isEmpty()) {
        html += QLatin1Char('<') + h2 + QStringLiteral(">Diskvalifikované</") + h2 +
                QStringLiteral(
                    "><table class=\"dis\"><thead><tr><th class=\"c\">Č.</th>"
                    "<th>Hlídka, oddíl</th><th class=\"duvod\">Důvod</th></tr></thead><tbody>");
        for (const Hlidka* hl : s.diskvalifikovane)
            html += radky.value(hl);
        html += QStringLiteral("</tbody></table>");
    }
    if (!s.naTrati.isEmpty()) {
        html += QLatin1Char('<') + h2 + QStringLiteral(">Na trati (bez výsledku)</") + h2 +
                QStringLiteral("><table class=\"tra\"><thead><tr><th class=\"c\">Č.</th>"
                               "<th>Hlídka, oddíl</th><th class=\"cas\">Start</th></tr></thead>"
                               "<tbody>");
        for (const Hlidka* hl : s.naTrati)
            html += radky.value(hl);
        html += QStringLiteral("</tbody></table>");
    }
    return html + QStringLiteral("</section>");
}

// The groups with only the patrols of `patri`, in the same order; a category
// left without patrols goes.
QList<SkupinaKategorie> vybratZeSkupin(const QList<SkupinaKategorie>& skupiny,
                                       const std::function<bool(const Hlidka*)>& patri) {
    QList<SkupinaKategorie> vyber;
    const auto filtr = [&](const QList<const Hlidka*>& hlidky) {
        QList<const Hlidka*> zbyle;
        for (const Hlidka* h : hlidky)
            if (patri(h))
                zbyle.append(h);
        return zbyle;
    };
    for (const SkupinaKategorie& s : skupiny) {
        // The copy keeps the category's name and abbreviation; only the four lists are filtered,
        // each keeping its order.
        SkupinaKategorie v{s.nazev,
                           s.zkratka,
                           filtr(s.serazene),
                           filtr(s.neserazene),
                           filtr(s.diskvalifikovane),
                           filtr(s.naTrati)};
        if (v.pocet() > 0)
            vyber.append(std::move(v));
    }
    return vyber;
}

QString vysledkyKategorii(const QList<SkupinaKategorie>& skupiny, int uroven,
                          const RadkyHlidek& radky) {
    QString html;
    for (const SkupinaKategorie& s : skupiny)
        html += sekceKategorie(s, uroven, radky);
    return html;
}

// The clubs of the patrols, each once, in Czech alphabetical order.
QStringList oddilyHlidek(const Zavod& zavod) {
    QStringList nazvy;
    // Patrol numbers run from 1, and the count is clamped to 0..MaxHlidek before it bounds the
    // index.
    for (int i = 1; i <= std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek); ++i) {
        const Hlidka& h = zavod.Hlidky[i];
        for (const QString& o : {h.Oddil1.trimmed(), h.Oddil2.trimmed()})
            if (!o.isEmpty() && o != ZnackaJednotlivce && !nazvy.contains(o))
                nazvy.append(o);
    }
    // Czech collation puts names in Czech order, e.g. "Ch" after "H" and "Č" after "C".
    QCollator razeni(QLocale(QLocale::Czech, QLocale::Czechia));
    std::sort(nazvy.begin(), nazvy.end(), razeni);
    return nazvy;
}

QString startovka(const Zavod& zavod) {
    QHash<QString, QString> nazvyKategorii;
    // Filled from the last category down, and insert replaces, so when two categories share an
    // abbreviation the lower-numbered one gives the name.
    for (int k = std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii); k >= 1; --k)
        nazvyKategorii.insert(zavod.VekoveKategorie[k].ZkratkaKategorie.trimmed(),
                              zavod.VekoveKategorie[k].NazevKategorie.trimmed());
    QString html = QStringLiteral(
        "<h1>Startovní listina</h1><table class=\"stl\"><thead><tr><th class=\"cas\">Start</th>"
        "<th class=\"c\">Č.</th><th>Hlídka, oddíl</th><th class=\"kat-n\">Kategorie</th></tr>"
        "</thead><tbody>");
    for (int i = 1; i <= std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek); ++i) {
        const Hlidka& h = zavod.Hlidky[i];
        const QString zkratka = h.ZkratkaKategorie.trimmed();
        // Patrols come in their stored order. An abbreviation not in the category table is shown
        // as it stands.
        html += QStringLiteral("<tr><td class=\"cas\">") + casNaText(h.PredpokladanyCasStart) +
                QStringLiteral("</td>") + bunkaCisla(h) + bunkaHlidky(h) + QStringLiteral("<td>") +
                htmlText(nazvyKategorii.value(zkratka, zkratka)) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</tbody></table>");
}

QString uvod(const Zavod& zavod, const QList<SkupinaKategorie>& skupiny,
             const QStringList& oddilyZavodu) {
    const InformaceOZavodu& info = zavod.Informace;
    QString html = QStringLiteral("<h1>") + t(info.NazevZavodu) + QStringLiteral("</h1>");
    html += QStringLiteral("<p class=\"info\">");
    if (!info.Datum.trimmed().isEmpty())
        html += QStringLiteral("<span>") + t(info.Datum) + QStringLiteral("</span> ");
    if (!info.MistoKonani.trimmed().isEmpty())
        html += QStringLiteral("<span>") + t(info.MistoKonani) + QStringLiteral("</span>");
    html += QStringLiteral("</p><p><a class=\"tl\" href=\"/vysledky\">Výsledky všech kategorií</a> "
                           "<a class=\"tl\" href=\"/startovka\">Startovní listina</a></p>");
    html += QStringLiteral("<h2>Kategorie</h2><ul class=\"seznam\">");
    // The count includes the patrols of all four lists, so patrols still on course count too.
    for (const SkupinaKategorie& s : skupiny)
        html += QStringLiteral("<li><a href=\"") + odkaz(QStringLiteral("/vysledky/"), s.zkratka) +
                QStringLiteral("\">") + htmlText(s.nazev) + QStringLiteral("</a> <small>") +
                QString::number(s.pocet()) + QStringLiteral("</small></li>");
    html += QStringLiteral("</ul><h2>Oddíly</h2><ul class=\"seznam\">");
    for (const QString& o : oddilyZavodu)
        html += QStringLiteral("<li><a href=\"") + odkaz(QStringLiteral("/oddily/"), o) +
                QStringLiteral("\">") + htmlText(o) + QStringLiteral("</a></li>");
    return html + QStringLiteral("</ul>");
}

// Status 200 unless a status is given; the error pages pass 404 and 405.
StrankaWebu html(const QString& text, int stav = 200) {
    return {stav, "text/html; charset=utf-8", text.toStdString()};
}

// The answers to a path that is not there and to a request that would write.
void doplnitChyby(StrankyZavodu& stranky, const VzhledStranek& vzhled) {
    stranky.nenalezeno = html(vzhled.chyba(QStringLiteral("Stránka nenalezena"),
                                           QStringLiteral("Taková stránka tu není.")),
                              404);
    stranky.nepovolenaMetoda = html(vzhled.chyba(QStringLiteral("Nepovolený požadavek"),
                                                 QStringLiteral("Výsledky se tu dají jen číst.")),
                                    405);
}

} // namespace

const StrankaWebu& StrankyZavodu::stranka(const std::string& cesta) const {
    auto nalez = podleCesty.find(cesta);
    // Without an exact match, a trailing slash is dropped and the path is looked up again:
    // "/startovka/" finds "/startovka". "/" itself is never shortened.
    if (nalez == podleCesty.end() && cesta.size() > 1 && cesta.back() == '/')
        nalez = podleCesty.find(cesta.substr(0, cesta.size() - 1));
    return nalez == podleCesty.end() ? nenalezeno : nalez->second;
}

std::shared_ptr<const StrankyZavodu> vykreslitStranky(const Zavod& zavod, long long verze,
                                                      const QDateTime& zmena) {
    auto stranky = std::make_shared<StrankyZavodu>();
    stranky->verze = verze;
    const QString nazevZavodu = zavod.Informace.NazevZavodu.trimmed();
    const VzhledStranek vzhled(nazevZavodu, verze, zmena);

    const QList<SkupinaKategorie> skupiny = skupinyKategorii(zavod);
    const RadkyHlidek radky = radkyHlidek(skupiny);
    const QStringList oddilyZavodu = oddilyHlidek(zavod);
    auto& p = stranky->podleCesty;
    p["/"] = html(vzhled.stranka(nazevZavodu, uvod(zavod, skupiny, oddilyZavodu)));
    p["/vysledky"] =
        html(vzhled.stranka(QStringLiteral("Výsledky"),
                            QStringLiteral("<h1>Výsledky</h1>") +
                                (skupiny.isEmpty() ? QStringLiteral("<p>Závod nemá hlídky.</p>")
                                                   : vysledkyKategorii(skupiny, 2, radky))));
    // A category without an abbreviation gets no page of its own. emplace keeps the first group
    // when two share an abbreviation.
    for (const SkupinaKategorie& s : skupiny)
        if (!s.zkratka.isEmpty())
            p.emplace(klic(QStringLiteral("/vysledky/"), s.zkratka),
                      html(vzhled.stranka(s.nazev, sekceKategorie(s, 1, radky))));
    // The patrols of each club, found in one pass: a pair counts for both clubs.
    QHash<QString, QSet<const Hlidka*>> hlidkyOddilu;
    // Empty club names are gathered here too, but only the names in oddilyZavodu are looked up
    // below.
    for (int i = 1; i <= std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek); ++i) {
        const Hlidka& h = zavod.Hlidky[i];
        hlidkyOddilu[h.Oddil1.trimmed()].insert(&h);
        if (!jeJednotlivec(h))
            hlidkyOddilu[h.Oddil2.trimmed()].insert(&h);
    }
    for (const QString& o : oddilyZavodu) {
        const QSet<const Hlidka*>& zOddilu = hlidkyOddilu[o];
        const QList<SkupinaKategorie> skupinyOddilu =
            vybratZeSkupin(skupiny, [&](const Hlidka* h) { return zOddilu.contains(h); });
        // A club's page shows its patrols under their categories, reusing the rows already
        // rendered. A pair from two clubs appears on both pages.
        p.emplace(
            klic(QStringLiteral("/oddily/"), o),
            html(vzhled.stranka(o, QStringLiteral("<h1>") + htmlText(o) + QStringLiteral("</h1>") +
                                       vysledkyKategorii(skupinyOddilu, 2, radky))));
    }
    p["/startovka"] = html(vzhled.stranka(QStringLiteral("Startovní listina"), startovka(zavod)));
    const QByteArray json = zavodNaJsonText(zavod);
    p["/api/zavod.json"] = {200, "application/json; charset=utf-8",
                            std::string(json.constData(), static_cast<size_t>(json.size()))};
    // The version as text with a newline. The pages' script trims it and compares it with the
    // page's data-verze.
    p["/api/verze"] = {200, "text/plain; charset=utf-8", std::to_string(verze) + "\n"};

    doplnitChyby(*stranky, vzhled);
    return stranky;
}

std::shared_ptr<const StrankyZavodu> strankyBezZavodu() {
    auto stranky = std::make_shared<StrankyZavodu>();
    // Version 0 and an invalid time give a footer without a time. The pages' script then takes any
    // published version other than 0 as a change and loads the race's page in place.
    const VzhledStranek vzhled(QString(), 0, QDateTime());
    stranky->podleCesty["/"] =
        html(vzhled.chyba(QStringLiteral("Výsledky"), QStringLiteral("Závod se teprve načítá.")));
    stranky->podleCesty["/api/verze"] = {200, "text/plain; charset=utf-8", "0\n"};
    doplnitChyby(*stranky, vzhled);
    return stranky;
}

const std::string& pravidlaObsahu() {
    // Built once, on the first call, because the script it hashes does not change while the
    // program runs.
    static const std::string pravidla = VzhledStranek::pravidlaObsahu().toStdString();
    return pravidla;
}
