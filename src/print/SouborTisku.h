#pragma once

#include <QString>

class Dialogy;
class QDateTime;
struct Zavod;

// The name of a print of one club or one category: the kind of print and the
// club's or category's name; the kind alone when the name is empty.
QString nazevTisku(const QString& druh, const QString& predmet);

// The title of a print of the race: the kind of print ("Startovní listina")
// and the race's name, or the kind alone when the race has no name.
QString titulekTisku(const QString& druh, const Zavod& zavod);

// `nazev` made fit for a file name on any file system: no path separators, no
// characters Windows refuses (: * ? " < > |), no control characters, and no
// dots or spaces at either end. Letters with diacritics stay.
QString bezpecnyNazevSouboru(const QString& nazev);

// The name of a print's PDF without its extension: the print's name made fit
// for a file, and the time, as "vysledkova-listina-kategorie-Muži-20260502-141503".
QString nazevPdfTisku(const QString& nazev, const QDateTime& cas);

// The path of `zaklad` + `pripona` in `slozka`, or when a file takes that name,
// of `zaklad` + "-2" + `pripona`, "-3" …: the first one that no file takes now.
// Nothing is created; a save dialog proposes it, so that accepting the proposal
// never replaces a file.
QString volnaCesta(const QString& slozka, const QString& zaklad, const QString& pripona);

// The file a save dialog chose for a PDF: ".pdf" is added to a name without an
// extension, and when a file of that name exists (the dialog asked about the
// name without it), the user is asked before it is replaced. Empty when the
// user declines.
QString potvrditCestuPdf(const QString& zvolena, Dialogy& dialogy);

// Creates the empty file `zaklad` + `pripona` in `slozka`, or, when that name is
// taken, `zaklad` + "-2" + `pripona`, "-3" … and returns its path: the file is
// the caller's to write over, and no file that existed is ever touched. When a
// file cannot be created for another reason than a taken name, that free path
// is returned and nothing is created; the writer then finds out why.
QString zalozitNovySoubor(const QString& slozka, const QString& zaklad, const QString& pripona);
