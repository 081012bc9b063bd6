#include "print/ZaznamTisku.h"

namespace {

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

void ZaznamTisku::nastavStranku(int papir, Orientace orientace, int vyska, int sirka) {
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

int ZaznamTisku::zmeritText(const Pismo& pismo, const QString& text) const {
    return sirkaPodlePravidla(pismo, text);
}
