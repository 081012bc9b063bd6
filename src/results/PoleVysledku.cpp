/*
 * Rules for the result entry boxes: which keys pass, how many characters each box takes, and what
 * a box holds once left. `uplatnitPravidlaOpusteni` runs `opustitPoleVysledku` over every box of a
 * `VstupVysledku`. It goes through the control rows first, then the finish, then the start, and
 * reports the first box whose value changed.
 */
#include "results/PoleVysledku.h"

#include "entry/KlavesyZadani.h"
#include "entry/OpusteniPoleZadani.h"
#include "results/VysledekHlidky.h"

namespace {

constexpr int MaxZdrzeni = 2600;

QString opustitZdrzeni(const QString& text) {
    // An empty holding becomes "0".
    if (text.isEmpty())
        return QStringLiteral("0");
    bool cislo = false;
    const int hodnota = text.trimmed().toInt(&cislo);
    // A number above the limit is capped, so "3000" becomes "2600"; text that is no number, or a
    // number within the limit, is returned exactly as given, untrimmed.
    return cislo && hodnota > MaxZdrzeni ? QString::number(MaxZdrzeni) : text;
}

using Poloha = PolohaPoleVysledku;

// Applies the rule of one box and notes it when it was the first corrected.
void opustit(QString& text, DruhPoleVysledku druh, Poloha poloha, Dialogy& dialogy,
             std::optional<Poloha>& prvniOprava) {
    const QString pred = text;
    text = opustitPoleVysledku(druh, text, dialogy);
    // Only the first corrected box is noted; the later boxes are still corrected.
    if (!prvniOprava && hodnotaOpravena(pred, text))
        prvniOprava = poloha;
}

void opustitCas(PoleCasu& cas, Poloha::Cast cast, Dialogy& dialogy,
                std::optional<Poloha>& prvniOprava) {
    opustit(cas.hodiny, DruhPoleVysledku::Hodiny, {cast, 0}, dialogy, prvniOprava);
    opustit(cas.minuty, DruhPoleVysledku::MinutyNeboSekundy, {cast, 1}, dialogy, prvniOprava);
    opustit(cas.sekundy, DruhPoleVysledku::MinutyNeboSekundy, {cast, 2}, dialogy, prvniOprava);
}

} // namespace

ReakceKlavesyVysledku reakceNaKlavesuVysledku(char32_t znak) {
    if (znak == KlavesaEnter)
        return ReakceKlavesyVysledku::Potvrdit;
    // Every key other than Enter and the allowed digit keys is dropped.
    return povolenZnakCislic(znak) ? ReakceKlavesyVysledku::Propustit
                                   : ReakceKlavesyVysledku::Zahodit;
}

int nejviceZnakuPoleVysledku(DruhPoleVysledku druh) {
    return druh == DruhPoleVysledku::Zdrzeni ? 4 : 2;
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

std::optional<PolohaPoleVysledku> uplatnitPravidlaOpusteni(VstupVysledku& vstup, Dialogy& dialogy) {
    std::optional<Poloha> prvniOprava;
    // Control rows are counted from 1 up to PocetKontrol.
    for (int k = 1; k <= PocetKontrol; ++k) {
        RadekKontroly& radek = vstup.kontroly[k];
        opustit(radek.trestneMinuty, DruhPoleVysledku::TrestneMinuty,
                {Poloha::Cast::TrestneMinuty, k}, dialogy, prvniOprava);
        opustit(radek.zdrzeni, DruhPoleVysledku::Zdrzeni, {Poloha::Cast::Zdrzeni, k}, dialogy,
                prvniOprava);
    }
    // In the order the frame shows them: the finish above the start.
    opustitCas(vstup.cil, Poloha::Cast::Cil, dialogy, prvniOprava);
    opustitCas(vstup.start, Poloha::Cast::Start, dialogy, prvniOprava);
    return prvniOprava;
}
