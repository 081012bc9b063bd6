#pragma once

#include "model/Cas.h"
#include "model/Zavod.h"

#include <initializer_list>

// A small race for result entry.
//
// Categories: K1 "Mladší žáci", K2 "Starší žáci", K3 "Dospělí".
// Controls: 1 "V" penalty (K1, K2); 2 "S" disqualifying (K1, K2); 3 "U" penalty
// (K1); 4 "A" disqualifying (K1, K2); 5..10 "K5".."K10" penalty (K1, K2);
// 11 "X" penalty (K2); 12 not used. K1 thus takes controls 1–10, K2 all but 3
// and 12, K3 none.
//
// Patrols, in record order:
// 1. ID 101, no. 1, pair Novák Jan (10, Zlín) and Dvořák Petr (11, Brno), K1,
//    planned start 10:00:00, no result.
// 2. ID 102, no. 2, single racer Malá Eva (09, Brno), K2, planned 10:02:00, with
//    a result: 12 penalty minutes and 30 s holding at control 1, "D" at 2, "ok"
//    at 4, additional disqualification; start 10:03:00, finish 11:00:00.
// 3. ID 103, no. 3, empty category, planned 10:04:00.
// 4. ID 104, no. 4, category "K9" that no category has, planned 10:06:00.
inline void naplnitZavodVysledku(Zavod& z) {
    z = Zavod{};
    const char* const nazvy[] = {"Mladší žáci", "Starší žáci", "Dospělí"};
    z.PocetKategorii = 3;
    for (int k = 1; k <= 3; ++k) {
        z.VekoveKategorie[k].NazevKategorie = QString::fromUtf8(nazvy[k - 1]);
        z.VekoveKategorie[k].ZkratkaKategorie = QStringLiteral("K%1").arg(k);
    }
    z.PocetOddilu = 1;
    z.Oddily[1].NazevOddilu = NeregistrovanyOddil;

    const auto kontrola = [&](int j, const QString& nazev, const QString& zkratka,
                              bool diskvalifikacni, std::initializer_list<int> kategorie) {
        Disciplina& d = z.Discipliny[j];
        d.NazevKontroly = nazev;
        d.ZkratkaKontroly = zkratka;
        d.Diskvalifikacni = diskvalifikacni;
        for (int k : kategorie)
            d.PlniKategorie[k] = true;
    };
    kontrola(1, QStringLiteral("Odhad vzdálenosti"), QStringLiteral("V"), false, {1, 2});
    kontrola(2, QStringLiteral("Stavba stanu"), QStringLiteral("S"), true, {1, 2});
    kontrola(3, QStringLiteral("Uzly"), QStringLiteral("U"), false, {1});
    kontrola(4, QStringLiteral("Orientace azimutu"), QStringLiteral("A"), true, {1, 2});
    for (int j = 5; j <= 10; ++j)
        kontrola(j, QStringLiteral("Kontrola %1").arg(j), QStringLiteral("K%1").arg(j), false,
                 {1, 2});
    kontrola(11, QStringLiteral("Zdravověda"), QStringLiteral("X"), false, {2});

    const auto hlidka = [&](int i, const char* prijmeni, const char* jmeno, const char* kategorie,
                            const char* planovanyStart) -> Hlidka& {
        Hlidka& h = z.Hlidky[i];
        h.ID = 100 + i;
        h.StartovniCislo = static_cast<int16_t>(i);
        h.Prijmeni1 = QString::fromUtf8(prijmeni);
        h.Jmeno1 = QString::fromUtf8(jmeno);
        h.Rocnik1 = QStringLiteral("10");
        h.Oddil1 = QStringLiteral("Zlín");
        h.Oddil2 = ZnackaJednotlivce;
        h.ZkratkaKategorie = QString::fromUtf8(kategorie);
        h.PredpokladanyCasStart = *textNaCas(QString::fromLatin1(planovanyStart));
        return h;
    };
    z.PocetHlidek = 4;
    Hlidka& par = hlidka(1, "Novák", "Jan", "K1", "10:00:00");
    par.Prijmeni2 = QStringLiteral("Dvořák");
    par.Jmeno2 = QStringLiteral("Petr");
    par.Rocnik2 = QStringLiteral("11");
    par.Oddil2 = QStringLiteral("Brno");

    Hlidka& mala = hlidka(2, "Malá", "Eva", "K2", "10:02:00");
    mala.Rocnik1 = QStringLiteral("09");
    mala.Oddil1 = QStringLiteral("Brno");
    for (int j = 1; j <= 11; ++j)
        mala.VysledekKontroly[j] = QStringLiteral("0");
    mala.VysledekKontroly[1] = QStringLiteral("12");
    mala.VysledekKontroly[2] = QStringLiteral("D");
    mala.VysledekKontroly[3] = QStringLiteral("--");
    mala.VysledekKontroly[4] = QStringLiteral("ok");
    mala.Zdrzeni[1] = 30;
    mala.CasStart = *textNaCas(QStringLiteral("10:03:00"));
    mala.CasCil = *textNaCas(QStringLiteral("11:00:00"));
    mala.CasNaTrati = *textNaCas(QStringLiteral("0:57:00"));
    mala.TrestneMinuty = 12;
    mala.ZdrznyCas = *textNaCas(QStringLiteral("0:00:30"));
    mala.KonecnyCas = *textNaCas(QStringLiteral("1:08:30"));
    mala.DodatecnaDiskvalifikace = true;
    mala.Diskvalifikace = true;
    mala.DuvodDiskvalifikace = QStringLiteral("stan");

    hlidka(3, "Bez", "Kategorie", "", "10:04:00");
    hlidka(4, "Cizi", "Kategorie", "K9", "10:06:00");
}
