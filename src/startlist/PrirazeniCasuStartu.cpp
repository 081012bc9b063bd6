/*
 * Fills the start-time column of a block of start-list rows with evenly spaced times. All six
 * boxes are parsed first, and any non-number stops the work at once with one message. After that
 * the row-range, end-of-day and span checks all run, so each failing one shows its message, and
 * the times are written only when none failed.
 */
#include "startlist/PrirazeniCasuStartu.h"

#include "dialogs/Dialogy.h"
#include "model/Cas.h"
#include "model/CisloText.h"
#include "startlist/PrirazeniStartovnichCisel.h"
#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// The time one interval after the last row must stay within the day.
constexpr long long PosledniSekundaDne = 86399;
// The longest span a block of start times may cover, in seconds.
constexpr long long NejdelsiRozpeti = 32000;

// A box's number as a 32-bit integer; a text beyond that range is no number.
std::optional<long long> cislo32(const QString& text) {
    const auto hodnota = textNaCeleCislo(text);
    if (!hodnota || *hodnota < std::numeric_limits<int32_t>::min() ||
        *hodnota > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return hodnota;
}

} // namespace

bool priraditCasyStartu(Mrizka& stl, Dialogy& dialogy, const ZadaniCasuStartu& zadani) {
    const auto prvni = cislo32(zadani.odRadku);
    const auto posledni = cislo32(zadani.doRadku);
    const auto hodiny = cislo32(zadani.hodiny);
    const auto minuty = cislo32(zadani.minuty);
    const auto sekundy = cislo32(zadani.sekundy);
    const auto interval = cislo32(zadani.interval);
    if (!prvni || !posledni || !hodiny || !minuty || !sekundy || !interval) {
        dialogy.upozorneni(QStringLiteral("Zadané hodnoty musí být čísla."));
        return false;
    }

    // Example: boxes 8, 5 and 0, rows 3..7 and interval 60 give a start of 29100 and a span of 300
    // (five rows × 60). 29400 lies within the day, and row 7 gets 29100 + 4 × 60 = 29340.
    const long long zacatek = *hodiny * 3600 + *minuty * 60 + *sekundy;
    const long long rozpeti = *interval * (*posledni - *prvni + 1);
    bool vPoradku = overitRozsahRadku(*prvni, *posledni, stl.pocetRadku() - 1, dialogy);
    // The span counts one interval past the last row's time, so the day check covers that
    // following slot too.
    if (zacatek + rozpeti > PosledniSekundaDne) {
        dialogy.upozorneni(
            QStringLiteral("Zadejte nižší počáteční startovní čas nebo zkraťte interval."));
        vPoradku = false;
    }
    if (rozpeti > NejdelsiRozpeti) {
        dialogy.upozorneni(QStringLiteral("Zadejte nižší interval."));
        vPoradku = false;
    }
    if (!vPoradku)
        return false;

    Mrizka::HromadnaZmena zmena(stl);
    for (long long r = *prvni; r <= *posledni; ++r)
        stl.nastavText(static_cast<int>(r), Stl::CasStart,
                       casNaText(sekundyNaCas(zacatek + (r - *prvni) * *interval)));
    return true;
}
