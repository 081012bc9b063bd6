#pragma once

#include "model/Cas.h"
#include "model/Zavod.h"

#include <QList>

// A small race for the result views, the clearing and the check.
//
// Categories: 1 "Mladší žáci" K1, 2 "Starší žáci" K2, 3 "Dospělí" K3 (no patrol),
// 4 "Dospělí" K4 (the same name again), 5 "Veteráni" K5 (no patrol).
// Clubs: "neregistrován(a)" (no patrol), "Zlín", "Brno", "Adamov".
//
// Patrols, in record order (start numbers = slot, planned starts not in order):
// 1. ID 11, K2, pair Zlín + Zlín, planned 10:08:00, ranked: place 1, 12 TM,
//    final 1:10:00, 150 points, class "I. VT".
// 2. ID 12, " K1 " (spaces around), single "Brno   " (spaces after), planned
//    10:00:00, no result.
// 3. ID 13, K4, pair Zlín + Brno, planned 10:02:00, no result.
// 4. ID 14, K2, single Adamov, planned 10:04:00, disqualified with a final time.
// 5. ID 15, K1, pair Zlín + Zlín, planned 10:06:00, no result.
// Slot 500 (beyond the patrols) holds an old result.
inline void naplnitZavodPohleduVysledku(Zavod& z) {
    z = Zavod{};
    const char* const nazvy[] = {"Mladší žáci", "Starší žáci", "Dospělí", "Dospělí", "Veteráni"};
    z.PocetKategorii = 5;
    for (int k = 1; k <= 5; ++k) {
        z.VekoveKategorie[k].NazevKategorie = QString::fromUtf8(nazvy[k - 1]);
        z.VekoveKategorie[k].ZkratkaKategorie = QStringLiteral("K%1").arg(k);
    }
    z.PocetOddilu = 4;
    z.Oddily[1].NazevOddilu = NeregistrovanyOddil;
    z.Oddily[2].NazevOddilu = QStringLiteral("Zlín");
    z.Oddily[3].NazevOddilu = QStringLiteral("Brno");
    z.Oddily[4].NazevOddilu = QStringLiteral("Adamov");
    for (int j = 1; j <= 3; ++j) {
        z.Discipliny[j].NazevKontroly = QStringLiteral("Kontrola %1").arg(j);
        z.Discipliny[j].ZkratkaKontroly = QStringLiteral("K%1").arg(j);
        for (int k = 1; k <= 5; ++k)
            z.Discipliny[j].PlniKategorie[k] = true;
    }

    const auto hlidka = [&](int i, const char* kategorie, const char* oddil1, const char* oddil2,
                            const char* planovanyStart) -> Hlidka& {
        Hlidka& h = z.Hlidky[i];
        h.ID = 10 + i;
        h.StartovniCislo = static_cast<int16_t>(i);
        h.Prijmeni1 = QStringLiteral("Příjmení%1").arg(i);
        h.Jmeno1 = QStringLiteral("Jméno%1").arg(i);
        h.Rocnik1 = QStringLiteral("10");
        h.Oddil1 = QString::fromUtf8(oddil1);
        h.Oddil2 = QString::fromUtf8(oddil2);
        if (h.Oddil2 != ZnackaJednotlivce) {
            h.Prijmeni2 = QStringLiteral("Druhý%1").arg(i);
            h.Jmeno2 = QStringLiteral("Jan");
            h.Rocnik2 = QStringLiteral("11");
        }
        h.ZkratkaKategorie = QString::fromUtf8(kategorie);
        h.PredpokladanyCasStart = *textNaCas(QString::fromLatin1(planovanyStart));
        return h;
    };
    const auto vysledek = [](Hlidka& h, const char* start, const char* konecny) {
        for (int j = 1; j <= 3; ++j)
            h.VysledekKontroly[j] = QStringLiteral("4");
        h.Zdrzeni[2] = 60;
        h.CasStart = *textNaCas(QString::fromLatin1(start));
        h.CasCil = h.CasStart + *textNaCas(QStringLiteral("1:00:00"));
        h.CasNaTrati = *textNaCas(QStringLiteral("1:00:00"));
        h.TrestneMinuty = 12;
        h.ZdrznyCas = *textNaCas(QStringLiteral("0:01:00"));
        h.KonecnyCas = *textNaCas(QString::fromLatin1(konecny));
    };

    z.PocetHlidek = 5;
    Hlidka& prvni = hlidka(1, "K2", "Zlín", "Zlín", "10:08:00");
    vysledek(prvni, "10:09:00", "1:10:00");
    prvni.Umisteni = 1;
    prvni.Body = 150;
    prvni.Trida = QStringLiteral("I. VT");
    hlidka(2, " K1 ", "Brno   ", "_", "10:00:00");
    hlidka(3, "K4", "Zlín", "Brno", "10:02:00");
    Hlidka& diskvalifikovana = hlidka(4, "K2", "Adamov", "_", "10:04:00");
    vysledek(diskvalifikovana, "10:05:00", "1:11:00");
    diskvalifikovana.VysledekKontroly[2] = QStringLiteral("D");
    diskvalifikovana.Diskvalifikace = true;
    diskvalifikovana.DodatecnaDiskvalifikace = true;
    diskvalifikovana.DuvodDiskvalifikace = QStringLiteral("stan");
    hlidka(5, "K1", "Zlín", "Zlín", "10:06:00");

    Hlidka& stara = z.Hlidky[MaxHlidek];
    stara.ID = 99;
    stara.PredpokladanyCasStart = *textNaCas(QStringLiteral("9:00:00"));
    vysledek(stara, "9:01:00", "1:00:00");
    stara.Postup = QStringLiteral("postup");
}

#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

// The IDs of the results table's rows 1.., as the rows list them.
inline QList<int> idVysledkoveListiny(const Mrizka& vsl) {
    QList<int> id;
    for (int r = 1; r < vsl.pocetRadku(); ++r)
        id.append(vsl.text(r, Vsl::ID).toInt());
    return id;
}
