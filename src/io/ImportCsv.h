#pragma once

#include <QString>

class Dialogy;
class NahodnyZdroj;
class QIODevice;
struct Zavod;

// The category field of a registration line as an abbreviation "K1" … "K18":
// the category's name or short form in any case, or the abbreviation itself;
// empty for anything else.
QString kategorieZCsv(const QString& pole);

// Reads a semicolon-separated registration file into a new race: a header line,
// then one patrol per line (at most 500). Fields may be quoted as spreadsheets
// quote them (see zaznamyCsv). Rows of separators only (an empty spreadsheet
// row) are left out and counted in a closing message. A file with any other
// line not of ten fields, or with a quote that does not close, is refused: the
// wrong lines are reported (five one by one, then how many more), then
// "Chybný tvar souboru.", and false is returned with `zavod` untouched.
// Otherwise `zavod` becomes a new race with the default settings, those
// patrols and the clubs they name (its file path is left to the caller).
bool importovatCsv(QIODevice& vstup, Zavod& zavod, NahodnyZdroj& nahoda, Dialogy& dialogy);
