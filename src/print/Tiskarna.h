#pragma once

#include <QString>

class TiskoveZarizeni;

// Where the print commands send their pages: the system's printer in the
// program, a record in the tests. One print command (one click of a window's
// print button) begins, draws all its documents on the device, and ends.
class Tiskarna {
public:
    virtual ~Tiskarna() = default;

    // The device for the command; `nazev` names the print (a file name when the
    // pages go to a file). Valid until dokoncitTisk().
    virtual TiskoveZarizeni& zacitTisk(const QString& nazev) = 0;
    virtual void dokoncitTisk() = 0;

    // Where the same print commands show their pages instead of printing them;
    // nullptr when this printer offers no preview.
    virtual Tiskarna* nahled() { return nullptr; }
};
