#pragma once

#include "dialogs/Dialogy.h"

// Dialogs that answer nothing: a harness has no user. A question gets "Ne" so
// that no command goes on to a file dialog.
class TicheDialogy final : public Dialogy {
public:
    Odpoved zprava(const QString&, const QString&, Ikona, Tlacitka tlacitka) override {
        return tlacitka == Tlacitka::Ok ? Odpoved::Ok : Odpoved::Ne;
    }
    QString vstup(const QString&, const QString&, const QString&, int) override { return {}; }
    QString otevritSoubor(const QString&, const QString&, const QString&) override { return {}; }
    QString ulozitSoubor(const QString&, const QString&, const QString&) override { return {}; }
};
