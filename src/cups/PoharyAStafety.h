#pragma once

#include "tables/Mrizka.h"

#include <QList>
#include <QStringList>

struct Hlidka;
struct Zavod;

// The club points of the four club competitions: the white cup, the red cup,
// the women's relay and the men's relay.
//
// The table (`TabulkaPoharu`) has five columns and one row per club:
//   row 0      the header "oddíl", "bílý pohár", "červený pohár",
//              "štafeta - ženská", "štafeta - mužská";
//   rows 1..   column 0 the club name as the patrols write it (trimmed),
//              columns 1..4 the club's points in competition 1..4 as text:
//              at most one decimal place, decimal comma, "0" for none.
// Every club met in the patrols (first or second racer) has a row, also when
// it has no points anywhere. A club's points in a competition are the sum of
// the values of its MaxHlidek best eligible patrols; a mixed pair counts half
// of its points for each of its two clubs.
using TabulkaPoharu = QList<QStringList>;

inline constexpr int SloupcuPoharu = 5;

// The five orders of the table, numbered as the entries of the order list:
// by club name, or by the points of one competition, most first.
enum class RazeniPoharu {
    Oddil = 0,
    BilyPohar = 1,
    CervenyPohar = 2,
    StafetaZenska = 3,
    StafetaMuzska = 4,
};

// The captions of the order list, index = RazeniPoharu.
QStringList nazvyRazeniPoharu();

// Ranks the race (SetriditVysledkovouListinu, which sets the points of every
// patrol and leaves the records in ranked order) and evaluates the four
// competitions. The rows come in the order asked for; the evaluation itself
// moves no record.
TabulkaPoharu VyhodnotitPoharyAStafety(Zavod& zavod, RazeniPoharu razeni = RazeniPoharu::Oddil);

// The same evaluation on a race already ranked: nothing in it changes.
TabulkaPoharu PoharyAStafetySetridenehoZavodu(const Zavod& zavod,
                                              RazeniPoharu razeni = RazeniPoharu::Oddil);

// Re-sorts the club rows (row 0 stays): by name ascending, or by the points of
// the chosen column, most first. Rows of equal key keep their order.
void SeraditPoharyAStafety(TabulkaPoharu& tabulka, RazeniPoharu razeni);
void SeraditPoharyAStafety(Mrizka& tabulka, RazeniPoharu razeni);

// What a patrol brings to a club: its points, or half of them for a pair of
// two different clubs; single precision, as the points are kept. Points that
// are not a finite number bring nothing.
float hodnotaHlidkyProPohar(const Hlidka& hlidka);
