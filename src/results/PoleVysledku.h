#pragma once

#include <QString>
#include <optional>

class Dialogy;
struct VstupVysledku;

// The 30 digit boxes of the result entry frame: what a typed key does in them
// and what they hold once the focus leaves them.

enum class DruhPoleVysledku {
    TrestneMinuty,
    Zdrzeni,
    Hodiny,            // start or finish
    MinutyNeboSekundy, // start or finish
};

enum class ReakceKlavesyVysledku {
    Propustit, // a digit or Backspace
    Zahodit,
    Potvrdit, // Enter confirms the frame
};

ReakceKlavesyVysledku reakceNaKlavesuVysledku(char32_t znak);

// How many characters a box takes: two for penalty minutes and each part of a
// time, four for the holding seconds.
int nejviceZnakuPoleVysledku(DruhPoleVysledku druh);

// Empty penalty minutes and holding become "0", a holding above 2600 silently
// "2600"; empty hours become "0", above 23 "23" with a message; empty minutes or
// seconds become "00", above 59 "59" with a message.
QString opustitPoleVysledku(DruhPoleVysledku druh, const QString& text, Dialogy& dialogy);

// One box of the frame: a control row's penalty minutes or holding, or a part
// (0 hours, 1 minutes, 2 seconds) of the finish or start time.
struct PolohaPoleVysledku {
    enum class Cast { TrestneMinuty, Zdrzeni, Cil, Start };
    Cast cast = Cast::TrestneMinuty;
    int index = 0; // the control 1..12, or the part of the time

    bool operator==(const PolohaPoleVysledku&) const = default;
};

// The leaving rules applied to every box at once. Enter confirms from within a
// box whose own rule has not run yet, so that the result is computed from
// numbers within their limits. Returns the first box whose number was corrected
// to its limit: the result is then not stored until the user has seen it.
std::optional<PolohaPoleVysledku> uplatnitPravidlaOpusteni(VstupVysledku& vstup, Dialogy& dialogy);
