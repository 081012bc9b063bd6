#pragma once

#include "print/TiskoveZarizeni.h"

struct Zavod;
class Mrizka;

#include <QList>
#include <QString>
#include <functional>

// Pieces every printed list is built from.
namespace PrvkyTisku {

inline const QString Arial = QStringLiteral("Arial");
inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString Bookman = QStringLiteral("Bookman Old Style");

Pismo pismo(const QString& nazev, int velikost, bool tucne = false, bool kurziva = false);

// Portrait: 3010 high, 2100 wide; landscape: 2100 high, 3010 wide.
void stranka(TiskoveZarizeni& z, TiskoveZarizeni::Orientace orientace);

void text(TiskoveZarizeni& z, const Pismo& p, int x, int y, const QString& text);

// "strana: n" in Arial 8.
void cisloStrany(TiskoveZarizeni& z, int x, int y, int strana);

// Vertical lines from y1 to y2 at each x.
void svisleCary(TiskoveZarizeni& z, const QList<int>& xs, int y1, int y2);

// The head box: horizontal lines from x of the first to x of the last column
// line at y1 and y2, and a vertical line at every column line.
void ramecek(TiskoveZarizeni& z, const QList<int>& sloupce, int y1, int y2);

// Rows `radku` to a page, counted 1..radku on each page. After the last row of
// a page the page is ended at once and the next one begun with its head, so a
// count that fills its pages exactly ends with a page of the head only.
class Strankovani {
public:
    Strankovani(TiskoveZarizeni& z, int radkuNaStranu, std::function<void(int strana)> hlavicka);
    // The number of the next row on this page, 1..radkuNaStranu.
    int dalsiRadek() const { return m_radek + 1; }
    // Call after drawing row dalsiRadek().
    void radekHotov();
    void konec();

private:
    TiskoveZarizeni& m_z;
    int m_radkuNaStranu;
    std::function<void(int)> m_hlavicka;
    int m_strana = 1;
    int m_radek = 0;
};

// The trimmed name of the category whose trimmed abbreviation is `zkratka`, among
// categories 1..PocetKategorii; the last match wins, none gives an empty text.
QString nazevKategorie(const Zavod& zavod, const QString& zkratka);

// The abbreviation of the category named `nazev` (trimmed), among categories
// 1..pocet; the last match wins, none gives an empty text.
QString zkratkaKategorie(const Zavod& zavod, const QString& nazev, int pocet);

// Data rows of the start list.
int pocetHlidek(const Mrizka& startovniListina);

// The trimmed cell.
QString bunka(const Mrizka& m, int radek, int sloupec);

} // namespace PrvkyTisku
