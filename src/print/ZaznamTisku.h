#pragma once

#include "print/TiskoveZarizeni.h"

#include <QList>
#include <QStringList>
#include <functional>

// A print device that only records what it is asked to draw: the tests read
// the record, `trasomat-cli tisk --operace` prints it, and the print preview
// keeps it to paint its pages from.
//
// Text width has no real font behind it unless a measure is given, so by
// default it follows a fixed rule: every character is twice the font size in
// points wide (a 10-point "ABC" is 60 units), whatever the face and style. That
// is close to an average Latin letter of the printed faces (about 0.57 of the
// em) and never depends on the machine.
class ZaznamTisku : public TiskoveZarizeni {
public:
    // Width of a text in units on a page of that orientation and scale width.
    using Mereni = std::function<int(const Pismo& pismo, const QString& text, Orientace orientace,
                                     int sirkaStranky)>;

    // `mereni` replaces the fixed rule.
    explicit ZaznamTisku(Mereni mereni = {}) : m_mereni(std::move(mereni)) {}

    struct Operace {
        enum class Druh { Stranka, Text, Cara, Konec };
        Druh druh = Druh::Text;
        int x = 0;  // text and line start; for a page its paper
        int y = 0;  // for a page its orientation
        int x2 = 0; // line end; for a page its height
        int y2 = 0; // for a page its width
        Pismo pismo;
        QString text;

        // One line of the listing, fields separated by tabs:
        // "stranka PAPIR ORIENTACE VYSKA SIRKA", "text X Y PISMO VELIKOST STYL TEXT"
        // (STYL the letters B, I, U, S of the styles that are on, or "-"),
        // "cara X1 Y1 X2 Y2", "konec".
        QString radek() const;
    };

    void nastavStranku(int papir, Orientace orientace, int vyska, int sirka) override;
    void cara(int x1, int y1, int x2, int y2) override;
    void konecDokumentu() override;

    const QList<Operace>& operace() const { return m_operace; }
    // Pages set up so far.
    int pocetStranek() const;
    // The orientation of the first page (portrait when there is none).
    Orientace orientacePrvniStranky() const;
    QStringList radky() const;
    void vymazat() { m_operace.clear(); }

    static int sirkaPodlePravidla(const Pismo& pismo, const QString& text);

protected:
    void kreslitText(int x, int y, const Pismo& pismo, const QString& text) override;
    int zmeritText(const Pismo& pismo, const QString& text) const override;

private:
    Mereni m_mereni;
    Orientace m_orientace = Orientace::NaVysku;
    int m_sirkaStranky = 2100;
    QList<Operace> m_operace;
};

// Draws the recorded operations again on `zarizeni`, in order: pages, fonts,
// texts, lines and document ends; the title goes with them.
void prehratZaznam(const ZaznamTisku& zaznam, TiskoveZarizeni& zarizeni);
