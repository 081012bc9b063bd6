#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct PodkladyExportu;

// One cell of a spreadsheet as the workbook keeps its kind: numbers as
// numbers, times as time values and points as decimals, so that a spreadsheet
// sorts and sums them.
struct BunkaListu {
    enum class Druh { Prazdna, Text, Cislo, Cas, Body };
    Druh druh = Druh::Prazdna;
    QString text;       // Text
    double hodnota = 0; // Cislo and Body: the number; Cas: whole seconds

    bool operator==(const BunkaListu&) const = default;
};

// One sheet: a header row, then the rows.
struct ListSesitu {
    QString nazev;
    QStringList zahlavi;
    QList<QList<BunkaListu>> radky;
};

// How a column of texts becomes cells.
enum class DruhSloupce { Text, Cislo, Cas, Body };

// A text of the exports as the cell of its column: a whole number, a time
// ("H:MM:SS", not negative) or points ("87,3") where the text is one, else the
// text itself ("D" in the place column, "ok" among the controls); an empty
// text is an empty cell.
BunkaListu bunkaListu(const QString& text, DruhSloupce druh);

// The results workbook: the ranked result list of every category that has a
// patrol with a final time (the patrols as the results page lists them, the
// controls the category takes), the complete data (the columns and values of
// the complete data file), each competition ranked, all competitions by club,
// and the points by club flag. Sheets are named after the categories; their
// names are made fit for a workbook when it is written.
QList<ListSesitu> sesitVysledku(const PodkladyExportu& podklady);

// The workbook's title: "Výsledky - " and the race's name.
QString titulekSesitu(const PodkladyExportu& podklady);
