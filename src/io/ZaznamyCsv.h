#pragma once

#include <QList>
#include <QStringList>

// One record of a semicolon-separated file: the fields of one line, or of
// several when a quoted field holds a line break.
struct ZaznamCsv {
    // The line the record begins on, counted from 1.
    int cisloRadku = 0;
    QStringList pole;
    // A quoted field does not close: its closing quote is missing, or text
    // other than a separator follows it. The fields are then incomplete.
    bool chybneUvozovky = false;

    // A row a spreadsheet left empty: separators and blanks only (at least one
    // separator, so an empty line is not one).
    bool jePrazdnyRadekTabulky() const;
};

// The records of the lines of a semicolon-separated file as spreadsheets write
// it: a field whose first non-blank character is a double quote runs to the
// next quote that is not doubled; "" inside it is one quote, and a ";" or a
// line break inside it is text (a line break becomes one blank, as a name
// holds no line). Blanks around the quotes are dropped. Any other field is
// taken as it stands, quotes included. A record whose quote never closes takes
// the rest of the file.
QList<ZaznamCsv> zaznamyCsv(const QStringList& radky);
