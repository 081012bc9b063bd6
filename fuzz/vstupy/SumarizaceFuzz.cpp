#include "VstupyFuzzeru.h"

#include "PametFuzzeru.h"
#include "cups/SumarizacePoharu.h"
#include "model/SouborZavodu.h"

#include <algorithm>
#include <cmath>

// The cup summary reads saved race files itself. The input after its first byte
// is cut into two to ten equal parts, one per race (a part for each race file's
// size, at least two), each padded with zero bytes or cut to a race file; the
// first byte chooses the comparison switches and the number of best results.
QString fuzzSumarizacePoharu(const uint8_t* data, size_t velikost) {
    if (velikost == 0)
        return {};
    const uint8_t volby = data[0];
    ++data;
    --velikost;
    const size_t velikostSouboru = VelikostSouboruZavodu;
    const size_t pocetZavodu = std::clamp<size_t>(
        (velikost + velikostSouboru - 1) / velikostSouboru, 2, MaxNactenychZavodu);

    // The race records and the file are reused from input to input; each read
    // overwrites a record whole.
    QList<NactenyZavod> zavody;
    Zavod& zavod = zavodFuzzeru(0);
    Zavod& otevreny = zavodFuzzeru(1);
    for (size_t i = 0; i < pocetZavodu; ++i) {
        const size_t od = i * velikost / pocetZavodu;
        const size_t delka = std::min((i + 1) * velikost / pocetZavodu - od, velikostSouboru);
        if (!zavodZBajtu(souborZavoduZeVstupu(data + od, delka), i == 0 ? otevreny : zavod))
            return QStringLiteral("a file of the right size was refused");
        zavody.append(nactenyZavod(i == 0 ? otevreny : zavod));
        radkyLoguZavodu(zavody.back());
    }

    PorovnavaciPrepinace porovnavat{};
    for (int i = 1; i <= 6; ++i)
        porovnavat[i] = (volby >> (i - 1)) & 1;
    const int nejlepsich = 1 + (volby >> 6);
    const QList<UcastnikPoharu> ucastnici =
        sestavitUcastniky(zavody, porovnavat, nejlepsich, otevreny);
    for (const UcastnikPoharu& u : ucastnici)
        if (std::isnan(u.Celkem))
            return QStringLiteral("a participant's total is not a number");
    radkySouboruStrohe(ucastnici, static_cast<int>(zavody.size()));
    radkySouboruUpravene(ucastnici, zavody, otevreny);
    logVyhodnoceni(static_cast<int>(ucastnici.size()), zavody);
    return {};
}
