#pragma once

#include <QWidget>

class Dialogy;
class PracovniData;
class TabulkaMrizky;

// Tab 1 of the main window: the results table with the view and entry frames.
class StranaVysledkoveListiny final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StranaVysledkoveListiny)

public:
    StranaVysledkoveListiny(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

    TabulkaMrizky* tabulka() const { return m_tabulka; }

    // The no-race state of the page's controls.
    void stavBezSouboru();
    // Refills the page's lists and labels from the race, as the tables are
    // filled from the records.
    void naplnitSeznamy();

private:
    PracovniData& m_data;
    Dialogy& m_dialogy;
    TabulkaMrizky* m_tabulka;
};
