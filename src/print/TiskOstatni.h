#pragma once

class TiskoveZarizeni;
struct Zavod;

// The four single prints of the "Ostatní" window, from the race records.

// The cover sheet: venue, date, the race name centred, the officials. Portrait
// with a frame, or landscape (`naSirku`) without one on a 3010 × 1900 scale.
void TiskVrchnihoListu(TiskoveZarizeni& z, const Zavod& zavod, bool naSirku);

// Patrols per club, 36 clubs a page, with a note that mixed patrols are not counted.
void TiskPoctuHlidekOddilu(TiskoveZarizeni& z, const Zavod& zavod);

// Patrols per category and their total, on one page.
void TiskPoctuHlidekKategorii(TiskoveZarizeni& z, const Zavod& zavod);

// The twelve controls with their abbreviations and names.
void TiskLegendyDisciplin(TiskoveZarizeni& z, const Zavod& zavod);
