#pragma once

#include "io/PodkladyExportu.h"
#include "model/Cas.h"

// A race small enough to read the whole page line by line.
//
// Controls: abbreviations "V", "S", "<A>", "K4" … "K11" and an unused control 12
// without one. Categories: K1 "Mladší žáci" with finished, disqualified and
// unfinished patrols; K2 "Dospělí" whose only patrol has no final time; K3
// "Veteráni" without patrols.
inline PodkladyExportu malyZavodExportu() {
    PodkladyExportu p;
    p.zavod = std::make_unique<Zavod>();
    Zavod& z = *p.zavod;
    InformaceOZavodu& info = z.Informace;
    info.NazevZavodu = QStringLiteral(" Memoriál \"Tom & Jerry\"  ");
    info.Datum = QStringLiteral("1. 5. 2027");
    info.Poradatel = QStringLiteral("TJ Pořadatel");
    info.MistoKonani = QStringLiteral("Brno");
    info.ReditelZavodu = QStringLiteral("Ivo Ředitel");
    info.HlavniRozhodci = QStringLiteral("Eva Rozhodčí");
    info.StavitelTrati = QString();
    info.PredsedaPoctarskeKomise = QStringLiteral("Jan Počtář");

    const char* const zkratky[] = {"V",  "S",  "<A>", "K4",  "K5",  "K6",
                                   "K7", "K8", "K9",  "K10", "K11", ""};
    for (int d = 1; d <= PocetKontrol; ++d)
        z.Discipliny[d].ZkratkaKontroly = QString::fromUtf8(zkratky[d - 1]);
    const char* const kategorie[] = {"Mladší žáci", "Dospělí", "Veteráni"};
    z.PocetKategorii = 3;
    for (int k = 1; k <= 3; ++k) {
        z.VekoveKategorie[k].NazevKategorie = QString::fromUtf8(kategorie[k - 1]);
        z.VekoveKategorie[k].ZkratkaKategorie = QStringLiteral("K%1").arg(k);
    }

    const auto hlidka = [&](const char* kat, const char* prijmeni1, const char* oddil1,
                            const char* prijmeni2, const char* oddil2) -> Hlidka& {
        Hlidka& h = z.Hlidky[++z.PocetHlidek];
        h.ZkratkaKategorie = QString::fromUtf8(kat);
        h.Jmeno1 = QStringLiteral("Jan");
        h.Prijmeni1 = QString::fromUtf8(prijmeni1);
        h.Rocnik1 = QStringLiteral("12");
        h.Oddil1 = QString::fromUtf8(oddil1);
        h.Prijmeni2 = QString::fromUtf8(prijmeni2);
        h.Jmeno2 = *prijmeni2 ? QStringLiteral("Eva") : QString();
        h.Rocnik2 = *prijmeni2 ? QStringLiteral("13") : QString();
        h.Oddil2 = QString::fromUtf8(oddil2);
        return h;
    };

    Hlidka& vitez = hlidka("K1", "Novák", "TJ Sever", "", "_");
    vitez.Umisteni = 1;
    vitez.StartovniCislo = 7;
    for (int k = 1; k <= PocetKontrol; ++k)
        vitez.VysledekKontroly[k] = QString::number(k - 1);
    vitez.VysledekKontroly[2] = QStringLiteral("ok");
    vitez.VysledekKontroly[11] = QStringLiteral("--");
    vitez.VysledekKontroly[12] = QString();
    vitez.CasNaTrati = *textNaCas(QStringLiteral("1:02:03"));
    vitez.TrestneMinuty = 12;
    vitez.ZdrznyCas = *textNaCas(QStringLiteral("0:01:30"));
    vitez.KonecnyCas = *textNaCas(QStringLiteral("1:12:33"));
    vitez.Body = 100;
    vitez.Trida = QStringLiteral("I. VT");

    // Disqualified patrols carry their reason in place of the results.
    Hlidka& diskJednotlivec = hlidka("K1", "Malý", "TJ Sever", "", "_");
    diskJednotlivec.Diskvalifikace = true;
    diskJednotlivec.DuvodDiskvalifikace = QStringLiteral("Nesplnil <lávku>");
    diskJednotlivec.KonecnyCas = *textNaCas(QStringLiteral("1:00:00"));

    // A disqualified patrol without a final time is not listed at all.
    Hlidka& diskBezCasu = hlidka("K1", "Bez", "TJ Sever", "", "_");
    diskBezCasu.Diskvalifikace = true;
    diskBezCasu.DuvodDiskvalifikace = QStringLiteral("Nedoběhl");

    Hlidka& smisena = hlidka("K1", "Dvořák", "TJ Sever", "Černá", "TJ Jih & spol.");
    smisena.Umisteni = 2;
    smisena.VysledekKontroly[1] = QStringLiteral("3");
    smisena.VysledekKontroly[2] = QStringLiteral("D");
    smisena.CasNaTrati = *textNaCas(QStringLiteral("10:00:00"));
    smisena.KonecnyCas = *textNaCas(QStringLiteral("10:00:00"));
    smisena.Body = 87.3f;
    smisena.Trida = QStringLiteral("II. VT");
    // The additional disqualification plays no part in the page.
    smisena.DodatecnaDiskvalifikace = true;

    Hlidka& diskPar = hlidka("K1", "Horák", "TJ Jih", "Horáková", "TJ Jih");
    diskPar.Diskvalifikace = true;
    diskPar.DuvodDiskvalifikace = QStringLiteral("Ztráta průkazu");
    diskPar.KonecnyCas = *textNaCas(QStringLiteral("0:50:00"));

    // Less than half a second is no final time either.
    Hlidka& skoroNic = hlidka("K1", "Nula", "TJ Sever", "", "_");
    skoroNic.KonecnyCas = 0.4 / 86400;

    hlidka("K2", "Dospělý", "TJ Jih", "", "_");
    hlidka("K9", "Cizí", "TJ Jih", "", "_").KonecnyCas = 0.5;

    // The cups table in each order and the flag table, as the evaluation gives them.
    p.pohary[0] = {{"TJ Jih & spol.", "43,7", "0", "0", "1,5"},
                   {"TJ Sever", "143,7", "0", "2", "0"}};
    p.pohary[1] = {{"TJ Sever", "143,7", "0", "2", "0"},
                   {"TJ Jih & spol.", "43,7", "0", "0", "1,5"}};
    p.pohary[2] = {{"TJ Jih & spol.", "x", "0", "y", "z"}, {"TJ Sever", "x", "0", "y", "z"}};
    p.pohary[3] = {{"TJ Sever", "143,7", "0", "2", "0"}};
    p.pohary[4] = {};
    p.priznak = {
        {"věková kategorie", "[CZ]", "[_]"}, {"Mladší žáci", "7", "2,5"}, {"CELKEM", "7", "2,5"}};
    return p;
}
