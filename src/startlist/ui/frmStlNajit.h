#pragma once

#include "startlist/HledaniVeStartovniListine.h"

#include <QDialog>

class Dialogy;
class Mrizka;
class PracovniData;
class QCheckBox;
class QLabel;
class QLineEdit;

// "Startovní listina - Najít": finds patrols by start number or surname and
// selects the found row in the start list; pressing the button again finds
// the next match.
class frmStlNajit final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStlNajit)

public:
    frmStlNajit(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

signals:
    // The start list's selection moved to this row.
    void nalezeno(int radek);

private:
    void najit();
    // The window steps aside when it covers the found row of the start list.
    void uhnoutRadku(int radek);

    Mrizka& m_startovniListina;
    HledaniVeStartovniListine m_hledani;
    QLineEdit* m_txtHledanyRetezec;
    QCheckBox* m_chkCelaSlova;
    QLabel* m_lblVysledek;
};
