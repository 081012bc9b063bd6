#pragma once

#include "tables/PracovniData.h"

#include <QGroupBox>

class Dialogy;
class QComboBox;
class QLabel;
class QRadioButton;

// The frame "Zobrazit podle" of the results tab: which patrols the results table
// shows. Only the list beside the chosen option is enabled, and the label of the
// complete view only with that view.
class RamecPohleduVysledku final : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RamecPohleduVysledku)

public:
    RamecPohleduVysledku(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

    // Refills the category and club lists from the race, choosing the first item
    // of each without filtering, and returns to the complete view, as after the
    // tables were filled from the records.
    void naplnitSeznamy();

    // Refills the lists after the race's clubs or categories changed. The chosen
    // view stays with its item and, on the shown tab, the table is rebuilt for
    // it; a view whose item is gone falls back to the complete view.
    void obnovitSeznamy();

    // Enables the frame for browsing (its options and the list of the chosen
    // view) or disables all of it while a result is edited.
    void nastavitProhlizeni(bool povoleno);

    // Chooses the complete view as a click on its option does: the table is
    // rebuilt with every patrol.
    void vybratKomplet();

    // Rebuilds the table for the chosen view and item, as after ranking. A
    // category or club that no patrol belongs to is reported and the table stays.
    void zobrazitVybranyPohled();

    // The view whose option is chosen; the table may still show another one
    // until an item of the list is chosen.
    PohledVysledku zvolenyPohled() const;

signals:
    // The results table was rebuilt for another view.
    void pohledZmenen();
    // The category or club option was clicked: the table waits for an item of
    // the list, and "Upravit" is not offered meanwhile.
    void volbaPohleduZmenena();

private:
    void zvolitKomplet();
    void zvolitSeznam(PohledVysledku pohled);
    void zvolenaPolozka(PohledVysledku pohled);
    void oznacitVolbu(PohledVysledku pohled);
    void sladitSTabulkou();
    bool naZobrazeneZalozce() const;

    PracovniData& m_data;
    Dialogy& m_dialogy;
    QRadioButton* m_optKomplet;
    QLabel* m_lblKomplet;
    QRadioButton* m_optKategorie;
    QComboBox* m_cboKategorie;
    QRadioButton* m_optOddil;
    QComboBox* m_cboOddil;
    // The view this frame last showed in the table.
    PohledVysledku m_zobrazeno = PohledVysledku::Komplet;
};
