#pragma once

#include "print/TiskoveZarizeni.h"

#include <QFont>
#include <QPainter>

class QPaintDevice;

// A print device that paints with QPainter. The page's scale is stretched onto
// the page's printable area; fonts keep their point sizes, and text width comes
// from the real metrics of the font on the paint device. Subclasses supply the
// pages: a printer job per document, or pages of one PDF file.
class MalovaneZarizeni : public TiskoveZarizeni {
public:
    void nastavStranku(int papir, Orientace orientace, int vyska, int sirka) override;
    void cara(int x1, int y1, int x2, int y2) override;
    void konecDokumentu() override;

    // Pages painted so far.
    int pocetStranek() const { return m_stranek; }

    // Width in units, as this device measures it, of a text on an A4 page of the
    // orientation whose printable area (the page less `okrajMm` on every side)
    // is `sirkaStranky` units wide; for measuring before any page is painted.
    static int sirkaTextuNaA4(const Pismo& pismo, const QString& text, Orientace orientace,
                              int sirkaStranky, double okrajMm);

protected:
    // Begins painting a page of the orientation; nullptr when it cannot.
    virtual QPainter* zacitStranku(Orientace orientace) = 0;
    // The page begun last is complete.
    virtual void ukoncitStranku() = 0;

    void kreslitText(int x, int y, const Pismo& pismo, const QString& text) override;
    int zmeritText(const Pismo& pismo, const QString& text) const override;

private:
    static QFont font(const Pismo& pismo);

    QPainter* m_painter = nullptr;
    double m_sx = 1;
    double m_sy = 1;
    int m_stranek = 0;
};
