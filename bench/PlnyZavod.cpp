/*
 * Builds the largest race the program holds, the same on every call: defaults come from a
 * fixed-seed generator, then clubs, categories, controls and patrols get values derived from their
 * index.
 */
#include "PlnyZavod.h"

#include "model/NahodnyZdroj.h"
#include "model/VychoziZavod.h"

#include <random>

namespace {

class PevnaNahoda final : public NahodnyZdroj {
public:
    double dalsi() override { return static_cast<double>(m_generator() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_generator{42};
};

// Times are stored as fractions of a day, so 3600 s becomes 3600 / 86400 ≈ 0.0417.
double sekundy(int s) {
    return s / 86400.0;
}

} // namespace

std::unique_ptr<Zavod> plnyZavod() {
    auto z = std::make_unique<Zavod>();
    PevnaNahoda nahoda;
    naplnitVychozimiHodnotami(*z, nahoda);
    z->Informace.NazevZavodu = QStringLiteral("Závod zdatnosti hlídek");

    z->PocetOddilu = MaxOddilu;
    for (int o = 1; o <= MaxOddilu; ++o)
        z->Oddily[o].NazevOddilu = QStringLiteral("Oddíl číslo %1 Žďár").arg(o);

    z->PocetKategorii = MaxKategorii;
    for (int k = 1; k <= MaxKategorii; ++k) {
        Kategorie& kat = z->VekoveKategorie[k];
        kat.NazevKategorie = QStringLiteral("Kategorie %1").arg(k);
        kat.ZkratkaKategorie = QStringLiteral("K%1").arg(k);
        kat.BarvaTrate = QStringLiteral("modrá");
    }
    for (int d = 1; d <= PocetKontrol; ++d) {
        Disciplina& dis = z->Discipliny[d];
        dis.NazevKontroly = QStringLiteral("Kontrola %1").arg(d);
        dis.ZkratkaKontroly = QStringLiteral("K%1").arg(d);
        // Controls 2, 6, 10 and every fourth after them disqualify instead of giving penalty
        // minutes.
        dis.Diskvalifikacni = d % 4 == 2;
        dis.PlniKategorie.vyplnit(true);
    }

    z->PocetHlidek = MaxHlidek;
    for (int i = 1; i <= MaxHlidek; ++i) {
        Hlidka& h = z->Hlidky[i];
        h.ID = i * 7919;
        h.StartovniCislo = static_cast<int16_t>(i);
        h.Prijmeni1 = QStringLiteral("Novák%1").arg(i * 37 % 500);
        h.Jmeno1 = QStringLiteral("Jan%1").arg(i % 17);
        h.Rocnik1 = QStringLiteral("%1").arg(10 + i % 8);
        h.Oddil1 = z->Oddily[1 + i % MaxOddilu].NazevOddilu;
        h.Prijmeni2 = QStringLiteral("Dvořák%1").arg(i * 53 % 500);
        h.Jmeno2 = QStringLiteral("Petr%1").arg(i % 13);
        h.Rocnik2 = QStringLiteral("%1").arg(11 + i % 7);
        h.Oddil2 = z->Oddily[1 + (i * 3) % MaxOddilu].NazevOddilu;
        h.ZkratkaKategorie = QStringLiteral("K%1").arg(1 + i % MaxKategorii);
        int trestne = 0;
        for (int k = 1; k <= PocetKontrol; ++k) {
            if (z->Discipliny[k].Diskvalifikacni) {
                // A patrol gets D only on the disqualifying control equal to i % 97; for example,
                // i = 99 gets D at control 2.
                h.VysledekKontroly[k] = i % 97 == k ? QStringLiteral("D") : QStringLiteral("ok");
            } else {
                // Penalty minutes cycle through 0..10; for example, i = 3 and k = 5 give 15 % 11 =
                // 4, which is added to the total.
                const int tm = (i * k) % 11;
                trestne += tm;
                h.VysledekKontroly[k] = QString::number(tm);
            }
            h.Zdrzeni[k] = static_cast<int16_t>((i + k) % 5 * 30);
        }
        // Starts are a minute apart from 8:00, so i = 1 starts at 8:01; time on course runs from
        // 3600 to 8999 s.
        const int start = 8 * 3600 + i * 60;
        const int naTrati = 3600 + (i * 613) % 5400;
        h.PredpokladanyCasStart = sekundy(start);
        h.CasStart = sekundy(start);
        h.CasCil = sekundy(start + naTrati);
        h.CasNaTrati = sekundy(naTrati);
        h.TrestneMinuty = static_cast<int16_t>(trestne);
        h.ZdrznyCas = sekundy(300);
        // The final time is the time on course plus the penalty in seconds, less the 300 s of
        // holding set above.
        h.KonecnyCas = sekundy(naTrati + trestne * 60 - 300);
        // This is true for i % 97 of 2, 6 or 10, the same patrols that get a D above on a
        // disqualifying control up to twelve.
        h.Diskvalifikace = i % 97 <= 12 && i % 97 % 4 == 2;
    }
    return z;
}
