/*
 * Ranks the race's patrol records in place: it sorts records 1..n by category position and result
 * key, then walks the sorted records to give points to each category run and places within it, and
 * finally sets each patrol's class. The steps must run in this order, because points and places
 * find a category as one contiguous run of equal abbreviations, and only the sort makes the runs
 * contiguous. klicVysledku is shared by the sort, by tie detection and by predchaziVPoradi, so all
 * three agree on what counts as an equal result.
 */
#include "results/SetrideniVysledku.h"

#include "model/Cas.h"
#include "model/Zavod.h"
#include "results/BodyATridy.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <tuple>

namespace {

QString kategorie(const Hlidka& hlidka) {
    return hlidka.ZkratkaKategorie.trimmed();
}

// The place in the order of each patrol's category: the first slot with the
// patrol's abbreviation; an abbreviation of no slot follows every slot, after
// the unknown abbreviations met before it.
QList<int> poradiKategorii(const Zavod& zavod, int pocetHlidek) {
    const int pocetKategorii = std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii);
    QHash<QString, int> poradi;
    // Inserting from the last slot down lets a lower slot overwrite a higher one with the same
    // abbreviation, so the lowest slot wins: if slots 2 and 5 both hold "D", "D" maps to 2.
    for (int k = pocetKategorii; k >= 1; --k)
        poradi.insert(zavod.VekoveKategorie[k].ZkratkaKategorie.trimmed(), k);

    // Unknown abbreviations are numbered after the last slot in the order patrols first show them:
    // with 4 slots, the first unknown gets 5 and the next gets 6.
    int dalsiNezname = pocetKategorii + 1;
    // Sized n+1 so that the index is the 1-based record number; index 0 stays 0.
    QList<int> vysledek(pocetHlidek + 1);
    for (int i = 1; i <= pocetHlidek; ++i) {
        const QString zkratka = kategorie(zavod.Hlidky[i]);
        if (!poradi.contains(zkratka))
            poradi.insert(zkratka, dalsiNezname++);
        vysledek[i] = poradi.value(zkratka);
    }
    return vysledek;
}

// A final time that is no result sorts as 0, first in its group.
auto klicVysledku(const Hlidka& hlidka) {
    const long long konecny = maKonecnyCas(hlidka) ? casNaSekundy(hlidka.KonecnyCas) : 0;
    // Tuples compare left to right, and false sorts before true, so the patrols that are not
    // disqualified come first.
    return std::tuple(hlidka.Diskvalifikace, konecny, hlidka.TrestneMinuty);
}

void seraditZaznamy(Zavod& zavod, int n) {
    // Positions are computed before any record moves, because they are indexed by the original
    // record numbers.
    const QList<int> poradi = poradiKategorii(zavod, n);
    QList<int> indexy;
    for (int i = 1; i <= n; ++i)
        indexy.append(i);
    // A stable sort keeps the original record order for patrols with equal positions and keys.
    std::stable_sort(indexy.begin(), indexy.end(), [&](int a, int b) {
        return std::tuple_cat(std::tuple(poradi[a]), klicVysledku(zavod.Hlidky[a])) <
               std::tuple_cat(std::tuple(poradi[b]), klicVysledku(zavod.Hlidky[b]));
    });

    // The records are copied out and written back, so that no record is overwritten before it has
    // been read.
    QList<Hlidka> serazene;
    serazene.reserve(n);
    for (int i : indexy)
        serazene.append(zavod.Hlidky[i]);
    for (int i = 1; i <= n; ++i)
        zavod.Hlidky[i] = std::move(serazene[i - 1]);
}

// The records are ordered, so each category is one run of equal abbreviations.
void udelitBodyKategoriim(Zavod& zavod, int n) {
    int zacatek = 1;
    while (zacatek <= n) {
        const QString zkratka = kategorie(zavod.Hlidky[zacatek]);
        int konec = zacatek;
        while (konec <= n && kategorie(zavod.Hlidky[konec]) == zkratka)
            ++konec;
        double referencniCas = 0.0;
        // This is the first final time in the run, where the patrols that are not disqualified
        // come first. If no patrol in the category has a final time, udelitBody receives 0.0.
        for (int i = zacatek; i < konec; ++i)
            if (maKonecnyCas(zavod.Hlidky[i])) {
                referencniCas = zavod.Hlidky[i].KonecnyCas;
                break;
            }
        for (int i = zacatek; i < konec; ++i)
            udelitBody(zavod.Hlidky[i], referencniCas);
        zacatek = konec;
    }
}

void udelitUmisteni(Zavod& zavod, int n) {
    int poradi = 1;
    for (int i = 1; i <= n; ++i) {
        Hlidka& hlidka = zavod.Hlidky[i];
        // The place counter restarts at every change of category.
        if (i == 1 || kategorie(hlidka) != kategorie(zavod.Hlidky[i - 1]))
            poradi = 1;
        const bool bezUmisteni =
            !maKonecnyCas(hlidka) || jeBezKategorie(hlidka) || hlidka.Diskvalifikace;
        // A tie hands the same place on to the next patrol.
        const bool shodaSDalsi = i < n && klicVysledku(hlidka) == klicVysledku(zavod.Hlidky[i + 1]);
        hlidka.Umisteni = bezUmisteni ? 0 : static_cast<int16_t>(poradi);
        if (!bezUmisteni && !shodaSDalsi)
            ++poradi;
    }
}

} // namespace

QList<int> poradiKategoriiHlidek(const Zavod& zavod) {
    return poradiKategorii(zavod, std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek));
}

bool predchaziVPoradi(const Hlidka& a, const Hlidka& b) {
    // This compares no category; callers pair it with poradiKategoriiHlidek.
    return klicVysledku(a) < klicVysledku(b);
}

void SetriditVysledkovouListinu(Zavod& zavod) {
    // This uses the same clamp as poradiKategoriiHlidek, so both see the same records.
    const int n = std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);
    seraditZaznamy(zavod, n);
    udelitBodyKategoriim(zavod, n);
    udelitUmisteni(zavod, n);
    for (int i = 1; i <= n; ++i)
        zavod.Hlidky[i].Trida = tridaZaBody(zavod.Hlidky[i].Body, zavod.Informace.StupenZavodu);
}
