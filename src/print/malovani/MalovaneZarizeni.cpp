/*
 * Paints a device's unit coordinates on pages that a subclass supplies. nastavStranku asks
 * zacitStranku for a painter and derives x and y scale factors from the paint device's size and
 * the page's unit size. Line and text positions are multiplied by those factors, and measured
 * widths are divided by the x factor. konecDokumentu drops the painter and calls ukoncitStranku,
 * so pages begin and end in pairs; while no painter is held, drawing is skipped and measuring
 * returns 0.
 */
#include "print/malovani/MalovaneZarizeni.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>

void MalovaneZarizeni::nastavStranku(int /*papir*/, Orientace orientace, int vyska, int sirka) {
    // Every page is A4; a page left open is finished first.
    if (m_painter)
        konecDokumentu();
    // When the subclass gives no painter, the page is not counted and all drawing is ignored until
    // the next page.
    m_painter = zacitStranku(orientace);
    if (!m_painter)
        return;
    QPaintDevice* zarizeni = m_painter->device();
    // A device 4000 dots wide over 2800 units gives about 1.43 dots per unit; the max guards
    // against a zero size.
    m_sx = static_cast<double>(zarizeni->width()) / std::max(1, sirka);
    m_sy = static_cast<double>(zarizeni->height()) / std::max(1, vyska);
    // A thin line: about 0.15 mm.
    QPen pero(Qt::black);
    // 0.15 mm in device dots, never under 1; at 600 dpi this is about 3.5.
    pero.setWidthF(std::max(1.0, zarizeni->logicalDpiX() * 0.15 / 25.4));
    m_painter->setPen(pero);
    ++m_stranek;
}

void MalovaneZarizeni::cara(int x1, int y1, int x2, int y2) {
    if (m_painter)
        m_painter->drawLine(QPointF(x1 * m_sx, y1 * m_sy), QPointF(x2 * m_sx, y2 * m_sy));
}

void MalovaneZarizeni::konecDokumentu() {
    if (!m_painter)
        return;
    m_painter = nullptr;
    ukoncitStranku();
}

QFont MalovaneZarizeni::font(const Pismo& pismo) {
    QFont f(pismo.nazev);
    f.setPointSizeF(pismo.velikost);
    f.setBold(pismo.tucne);
    f.setItalic(pismo.kurziva);
    f.setUnderline(pismo.podtrzene);
    f.setStrikeOut(pismo.preskrtnute);
    return f;
}

void MalovaneZarizeni::kreslitText(int x, int y, const Pismo& pismo, const QString& text) {
    if (!m_painter || text.isEmpty())
        return;
    const QFont f = font(pismo);
    m_painter->setFont(f);
    const QFontMetricsF metriky(f, m_painter->device());
    // drawText places the baseline, so adding the ascent puts the text's top at y, as
    // TiskoveZarizeni promises.
    m_painter->drawText(QPointF(x * m_sx, y * m_sy + metriky.ascent()), text);
}

int MalovaneZarizeni::zmeritText(const Pismo& pismo, const QString& text) const {
    if (!m_painter)
        return 0;
    const QFontMetricsF metriky(font(pismo), m_painter->device());
    // The device width is turned back into units and rounded.
    return static_cast<int>(std::lround(metriky.horizontalAdvance(text) / m_sx));
}

// Measures on a 1×1 image set to 1200 dpi, then converts dots to mm and mm to units. For example,
// 50 mm of landscape text with 5 mm margins and a width of 2870 units gives 50 × 2870 / 287 = 500
// units.
int MalovaneZarizeni::sirkaTextuNaA4(const Pismo& pismo, const QString& text, Orientace orientace,
                                     int sirkaStranky, double okrajMm) {
    // A printer's resolution: text widths of the faces hardly depend on it there.
    constexpr double Rozliseni = 1200;
    constexpr double MmNaPalec = 25.4;
    QImage platno(1, 1, QImage::Format_Mono);
    platno.setDotsPerMeterX(static_cast<int>(std::lround(Rozliseni / MmNaPalec * 1000)));
    platno.setDotsPerMeterY(platno.dotsPerMeterX());
    const QFontMetricsF metriky(font(pismo), &platno);
    const double sirkaMm = metriky.horizontalAdvance(text) / Rozliseni * MmNaPalec;
    const double stranaMm = (orientace == Orientace::NaSirku ? 297.0 : 210.0) - 2 * okrajMm;
    return static_cast<int>(std::lround(sirkaMm * std::max(1, sirkaStranky) / stranaMm));
}
