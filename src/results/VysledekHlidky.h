#pragma once

#include "model/PoleOdJedne.h"
#include "model/Zavod.h"

#include <QString>
#include <cstdint>
#include <optional>

class Dialogy;

// One control row of the result entry frame as its fields hold it. Which fields
// are shown tells the kind of the row: neither (the patrol's category does not
// take the control), both (penalty control), or only the holding field
// (disqualifying control, judged by the "Disk." box).
struct RadekKontroly {
    bool zobrazenyTrestneMinuty = false;
    bool zobrazeneZdrzeni = false;
    QString trestneMinuty = QStringLiteral("0");
    QString zdrzeni = QStringLiteral("0");
    bool diskvalifikace = false;

    // The row's label is shown with its holding field; the "Disk." box only at a
    // disqualifying control.
    bool zobrazenPopisek() const { return zobrazeneZdrzeni; }
    bool zobrazenaDiskvalifikace() const { return zobrazeneZdrzeni && !zobrazenyTrestneMinuty; }

    bool operator==(const RadekKontroly&) const = default;
};

// The three boxes of a time of day.
struct PoleCasu {
    QString hodiny = QStringLiteral("0");
    QString minuty = QStringLiteral("00");
    QString sekundy = QStringLiteral("00");

    bool operator==(const PoleCasu&) const = default;
};

// What the result entry frame holds for one patrol.
struct VstupVysledku {
    PoleOdJedne<RadekKontroly, PocetKontrol> kontroly;
    bool dodatecnaDiskvalifikace = false;
    PoleCasu cil;
    PoleCasu start;
    // Abbreviations of the controls K1..K12: a control without one is not used.
    PoleOdJedne<QString, PocetKontrol> zkratkyKontrol;

    bool operator==(const VstupVysledku&) const = default;
};

// A patrol's result as confirmed in the entry frame.
struct VysledekHlidky {
    // The longest reason of a disqualification the entry takes.
    static constexpr int NejdelsiDuvod = 40;

    PoleOdJedne<QString, PocetKontrol> VysledekKontroly;
    PoleOdJedne<int16_t, PocetKontrol> Zdrzeni;
    double CasStart = 0;
    double CasCil = 0;
    double CasNaTrati = 0;
    int16_t TrestneMinuty = 0;
    double ZdrznyCas = 0;
    // Time on course less the holding time; shown, never stored.
    double VyslednyCas = 0;
    double KonecnyCas = 0;
    bool DodatecnaDiskvalifikace = false;
    bool Diskvalifikace = false;
    QString DuvodDiskvalifikace;

    bool operator==(const VysledekHlidky&) const = default;
};

// Computes a patrol's result from the entry frame. Refuses with "Zadané časy jsou
// nelogické." (nullopt) when the finish is not later than the start or when the
// final time would be zero or below (holding longer than the time on course and
// the penalty minutes together); asks for the reason when the patrol is
// disqualified. Empty fields count as 0. The final time
// adds the penalty minutes and deducts the holding; a disqualification leaves the
// times as they are.
std::optional<VysledekHlidky> SpocitatVysledekHlidky(const VstupVysledku& vstup, Dialogy& dialogy);
