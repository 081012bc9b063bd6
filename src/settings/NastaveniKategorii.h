#pragma once

#include <QString>
#include <QStringList>

class Dialogy;
class Mrizka;
class PracovniData;
struct Zavod;

// Rules of the category settings. The window edits a working table, one row per
// category; the records change only when the table is stored.

// Columns of the working table.
namespace TabulkaKategorii {
enum Sloupec {
    Poradi = 0,
    Nazev,
    Zkratka,
    RokOd,
    RokDo,
    Barva,
};
}
inline constexpr int SloupcuTabulkyKategorii = TabulkaKategorii::Barva + 1;

// Longest texts the user may type.
inline constexpr int MaxDelkaNazvuKategorie = 20;
inline constexpr int MaxDelkaZkratkyKategorie = 6;
inline constexpr int MaxDelkaRoku = 4;
inline constexpr int MaxDelkaBarvyTrate = 16;

// A birth-year box takes digits and Backspace only.
bool povolenZnakRoku(char32_t znak);

// Header row and one row per category of the race; row 1 becomes the current row.
void naplnitTabulkuKategorii(Mrizka& tabulka, const Zavod& zavod);

int pocetKategoriiTabulky(const Mrizka& tabulka);
// "Počet kategorií: " and the number of category rows.
QString textPoctuKategorii(const Mrizka& tabulka);

// The texts of the current row the entry fields show: name, abbreviation, first
// and last birth year, colour.
QStringList poleAktualniKategorie(const Mrizka& tabulka);
// An entry field's trimmed text into its column of the current row.
void zapsatDoAktualniKategorie(Mrizka& tabulka, TabulkaKategorii::Sloupec sloupec,
                               const QString& text);

// The buttons; each shows its refusal and returns false when it changed nothing.
bool pridatKategorii(Mrizka& tabulka, Dialogy& dialogy);
// Removes the last row, whichever row is selected.
bool ubratKategorii(Mrizka& tabulka, Dialogy& dialogy);
// The default names, colours and birth years counted back from `rok`.
bool doplnitImplicitniKategorie(Mrizka& tabulka, Dialogy& dialogy, int rok);

// Checks the table and stores it into the records, then clears every reference
// to a category beyond its end. Shows the refusal and stores nothing when a row
// lacks a name or holds a birth year that is not a number.
bool ulozitKategorie(PracovniData& data, const Mrizka& tabulka, Dialogy& dialogy);

// Patrols (records and both working tables), controls and cups forget the
// categories from `pocet` + 1 on.
void odstranitOdkazyNaKategorieZa(PracovniData& data, int pocet);
