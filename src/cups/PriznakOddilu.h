#pragma once

#include <QList>
#include <QStringList>

struct Zavod;

// Place points of the first six patrols of every age category, summed by the
// flag of their clubs.
//
// The table (`TabulkaPriznaku`) has PocetKategorii + 2 rows and one column
// more than there are flags:
//   row 0              "věková kategorie", then the flags ("[CZ]", "[SK]", "[_]")
//                      in the order they first occur in the club list 1..PocetOddilu;
//   rows 1..PocetKategorii
//                      the category's name (trimmed), then the points of each flag
//                      in that category;
//   last row           "CELKEM", then each flag's points over all categories.
// Points are text rounded to two decimal places, decimal comma, "0" for none.
// A single racer brings the place points to the flag of his club, a pair half
// to the flag of each racer's club; only clubs of the club list count.
using TabulkaPriznaku = QList<QStringList>;

// The flag of a club name: from its last "[" to its last "]", both included;
// "[_]" when the name lacks either bracket or the last "]" stands before the last "[".
QString PriznakOddilu(const QString& nazevOddilu);

// Points of a place within the category: 7, 5, 4, 3, 2, 1 for places 1 to 6, else 0.
int bodyZaUmisteni(int umisteni);

// Ranks the race (SetriditVysledkovouListinu, which sets the places and leaves
// the records in ranked order) and builds the table.
TabulkaPriznaku VyhodnotitPriznakyOddilu(Zavod& zavod);

// The same table from a race already ranked: nothing in it changes.
TabulkaPriznaku PriznakyOddiluSetridenehoZavodu(const Zavod& zavod);
