#pragma once

#include "print/ui/OknoTisku.h"

class PracovniData;

// The single prints: the cover sheet, the patrol counts per club and per
// category, and the legend of disciplines.
class frmTiskOstatni final : public OknoTisku {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmTiskOstatni)

public:
    frmTiskOstatni(PracovniData& data, Tiskarna& tiskarna, QWidget* rodic = nullptr);

protected:
    void tisk() override;

private:
    PracovniData& m_data;
    QRadioButton* m_optVrchniList = nullptr;
    QRadioButton* m_optPoctyOddil = nullptr;
    QRadioButton* m_optPoctyKategorie = nullptr;
    QRadioButton* m_optLegendy = nullptr;
    QCheckBox* m_chkPapir = nullptr;
};
