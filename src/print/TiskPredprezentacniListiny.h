#pragma once

#include <QString>

class Mrizka;
class TiskoveZarizeni;
struct Zavod;

// The pre-presentation list of one club on portrait pages, 37 patrols a page:
// every start-list row with a racer of the club, in table order, numbered
// 1, 2, 3 … across the pages; a racer of another club is struck through.
void TiskPredprezentacniListiny(TiskoveZarizeni& z, const Mrizka& startovniListina,
                                const Zavod& zavod, const QString& oddil);
