/*
 * Builds the entry row's club and category lists from a Zavod and finds where a club name belongs
 * among the sorted clubs. Sorting and lookup use the same Czech, case-insensitive collation.
 */
#include "entry/SeznamyZadani.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

QCollator razeniOddilu() {
    QCollator collator(QLocale(QLocale::Czech, QLocale::Czechia));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QStringList nazvyOddiluSerazene(const Zavod& zavod) {
    QStringList nazvy;
    // The count is clamped to 0..MaxOddilu and slots are read from 1, so slot 0 is never used.
    const int pocet = std::clamp<int>(zavod.PocetOddilu, 0, MaxOddilu);
    for (int i = 1; i <= pocet; ++i)
        nazvy.append(zavod.Oddily[i].NazevOddilu.trimmed());
    const QCollator collator = razeniOddilu();
    // The sort is stable, so equal names keep their slot order.
    std::stable_sort(nazvy.begin(), nazvy.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return nazvy;
}

QStringList nazvyKategorii(const Zavod& zavod) {
    QStringList nazvy;
    const int pocet = std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii);
    for (int k = 1; k <= pocet; ++k)
        nazvy.append(zavod.VekoveKategorie[k].NazevKategorie.trimmed());
    return nazvy;
}

qsizetype poziceVSerazenychOddilech(const QStringList& serazene, const QString& nazev) {
    const QCollator collator = razeniOddilu();
    // upper_bound needs `serazene` ordered by this same collator. With "Alfa" and "Beta", the name
    // "beta" gives 2, after the equal item.
    const auto it = std::upper_bound(
        serazene.begin(), serazene.end(), nazev,
        [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return it - serazene.begin();
}
