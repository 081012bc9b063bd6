#pragma once

#include <QDialog>

class Dialogy;
class PracovniData;
class QLineEdit;
class QPushButton;

// Gives a block of start-list rows consecutive start numbers.
class frmStlStartovniCislo final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStlStartovniCislo)

public:
    frmStlStartovniCislo(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

private:
    void ok();

    PracovniData& m_data;
    Dialogy& m_dialogy;
    QLineEdit* m_txtOdRadku = nullptr;
    QLineEdit* m_txtDoRadku = nullptr;
    QLineEdit* m_txtOdStartovnihoCisla = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdStorno = nullptr;
};
