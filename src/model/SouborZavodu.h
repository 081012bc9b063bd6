#pragma once

#include "model/Zavod.h"

#include <QByteArray>
#include <QString>

class NahodnyZdroj;

// The race file: a field-by-field image of the race, every slot written.
inline constexpr qsizetype VelikostSouboruZavodu = 240561;

QByteArray zavodNaBajty(const Zavod& zavod);
// The same into `cil`, which keeps its memory for the next race.
void zapsatZavodDo(const Zavod& zavod, QByteArray& cil);

// Where the patrol slots lie in the file: the settings come first, then the
// patrol count (int16), then the 500 slots of one fixed size each.
inline constexpr qsizetype VelikostNastaveniZavodu = 9059;
inline constexpr qsizetype PocatekHlidek = VelikostNastaveniZavodu + 2;
inline constexpr qsizetype VelikostHlidky = 463;

// One patrol slot as the file holds it, and back (the record is read as the
// race file reads a slot in use; false for any other size than VelikostHlidky).
QByteArray hlidkaNaBajty(const Hlidka& hlidka);
bool hlidkaZBajtu(const QByteArray& bajty, Hlidka& hlidka);

// Reads a race from exactly VelikostSouboruZavodu bytes; false (and `zavod`
// untouched) for any other size. Counts outside their ranges are clamped; in the
// patrols in use, times and points that are not numbers (NaN, infinities) and
// final times that are no result (zero or below) become 0.
// The file path is not part of the file and stays as it was.
bool zavodZBajtu(const QByteArray& bajty, Zavod& zavod);

// Writes the race through a save file, so that a failed write leaves the previous
// file whole. Returns an empty text on success, else the reason in Czech.
QString ulozitZavod(const Zavod& zavod, const QString& cesta);

// Reads a race file; on failure returns the user's message (with the reason in
// Czech) and leaves `zavod` untouched. Anything but a regular file is refused
// without waiting on it (a named pipe, a device, a folder).
QString nacistZavod(const QString& cesta, Zavod& zavod);

struct OtevrenyZavod {
    QString chyba;                // the user's message; empty when the race was read
    int precislovanychHlidek = 0; // patrols whose repeated ID was re-drawn
};

// Opening a race file, in the window and on the command line alike: reads it
// (nacistZavod) and gives every patrol whose ID repeats an earlier one a new ID.
OtevrenyZavod otevritZavod(const QString& cesta, Zavod& zavod, NahodnyZdroj& nahoda);
