#pragma once

#include "model/Zavod.h"

#include <QStringList>

class Mrizka;
class PracovniData;

// Columns of the start list.
namespace Stl {
enum Sloupec {
    Poradi = 0,
    StartovniCislo,
    Prijmeni1,
    Jmeno1,
    Rocnik1,
    Oddil1,
    Prijmeni2,
    Jmeno2,
    Rocnik2,
    Oddil2,
    Kategorie,
    CasStart,
    ID,
};
}
inline constexpr int SloupcuStartovniListiny = Stl::ID + 1;

// Columns of the results table.
namespace Vsl {
enum Sloupec {
    Poradi = 0,
    Umisteni,
    StartovniCislo,
    Prijmeni1,
    Jmeno1,
    Rocnik1,
    Oddil1,
    Prijmeni2,
    Jmeno2,
    Rocnik2,
    Oddil2,
    Kategorie,
    Kontrola1,                           // 12..23: result at K1..K12
    Zdrzeni1 = Kontrola1 + PocetKontrol, // 24..35: holding at K1..K12
    PredpokladanyCasStart = Zdrzeni1 + PocetKontrol,
    CasStart,
    CasCil,
    CasNaTrati,
    TrestneMinuty,
    ZdrznyCas,
    KonecnyCas,
    Body,
    Trida,
    Postup,
    DodatecnaDiskvalifikace,
    Diskvalifikace,
    DuvodDiskvalifikace,
    ID,
};
}
inline constexpr int SloupcuVysledkoveListiny = Vsl::ID + 1;

// Cell texts of a record, from column 1 on.
QStringList radekStartovniListiny(const Hlidka& hlidka);
QStringList radekVysledkoveListiny(const Hlidka& hlidka);

// "ano"/"ne" of a flag and the text of a start number (empty for none).
QString anoNe(bool hodnota);
QString textStartovnihoCisla(int16_t cislo);

// Empties every result of a patrol: place, control results and holdings, actual
// start, finish and the times computed from them, penalty minutes, points,
// class, advancement and disqualification. The start data (names, clubs,
// category, start number, planned start time, ID) stay.
void vymazatVysledkyHlidky(Hlidka& hlidka);

// Header rows, column widths and the widest value of each column of both
// tables, as the window starts.
void napsatZahlaviTabulek(PracovniData& data);

// The six text columns of the start list (surnames, first names, clubs) share
// equally what is left of the table's width after the other columns and a margin.
// A text column the user has sized by dragging keeps its width and counts as taken.
void rozdelitSdileneSloupce(Mrizka& startovniListina, int sirkaTabulky);

// Headers of the results' control columns from the discipline abbreviations.
void napsatZahlaviKontrol(PracovniData& data);

// Records to tables: the start list (sorted by start time), the control headers
// and the complete results view.
void NaplnitTabulky(PracovniData& data);

// The same without the sort by start time: the start list keeps the order of
// the records, as a restored state of the race needs.
void naplnitTabulkyVPoradiZaznamu(PracovniData& data);

// Rebuilds the results table from the records, in record order, and selects row 1.
void ZobrazitVysledkyKomplet(PracovniData& data);
// The rows of the complete view alone, into any grid of the results' columns.
void naplnitKompletniVysledky(const Zavod& zavod, Mrizka& vysledky);

// Tables to records: the start list's order and content, and each patrol's
// results from the results row with the same ID.
void UlozitTabulkyDoZaznamu(PracovniData& data);
// The same into any race, from a start list and a results table that holds
// every patrol (the complete view).
void zapsatTabulkyDoZaznamu(const Mrizka& startovniListina, const Mrizka& vysledky, Zavod& zavod);
