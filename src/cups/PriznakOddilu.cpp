/*
 * Totals place points per club flag and age category. The club list is read once into each club's
 * trimmed name, its flag and the list of distinct flags. Then, for each category and flag, every
 * patrol of that category is scanned. Its points go to listed clubs with that flag, whole for a
 * single racer and half per racer of a pair. Each flag's unrounded sums also build the CELKEM row.
 */
#include "cups/PriznakOddilu.h"

#include "cups/TextBoduPoharu.h"
#include "model/Zavod.h"
#include "results/SetrideniVysledku.h"

#include <algorithm>
#include <vector>

QString PriznakOddilu(const QString& nazevOddilu) {
    const QString nazev = nazevOddilu.trimmed();
    const qsizetype otevrena = nazev.lastIndexOf(QLatin1Char('['));
    const qsizetype zavrena = nazev.lastIndexOf(QLatin1Char(']'));
    // No "[" gives -1, and a missing "]" gives -1, which is below any found "[". "Klub [CZ]" gives
    // "[CZ]", while "Klub ]x[" gives "[_]".
    if (otevrena < 0 || zavrena < otevrena)
        return QStringLiteral("[_]");
    return nazev.mid(otevrena, zavrena - otevrena + 1);
}

int bodyZaUmisteni(int umisteni) {
    static constexpr int Body[] = {7, 5, 4, 3, 2, 1};
    // Place 3 gives Body[2], which is 4; place 0 or 7 gives 0.
    return umisteni >= 1 && umisteni <= 6 ? Body[umisteni - 1] : 0;
}

TabulkaPriznaku VyhodnotitPriznakyOddilu(Zavod& zavod) {
    SetriditVysledkovouListinu(zavod);
    return PriznakyOddiluSetridenehoZavodu(zavod);
}

TabulkaPriznaku PriznakyOddiluSetridenehoZavodu(const Zavod& zavod) {
    const int pocetOddilu = std::clamp<int>(zavod.PocetOddilu, 0, MaxOddilu);
    const int pocetKategorii = std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii);
    const int pocetHlidek = std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);

    QStringList priznaky;
    QStringList priznakOddilu; // index c - 1
    QStringList nazvyOddilu;
    for (int c = 1; c <= pocetOddilu; ++c) {
        const QString nazev = zavod.Oddily[c].NazevOddilu.trimmed();
        const QString priznak = PriznakOddilu(nazev);
        nazvyOddilu.append(nazev);
        priznakOddilu.append(priznak);
        // Flags keep the order of their first club; a repeated flag adds no column.
        if (!priznaky.contains(priznak))
            priznaky.append(priznak);
    }

    TabulkaPriznaku tabulka;
    tabulka.append(QStringList{QStringLiteral("věková kategorie")} + priznaky);
    std::vector<double> celkem(static_cast<std::size_t>(priznaky.size()), 0.0);
    for (int k = 1; k <= pocetKategorii; ++k) {
        const Kategorie& kategorie = zavod.VekoveKategorie[k];
        const QString zkratka = kategorie.ZkratkaKategorie.trimmed();
        QStringList radek{kategorie.NazevKategorie.trimmed()};
        for (qsizetype f = 0; f < priznaky.size(); ++f) {
            double soucet = 0.0;
            for (int i = 1; i <= pocetHlidek; ++i) {
                const Hlidka& h = zavod.Hlidky[i];
                if (h.ZkratkaKategorie.trimmed() != zkratka)
                    continue;
                const double body = bodyZaUmisteni(h.Umisteni);
                const bool jednotlivec = h.Oddil2.trimmed() == ZnackaJednotlivce;
                const QString oddil1 = h.Oddil1.trimmed();
                const QString oddil2 = h.Oddil2.trimmed();
                for (qsizetype c = 0; c < nazvyOddilu.size(); ++c) {
                    if (priznakOddilu[c] != priznaky[f])
                        continue;
                    // A pair from one club gets both halves: place 1, worth 7 points, brings 3.5 +
                    // 3.5.
                    if (nazvyOddilu[c] == oddil1)
                        soucet += jednotlivec ? body : body / 2.0;
                    if (nazvyOddilu[c] == oddil2 && !jednotlivec)
                        soucet += body / 2.0;
                }
            }
            radek.append(zaokrouhlenaBodyNaText(soucet, 2));
            // The total adds the unrounded sum, so CELKEM can differ from the sum of the rounded
            // cells above it.
            celkem[static_cast<std::size_t>(f)] += soucet;
        }
        tabulka.append(radek);
    }
    QStringList posledni{QStringLiteral("CELKEM")};
    for (double soucet : celkem)
        posledni.append(zaokrouhlenaBodyNaText(soucet, 2));
    tabulka.append(posledni);
    return tabulka;
}
