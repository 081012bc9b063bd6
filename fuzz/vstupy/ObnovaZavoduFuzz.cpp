#include "VstupyFuzzeru.h"

#include "PametFuzzeru.h"
#include "PevnaNahoda.h"
#include "model/SouborZavodu.h"
#include "shell/ObnovaZavodu.h"
#include "tables/PracovniData.h"
#include "tables/StavZavodu.h"

#include <algorithm>
#include <optional>

namespace {

// The recovery file is the race's bytes followed by the path's length and the
// path. The fuzzer is given the end first (its length in the first byte), so
// that it works on the part the recovery reader adds; the race after it is
// padded with zero bytes or cut to a race file. Empty for an empty input.
const QByteArray& souborObnovy(const uint8_t* data, size_t velikost) {
    QByteArray& soubor = bajtyFuzzeru(0);
    soubor.resize(0);
    if (velikost == 0)
        return soubor;
    const size_t delkaKonce = std::min<size_t>(data[0], velikost - 1);
    const auto* konec = reinterpret_cast<const char*>(data + 1);
    const auto* zavod = konec + delkaKonce;
    const size_t delkaZavodu = std::min<size_t>(velikost - 1 - delkaKonce, VelikostSouboruZavodu);
    soubor.append(zavod, static_cast<qsizetype>(delkaZavodu));
    soubor.resize(VelikostSouboruZavodu, '\0');
    soubor.append(konec, static_cast<qsizetype>(delkaKonce));
    return soubor;
}

} // namespace

QString fuzzObnovaZavodu(const uint8_t* data, size_t velikost) {
    const QByteArray& soubor = souborObnovy(data, velikost);
    const std::optional<ZaznamObnovy> zaznam = zaznamObnovyZBajtu(soubor);
    if (zaznam && zaznamObnovyNaBajty(*zaznam) != soubor)
        return QStringLiteral("a recovery record is written back differently");
    return {};
}

QString fuzzZpracovaniObnovy(const uint8_t* data, size_t velikost) {
    const QString chyba = fuzzObnovaZavodu(data, velikost);
    if (!chyba.isEmpty())
        return chyba;
    const std::optional<ZaznamObnovy> zaznam = zaznamObnovyZBajtu(souborObnovy(data, velikost));
    if (!zaznam)
        return {};

    // As the window takes the race over, and then as it would write the next
    // record and take that over after another crash.
    PevnaNahoda nahoda;
    PracovniData prace(nahoda);
    obnovitStavZavodu(prace, zaznam->zavod);
    const QByteArray stav = stavZavodu(prace);
    const std::optional<ZaznamObnovy> dalsi =
        zaznamObnovyZBajtu(zaznamObnovyNaBajty({stav, zaznam->cesta}));
    if (!dalsi || dalsi->zavod != stav || dalsi->cesta != zaznam->cesta)
        return QStringLiteral("the next recovery record reads back differently");
    obnovitStavZavodu(prace, dalsi->zavod);
    if (stavZavodu(prace) != stav)
        return QStringLiteral("a race restored twice changed");
    return {};
}
