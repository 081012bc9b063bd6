#include "results/BodyATridy.h"

#include "model/Cas.h"
#include "model/KonecnyCas.h"
#include "model/Zavod.h"

#include <QList>
#include <cmath>
#include <limits>

namespace {

// One class of a level: points above `nad` and at most `nejvyse`.
struct PasmoTridy {
    float nad;
    float nejvyse;
    const char* trida;
};

constexpr float Bez = std::numeric_limits<float>::infinity();

const QList<QList<PasmoTridy>>& tridyPodleStupne() {
    static const QList<QList<PasmoTridy>> tridy = {
        {{90, Bez, "I. VT"}, {80, 90, "II. VT"}, {70, 80, "III. VT"}},
        {{90, Bez, "II. VT"}, {80, 90, "III. VT"}},
        {{90, 100, "III. VT"}},
        {{95, Bez, "M"}, {90, 95, "I. VT"}, {80, 90, "II. VT"}, {70, 80, "III. VT"}},
    };
    return tridy;
}

// Rounds to whole tenths with halves to the even tenth. Times are whole seconds,
// so a true half lies at least 1 ÷ (2 × B in seconds) away from any other value;
// snapping to a far finer grid first keeps rounding errors of the division from
// deciding a half.
double zaokrouhlitNaDesetiny(double hodnota) {
    const double desetiny = std::round(hodnota * 10.0 * 1e7) / 1e7;
    return std::nearbyint(desetiny) / 10.0; // the default mode rounds halves to even
}

} // namespace

bool maKonecnyCas(const Hlidka& hlidka) {
    return jeKonecnyCasVysledkem(hlidka.KonecnyCas);
}

bool jeBezKategorie(const Hlidka& hlidka) {
    return hlidka.ZkratkaKategorie.trimmed().isEmpty();
}

float bodyZaCas(double konecnyCas, double referencniCas) {
    const long long b = casNaSekundy(referencniCas);
    if (b == 0)
        return 0.0f;
    const double t = static_cast<double>(casNaSekundy(konecnyCas));
    const double body = zaokrouhlitNaDesetiny(200.0 - 100.0 * t / static_cast<double>(b));
    return body > 0.0 ? static_cast<float>(body) : 0.0f;
}

void udelitBody(Hlidka& hlidka, double referencniCas) {
    if (jeBezKategorie(hlidka)) {
        hlidka.Body = 0.0f;
        return;
    }
    if (!maKonecnyCas(hlidka))
        return;
    hlidka.Body = hlidka.Diskvalifikace ? 0.0f : bodyZaCas(hlidka.KonecnyCas, referencniCas);
}

QString tridaZaBody(float body, int stupenZavodu) {
    const auto& tridy = tridyPodleStupne();
    if (stupenZavodu < 0 || stupenZavodu >= tridy.size())
        return {};
    for (const PasmoTridy& pasmo : tridy[stupenZavodu])
        if (body > pasmo.nad && body <= pasmo.nejvyse)
            return QString::fromUtf8(pasmo.trida);
    return {};
}
