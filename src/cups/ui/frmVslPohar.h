#pragma once

#include "cups/PoharyAStafety.h"

#include <QDialog>

class PracovniData;
class QComboBox;
class TabulkaVysledkuPoharu;

// The club points of the two cups and two relays. Opening ranks the race and
// evaluates; the order list re-sorts the club rows.
class frmVslPohar final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmVslPohar)

public:
    explicit frmVslPohar(PracovniData& data, QWidget* rodic = nullptr);

    const TabulkaPoharu& tabulka() const { return m_tabulka; }

private:
    void seradit(int index);

    TabulkaPoharu m_tabulka;
    QComboBox* m_seradit = nullptr;
    TabulkaVysledkuPoharu* m_grid = nullptr;
};
