#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A rectangle of text cells: every table of the program keeps its live data here.
// Row 0 is the header row and never moves when sorting. Column widths are in
// layout units (twips, 15 to a pixel at 96 dpi); width 0 hides a column.
class Mrizka final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Mrizka)

public:
    enum class Razeni {
        Vzestupne = 1,        // as numbers when both cells hold numbers, else as text
        CiselneVzestupne = 3, // by numeric value
        CiselneSestupne = 4,  // by numeric value, largest first
    };

    explicit Mrizka(int radku = 1, int sloupcu = 1, QObject* rodic = nullptr);
    ~Mrizka() override;

    int pocetRadku() const { return static_cast<int>(m_bunky.size()); }
    void nastavPocetRadku(int radku);
    int pocetSloupcu() const { return m_pocetSloupcu; }
    void nastavPocetSloupcu(int sloupcu);

    // Reading outside the table gives an empty text; writing outside it is ignored.
    QString text(int radek, int sloupec) const;
    void nastavText(int radek, int sloupec, const QString& text);

    // A row's cells from column `od` to the last.
    QStringList radek(int radek, int od = 0) const;
    void nastavRadek(int radek, const QStringList& texty, int od = 0);
    void vymenitRadky(int a, int b, int od = 0);

    // The current cell anchors the selection; setting it collapses the selection onto it.
    int aktualniRadek() const { return m_radek; }
    int aktualniSloupec() const { return m_sloupec; }
    void nastavAktualniBunku(int radek, int sloupec);
    int radekKonceVyberu() const { return m_radekKonce; }
    int sloupecKonceVyberu() const { return m_sloupecKonce; }
    void nastavKonecVyberu(int radek, int sloupec);
    // Both corners at once, as a user's selection arrives.
    void nastavVyber(int radek, int sloupec, int radekKonce, int sloupecKonce);
    int prvniVybranyRadek() const { return std::min(m_radek, m_radekKonce); }
    int posledniVybranyRadek() const { return std::max(m_radek, m_radekKonce); }

    // Orders rows 1.. by the key column (stable); the key column becomes the
    // current and selection-end column.
    void seradit(int sloupec, Razeni razeni);
    // Row r (1..) takes the cells, from column `od` on, that row poradi[r - 1]
    // held: `poradi` is an order of the rows 1 to pocetRadku() - 1.
    void preusporadatRadky(const QList<int>& poradi, int od = 0);

    int sirkaSloupce(int sloupec) const;
    void nastavSirkuSloupce(int sloupec, int sirka);
    // A width the user chose by dragging the column's edge. It stays for as long
    // as the grid lives: layouts that share out free width leave the column be.
    bool sirkaOdUzivatele(int sloupec) const;
    void nastavSirkuOdUzivatele(int sloupec, int sirka);
    // The widest text the column is meant to hold ("23:59:59" in a time column);
    // a view never makes the column narrower than this text and the header.
    QString nejsirsiText(int sloupec) const;
    void nastavNejsirsiText(int sloupec, const QString& text);

    // Appends a row; the text is split at tabs into the cells from column 0 on.
    void pridatRadek(const QString& text);
    void odebratRadek(int radek);

    bool povoleno() const { return m_povoleno; }
    void nastavPovoleno(bool povoleno);

    // Collects the notifications of many changes into one structure change.
    class HromadnaZmena {
    public:
        explicit HromadnaZmena(Mrizka& m) : m_mrizka(m) { ++m_mrizka.m_hromadne; }
        ~HromadnaZmena() {
            if (--m_mrizka.m_hromadne == 0)
                emit m_mrizka.strukturaZmenena();
        }
        HromadnaZmena(const HromadnaZmena&) = delete;
        HromadnaZmena& operator=(const HromadnaZmena&) = delete;

    private:
        Mrizka& m_mrizka;
    };

signals:
    // Rows or columns were added, removed or reordered, or many cells changed.
    void strukturaZmenena();
    void bunkaZmenena(int radek, int sloupec);
    void sirkaSloupceZmenena(int sloupec);
    void vyberZmenen();
    void povolenoZmeneno(bool povoleno);
    // The grid is going away; its cells are still readable while this is handled.
    void zanika();

private:
    bool platna(int radek, int sloupec) const;
    void oznamitStrukturu();
    void omezitVyber();

    QList<QStringList> m_bunky;
    QList<int> m_sirky;
    QList<bool> m_sirkyOdUzivatele;
    QStringList m_nejsirsiTexty;
    int m_pocetSloupcu = 1;
    int m_radek = 0;
    int m_sloupec = 0;
    int m_radekKonce = 0;
    int m_sloupecKonce = 0;
    bool m_povoleno = true;
    int m_hromadne = 0;
};
