#include "VstupyFuzzeru.h"

#include "PevnaNahoda.h"
#include "model/SouborZavodu.h"
#include "shell/ObnovaZavodu.h"
#include "tables/PracovniData.h"
#include "tables/StavZavodu.h"

#include <algorithm>

// The recovery file is the race's bytes followed by the path's length and the
// path. The fuzzer is given the end first (its length in the first byte), so
// that it works on the part the recovery reader adds; the race after it is
// padded with zero bytes or cut to a race file.
QString fuzzObnovaZavodu(const uint8_t* data, size_t velikost) {
    if (velikost == 0)
        return {};
    const size_t delkaKonce = std::min<size_t>(data[0], velikost - 1);
    const auto* konec = reinterpret_cast<const char*>(data + 1);
    const auto* zavod = konec + delkaKonce;
    const size_t delkaZavodu = std::min<size_t>(velikost - 1 - delkaKonce, VelikostSouboruZavodu);
    QByteArray soubor(zavod, static_cast<qsizetype>(delkaZavodu));
    soubor.resize(VelikostSouboruZavodu, '\0');
    soubor.append(konec, static_cast<qsizetype>(delkaKonce));

    const std::optional<ZaznamObnovy> zaznam = zaznamObnovyZBajtu(soubor);
    if (!zaznam)
        return {};
    if (zaznamObnovyNaBajty(*zaznam) != soubor)
        return QStringLiteral("a recovery record is written back differently");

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
