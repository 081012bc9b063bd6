#pragma once

#include <QStringList>

struct Hlidka;
struct PodkladyExportu;
struct Zavod;

// The complete data file, line by line: every patrol with all its results
// (31 fields), the four cups and relays, all of them together and the points
// by club flag, each section followed by an empty line. Cells go through
// bunkaCsv: a text a spreadsheet would run as a formula is written with a
// leading "'", and a cell holding ";" or a quote is quoted.
QStringList radkyKompletnihoPole(const PodkladyExportu& podklady);

// The 31 column heads of the patrol section: the twelve controls by their
// abbreviations (trimmed), the rest fixed.
QStringList zahlaviKompletnihoPole(const Zavod& zavod);

// The 31 values of a patrol, trimmed, as the patrol section writes them
// before they become cells.
QStringList hodnotyKompletnihoPole(const Hlidka& hlidka);

// The names of the four competitions as the headers of their sections.
QStringList nazvySoutezi();
