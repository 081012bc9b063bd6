#pragma once

#include <QString>

struct Hlidka;

// Whether the patrol has a final time: times count in whole seconds, as they are
// entered and shown, so a time that reads "0:00:00" is no result, and neither is
// a time below zero or what a damaged file holds instead of a number. Ranking,
// points, places and the race file's reader all take this one rule.
bool maKonecnyCas(const Hlidka& hlidka);

// Whether the patrol's category field is empty.
bool jeBezKategorie(const Hlidka& hlidka);

// Points of final time `konecnyCas` against the reference time of its category:
// 200 − 100 × T ÷ B to one decimal place, halves to the even digit, 0 when negative.
// A reference time below one second gives 0.
float bodyZaCas(double konecnyCas, double referencniCas);

// Gives the patrol its points against its category's reference time: 0 without a
// category or when disqualified; a patrol with a category but without a final
// time keeps the points it has.
void udelitBody(Hlidka& hlidka, double referencniCas);

// Performance class of the points at race level `stupenZavodu` (0 "I - stupeň"
// … 3 "M - mistrovství"); empty when no class applies or the level is unknown.
QString tridaZaBody(float body, int stupenZavodu);
