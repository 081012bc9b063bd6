/*
 * Prints a result list on landscape pages for the patrols that a filter accepts, in the order of
 * zavod.Hlidky. The two public functions only build the filter and the title and pass them to
 * tisk(). tisk() hands a Strankovani object the page size and a header lambda, takes a row number
 * from it for each listed patrol, and reports each row done. Each listed patrol gets one 75-unit
 * band holding its lines, place, start number and two racers. The rest of the band shows either
 * the per-control results and times or a disqualification reason.
 */
#include "print/TiskVysledku.h"

#include "model/Cas.h"
#include "model/CisloText.h"
#include "model/Zavod.h"
#include "print/PrvkyTisku.h"

#include <algorithm>
#include <functional>

using namespace PrvkyTisku;

namespace {

// Patrols per landscape page, handed to Strankovani.
constexpr int RadkuNaStranu = 24;
// Vertical lines of the header frame; the rows use the same lines minus the one at 1806 that parts
// the control labels from the time labels.
const QList<int> SloupceHlavicky = {100, 200, 300, 1170, 1806, 3000};
const QList<int> SloupceRadku = {100, 200, 300, 1170, 3000};
constexpr int XKontroly = 1173;
constexpr int SirkaKontroly = 53;

void tisk(TiskoveZarizeni& z, const Zavod& zavod, const QString& titulek, int velikostTitulku,
          const std::function<bool(const Hlidka&)> bratHlidku) {
    // Page header for page `strana`: page set-up, frame, title, page number and column labels. The
    // control labels are read from Discipliny[1..PocetKontrol], so that list must reach index
    // PocetKontrol.
    const auto hlavicka = [&](int strana) {
        stranka(z, TiskoveZarizeni::Orientace::NaSirku);
        ramecek(z, SloupceHlavicky, 100, 200);
        text(z, pismo(Bookman, velikostTitulku, true), 100, 30,
             QStringLiteral("Výsledková listina - ") + titulek);
        cisloStrany(z, 2850, 60, strana);
        const Pismo nadpis = pismo(Arial, 9, true, true);
        text(z, nadpis, 120, 130, QStringLiteral("um."));
        text(z, nadpis, 216, 130, QStringLiteral("číslo"));
        text(z, nadpis, 630, 130, QStringLiteral("závodníci"));
        text(z, nadpis, 1400, 110, QStringLiteral("stanoviště"));
        for (int k = 1; k <= PocetKontrol; ++k)
            text(z, pismo(Arial, 6), XKontroly + SirkaKontroly * (k - 1), 174,
                 zavod.Discipliny[k].ZkratkaKontroly);
        text(z, nadpis, 1826, 130, QStringLiteral("na trati"));
        text(z, nadpis, 1976, 130, QStringLiteral("TM"));
        text(z, nadpis, 2073, 130, QStringLiteral("zdržení"));
        text(z, nadpis, 2210, 130, QStringLiteral("konečný"));
        text(z, nadpis, 2380, 130, QStringLiteral("body"));
        text(z, nadpis, 2525, 130, QStringLiteral("třída"));
        text(z, nadpis, 2660, 130, QStringLiteral("postup"));
    };

    Strankovani strankovani(z, RadkuNaStranu, hlavicka);
    const Pismo radek7 = pismo(TimesNewRoman, 7);
    const Pismo radek8 = pismo(TimesNewRoman, 8);
    // Patrols are numbered from 1 and never read past MaxHlidek, even when PocetHlidek is larger.
    for (int i = 1; i <= std::min<int>(zavod.PocetHlidek, MaxHlidek); ++i) {
        const Hlidka& h = zavod.Hlidky[i];
        // A final time that prints as "0:00:00" means the patrol has none, and it is skipped
        // before the filter is asked; skipped patrols take no row.
        if (casNaText(h.KonecnyCas) == QLatin1String("0:00:00") || !bratHlidku(h))
            continue;
        // Row n's band runs from 75n+125 to 75n+200; for example, n = 1 gives 200..275.
        const int horni = 75 * strankovani.dalsiRadek() + 125;
        z.cara(100, horni + 75, 3000, horni + 75);
        svisleCary(z, SloupceRadku, horni, horni + 75);
        // A disqualified row gets no control separators, because its reason is printed across the
        // control columns.
        if (!h.Diskvalifikace)
            for (int k = 1; k <= PocetKontrol; ++k)
                z.cara(XKontroly - 3 + SirkaKontroly * k, horni, XKontroly - 3 + SirkaKontroly * k,
                       horni + 75);

        // The place is "D" when disqualified, blank when Umisteni is 0, otherwise the number.
        QString umisteni;
        if (h.Diskvalifikace)
            umisteni = QStringLiteral("D");
        else if (h.Umisteni != 0)
            umisteni = QString::number(h.Umisteni);
        text(z, pismo(TimesNewRoman, 10, true), 110, horni + 15, umisteni);
        // A patrol with BezStartovnihoCisla shows an empty number cell.
        text(z, pismo(TimesNewRoman, 9), 215, horni + 19,
             h.StartovniCislo == BezStartovnihoCisla ? QString()
                                                     : QString::number(h.StartovniCislo));
        text(z, radek7, 310, horni + 10,
             h.Jmeno1.trimmed() + QLatin1Char(' ') + h.Prijmeni1.trimmed());
        text(z, radek7, 710, horni + 10, h.Rocnik1.trimmed());
        text(z, radek7, 750, horni + 10, h.Oddil1.trimmed());
        text(z, radek7, 310, horni + 40,
             h.Jmeno2.trimmed() + QLatin1Char(' ') + h.Prijmeni2.trimmed());
        text(z, radek7, 710, horni + 40, h.Rocnik2.trimmed());
        const QString oddil2 = h.Oddil2.trimmed();
        // The second racer's club stays blank when it holds ZnackaJednotlivce.
        text(z, radek7, 750, horni + 40, oddil2 == ZnackaJednotlivce ? QString() : oddil2);

        if (h.Diskvalifikace) {
            text(z, radek8, 1183, horni + 23,
                 QStringLiteral("Diskvalifikace: ") + h.DuvodDiskvalifikace.trimmed());
        } else {
            for (int k = 1; k <= PocetKontrol; ++k)
                text(z, radek8, 1183 + SirkaKontroly * (k - 1), horni + 23,
                     h.VysledekKontroly[k].trimmed());
            text(z, radek8, 1826, horni + 23, casNaText(h.CasNaTrati));
            text(z, pismo(TimesNewRoman, 8, true), 1988, horni + 23,
                 QString::number(h.TrestneMinuty));
            // Only the last five characters of the delay are kept, so "0:03:25" prints as "03:25".
            text(z, radek8, 2090, horni + 23, casNaText(h.ZdrznyCas).right(5));
            text(z, radek8, 2220, horni + 23, casNaText(h.KonecnyCas));
            text(z, radek8, 2380, horni + 23, bodyNaText(h.Body));
            text(z, radek8, 2525, horni + 23, h.Trida.trimmed());
        }
        // The row is reported done only after all of its band is drawn.
        strankovani.radekHotov();
    }
    // Lets Strankovani finish the last page after the final row.
    strankovani.konec();
}

} // namespace

// The category's abbreviation is found by its name and trimmed. A patrol is listed when its own
// trimmed abbreviation matches, under a 13-point title.
void TiskVysledkuKategorie(TiskoveZarizeni& z, const Zavod& zavod, const QString& nazevKat,
                           int pocetKategorii) {
    const QString zkratka = zkratkaKategorie(zavod, nazevKat, pocetKategorii).trimmed();
    tisk(z, zavod, nazevKat.trimmed(), 13,
         [&](const Hlidka& h) { return h.ZkratkaKategorie.trimmed() == zkratka; });
}

// A patrol is listed when either racer's trimmed club equals the trimmed `oddil`, under a 10-point
// title.
void TiskVysledkuOddilu(TiskoveZarizeni& z, const Zavod& zavod, const QString& oddil) {
    const QString klub = oddil.trimmed();
    tisk(z, zavod, klub, 10,
         [&](const Hlidka& h) { return h.Oddil1.trimmed() == klub || h.Oddil2.trimmed() == klub; });
}
