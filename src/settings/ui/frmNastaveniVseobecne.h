#pragma once

#include <QDialog>

class Dialogy;
class PracovniData;
class QComboBox;
class QLineEdit;
class QShowEvent;

// "Nastavení - Všeobecné": the officials, name, organiser, venue, level and
// date of the race. Shows the race each time it is shown; only OK stores.
class frmNastaveniVseobecne final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNastaveniVseobecne)

public:
    frmNastaveniVseobecne(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

    // Fills the controls from the race.
    void nacist();

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void ulozit();

    PracovniData& m_data;
    QList<QLineEdit*> m_texty; // in the order of the block's text fields
    QComboBox* m_stupen = nullptr;
};
