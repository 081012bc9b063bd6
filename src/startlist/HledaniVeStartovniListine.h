#pragma once

#include <QString>

class Mrizka;

// Finding a patrol in the start list by its start number or a surname. Each
// press of the search button finds the next match: the start-number column,
// then the first and the second surname, each searched from the row after the
// last find. A press that finds nothing more reports it, and the press after
// it begins again with the start numbers from the top.
class HledaniVeStartovniListine {
public:
    explicit HledaniVeStartovniListine(Mrizka& startovniListina);

    // Back to the start numbers from the top, and the result text to its
    // initial form; used when the window opens and whenever the text changes.
    void zacitZnovu();

    // One press of the search button. Selects the found row (columns 0 to 11)
    // and returns it, or returns 0 when nothing further matches.
    int najitDalsi(const QString& hledanyRetezec, bool pouzeCelaSlova);

    // Case never matters and both texts are trimmed; without whole words the
    // cell needs only contain the text.
    static bool shoduje(const QString& bunka, const QString& hledanyRetezec, bool pouzeCelaSlova);

    // The column being searched (start number, first or second surname) and
    // the row of the last find in it, 0 for the top.
    int fazeHledani() const;
    int radekNalezu() const { return m_radekNalezu; }
    QString hledanyRetezec() const { return m_hledanyRetezec; }

    // "Nalezeno na řádku: 3", "Nenalezeno", or the initial text.
    QString vysledek() const { return m_vysledek; }

private:
    Mrizka& m_startovniListina;
    QString m_hledanyRetezec;
    int m_faze = 0; // index into the searched columns
    int m_radekNalezu = 0;
    QString m_vysledek;
};
