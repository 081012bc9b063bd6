#pragma once

#include "print/ui/OknoTisku.h"

class Dialogy;
class PracovniData;

// Prints the start list: complete, of a club or a category, or of every club or
// every category in turn.
class frmTiskStartovniListina final : public OknoTisku {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmTiskStartovniListina)

public:
    frmTiskStartovniListina(PracovniData& data, Dialogy& dialogy, Tiskarna& tiskarna,
                            QWidget* rodic = nullptr);

protected:
    void tisk() override;

private:
    PracovniData& m_data;
    Dialogy& m_dialogy;
    QRadioButton* m_optKomplet = nullptr;
    QRadioButton* m_optOddil = nullptr;
    QComboBox* m_cboOddil = nullptr;
    QCheckBox* m_chkOddil = nullptr;
    QRadioButton* m_optKategorie = nullptr;
    QComboBox* m_cboKategorie = nullptr;
    QCheckBox* m_chkKategorie = nullptr;
};
