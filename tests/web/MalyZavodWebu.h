#pragma once

#include "model/Cas.h"
#include "model/Zavod.h"
#include "results/SetrideniVysledku.h"

#include <memory>

// A race ranked once, then changed: category K1 "Mladší žáci" with two ranked
// patrols (places 1 and 2, listed in the records in the reverse order), one
// entered after the ranking (its time between theirs), a disqualified one and
// one still on course; K2 "Dospělí" with one ranked patrol whose names and club
// are hostile markup; K3 without patrols.
inline std::unique_ptr<Zavod> malyZavodWebu() {
    auto zavod = std::make_unique<Zavod>();
    Zavod& z = *zavod;
    z.Informace.NazevZavodu = QStringLiteral("Memoriál <b>\"Tom & Jerry\"</b>");
    z.Informace.Datum = QStringLiteral("1. 5. 2027");
    z.Informace.MistoKonani = QStringLiteral("Brno");
    z.PocetKategorii = 3;
    const char* const kategorie[] = {"Mladší žáci", "Dospělí", "Veteráni"};
    for (int k = 1; k <= 3; ++k) {
        z.VekoveKategorie[k].NazevKategorie = QString::fromUtf8(kategorie[k - 1]);
        z.VekoveKategorie[k].ZkratkaKategorie = QStringLiteral("K%1").arg(k);
    }
    const auto hlidka = [&](const char* kat, const char* prijmeni, const char* oddil,
                            const char* konecny) -> Hlidka& {
        Hlidka& h = z.Hlidky[++z.PocetHlidek];
        h.ID = z.PocetHlidek;
        h.StartovniCislo = static_cast<int16_t>(10 + z.PocetHlidek);
        h.ZkratkaKategorie = QString::fromUtf8(kat);
        h.Jmeno1 = QStringLiteral("Jan");
        h.Prijmeni1 = QString::fromUtf8(prijmeni);
        h.Oddil1 = QString::fromUtf8(oddil);
        h.Oddil2 = ZnackaJednotlivce;
        h.PredpokladanyCasStart = *textNaCas(QStringLiteral("9:%1:00").arg(z.PocetHlidek * 2 + 10));
        if (*konecny)
            h.KonecnyCas = *textNaCas(QString::fromUtf8(konecny));
        return h;
    };
    hlidka("K1", "Druhý", "TJ Sever", "1:20:00");
    hlidka("K1", "První", "TJ Jih", "1:10:00");
    Hlidka& bez = hlidka("K1", "Natrati", "TJ Sever", "");
    bez.CasStart = 0;
    Hlidka& disk = hlidka("K1", "Diskvalifikovaný", "TJ Jih", "1:05:00");
    disk.Diskvalifikace = true;
    disk.DuvodDiskvalifikace = QStringLiteral("Nepostavený <stan>");
    Hlidka& zla =
        hlidka("K2", "<script>alert(1)</script>", "\"><img src=x onerror=alert(2)>", "1:30:00");
    zla.Jmeno1 = QStringLiteral("</td></tr></table><h1>");
    SetriditVysledkovouListinu(z);
    // Entered after the ranking: a final time between the two ranked ones.
    Hlidka& pozdni = hlidka("K1", "Pozdní", "TJ Sever", "1:15:00");
    pozdni.Umisteni = 0;
    return zavod;
}
