#include "cups/TextBoduPoharu.h"

#include <cmath>

double zaokrouhlitNaMista(double hodnota, int mist) {
    if (!std::isfinite(hodnota))
        return 0.0;
    const double meritko = std::pow(10.0, mist);
    // Snapping to a far finer grid first drops the float's tail below the last
    // shown digit; the default mode then rounds halves to even.
    const double posunuto = std::round(hodnota * meritko * 1e3) / 1e3;
    const double vysledek = std::nearbyint(posunuto) / meritko;
    return vysledek == 0.0 ? 0.0 : vysledek; // no "-0"
}

QString zaokrouhlenaBodyNaText(double hodnota, int mist) {
    QString text = QString::number(zaokrouhlitNaMista(hodnota, mist), 'f', mist);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}
