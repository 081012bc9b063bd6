/*
 * Numbers a block of start-list rows consecutively, and holds the row-range check that the
 * start-time block uses as well. A box text outside the 16-bit range counts as a non-number and
 * stops the work with a single message. Otherwise the range check and the highest-number check
 * both run before anything is written.
 */
#include "startlist/PrirazeniStartovnichCisel.h"

#include "dialogs/Dialogy.h"
#include "model/CisloText.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// The last start number a block may reach.
constexpr long long NejvyssiStartovniCislo = 9998;

// A box's number as a 16-bit integer; a text beyond that range is no number.
std::optional<long long> cislo16(const QString& text) {
    const auto hodnota = textNaCeleCislo(text);
    if (!hodnota || *hodnota < std::numeric_limits<int16_t>::min() ||
        *hodnota > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return hodnota;
}

} // namespace

// Each condition is tested on its own, so prvni 0 with posledni -1 shows both the order message
// and the minimum message. Callers pass the table's row count less one as pocetHlidek.
bool overitRozsahRadku(long long prvni, long long posledni, int pocetHlidek, Dialogy& dialogy) {
    bool vPoradku = true;
    if (posledni < prvni) {
        dialogy.upozorneni(QStringLiteral("Nelogické zadání Od/Do řádku."));
        vPoradku = false;
    }
    if (prvni <= 0) {
        dialogy.upozorneni(QStringLiteral("Minimum řádků je: 1"));
        vPoradku = false;
    }
    if (pocetHlidek < posledni) {
        dialogy.upozorneni(QStringLiteral("Maximum řádků je: %1").arg(pocetHlidek));
        vPoradku = false;
    }
    return vPoradku;
}

bool priraditStartovniCisla(Mrizka& stl, Dialogy& dialogy, const QString& odRadku,
                            const QString& doRadku, const QString& odStartovnihoCisla) {
    const auto prvni = cislo16(odRadku);
    const auto posledni = cislo16(doRadku);
    const auto prvniCislo = cislo16(odStartovnihoCisla);
    if (!prvni || !posledni || !prvniCislo) {
        dialogy.upozorneni(QStringLiteral("Zadané hodnoty musí být čísla."));
        return false;
    }

    bool vPoradku = overitRozsahRadku(*prvni, *posledni, stl.pocetRadku() - 1, dialogy);
    // The last number written is prvniCislo + (posledni − prvni), so starting at 9990 on rows
    // 1..10 reaches 9999 and is refused.
    if (*prvniCislo + (*posledni - *prvni) > NejvyssiStartovniCislo) {
        dialogy.upozorneni(QStringLiteral("Zadejte nižší počáteční startovní číslo."));
        vPoradku = false;
    }
    if (!vPoradku)
        return false;

    Mrizka::HromadnaZmena zmena(stl);
    for (long long r = *prvni; r <= *posledni; ++r)
        stl.nastavText(static_cast<int>(r), Stl::StartovniCislo,
                       QString::number(*prvniCislo + (r - *prvni)));
    return true;
}
