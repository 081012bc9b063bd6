#pragma once

#include <QWidget>

class Dialogy;
class PracovniData;
class TabulkaMrizky;

// Tab 0 of the main window: the start list with its entry row and buttons.
class StranaStartovniListiny final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StranaStartovniListiny)

public:
    StranaStartovniListiny(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

    TabulkaMrizky* tabulka() const { return m_tabulka; }

    // The no-race state of the page's controls.
    void stavBezSouboru();
    // Refills the page's lists from the race and clears the entry row, as the
    // tables are filled from the records.
    void naplnitSeznamy();

private:
    PracovniData& m_data;
    Dialogy& m_dialogy;
    TabulkaMrizky* m_tabulka;
};
