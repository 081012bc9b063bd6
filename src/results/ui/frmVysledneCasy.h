#pragma once

#include <QDialog>

struct VysledekHlidky;

// "Výsledné časy": a patrol's computed result, shown before it is stored. It
// offers no way back; however it closes, the result is stored.
class frmVysledneCasy final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmVysledneCasy)

public:
    frmVysledneCasy(const VysledekHlidky& vysledek, QWidget* rodic = nullptr);
};
