#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ListSesitu;

// A sheet name a workbook takes: characters it refuses ([ ] : * ? / \) become
// "-", apostrophes at either end are dropped, at most 31 characters, never
// empty ("List") and none of `pouzite` in any letter case: a taken name gets
// " (2)", " (3)" … (shortened to make room).
QString nazevListu(const QString& navrh, const QStringList& pouzite);

// Writes the sheets as an Excel workbook (libxlsxwriter) to `cesta`, through a
// save file, so that a failed write leaves a previous file whole. Each sheet:
// its header row bold and frozen, numbers as numbers, times as time values
// (h:mm:ss), points with one decimal, columns as wide as their longest text;
// printed on landscape A4, one page wide, the header on every page.
// `titulek` becomes the document's title. Returns an empty text on success,
// else the reason.
QString zapsatXlsx(const QList<ListSesitu>& listy, const QString& titulek, const QString& cesta);
