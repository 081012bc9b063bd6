#pragma once

#include "dialogs/Dialogy.h"

class QWidget;

// The program's dialogs as Qt shows them, modal over their owner window.
class QtDialogy final : public Dialogy {
public:
    explicit QtDialogy(QWidget* vlastnik = nullptr) : m_vlastnik(vlastnik) {}
    void nastavVlastnika(QWidget* vlastnik) { m_vlastnik = vlastnik; }

    // "Popis (*.dat)|*.dat|Vše (*.*)|*.*" as Qt's name filters.
    static QString filtrProQt(const QString& filtr);
    // The extension the save dialog adds for a Qt name filter: "dat" for
    // "Soubory závodu (*.dat)", nothing for "Vše (*.*)".
    static QString priponaFiltru(const QString& filtrQt);

    Odpoved zprava(const QString& text, const QString& titulek, Ikona ikona,
                   Tlacitka tlacitka) override;
    QString vstup(const QString& vyzva, const QString& titulek, const QString& vychozi,
                  int nejviceZnaku) override;
    QString otevritSoubor(const QString& titulek, const QString& slozka,
                          const QString& filtr) override;
    QString ulozitSoubor(const QString& titulek, const QString& slozka,
                         const QString& filtr) override;

private:
    // The window a dialog is centred on: the modal window in front, else the owner.
    QWidget* rodic() const;
    // Qt's file dialog for opening or saving; the chosen path or an empty text.
    QString vybratSoubor(const QString& titulek, const QString& slozka, const QString& filtr,
                         bool ulozit) const;

    QWidget* m_vlastnik;
};
