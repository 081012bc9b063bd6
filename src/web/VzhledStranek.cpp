/*
 * Wraps every results page in one HTML frame: the shared stylesheet, a navigation bar, the content
 * in main, a footer with the race's last change, and the refresh script. pravidlaObsahu puts the
 * script's SHA-256 hash into the Content-Security-Policy. The frame and the script depend on each
 * other. The script reads the served version from the body's data-verze and swaps in main and
 * footer of the fetched page, so anything placed outside those two is not refreshed until a full
 * reload.
 */
#include "web/VzhledStranek.h"

#include "io/ExportHtm.h"

#include <QCryptographicHash>

namespace {

// Light, readable from a 320 px phone to a desktop, and on paper without the
// navigation. Names sit above their club, so that no column of a table is
// wider than a phone needs.
const QString Styl = QStringLiteral(
    ":root{color-scheme:light}"
    "body{font-family:system-ui,-apple-system,\"Segoe UI\",Roboto,\"Liberation Sans\",Arial,"
    "sans-serif;margin:0 auto;max-width:62rem;padding:0 .6rem 1rem;color:#1a1a1a;"
    "background:#fff;line-height:1.35;font-size:16px}"
    "nav{display:flex;flex-wrap:wrap;gap:.2rem .9rem;padding:.55rem 0;border-bottom:2px solid "
    "#2a5d9f;margin-bottom:.4rem}"
    "nav a{font-weight:600}nav .zavod{flex-basis:100%;font-size:.9rem;color:#444}"
    "a{color:#1c4f91}h1{font-size:1.45rem;margin:.6rem 0 .4rem}"
    "h2{font-size:1.2rem;margin:1.2rem 0 .3rem}h3{font-size:1rem;margin:.8rem 0 .2rem;"
    "color:#555}"
    "table{border-collapse:collapse;width:100%;margin:.2rem 0 .6rem;table-layout:fixed}"
    "th,td{padding:.3rem .35rem;text-align:left;vertical-align:top;border-bottom:1px solid "
    "#d8dde6;overflow-wrap:anywhere}"
    "th{font-size:.8rem;color:#444;background:#eef2f8}"
    ".m{width:4.6em;text-align:right;white-space:nowrap}td.m{font-weight:700}"
    ".c{width:2.4em;text-align:right}td.c{color:#555}"
    ".cas{width:5.3em;white-space:nowrap;font-variant-numeric:tabular-nums}"
    ".b{width:3.4em;text-align:right;white-space:nowrap}.tr{width:4.4em}.kat-n{width:35%}"
    ".duvod{width:40%}.trm{display:none}"
    ".hl .od{display:block;font-size:.85em;color:#555}"
    "tr.ns{background:#fff8e1}.pozn{font-size:.72rem;font-weight:400;color:#8a5a00}"
    "table.dis td,table.tra td{color:#444}"
    ".info span{margin-right:1rem}.seznam{padding-left:1.2rem;columns:14rem}"
    ".seznam small{color:#666}a.tl{display:inline-block;margin:0 1rem .3rem 0;font-weight:600}"
    "footer{margin-top:1.5rem;font-size:.8rem;color:#555}"
    "@media (max-width:480px){body{font-size:15px;padding:0 .3rem}"
    "th,td{padding:.25rem .2rem}.tr{display:none}.trm{display:block;font-size:.75em;"
    "color:#555;white-space:normal}.m{width:4.4em}.pozn{font-size:.66rem}.kat-n{width:28%}}"
    "@media print{nav,.zivy{display:none}body{max-width:none;font-size:10pt}a{color:inherit;"
    "text-decoration:none}th{background:none}section.kat{break-inside:auto}"
    "h1,h2,h3{break-after:avoid}tr{break-inside:avoid}tr.ns{background:none}}");

// Asks for the race's version every second; when it changed, the page is
// fetched again and its content replaced in place, so that the reader stays
// where they were on the page.
const QString Skript = QStringLiteral(
    "(function(){var b=document.body,v=b.getAttribute('data-verze');"
    "function dalsi(){setTimeout(zjistit,1000)}"
    "function zjistit(){fetch('/api/verze',{cache:'no-store'}).then(function(r){"
    "return r.text()}).then(function(n){n=n.trim();if(!n||n===v)return;"
    "return fetch(location.pathname,{cache:'no-store'}).then(function(r){return r.text()})"
    ".then(function(h){var d=new DOMParser().parseFromString(h,'text/html');"
    "['main','footer'].forEach(function(s){var z=d.querySelector(s),c=document.querySelector(s);"
    "if(z&&c)c.replaceWith(document.adoptNode(z))});document.title=d.title;"
    "v=n;b.setAttribute('data-verze',n)})}).catch(function(){}).then(dalsi)}dalsi()})();");

// The policy allows the inline script only by this hash, computed from the same string stranka
// writes between the script tags. Any character added inside or around that text in the page would
// stop it matching, and the browser would block the script.
QString kontrolniSoucetSkriptu() {
    return QString::fromLatin1(
        QCryptographicHash::hash(Skript.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

} // namespace

VzhledStranek::VzhledStranek(const QString& nazevZavodu, long long verze, const QDateTime& zmena)
    : m_nazevZavodu(nazevZavodu.trimmed()), m_verze(verze), m_zmena(zmena) {}

QString VzhledStranek::stranka(const QString& titulek, const QString& obsah) const {
    // A race without a name still gets a title and a navigation label.
    const QString nazev = m_nazevZavodu.isEmpty() ? QStringLiteral("Výsledky") : m_nazevZavodu;
    QString html;
    html.reserve(obsah.size() + Styl.size() + Skript.size() + 1200);
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
                           "<title>");
    // A page whose title equals the race's name gets that name alone; every other page gets e.g.
    // "Startovní listina – <race name>".
    html += htmlText(titulek == m_nazevZavodu ? titulek : titulek + QStringLiteral(" – ") + nazev);
    html += QStringLiteral("</title><style>") + Styl + QStringLiteral("</style></head><body ");
    // data-verze carries the version served, which the script compares with /api/verze.
    html += QStringLiteral("data-verze=\"%1\"><nav><span class=\"zavod\">").arg(m_verze);
    html += htmlText(nazev);
    html += QStringLiteral("</span><a href=\"/\">Závod</a><a href=\"/vysledky\">Výsledky</a>"
                           "<a href=\"/startovka\">Startovní listina</a></nav><main>");
    html += obsah;
    html += QStringLiteral("</main><footer>");
    // The footer line appears only with a valid time, so the pages of a server without a race have
    // an empty footer.
    if (m_zmena.isValid())
        html += QStringLiteral("Poslední změna závodu: ") +
                m_zmena.toString(QStringLiteral("d. M. yyyy H:mm:ss")) +
                QStringLiteral("<span class=\"zivy\"> · stránka se obnovuje sama</span>");
    // The script sits at the end of body, so document.body, which it reads at once, already
    // exists.
    html +=
        QStringLiteral("</footer><script>") + Skript + QStringLiteral("</script></body></html>\n");
    return html;
}

QString VzhledStranek::chyba(const QString& titulek, const QString& text) const {
    // Both texts are escaped here, so callers pass plain text.
    return stranka(titulek, QStringLiteral("<h1>") + htmlText(titulek) +
                                QStringLiteral("</h1><p>") + htmlText(text) +
                                QStringLiteral("</p><p><a href=\"/\">Na úvodní stránku</a></p>"));
}

QString VzhledStranek::pravidlaObsahu() {
    // Nothing is allowed by default. The policy then allows inline style for the one style
    // element, the script by its hash, fetches to the same origin for the refresh, and images from
    // the origin or data: URLs. It forbids forms, base changes and framing.
    return QStringLiteral("default-src 'none'; style-src 'unsafe-inline'; script-src 'sha256-") +
           kontrolniSoucetSkriptu() +
           QStringLiteral("'; connect-src 'self'; img-src 'self' data:; base-uri 'none'; "
                          "form-action 'none'; frame-ancestors 'none'");
}
