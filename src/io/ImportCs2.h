#pragma once

#include <QString>
#include <cstdint>

class Dialogy;
class NahodnyZdroj;
class QIODevice;
struct Zavod;

// Identifiers of the internet registration database lie above this value; only
// those recognise one patrol across several races.
inline constexpr long long NejvyssiVlastniId = 100000000;

// A patrol whose identifier an earlier line of the file holds: its line, that
// identifier, the earlier line and the new identifier it got.
QString zpravaOpakovanehoId(int radek, int32_t id, int radekPredtim, int32_t noveId);

// Reads a registration file of the internet database into a new race: five
// lines of race information, "%", up to 40 category names, "%", then one patrol
// per line with the database's identifier. A file of another shape is refused
// with "Chybný tvar souboru." (after the category message when it names more
// than 40), false is returned and `zavod` stays as it was. Wrong patrol lines
// are reported (five one by one, then how many more) and skipped; a repeated
// identifier is replaced by a new one and reported. The file path of `zavod`
// is left to the caller.
bool importovatCs2(QIODevice& vstup, Zavod& zavod, NahodnyZdroj& nahoda, Dialogy& dialogy);
