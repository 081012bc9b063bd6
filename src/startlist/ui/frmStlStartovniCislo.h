/*
 * Declares the start-number dialog, which adds one numeric field to the row-range window and
 * replaces its OK handling.
 */
#pragma once

#include "startlist/ui/OknoRozsahuRadku.h"

class Dialogy;
class PracovniData;

// Gives a block of start-list rows consecutive start numbers.
class frmStlStartovniCislo final : public OknoRozsahuRadku {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStlStartovniCislo)

public:
    frmStlStartovniCislo(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

private:
    void ok() override;

    PracovniData& m_data;
    Dialogy& m_dialogy;
    QLineEdit* m_txtOdStartovnihoCisla = nullptr;
};
