#pragma once

#include "results/ZadaniVysledku.h"

#include <QWidget>

class Dialogy;
class PracovniData;
class QPushButton;
class RamecPohleduVysledku;
class RamecZadaniVysledku;
class TabulkaMrizky;

// Tab 1 of the main window: the results table with the view and entry frames.
class StranaVysledkoveListiny final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StranaVysledkoveListiny)

public:
    StranaVysledkoveListiny(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

    TabulkaMrizky* grid() const { return m_grid; }
    RamecZadaniVysledku* ramecZadani() const { return m_ramecZadani; }
    RamecPohleduVysledku* ramecPohledu() const { return m_ramecPohledu; }
    const ZadaniVysledku& zadani() const { return m_zadani; }

    // The no-race state of the page's controls.
    void stavBezSouboru();
    // Refills the page's lists and labels from the race, as the tables are
    // filled from the records.
    void naplnitSeznamy();
    // After a settings window: the lists are refilled, the chosen view stays and
    // is rebuilt, and a result being typed stays in the frame unless the window
    // changed which boxes its patrol has (then the patrol is loaded anew).
    void obnovitPoNastaveni();
    // The scorer has switched to this tab and the table was rebuilt: the table
    // takes the focus and its highlighted row may be edited at once.
    void prevzitPoPrepnuti();
    // Rewrites the control labels of the entry frame from the disciplines.
    void napsatPopiskyKontrol();

    // How a computed result is shown before it is stored; by default the modal
    // window "Výsledné časy".
    void nastavitZobrazeniSouhrnu(ZadaniVysledku::ZobrazeniSouhrnu zobrazeni);

signals:
    // A result was confirmed into the row and the record.
    void zavodZmenen(const QString& krok);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // Loads the table's current row into the entry frame while browsing. A row
    // the user chose may be edited; after a command rebuilt or moved the table,
    // "Upravit" waits until the user comes to the table.
    void nacistRadek(bool zvolenUzivatelem);
    void upravit();
    // Text columns as wide as their texts, with the table's free width.
    void rozvrhnoutSloupce();
    // Layout units a column needs to show its widest cell uncut.
    int sirkaObsahu(int sloupec) const;
    void potvrdit();
    void prohlizet();

    PracovniData& m_data;
    Dialogy& m_dialogy;
    ZadaniVysledku m_zadani;
    ZadaniVysledku::ZobrazeniSouhrnu m_zobrazeniSouhrnu;
    TabulkaMrizky* m_grid;
    RamecPohleduVysledku* m_ramecPohledu = nullptr;
    RamecZadaniVysledku* m_ramecZadani = nullptr;
    QPushButton* m_upravit = nullptr;
};
