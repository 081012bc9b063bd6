#pragma once

#include <QString>
#include <optional>

// Times are fractions of a day. Their text is H:MM:SS with unpadded hours,
// rounded to the nearest second; "0:00:00" is the empty time.
QString casNaText(double cas);

// Reads "H:MM:SS" (or "H:MM"), optionally with a leading minus; nullopt when the
// text is not a time.
std::optional<double> textNaCas(const QString& text);

// Whole seconds of a time, rounded to the nearest second. A time that is not a
// number (a damaged file) counts as 0; huge values are held at ±10^14 seconds.
long long casNaSekundy(double cas);
double sekundyNaCas(long long sekundy);
