#pragma once

#include "model/Zavod.h"

// A race for the club competitions, with points and places set by hand (no
// ranking): categories K1 "Žáci", K2 "Dorost", K3 "Dospělí"; no competition
// takes any category and every maximum is 0 until a test says otherwise.
inline void pripravitZavodPoharu(Zavod& z) {
    z = Zavod{};
    const char* const nazvy[] = {"Žáci", "Dorost", "Dospělí"};
    z.PocetKategorii = 3;
    for (int k = 1; k <= 3; ++k) {
        z.VekoveKategorie[k].NazevKategorie = QString::fromUtf8(nazvy[k - 1]);
        z.VekoveKategorie[k].ZkratkaKategorie = QStringLiteral("K%1").arg(k);
    }
    z.PocetOddilu = 1;
    z.Oddily[1].NazevOddilu = NeregistrovanyOddil;
}

// Appends a patrol; `oddil2` "_" makes a single racer.
inline Hlidka& pridatHlidku(Zavod& z, const QString& oddil1, const QString& oddil2,
                            const QString& kategorie, float body, int umisteni = 0) {
    ++z.PocetHlidek;
    Hlidka& h = z.Hlidky[z.PocetHlidek];
    h.ID = 1000 + z.PocetHlidek;
    h.Prijmeni1 = QStringLiteral("Závodník%1").arg(z.PocetHlidek);
    h.Oddil1 = oddil1;
    h.Oddil2 = oddil2;
    if (oddil2 != ZnackaJednotlivce)
        h.Prijmeni2 = QStringLiteral("Druhý%1").arg(z.PocetHlidek);
    h.ZkratkaKategorie = kategorie;
    h.Body = body;
    h.Umisteni = static_cast<int16_t>(umisteni);
    return h;
}

inline void pridatOddil(Zavod& z, const QString& nazev) {
    ++z.PocetOddilu;
    z.Oddily[z.PocetOddilu].NazevOddilu = nazev;
}
