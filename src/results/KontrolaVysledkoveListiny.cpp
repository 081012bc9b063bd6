/*
 * Builds the lines of the results check report. It first fills the results table with the complete
 * view. It then counts, in one pass by category abbreviation, the rows whose final-time cell shows
 * the zero time. Last, it writes one line per category with that count or "kompletní".
 */
#include "results/KontrolaVysledkoveListiny.h"

#include "model/Cas.h"
#include "results/PohledyVysledku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QHash>
#include <algorithm>

QStringList KontrolaVysledkoveListiny(PracovniData& data) {
    zobrazitKompletniVysledky(data);
    const Zavod& z = data.zavod();
    const Mrizka& vsl = data.vysledkovaListina();
    // The zero time as the table shows it: a row whose final-time cell reads this has no final
    // time.
    const QString bezCasu = casNaText(0);

    // Rows without a final time, by category abbreviation, counted in one pass.
    QHash<QString, int> bezKonecnehoCasu;
    // Row 0 is the header row, so counting starts at row 1.
    for (int r = 1; r < vsl.pocetRadku(); ++r)
        if (vsl.text(r, Vsl::KonecnyCas).trimmed() == bezCasu)
            ++bezKonecnehoCasu[vsl.text(r, Vsl::Kategorie).trimmed()];

    QStringList radky{QStringLiteral("ZBÝVÁ ZPRACOVAT HLÍDEK, PODLE VĚKOVÉ KATEGORIE")};
    // The clamp keeps a damaged category count within the category array.
    for (int k = 1; k <= std::clamp<int>(z.PocetKategorii, 0, MaxKategorii); ++k) {
        const Kategorie& kategorie = z.VekoveKategorie[k];
        // `value` gives 0 for a category with no row counted, which prints as "kompletní".
        const int zbyva = bezKonecnehoCasu.value(kategorie.ZkratkaKategorie.trimmed());
        const QString stav = zbyva > 0 ? QString::number(zbyva) : QStringLiteral("kompletní");
        // Names padded to their full width keep the counts in one column.
        radky.append(QStringLiteral("  ") +
                     kategorie.NazevKategorie.trimmed().leftJustified(Kategorie::SirkaNazvu) +
                     QLatin1Char(' ') + stav);
    }
    radky.append(QString());
    return radky;
}
