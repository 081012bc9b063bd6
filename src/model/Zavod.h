/*
 * Plain data for one race in memory: its information, clubs, categories, disciplines, cups and
 * patrols, with each array indexed from 1 through PoleOdJedne. PocetOddilu, PocetKategorii and
 * PocetHlidek give how many leading slots of Oddily, VekoveKategorie and Hlidky are in use, and
 * the print code clamps them to the Max* limits before looping. Every struct has a defaulted
 * operator== that compares all fields. Two races are therefore equal only when every slot matches,
 * unused ones included, and CestaAktualnihoSouboru matches too.
 */
#pragma once

#include "model/PoleOdJedne.h"

#include <QString>
#include <cstdint>

// The race held in memory. Texts are plain strings here; the record widths
// (the constants beside each record) are applied when the race file is written
// and wherever a command cuts a value.

inline constexpr int MaxOddilu = 100;
inline constexpr int MaxKategorii = 40;
inline constexpr int PocetKontrol = 12;
inline constexpr int PocetPoharu = 4;
inline constexpr int MaxHlidek = 500;

// Start number of a patrol without one, and a birth year that is not set.
inline constexpr int16_t BezStartovnihoCisla = 30000;
// Shared sentinel for RokOd and RokDo; a default Kategorie has both years unset.
inline constexpr int16_t RokNenastaven = 30000;

// The single-racer mark held in the second club field.
inline const QString ZnackaJednotlivce = QStringLiteral("_");
inline const QString NeregistrovanyOddil = QStringLiteral("neregistrován(a)");

struct InformaceOZavodu {
    // Widths apply to each text of the struct when it is written; in memory the strings may be
    // longer.
    static constexpr int SirkaTextu = 70;

    QString ReditelZavodu;
    QString HlavniRozhodci;
    QString StavitelTrati;
    QString PredsedaPoctarskeKomise;
    QString DataZpracovali;
    QString NazevZavodu;
    QString Poradatel;
    QString MistoKonani;
    uint8_t StupenZavodu = 0;
    QString Datum;

    bool operator==(const InformaceOZavodu&) const = default;
};

struct Oddil {
    static constexpr int SirkaNazvu = 30;

    QString NazevOddilu;

    bool operator==(const Oddil&) const = default;
};

struct Kategorie {
    static constexpr int SirkaNazvu = 50;
    static constexpr int SirkaZkratky = 15;
    static constexpr int SirkaBarvy = 20;

    QString NazevKategorie;
    QString ZkratkaKategorie;
    int16_t RokOd = RokNenastaven;
    int16_t RokDo = RokNenastaven;
    QString BarvaTrate;

    bool operator==(const Kategorie&) const = default;
};

struct Disciplina {
    static constexpr int SirkaNazvu = 40;
    static constexpr int SirkaZkratky = 6;

    QString NazevKontroly;
    QString ZkratkaKontroly;
    bool Diskvalifikacni = false;
    // One flag per category slot, so it always spans MaxKategorii whatever PocetKategorii is.
    PoleOdJedne<bool, MaxKategorii> PlniKategorie;

    bool operator==(const Disciplina&) const = default;
};

struct NastaveniPoharu {
    // Inside NastaveniPoharu this name refers to the per-cup field, not to the global limit of the
    // same name.
    int16_t MaxHlidek = 0;
    PoleOdJedne<bool, MaxKategorii> ZapocitatKategorii;

    bool operator==(const NastaveniPoharu&) const = default;
};

struct Hlidka {
    static constexpr int SirkaJmena = 30;
    static constexpr int SirkaRocniku = 4;
    static constexpr int SirkaOddilu = 30;
    static constexpr int SirkaKategorie = 15;
    static constexpr int SirkaVysledku = 5;
    static constexpr int SirkaTridy = 30;
    static constexpr int SirkaPostupu = 30;
    static constexpr int SirkaDuvodu = 50;

    int16_t Umisteni = 0;
    int16_t StartovniCislo = BezStartovnihoCisla;
    QString Prijmeni1;
    QString Jmeno1;
    // The birth year of a member is text of width SirkaRocniku, unlike the int16_t years of
    // Kategorie.
    QString Rocnik1;
    QString Oddil1;
    QString Prijmeni2;
    QString Jmeno2;
    QString Rocnik2;
    QString Oddil2;
    QString ZkratkaKategorie;
    // One entry per discipline, matching Discipliny slot for slot.
    PoleOdJedne<QString, PocetKontrol> VysledekKontroly;
    PoleOdJedne<int16_t, PocetKontrol> Zdrzeni;
    double PredpokladanyCasStart = 0;
    double CasStart = 0;
    double CasCil = 0;
    double CasNaTrati = 0;
    int16_t TrestneMinuty = 0;
    double ZdrznyCas = 0;
    double KonecnyCas = 0;
    float Body = 0;
    QString Trida;
    QString Postup;
    bool DodatecnaDiskvalifikace = false;
    bool Diskvalifikace = false;
    QString DuvodDiskvalifikace;
    int32_t ID = 0;

    bool operator==(const Hlidka&) const = default;
};

struct Zavod {
    InformaceOZavodu Informace;
    int16_t PocetOddilu = 0;
    PoleOdJedne<Oddil, MaxOddilu> Oddily;
    int16_t PocetKategorii = 0;
    PoleOdJedne<Kategorie, MaxKategorii> VekoveKategorie;
    // Always PocetKontrol entries, with no count of its own, unlike clubs, categories and patrols.
    PoleOdJedne<Disciplina, PocetKontrol> Discipliny;
    PoleOdJedne<NastaveniPoharu, PocetPoharu> Pohary;
    int16_t PocetHlidek = 0;
    PoleOdJedne<Hlidka, MaxHlidek> Hlidky;
    QString CestaAktualnihoSouboru;

    bool operator==(const Zavod&) const = default;
};
