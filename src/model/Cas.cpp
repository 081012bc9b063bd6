#include "model/Cas.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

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
    const long long sekundy = casNaSekundy(cas);
    // Written by hand: the tables hold thousands of times, and QString::arg was
    // a good part of filling them.
    char16_t znaky[32];
    int konec = static_cast<int>(std::size(znaky));
    const auto pridat = [&](char16_t z) { znaky[--konec] = z; };
    const bool zaporny = sekundy < 0;
    unsigned long long zbytek = zaporny ? 0ULL - static_cast<unsigned long long>(sekundy)
                                        : static_cast<unsigned long long>(sekundy);
    const auto dveCislice = [&](unsigned long long hodnota) {
        pridat(static_cast<char16_t>(u'0' + hodnota % 10));
        pridat(static_cast<char16_t>(u'0' + hodnota / 10));
        pridat(u':');
    };
    dveCislice(zbytek % 60);
    dveCislice(zbytek / 60 % 60);
    unsigned long long hodiny = zbytek / 3600;
    do {
        pridat(static_cast<char16_t>(u'0' + hodiny % 10));
        hodiny /= 10;
    } while (hodiny > 0);
    if (zaporny)
        pridat(u'-');
    return QString(reinterpret_cast<const QChar*>(znaky + konec),
                   static_cast<qsizetype>(std::size(znaky)) - konec);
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
