#pragma once

#include "model/Zavod.h"

// The fields of each record of the race, in the order of the race file, each
// under its name. One description serves the race file (both directions) and
// the JSON of `vypis`, so that neither can miss a field. `P` is called as
// p(name, field) or, for a text or an array of texts, p(name, field, width);
// an array (PoleOdJedne) is one field of all its slots. `R` is the record,
// const or not.

template <typename P, typename R> void polozkyInformaci(P& p, R& i) {
    constexpr int s = InformaceOZavodu::SirkaTextu;
    p("ReditelZavodu", i.ReditelZavodu, s);
    p("HlavniRozhodci", i.HlavniRozhodci, s);
    p("StavitelTrati", i.StavitelTrati, s);
    p("PredsedaPoctarskeKomise", i.PredsedaPoctarskeKomise, s);
    p("DataZpracovali", i.DataZpracovali, s);
    p("NazevZavodu", i.NazevZavodu, s);
    p("Poradatel", i.Poradatel, s);
    p("MistoKonani", i.MistoKonani, s);
    p("StupenZavodu", i.StupenZavodu);
    p("Datum", i.Datum, s);
}

template <typename P, typename R> void polozkyKategorie(P& p, R& k) {
    p("NazevKategorie", k.NazevKategorie, Kategorie::SirkaNazvu);
    p("ZkratkaKategorie", k.ZkratkaKategorie, Kategorie::SirkaZkratky);
    p("RokOd", k.RokOd);
    p("RokDo", k.RokDo);
    p("BarvaTrate", k.BarvaTrate, Kategorie::SirkaBarvy);
}

template <typename P, typename R> void polozkyDiscipliny(P& p, R& d) {
    p("NazevKontroly", d.NazevKontroly, Disciplina::SirkaNazvu);
    p("ZkratkaKontroly", d.ZkratkaKontroly, Disciplina::SirkaZkratky);
    p("Diskvalifikacni", d.Diskvalifikacni);
    p("PlniKategorie", d.PlniKategorie);
}

template <typename P, typename R> void polozkyPoharu(P& p, R& n) {
    p("MaxHlidek", n.MaxHlidek);
    p("ZapocitatKategorii", n.ZapocitatKategorii);
}

template <typename P, typename R> void polozkyHlidky(P& p, R& h) {
    p("Umisteni", h.Umisteni);
    p("StartovniCislo", h.StartovniCislo);
    p("Prijmeni1", h.Prijmeni1, Hlidka::SirkaJmena);
    p("Jmeno1", h.Jmeno1, Hlidka::SirkaJmena);
    p("Rocnik1", h.Rocnik1, Hlidka::SirkaRocniku);
    p("Oddil1", h.Oddil1, Hlidka::SirkaOddilu);
    p("Prijmeni2", h.Prijmeni2, Hlidka::SirkaJmena);
    p("Jmeno2", h.Jmeno2, Hlidka::SirkaJmena);
    p("Rocnik2", h.Rocnik2, Hlidka::SirkaRocniku);
    p("Oddil2", h.Oddil2, Hlidka::SirkaOddilu);
    p("ZkratkaKategorie", h.ZkratkaKategorie, Hlidka::SirkaKategorie);
    p("VysledekKontroly", h.VysledekKontroly, Hlidka::SirkaVysledku);
    p("Zdrzeni", h.Zdrzeni);
    p("PredpokladanyCasStart", h.PredpokladanyCasStart);
    p("CasStart", h.CasStart);
    p("CasCil", h.CasCil);
    p("CasNaTrati", h.CasNaTrati);
    p("TrestneMinuty", h.TrestneMinuty);
    p("ZdrznyCas", h.ZdrznyCas);
    p("KonecnyCas", h.KonecnyCas);
    p("Body", h.Body);
    p("Trida", h.Trida, Hlidka::SirkaTridy);
    p("Postup", h.Postup, Hlidka::SirkaPostupu);
    p("DodatecnaDiskvalifikace", h.DodatecnaDiskvalifikace);
    p("Diskvalifikace", h.Diskvalifikace);
    p("DuvodDiskvalifikace", h.DuvodDiskvalifikace, Hlidka::SirkaDuvodu);
    p("ID", h.ID);
}
