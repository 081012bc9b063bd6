#pragma once

class QLineEdit;
class QString;
class QWidget;

// A box for a few digits (a time part, a row number, a start number): it takes
// at most `delka` characters and is as wide as they are, with a little room.
QLineEdit* kratkePole(const QString& nazev, int delka, QWidget* rodic);
