/*
 * Applies one results-file line to its patrol as the result entry frame would.
 * `uplatnitRadekVysledku` finds the patrol by start number and fills a `VstupVysledku` from the
 * line's control fields and times. It refuses the line when a box's leaving rule would change a
 * value. Otherwise it computes the result with `SpocitatVysledekHlidky` and writes it into a copy
 * of the record. `DialogyRadku` stands in for the frame's dialogs: a message becomes the refusal
 * reason, and the reason question is answered from the line.
 */
#include "results/RadekVysledku.h"

#include "dialogs/Dialogy.h"
#include "model/Cas.h"
#include "model/CisloText.h"
#include "results/PoleVysledku.h"
#include "results/ZadaniVysledku.h"

namespace {

// The frame's dialogs for a line: the first message is the reason of a
// refusal, and the question for the reason of a disqualification is answered
// by the line's own.
class DialogyRadku final : public Dialogy {
public:
    explicit DialogyRadku(QString duvod = {}) : m_duvod(std::move(duvod)) {}

    Odpoved zprava(const QString& text, const QString&, Ikona, Tlacitka) override {
        // Only the first message is kept, and every message is answered Ok, so the computation
        // goes on as if the user confirmed.
        if (m_zprava.isEmpty())
            m_zprava = text;
        return Odpoved::Ok;
    }
    // Every input question gets the line's reason, which is empty when the line gives none.
    QString vstup(const QString&, const QString&, const QString&, int) override { return m_duvod; }
    QString otevritSoubor(const QString&, const QString&, const QString&) override { return {}; }
    QString ulozitSoubor(const QString&, const QString&, const QString&) override { return {}; }

    const QString& prvniZprava() const { return m_zprava; }

private:
    QString m_duvod;
    QString m_zprava;
};

using Poloha = PolohaPoleVysledku;

const QString& textPole(const VstupVysledku& v, const Poloha& p) {
    const auto castCasu = [&](const PoleCasu& cas) -> const QString& {
        // Part 0 is the hours, 1 the minutes, and any other part the seconds.
        return p.index == 0 ? cas.hodiny : p.index == 1 ? cas.minuty : cas.sekundy;
    };
    switch (p.cast) {
    case Poloha::Cast::TrestneMinuty:
        return v.kontroly[p.index].trestneMinuty;
    case Poloha::Cast::Zdrzeni:
        return v.kontroly[p.index].zdrzeni;
    case Poloha::Cast::Cil:
        return castCasu(v.cil);
    case Poloha::Cast::Start:
        return castCasu(v.start);
    }
    return v.kontroly[1].trestneMinuty;
}

QString nazevPole(const Poloha& p) {
    // A time part's index 0..2 picks its name here.
    static const char* const castiCasu[] = {"hodiny", "minuty", "sekundy"};
    switch (p.cast) {
    case Poloha::Cast::TrestneMinuty:
        return QStringLiteral("trestné minuty na K%1").arg(p.index);
    case Poloha::Cast::Zdrzeni:
        return QStringLiteral("zdržení na K%1").arg(p.index);
    case Poloha::Cast::Cil:
        return QStringLiteral("cílový čas (%1)").arg(QLatin1String(castiCasu[p.index]));
    case Poloha::Cast::Start:
        return QStringLiteral("startovní čas (%1)").arg(QLatin1String(castiCasu[p.index]));
    }
    return {};
}

// Fills a control row of the patrol's kind from the line; the reason when the
// line holds what the row cannot.
QString vyplnitKontrolu(RadekKontroly& radek, int k, const QString& vysledek,
                        const QString& zdrzeni) {
    if (!radek.zobrazeneZdrzeni) {
        // The frame hides the row: nothing may be entered there.
        if ((vysledek.isEmpty() || vysledek == QStringLiteral("--")) &&
            textNaCeleCislo(zdrzeni).value_or(0) == 0)
            return {};
        return QStringLiteral("kategorie hlídky kontrolu K%1 neplní, její pole zůstávají prázdná.")
            .arg(k);
    }
    // The holding is copied as given; its upper limit is checked later by the leaving rules.
    radek.zdrzeni = zdrzeni;
    if (radek.zobrazenyTrestneMinuty) {
        // A penalty row takes digits or nothing, so "D" is refused there.
        if (!textNaCeleCislo(vysledek) && !vysledek.isEmpty())
            return QStringLiteral("na K%1 se píšou trestné minuty, ne „%2“.").arg(k).arg(vysledek);
        radek.trestneMinuty = vysledek;
        return {};
    }
    // On a disqualifying row "D" disqualifies, while empty or "ok" leaves the row clear; "--" and
    // anything else are refused.
    if (vysledek == QStringLiteral("D")) {
        radek.diskvalifikace = true;
        return {};
    }
    if (vysledek.isEmpty() || vysledek == QStringLiteral("ok"))
        return {};
    return QStringLiteral("K%1 je diskvalifikační kontrola: napište D, nebo nechte pole prázdné "
                          "(ne „%2“).")
        .arg(k)
        .arg(vysledek);
}

UplatnenyRadek odmitnuti(const QString& duvod) {
    UplatnenyRadek u;
    u.chyba = duvod;
    return u;
}

} // namespace

QString zpravaOdmitnutehoRadku(int cisloRadku, const QString& duvod) {
    return QStringLiteral("Řádek %1: %2").arg(cisloRadku).arg(duvod);
}

UplatnenyRadek uplatnitRadekVysledku(const Zavod& z, const RadekVysledku& radek) {
    if (!radek.chyba.isEmpty())
        return odmitnuti(radek.chyba);

    int slot = 0;
    int pocet = 0;
    // Every patrol with the number is counted, and the last match's slot is kept but used only
    // when the count is 1. Patrols without a start number never match.
    for (int i = 1; i <= z.PocetHlidek; ++i) {
        const int16_t cislo = z.Hlidky[i].StartovniCislo;
        if (cislo != BezStartovnihoCisla && cislo == radek.startovniCislo) {
            slot = i;
            ++pocet;
        }
    }
    if (pocet == 0)
        return odmitnuti(QStringLiteral("hlídka se startovním číslem %1 v závodě není.")
                             .arg(radek.startovniCislo));
    if (pocet > 1)
        return odmitnuti(QStringLiteral("startovní číslo %1 má v závodě víc hlídek (%2); "
                                        "nejdřív ho opravte ve startovní listině.")
                             .arg(radek.startovniCislo)
                             .arg(pocet));
    // A copy: the race itself stays unchanged.
    Hlidka h = z.Hlidky[slot];

    VstupVysledku vstup;
    // The control rows take their kind and visibility from the patrol's category.
    vstup.kontroly = radkyKontrolKategorie(z, h.ZkratkaKategorie);
    for (int k = 1; k <= PocetKontrol; ++k) {
        const QString chyba =
            vyplnitKontrolu(vstup.kontroly[k], k, radek.vysledky[k], radek.zdrzeni[k]);
        if (!chyba.isEmpty())
            return odmitnuti(chyba);
    }
    vstup.dodatecnaDiskvalifikace = radek.dodatecnaDiskvalifikace;
    vstup.start =
        radek.start ? *radek.start : rozdelitCasDoPoli(casNaText(h.PredpokladanyCasStart));
    vstup.cil = radek.cil;

    // What the frame would show corrected is refused: a typo, not a value.
    const VstupVysledku zadany = vstup;
    DialogyRadku opusteni;
    if (const auto poloha = uplatnitPravidlaOpusteni(vstup, opusteni))
        return odmitnuti(QStringLiteral("%1: %2 je víc, než pole dovolí (nejvýš %3).")
                             .arg(nazevPole(*poloha), textPole(zadany, *poloha).trimmed(),
                                  textPole(vstup, *poloha)));

    for (int k = 1; k <= PocetKontrol; ++k)
        vstup.zkratkyKontrol[k] = z.Discipliny[k].ZkratkaKontroly;
    DialogyRadku vypocet(radek.duvod);
    const auto vysledek = SpocitatVysledekHlidky(vstup, vypocet);
    // When no result comes out, the first message the computation showed becomes the refusal
    // reason.
    if (!vysledek)
        return odmitnuti(vypocet.prvniZprava());
    // A reason is accepted only for a patrol the computation disqualified.
    if (!vysledek->Diskvalifikace && !radek.duvod.isEmpty())
        return odmitnuti(QStringLiteral("důvod diskvalifikace u hlídky, která diskvalifikována "
                                        "není (chybí D nebo dodatečná diskvalifikace)."));
    // The result goes into the copied record, which is returned with its slot for the caller to
    // store.
    zapsatVysledekDoHlidky(h, *vysledek);
    UplatnenyRadek u;
    u.hlidka = slot;
    u.zaznam = h;
    return u;
}
