/*
 * Records each page set-up, text, line and document end as an Operace, in call order. The list can
 * be read as tab-separated lines, counted by pages, or drawn again on another device by
 * prehratZaznam. Page set-up also keeps the page's orientation and width for text measuring. A
 * given Mereni receives them, and without one widths follow the fixed rule.
 */
#include "print/ZaznamTisku.h"

#include <algorithm>

namespace {

// Style letters in the fixed order B, I, U, S; for example, bold with strikeout gives "BS", and no
// style gives "-".
QString styl(const Pismo& p) {
    QString s;
    if (p.tucne)
        s += QLatin1Char('B');
    if (p.kurziva)
        s += QLatin1Char('I');
    if (p.podtrzene)
        s += QLatin1Char('U');
    if (p.preskrtnute)
        s += QLatin1Char('S');
    return s.isEmpty() ? QStringLiteral("-") : s;
}

} // namespace

// For a page, x, y, x2 and y2 carry paper, orientation, height and width; the orientation is
// written as its enum number, 1 or 2.
QString ZaznamTisku::Operace::radek() const {
    const QChar tab = QLatin1Char('\t');
    switch (druh) {
    case Druh::Stranka:
        return QStringLiteral("stranka") + tab + QString::number(x) + tab + QString::number(y) +
               tab + QString::number(x2) + tab + QString::number(y2);
    case Druh::Text:
        return QStringLiteral("text") + tab + QString::number(x) + tab + QString::number(y) + tab +
               pismo.nazev + tab + QString::number(pismo.velikost) + tab + styl(pismo) + tab + text;
    case Druh::Cara:
        return QStringLiteral("cara") + tab + QString::number(x) + tab + QString::number(y) + tab +
               QString::number(x2) + tab + QString::number(y2);
    case Druh::Konec:
        return QStringLiteral("konec");
    }
    return {};
}

// Orientation and width are stored before the page is recorded, so every text measured after this
// call is measured for this page.
void ZaznamTisku::nastavStranku(int papir, Orientace orientace, int vyska, int sirka) {
    m_orientace = orientace;
    m_sirkaStranky = sirka;
    Operace o;
    o.druh = Operace::Druh::Stranka;
    o.x = papir;
    o.y = static_cast<int>(orientace);
    o.x2 = vyska;
    o.y2 = sirka;
    m_operace.append(o);
}

void ZaznamTisku::cara(int x1, int y1, int x2, int y2) {
    Operace o;
    o.druh = Operace::Druh::Cara;
    o.x = x1;
    o.y = y1;
    o.x2 = x2;
    o.y2 = y2;
    m_operace.append(o);
}

void ZaznamTisku::konecDokumentu() {
    Operace o;
    o.druh = Operace::Druh::Konec;
    m_operace.append(o);
}

QStringList ZaznamTisku::radky() const {
    QStringList r;
    r.reserve(m_operace.size());
    for (const Operace& o : m_operace)
        r.append(o.radek());
    return r;
}

// Counts UTF-16 code units; an 8-point "číslo" is 5 × 8 × 2 = 80 units.
int ZaznamTisku::sirkaPodlePravidla(const Pismo& pismo, const QString& text) {
    return static_cast<int>(text.size()) * pismo.velikost * 2;
}

void ZaznamTisku::kreslitText(int x, int y, const Pismo& pismo, const QString& text) {
    Operace o;
    o.druh = Operace::Druh::Text;
    o.x = x;
    o.y = y;
    o.pismo = pismo;
    o.text = text;
    m_operace.append(o);
}

// Before any page, the measure gets portrait and a width of 2100.
int ZaznamTisku::zmeritText(const Pismo& pismo, const QString& text) const {
    if (m_mereni)
        return m_mereni(pismo, text, m_orientace, m_sirkaStranky);
    return sirkaPodlePravidla(pismo, text);
}

int ZaznamTisku::pocetStranek() const {
    return static_cast<int>(std::count_if(m_operace.begin(), m_operace.end(), [](const Operace& o) {
        return o.druh == Operace::Druh::Stranka;
    }));
}

// Reads the orientation back from the y of the first page record.
TiskoveZarizeni::Orientace ZaznamTisku::orientacePrvniStranky() const {
    for (const Operace& o : m_operace)
        if (o.druh == Operace::Druh::Stranka)
            return static_cast<Orientace>(o.y);
    return Orientace::NaVysku;
}

// The title is set before any operation, so a device that reads it when its first page starts sees
// it.
void prehratZaznam(const ZaznamTisku& zaznam, TiskoveZarizeni& zarizeni) {
    using Druh = ZaznamTisku::Operace::Druh;
    zarizeni.nastavTitulek(zaznam.titulek());
    for (const ZaznamTisku::Operace& o : zaznam.operace()) {
        switch (o.druh) {
        case Druh::Stranka:
            zarizeni.nastavStranku(o.x, static_cast<TiskoveZarizeni::Orientace>(o.y), o.x2, o.y2);
            break;
        case Druh::Text:
            // The whole recorded font is set before each text, so styles never carry over from the
            // device's previous font.
            zarizeni.nastavPismo(o.pismo);
            zarizeni.tisk(o.x, o.y, o.text);
            break;
        case Druh::Cara:
            zarizeni.cara(o.x, o.y, o.x2, o.y2);
            break;
        case Druh::Konec:
            zarizeni.konecDokumentu();
            break;
        }
    }
}
