#pragma once

#include "print/ui/OknoTisku.h"

class Dialogy;
class PracovniData;

// Prints the pre-presentation list of a club or of every club in turn.
class frmTiskPredprezentacniListina final : public OknoTisku {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmTiskPredprezentacniListina)

public:
    frmTiskPredprezentacniListina(PracovniData& data, Dialogy& dialogy, Tiskarna& tiskarna,
                                  QWidget* rodic = nullptr);

protected:
    void tisk() override;

private:
    PracovniData& m_data;
    Dialogy& m_dialogy;
    QRadioButton* m_optOddil = nullptr;
    QComboBox* m_cboOddil = nullptr;
    QCheckBox* m_chkOddil = nullptr;
};
