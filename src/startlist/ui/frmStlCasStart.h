#pragma once

#include <QDialog>

class Dialogy;
class PracovniData;
class QLineEdit;
class QPushButton;

// Gives a block of start-list rows start times at a fixed interval.
class frmStlCasStart final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStlCasStart)

public:
    frmStlCasStart(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // The box's leaving rule; true when it corrected a number to its limit.
    bool opustitPole(QLineEdit* pole);
    void ok();

    PracovniData& m_data;
    Dialogy& m_dialogy;
    QLineEdit* m_txtOdRadku = nullptr;
    QLineEdit* m_txtDoRadku = nullptr;
    QLineEdit* m_txtStartCasHod = nullptr;
    QLineEdit* m_txtStartCasMin = nullptr;
    QLineEdit* m_txtStartCasSek = nullptr;
    QLineEdit* m_txtInterval = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdStorno = nullptr;
};
