/*
 * Fills the results table for its three views. The category and club views gather patrol slots in
 * record order through `hlidky`. `zobrazitHlidky` then records the view in `data`, rewrites the
 * table with one row per slot under the header, and selects row 1. `zobrazitPohledVysledku` picks
 * the view to refresh from a stored view and its chosen name.
 */
#include "results/PohledyVysledku.h"

#include "dialogs/Dialogy.h"
#include "tables/PracovniTabulky.h"

#include <QList>
#include <algorithm>
#include <functional>

namespace {

int pocetHlidek(const Zavod& zavod) {
    // The clamp keeps a count from a damaged file within 0..MaxHlidek, so the slots stay inside
    // `Hlidky`.
    return std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);
}

// Slots of the patrols that pass `patri`, in record order.
QList<int> hlidky(const Zavod& zavod, const std::function<bool(const Hlidka&)>& patri) {
    QList<int> sloty;
    for (int i = 1; i <= pocetHlidek(zavod); ++i)
        if (patri(zavod.Hlidky[i]))
            sloty.append(i);
    return sloty;
}

void zobrazitHlidky(PracovniData& data, const QList<int>& sloty, PohledVysledku pohled) {
    const Zavod& z = data.zavod();
    Mrizka& vsl = data.vysledkovaListina();
    data.nastavPohledVysledku(pohled);
    {
        // The rows are rewritten inside this block's batch, which closes before the selection is
        // set.
        Mrizka::HromadnaZmena zmena(vsl);
        // One row per slot plus header row 0: three matching patrols give four rows.
        vsl.nastavPocetRadku(static_cast<int>(sloty.size()) + 1);
        for (int n = 1; n <= sloty.size(); ++n) {
            // Column 0 gets the row's position in the view, not the patrol's slot.
            vsl.nastavText(n, Vsl::Poradi, QString::number(n));
            vsl.nastavRadek(n, radekVysledkoveListiny(z.Hlidky[sloty[n - 1]]), Vsl::Umisteni);
        }
    }
    // Selects row 1 from column 1 through the last column.
    vsl.nastavVyber(1, 1, 1, SloupcuVysledkoveListiny - 1);
}

} // namespace

void zobrazitKompletniVysledky(PracovniData& data) {
    data.nastavPohledVysledku(PohledVysledku::Komplet);
    ZobrazitVysledkyKomplet(data);
}

bool ZobrazitVysledkyKategorie(PracovniData& data, Dialogy& dialogy,
                               const QString& nazevKategorie) {
    const Zavod& z = data.zavod();
    const QString nazev = nazevKategorie.trimmed();
    // Two categories may share a name; the first one with patrols is shown.
    for (int k = 1; k <= std::clamp<int>(z.PocetKategorii, 0, MaxKategorii); ++k) {
        const Kategorie& kategorie = z.VekoveKategorie[k];
        if (kategorie.NazevKategorie.trimmed() != nazev)
            continue;
        const QString zkratka = kategorie.ZkratkaKategorie.trimmed();
        const QList<int> sloty =
            hlidky(z, [&](const Hlidka& h) { return h.ZkratkaKategorie.trimmed() == zkratka; });
        // A named category with no patrols falls through to the next category of the same name.
        if (!sloty.isEmpty()) {
            zobrazitHlidky(data, sloty, PohledVysledku::Kategorie);
            return true;
        }
    }
    dialogy.upozorneni(QStringLiteral("Nebyla nalezena hlídka startující pod touto kategorií."));
    return false;
}

bool ZobrazitVysledkyOddilu(PracovniData& data, Dialogy& dialogy, const QString& nazevOddilu) {
    const QString nazev = nazevOddilu.trimmed();
    const QList<int> sloty = hlidky(data.zavod(), [&](const Hlidka& h) {
        // A pair from two clubs appears in the view of each of its clubs.
        return h.Oddil1.trimmed() == nazev || h.Oddil2.trimmed() == nazev;
    });
    if (sloty.isEmpty()) {
        dialogy.upozorneni(QStringLiteral("Nebyla nalezena hlídka startující pod tímto oddílem."));
        return false;
    }
    zobrazitHlidky(data, sloty, PohledVysledku::Oddil);
    return true;
}

bool zobrazitPohledVysledku(PracovniData& data, Dialogy& dialogy, PohledVysledku pohled,
                            const QString& vyber) {
    switch (pohled) {
    case PohledVysledku::Kategorie:
        return ZobrazitVysledkyKategorie(data, dialogy, vyber);
    case PohledVysledku::Oddil:
        return ZobrazitVysledkyOddilu(data, dialogy, vyber);
    // The complete view leaves the switch and falls to the call below.
    case PohledVysledku::Komplet:
        break;
    }
    zobrazitKompletniVysledky(data);
    return true;
}
