#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class Mrizka;
struct Zavod;

// Rules of the cups and relays settings: which categories count in each of the
// four competitions and how many patrols of one club count at most.

// Columns of the table: a category per row, then "ano"/"ne" for each competition.
namespace TabulkaPoharu {
enum Sloupec {
    Poradi = 0,
    Nazev,
    Zkratka,
    BilyPohar,
    CervenyPohar,
    StafetaZenska,
    StafetaMuzska,
};
}
inline constexpr int SloupcuTabulkyPoharu = TabulkaPoharu::StafetaMuzska + 1;

// Column of competition `pohar` (1..4).
int sloupecPoharu(int pohar);

// The longest maximum the user may type.
inline constexpr int MaxDelkaMaxima = 2;

// Header row and one row per category of the race; row 1 becomes the current row.
void naplnitTabulkuPoharu(Mrizka& tabulka, const Zavod& zavod);

// The four maximums as the boxes show them.
QStringList textyMaxim(const Zavod& zavod);

// A box the user leaves empty shows its zero.
QString textMaximaPoOpusteni(const QString& text);

// The whole number the box starts with (digits pasted after other text do not
// count); an empty box counts as 0.
int16_t maximumZTextu(const QString& text);

// Turns the current row's cell of competition `pohar` from exactly "ano" to "ne",
// and from anything else to "ano".
void prepnoutUcast(Mrizka& tabulka, int pohar);

// Stores the four maximums and the flags of the table's categories; the flags of
// categories beyond them stay as they are.
void ulozitPohary(Zavod& zavod, const Mrizka& tabulka, const QStringList& maxima);
