#pragma once

#include <QTableView>

class Mrizka;
class MrizkaModel;

// A table view over a grid. The grid's current cell and selection end and the
// view's current index and selection are kept one and the same, both ways.
class TabulkaMrizky final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabulkaMrizky)

public:
    enum class Vyber {
        Radek,     // one whole row
        BlokRadku, // a contiguous block of whole rows
    };

    TabulkaMrizky(Mrizka& mrizka, Vyber vyber, QWidget* rodic = nullptr);

    Mrizka& mrizka() const { return m_mrizka; }

    // Layout units of the grid's widths to pixels and back, scaled to the font
    // so that the columns hold what they were sized for.
    int naPixely(int sirka) const;
    int naJednotky(int pixely) const;

    // The narrowest the column may be, in pixels: its bold header and the
    // widest value the grid names for it, each with its padding.
    int nejmensiSirka(int sloupec) const;

signals:
    // The user moved the current cell or the selection.
    void vyberZmenenUzivatelem();
    void sirkaZmenena(int pixely);

protected:
    void resizeEvent(QResizeEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    void prevzitSirky();
    void prevzitSirku(int sloupec);
    void sirkaOdUzivatele(int sekce, int pixely);
    int sirkaZahlavi(int sloupec) const;
    int sirkaTextuBunky(const QString& text) const;
    void vyberZMrizky();
    void vyberDoMrizky();

    Mrizka& m_mrizka;
    MrizkaModel* m_model;
    Vyber m_vyber;
    bool m_synchronizace = false;
    bool m_nastavovaniSirek = false;
};
