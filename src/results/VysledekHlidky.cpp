/*
 * Turns the text boxes of the result entry frame into a patrol result. Times are read as whole
 * seconds. Each control row gives its shown mark, its holding time and its penalty minutes, and
 * the penalty sum is clamped to int16. Two checks can refuse the entry with a warning before the
 * disqualification reason is asked for, and the seconds are turned back into times with
 * sekundyNaCas.
 */
#include "results/VysledekHlidky.h"

#include "dialogs/Dialogy.h"
#include "model/Cas.h"
#include "model/CisloText.h"
#include "model/Win1250.h"

#include <algorithm>

namespace {

long long cislo(const QString& text) {
    // Text that does not parse counts as 0.
    return textNaCeleCislo(text).value_or(0);
}

long long sekundyCasu(const PoleCasu& cas) {
    // For example, boxes 1, 05 and 30 give 3600 + 300 + 30 = 3930 seconds.
    return cislo(cas.hodiny) * 3600 + cislo(cas.minuty) * 60 + cislo(cas.sekundy);
}

int16_t naInt16(long long hodnota) {
    // Values out of range are clamped rather than wrapped: 40000 becomes 32767.
    return static_cast<int16_t>(std::clamp<long long>(hodnota, INT16_MIN, INT16_MAX));
}

QString vysledekKontroly(const RadekKontroly& radek, const QString& zkratka) {
    // A control with no abbreviation yields an empty mark whatever its row shows; this check comes
    // before the "--" of a hidden row.
    if (zkratka.trimmed().isEmpty())
        return {};
    if (!radek.zobrazeneZdrzeni)
        return QStringLiteral("--");
    if (radek.zobrazenyTrestneMinuty)
        return radek.trestneMinuty.trimmed();
    return radek.diskvalifikace ? QStringLiteral("D") : QStringLiteral("ok");
}

} // namespace

std::optional<VysledekHlidky> SpocitatVysledekHlidky(const VstupVysledku& vstup, Dialogy& dialogy) {
    // Seconds, so that the comparison and the sums are exact.
    const long long start = sekundyCasu(vstup.start);
    const long long cil = sekundyCasu(vstup.cil);
    if (cil <= start) {
        dialogy.upozorneni(QStringLiteral("Zadané časy jsou nelogické."));
        return std::nullopt;
    }

    VysledekHlidky v;
    long long trestneMinuty = 0;
    long long zdrzeni = 0;
    for (int k = 1; k <= PocetKontrol; ++k) {
        const RadekKontroly& radek = vstup.kontroly[k];
        v.VysledekKontroly[k] = vysledekKontroly(radek, vstup.zkratkyKontrol[k]);
        // A hidden field adds 0, whatever text it still holds.
        const long long tm = radek.zobrazenyTrestneMinuty ? cislo(radek.trestneMinuty) : 0;
        const long long zd = radek.zobrazeneZdrzeni ? cislo(radek.zdrzeni) : 0;
        v.Zdrzeni[k] = naInt16(zd);
        trestneMinuty += naInt16(tm); // each box holds two digits; no sum can overflow
        zdrzeni += v.Zdrzeni[k];
        // Disqualification comes only from a "D" mark, so the ticked box of a control with no
        // abbreviation does not disqualify.
        if (v.VysledekKontroly[k] == QStringLiteral("D"))
            v.Diskvalifikace = true;
    }
    // Holding longer than the time on course and the penalty leaves no final
    // time: refused like a finish before the start, before anything is asked.
    const long long konecny = (cil - start) + naInt16(trestneMinuty) * 60LL - zdrzeni;
    if (konecny <= 0) {
        dialogy.upozorneni(QStringLiteral("Zadané časy jsou nelogické."));
        return std::nullopt;
    }

    v.DodatecnaDiskvalifikace = vstup.dodatecnaDiskvalifikace;
    v.Diskvalifikace = v.Diskvalifikace || vstup.dodatecnaDiskvalifikace;
    if (v.Diskvalifikace) {
        const QString duvod = dialogy.vstup(
            QStringLiteral("Napište důvod diskvalifikace (max. 40 znaků)."),
            QStringLiteral("Důvod diskvalifikace"), QString(), VysledekHlidky::NejdelsiDuvod);
        // The reason is trimmed, then cut by Win1250::oriznout to NejdelsiDuvod.
        v.DuvodDiskvalifikace = Win1250::oriznout(duvod.trimmed(), VysledekHlidky::NejdelsiDuvod);
    }

    v.TrestneMinuty = naInt16(trestneMinuty);
    const long long naTrati = cil - start;
    v.CasStart = sekundyNaCas(start);
    v.CasCil = sekundyNaCas(cil);
    v.CasNaTrati = sekundyNaCas(naTrati);
    v.ZdrznyCas = sekundyNaCas(zdrzeni);
    // The result time leaves out the penalty minutes.
    v.VyslednyCas = sekundyNaCas(naTrati - zdrzeni);
    // This is the same value as the konecny checked above, because both use the clamped penalty
    // minutes.
    v.KonecnyCas = sekundyNaCas(naTrati + v.TrestneMinuty * 60LL - zdrzeni);
    return v;
}
