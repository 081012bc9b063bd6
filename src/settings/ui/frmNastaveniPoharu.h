#pragma once

#include "tables/Mrizka.h"

#include <QDialog>
#include <array>

class Dialogy;
class PracovniData;
class QLineEdit;
class TabulkaMrizky;

// The four club competitions: which categories count in each and how many
// patrols of one club count at most. Stored on OK.
class frmNastaveniPoharu final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNastaveniPoharu)

public:
    // The window refuses nothing and so asks no dialogs; it takes them as every
    // settings window does.
    frmNastaveniPoharu(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);
    ~frmNastaveniPoharu() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void ok();

    PracovniData& m_data;
    Mrizka m_tabulka;
    TabulkaMrizky* m_grid = nullptr;
    std::array<QLineEdit*, 4> m_maxima{};
};
