#include "model/Cas.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
constexpr double SekundDne = 86400.0;
// A bound far beyond any real time (about 3 million years) that keeps the
// rounding and the negation of casNaText within a long long.
constexpr double MezSekund = 1.0e14;
} // namespace

long long casNaSekundy(double cas) {
    // A damaged or foreign file can hold any bits here: NaN counts as no time,
    // the infinities and huge values are held at the bound.
    if (std::isnan(cas))
        return 0;
    return std::llround(std::clamp(cas * SekundDne, -MezSekund, MezSekund));
}

double sekundyNaCas(long long sekundy) {
    return static_cast<double>(sekundy) / SekundDne;
}

QString casNaText(double cas) {
    long long sekundy = casNaSekundy(cas);
    const bool zaporny = sekundy < 0;
    if (zaporny)
        sekundy = -sekundy;
    const QString text = QStringLiteral("%1:%2:%3")
                             .arg(sekundy / 3600)
                             .arg((sekundy / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(sekundy % 60, 2, 10, QLatin1Char('0'));
    return zaporny ? QLatin1Char('-') + text : text;
}

std::optional<double> textNaCas(const QString& text) {
    QString t = text.trimmed();
    const bool zaporny = t.startsWith(QLatin1Char('-'));
    if (zaporny)
        t = t.mid(1);
    const QStringList casti = t.split(QLatin1Char(':'));
    if (casti.size() < 2 || casti.size() > 3)
        return std::nullopt;
    long long hodnoty[3] = {0, 0, 0};
    for (qsizetype i = 0; i < casti.size(); ++i) {
        const QString& cast = casti[i];
        if (cast.isEmpty() || cast.size() > 9)
            return std::nullopt;
        for (QChar c : cast)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        hodnoty[i] = cast.toLongLong();
    }
    if (hodnoty[1] > 59 || hodnoty[2] > 59)
        return std::nullopt;
    const long long sekundy = hodnoty[0] * 3600 + hodnoty[1] * 60 + hodnoty[2];
    return sekundyNaCas(zaporny ? -sekundy : sekundy);
}
