/*
 * Moves the cups and relays settings between the race and the editing table and its four maximum
 * boxes. naplnitTabulkuPoharu and textyMaxim fill the window from the race, prepnoutUcast flips
 * one cell while editing, textMaximaPoOpusteni and maximumZTextu shape the boxes, and ulozitPohary
 * writes the table and boxes back. The toggle and the store find a competition's column through
 * sloupecPoharu.
 */
#include "settings/NastaveniPoharu.h"

#include "entry/KlavesyZadani.h"
#include "model/Zavod.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <algorithm>

using namespace TabulkaPoharu;

namespace {

// The exact text of a counted cell; any other text, "ne" or empty included, counts as not taking
// part.
const QString Ano = QStringLiteral("ano");

// Layout units of the columns: number, name, abbreviation, four competitions.
constexpr int SirkySloupcu[SloupcuTabulkyPoharu] = {500, 2600, 900, 1100, 1100, 1100, 1100};

} // namespace

int sloupecPoharu(int pohar) {
    // Example: pohar 1 gives column 3 (BilyPohar), pohar 4 gives column 6 (StafetaMuzska).
    return BilyPohar + pohar - 1;
}

void naplnitTabulkuPoharu(Mrizka& tabulka, const Zavod& zavod) {
    // The count is kept within 0..MaxKategorii; a negative count gives just the header row.
    const int pocet = std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii);
    {
        Mrizka::HromadnaZmena zmena(tabulka);
        tabulka.nastavPocetSloupcu(SloupcuTabulkyPoharu);
        tabulka.nastavPocetRadku(pocet + 1);
        tabulka.nastavRadek(0, {QString(), QStringLiteral("název kategorie"),
                                QStringLiteral("zkratka"), QStringLiteral("bílý p."),
                                QStringLiteral("červený p."), QStringLiteral("š. ženská"),
                                QStringLiteral("š. mužská")});
        for (int s = 0; s < SloupcuTabulkyPoharu; ++s)
            tabulka.nastavSirkuSloupce(s, SirkySloupcu[s]);
        for (int k = 1; k <= pocet; ++k) {
            const Kategorie& kat = zavod.VekoveKategorie[k];
            QStringList radek = {QString::number(k), kat.NazevKategorie.trimmed(),
                                 kat.ZkratkaKategorie.trimmed()};
            for (const NastaveniPoharu& p : zavod.Pohary)
                radek.append(anoNe(p.ZapocitatKategorii[k]));
            tabulka.nastavRadek(k, radek);
        }
    }
    // With no categories the header row stays the current row.
    tabulka.nastavAktualniBunku(pocet >= 1 ? 1 : 0, 0);
}

QStringList textyMaxim(const Zavod& zavod) {
    QStringList texty;
    for (const NastaveniPoharu& p : zavod.Pohary)
        texty.append(QString::number(p.MaxHlidek));
    return texty;
}

QString textMaximaPoOpusteni(const QString& text) {
    return text.isEmpty() ? QStringLiteral("0") : text;
}

int16_t maximumZTextu(const QString& text) {
    const QString t = text.trimmed();
    qsizetype cislic = 0;
    // At most four leading ASCII digits are taken, which fits int16_t; a non-ASCII digit stops the
    // scan. Example: " 12x3" gives 12, "12345" gives 1234, "abc" gives 0.
    while (cislic < t.size() && cislic < 4 && t[cislic].isDigit() && t[cislic].unicode() < 128)
        ++cislic;
    return static_cast<int16_t>(cislic == 0 ? 0 : t.left(cislic).toInt());
}

void prepnoutUcast(Mrizka& tabulka, int pohar) {
    const int r = tabulka.aktualniRadek();
    // The header row, no current row (-1) and competitions outside 1..4 are ignored.
    if (r < 1 || pohar < 1 || pohar > PocetPoharu)
        return;
    const int s = sloupecPoharu(pohar);
    tabulka.nastavText(r, s, anoNe(tabulka.text(r, s) != Ano));
}

void ulozitPohary(Zavod& zavod, const Mrizka& tabulka, const QStringList& maxima) {
    // The rows come from the table, not the race, so only the categories the table shows are
    // overwritten.
    const int pocet = std::clamp(tabulka.pocetRadku() - 1, 0, MaxKategorii);
    for (int c = 1; c <= PocetPoharu; ++c) {
        NastaveniPoharu& p = zavod.Pohary[c];
        // Box c-1 holds competition c; a missing box reads as empty and so as 0.
        p.MaxHlidek = maximumZTextu(maxima.value(c - 1));
        for (int k = 1; k <= pocet; ++k)
            p.ZapocitatKategorii[k] = tabulka.text(k, sloupecPoharu(c)) == Ano;
    }
}
