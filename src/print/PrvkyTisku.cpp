/*
 * Small drawing and lookup helpers shared by the print routines. Drawing goes through
 * TiskoveZarizeni: text sets the font before each string, and Strankovani counts finished rows,
 * ending a full page and drawing the next page's header. The lookups map between category names
 * and abbreviations over the slots in use.
 */
#include "print/PrvkyTisku.h"

#include "model/Zavod.h"
#include "tables/Mrizka.h"

#include <algorithm>

namespace PrvkyTisku {

Pismo pismo(const QString& nazev, int velikost, bool tucne, bool kurziva) {
    Pismo p;
    p.nazev = nazev;
    p.velikost = velikost;
    p.tucne = tucne;
    p.kurziva = kurziva;
    return p;
}

// The same two values are passed for both orientations, in swapped order for landscape.
void stranka(TiskoveZarizeni& z, TiskoveZarizeni::Orientace orientace) {
    if (orientace == TiskoveZarizeni::Orientace::NaVysku)
        z.nastavStranku(TiskoveZarizeni::PapirA4, orientace, 3010, 2100);
    else
        z.nastavStranku(TiskoveZarizeni::PapirA4, orientace, 2100, 3010);
}

void text(TiskoveZarizeni& z, const Pismo& p, int x, int y, const QString& text) {
    z.nastavPismo(p);
    z.tisk(x, y, text);
}

void cisloStrany(TiskoveZarizeni& z, int x, int y, int strana) {
    text(z, pismo(Arial, 8), x, y, QStringLiteral("strana: ") + QString::number(strana));
}

void svisleCary(TiskoveZarizeni& z, const QList<int>& xs, int y1, int y2) {
    for (int x : xs)
        z.cara(x, y1, x, y2);
}

void ramecek(TiskoveZarizeni& z, const QList<int>& sloupce, int y1, int y2) {
    // The horizontal lines run from the first to the last column x, so sloupce needs at least one
    // entry.
    z.cara(sloupce.front(), y1, sloupce.back(), y1);
    z.cara(sloupce.front(), y2, sloupce.back(), y2);
    svisleCary(z, sloupce, y1, y2);
}

Strankovani::Strankovani(TiskoveZarizeni& z, int radkuNaStranu,
                         std::function<void(int strana)> hlavicka)
    : m_z(z), m_radkuNaStranu(radkuNaStranu), m_hlavicka(std::move(hlavicka)) {
    // The first header is drawn here, so the first page needs no separate call.
    m_hlavicka(m_strana);
}

void Strankovani::radekHotov() {
    // With radkuNaStranu 3, the third radekHotov ends the page, resets the row count and draws the
    // header with the next page number; konec ends the last page.
    if (++m_radek < m_radkuNaStranu)
        return;
    m_z.konecDokumentu();
    m_radek = 0;
    m_hlavicka(++m_strana);
}

void Strankovani::konec() {
    m_z.konecDokumentu();
}

QString nazevKategorie(const Zavod& zavod, const QString& zkratka) {
    QString nazev;
    const QString hledana = zkratka.trimmed();
    // With duplicate abbreviations the last matching slot wins; no match gives an empty string.
    for (int k = 1; k <= std::min<int>(zavod.PocetKategorii, MaxKategorii); ++k) {
        const Kategorie& kat = zavod.VekoveKategorie[k];
        if (kat.ZkratkaKategorie.trimmed() == hledana)
            nazev = kat.NazevKategorie.trimmed();
    }
    return nazev;
}

QString zkratkaKategorie(const Zavod& zavod, const QString& nazev, int pocet) {
    QString zkratka;
    const QString hledany = nazev.trimmed();
    for (int k = 1; k <= std::min(pocet, MaxKategorii); ++k) {
        const Kategorie& kat = zavod.VekoveKategorie[k];
        if (kat.NazevKategorie.trimmed() == hledany)
            zkratka = kat.ZkratkaKategorie;
    }
    return zkratka;
}

int pocetHlidek(const Mrizka& startovniListina) {
    // The row count minus one, kept at 0 for an empty grid.
    return std::max(0, startovniListina.pocetRadku() - 1);
}

QString bunka(const Mrizka& m, int radek, int sloupec) {
    return m.text(radek, sloupec).trimmed();
}

} // namespace PrvkyTisku
