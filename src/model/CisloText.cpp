/*
 * Converts points and whole numbers between their values and cell text. The charconv routines do
 * the float work, so the result does not depend on the locale; a comma is put in on output and
 * accepted on input.
 */
#include "model/CisloText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

QString bodyNaText(float body) {
    if (body == 0.0f)
        return QStringLiteral("0");
    std::array<char, 64> buf{};
    // With chars_format::fixed and no precision, to_chars writes the shortest digits that read
    // back as the same float: 87.3f gives "87.3" (then "87,3") and 100.0f gives "100".
    const auto [konec, chyba] =
        std::to_chars(buf.data(), buf.data() + buf.size(), body, std::chars_format::fixed);
    if (chyba != std::errc())
        return QStringLiteral("0");
    QString text = QString::fromLatin1(buf.data(), konec - buf.data());
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

std::optional<float> textNaBody(const QString& text) {
    // Commas become points, so "87,3" and "87.3" both read as 87.3. from_chars takes no leading
    // plus, so one is skipped by hand below.
    const std::string s = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    if (s.empty())
        return std::nullopt;
    float hodnota = 0;
    const char* zacatek = s.data();
    if (*zacatek == '+') {
        ++zacatek;
        if (*zacatek == '-') // "+-5" is not a number
            return std::nullopt;
    }
    const auto [konec, chyba] = std::from_chars(zacatek, s.data() + s.size(), hodnota);
    if (chyba != std::errc() || konec != s.data() + s.size())
        return std::nullopt;
    // from_chars also reads "inf" and "nan", which are no points.
    if (!std::isfinite(hodnota))
        return std::nullopt;
    return hodnota;
}

std::optional<long long> textNaCeleCislo(const QString& text) {
    const QString t = text.trimmed();
    // Over 18 characters is refused, so at most 18 digits reach toLongLong and stay within a long
    // long; a lone "-" fails the digit test below.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool znamenko = i == 0 && c == QLatin1Char('-') && t.size() > 1;
        if (!znamenko && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return std::nullopt;
    }
    return t.toLongLong();
}
