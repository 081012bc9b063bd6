#pragma once

#include "tables/Mrizka.h"

#include <QDialog>

class Dialogy;
class Hodiny;
class PracovniData;
class QLabel;
class QLineEdit;
class TabulkaMrizky;

// The age categories of the race: their number, names, birth years and course
// colours, edited in the window's own table and stored on OK.
class frmNastaveniKategorii final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNastaveniKategorii)

public:
    frmNastaveniKategorii(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny,
                          QWidget* rodic = nullptr);
    ~frmNastaveniKategorii() override;

private:
    void vytvoritOvladani();
    void zobrazitAktualniRadek();
    void zapsatPole(int sloupec, const QString& text);
    void ok();

    PracovniData& m_data;
    Dialogy& m_dialogy;
    Hodiny& m_hodiny;
    Mrizka m_tabulka;

    TabulkaMrizky* m_grid = nullptr;
    QLabel* m_pocet = nullptr;
    QLineEdit* m_nazev = nullptr;
    QLineEdit* m_zkratka = nullptr;
    QLineEdit* m_rokOd = nullptr;
    QLineEdit* m_rokDo = nullptr;
    QLineEdit* m_barva = nullptr;
    bool m_plneniPoli = false;
};
