#pragma once

#include "cups/PriznakOddilu.h"

#include <QDialog>

class PracovniData;
class TabulkaVysledkuPoharu;

// Place points by club flag: opening ranks the race and builds the table.
class frmVslPriznak final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmVslPriznak)

public:
    explicit frmVslPriznak(PracovniData& data, QWidget* rodic = nullptr);

    const TabulkaPriznaku& tabulka() const { return m_tabulka; }

private:
    TabulkaPriznaku m_tabulka;
};
