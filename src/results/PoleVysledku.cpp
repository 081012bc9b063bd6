#include "results/PoleVysledku.h"

#include "results/VysledekHlidky.h"
#include "startlist/KlavesyZadani.h"
#include "startlist/OpusteniPoleZadani.h"

namespace {

constexpr int MaxZdrzeni = 2600;

QString opustitZdrzeni(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("0");
    bool cislo = false;
    const int hodnota = text.trimmed().toInt(&cislo);
    return cislo && hodnota > MaxZdrzeni ? QString::number(MaxZdrzeni) : text;
}

void opustitCas(PoleCasu& cas, Dialogy& dialogy) {
    cas.hodiny = opustitPoleVysledku(DruhPoleVysledku::Hodiny, cas.hodiny, dialogy);
    cas.minuty = opustitPoleVysledku(DruhPoleVysledku::MinutyNeboSekundy, cas.minuty, dialogy);
    cas.sekundy = opustitPoleVysledku(DruhPoleVysledku::MinutyNeboSekundy, cas.sekundy, dialogy);
}

} // namespace

ReakceKlavesyVysledku reakceNaKlavesuVysledku(char32_t znak) {
    if (znak == KlavesaEnter)
        return ReakceKlavesyVysledku::Potvrdit;
    return povolenZnakCislic(znak) ? ReakceKlavesyVysledku::Propustit
                                   : ReakceKlavesyVysledku::Zahodit;
}

QString opustitPoleVysledku(DruhPoleVysledku druh, const QString& text, Dialogy& dialogy) {
    switch (druh) {
    case DruhPoleVysledku::TrestneMinuty:
        return text.isEmpty() ? QStringLiteral("0") : text;
    case DruhPoleVysledku::Zdrzeni:
        return opustitZdrzeni(text);
    case DruhPoleVysledku::Hodiny:
        return opustitHodiny(text, dialogy);
    case DruhPoleVysledku::MinutyNeboSekundy:
        // Unlike the start list's entry row, a single digit stays as typed.
        return text.size() == 1 ? text : opustitMinutyNeboSekundy(text, dialogy);
    }
    return text;
}

void uplatnitPravidlaOpusteni(VstupVysledku& vstup, Dialogy& dialogy) {
    for (RadekKontroly& radek : vstup.kontroly) {
        radek.trestneMinuty =
            opustitPoleVysledku(DruhPoleVysledku::TrestneMinuty, radek.trestneMinuty, dialogy);
        radek.zdrzeni = opustitPoleVysledku(DruhPoleVysledku::Zdrzeni, radek.zdrzeni, dialogy);
    }
    // In the order the frame shows them: the finish above the start.
    opustitCas(vstup.cil, dialogy);
    opustitCas(vstup.start, dialogy);
}
