#pragma once

#include "startlist/ui/OknoRozsahuRadku.h"

class Dialogy;
class PracovniData;

// Gives a block of start-list rows start times at a fixed interval.
class frmStlCasStart final : public OknoRozsahuRadku {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStlCasStart)

public:
    frmStlCasStart(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // The box's leaving rule; true when it corrected a number to its limit.
    bool opustitPole(QLineEdit* pole);
    void ok() override;

    PracovniData& m_data;
    Dialogy& m_dialogy;
    QLineEdit* m_txtStartCasHod = nullptr;
    QLineEdit* m_txtStartCasMin = nullptr;
    QLineEdit* m_txtStartCasSek = nullptr;
    QLineEdit* m_txtInterval = nullptr;
};
