#pragma once

#include "print/ui/OknoTisku.h"

class PracovniData;
class QLineEdit;

// Prints a patrol card for each start-list row of a range, shifted by a
// calibration in millimetres. The window stays open after printing.
class frmTiskPrukazy final : public OknoTisku {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmTiskPrukazy)

public:
    frmTiskPrukazy(PracovniData& data, Tiskarna& tiskarna, QWidget* rodic = nullptr);

protected:
    void tisk() override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    PracovniData& m_data;
    QLineEdit* m_txtOdRadku = nullptr;
    QLineEdit* m_txtDoRadku = nullptr;
    QLineEdit* m_txtKalibraceX = nullptr;
    QLineEdit* m_txtKalibraceY = nullptr;
    QCheckBox* m_chkBarvaTrate = nullptr;
};
