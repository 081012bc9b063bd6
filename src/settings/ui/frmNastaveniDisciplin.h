#pragma once

#include "tables/Mrizka.h"

#include <QDialog>

class Dialogy;
class PracovniData;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TabulkaMrizky;

// The twelve controls of the course: name, abbreviation, whether the control
// disqualifies, and which age categories take it. Each control is stored by its
// own OK; closing only closes.
class frmNastaveniDisciplin final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNastaveniDisciplin)

public:
    frmNastaveniDisciplin(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);
    ~frmNastaveniDisciplin() override;

signals:
    // A control was stored or cleared: the results' control headers are already
    // rewritten; the control labels of the result entry follow the names.
    void disciplinyZmeneny();

private:
    void sestavit();
    void obnovit();
    void nastavitUpravy(bool upravy);
    void naplnitSeznam();
    int vybranaKontrola() const;
    void zobrazitKontrolu();

    void upravit();
    void ok();
    void smazat();

    PracovniData& m_data;
    Dialogy& m_dialogy;
    Mrizka m_tabulka;

    QListWidget* m_lstKontroly = nullptr;
    QGroupBox* m_fraFrame1 = nullptr;
    QLabel* m_lblNazev = nullptr;
    QLineEdit* m_txtNazevKontroly = nullptr;
    QLabel* m_lblZkratka = nullptr;
    QLineEdit* m_txtZkratkaKontroly = nullptr;
    QCheckBox* m_chkDiskvalifikacni = nullptr;
    TabulkaMrizky* m_grid = nullptr;
    QPushButton* m_cmdAno = nullptr;
    QPushButton* m_cmdNe = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdUpravit = nullptr;
    QPushButton* m_cmdSmazat = nullptr;
    QPushButton* m_cmdZavrit = nullptr;
};
