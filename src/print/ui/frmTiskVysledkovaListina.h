#pragma once

#include "print/ui/OknoTisku.h"

class Dialogy;
class PracovniData;

// Prints the result list of a category or a club, or of each in turn, and the
// cups-and-relays and club-flag tables. The main window shows its results tab
// before the print (`predTiskem`) and refreshes its results view after it
// (`poTisku`), since the records have been ranked.
class frmTiskVysledkovaListina final : public OknoTisku {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmTiskVysledkovaListina)

public:
    frmTiskVysledkovaListina(PracovniData& data, Dialogy& dialogy, Tiskarna& tiskarna,
                             std::function<void()> predTiskem, std::function<void()> poTisku,
                             QWidget* rodic = nullptr);

protected:
    void tisk() override;

private:
    PracovniData& m_data;
    Dialogy& m_dialogy;
    std::function<void()> m_predTiskem;
    std::function<void()> m_poTisku;
    QRadioButton* m_optKategorie = nullptr;
    QComboBox* m_cboKategorie = nullptr;
    QCheckBox* m_chkKategorie = nullptr;
    QRadioButton* m_optOddil = nullptr;
    QComboBox* m_cboOddil = nullptr;
    QCheckBox* m_chkOddil = nullptr;
    QRadioButton* m_optPohar = nullptr;
    QComboBox* m_cboPohar = nullptr;
    QRadioButton* m_optPriznak = nullptr;
};
