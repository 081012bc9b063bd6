/*
 * Finds which age category's birth-year range holds a typed two-digit year by scanning slots 1 to
 * PocetKategorii, so a later matching slot replaces an earlier one.
 */
#include "startlist/AutomatickaKategorie.h"

#include "model/CisloText.h"

#include <algorithm>

std::optional<QString> automatickaKategorie(const Zavod& zavod, const QString& rocnik) {
    if (!textNaCeleCislo(rocnik))
        return std::nullopt;
    std::optional<QString> nazev;
    // Slots are numbered from 1, and the count is clamped to 0..MaxKategorii, so a negative count
    // scans nothing.
    const int pocet = std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii);
    for (int k = 1; k <= pocet; ++k) {
        const Kategorie& kat = zavod.VekoveKategorie[k];
        if (kat.RokOd == RokNenastaven || kat.RokDo == RokNenastaven)
            continue;
        for (int rok = kat.RokOd; rok <= kat.RokDo; ++rok) {
            // The box is compared as text with the year's last two digits, so
            // "5" never matches 2005 ("05").
            const QString dvojcisli =
                QStringLiteral("%1").arg((rok % 100 + 100) % 100, 2, 10, QLatin1Char('0'));
            if (rocnik == dvojcisli)
                nazev = kat.NazevKategorie.trimmed();
        }
    }
    return nazev;
}
