#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The Windows-1250 code page, one byte per character.
namespace Win1250 {

// The byte of a character, or nullopt when the code page has none.
std::optional<unsigned char> bajt(char32_t znak);

// Encodes text; a character without a byte becomes "?".
QByteArray zakodovat(const QString& text);

// Appends text to `cil` as exactly `sirka` bytes: cut to `sirka` characters,
// padded with spaces.
void zakodovatPevneDo(QByteArray& cil, const QString& text, int sirka);

QString dekodovat(const QByteArray& bajty);

// Cuts text to at most `sirka` characters, as a fixed-width field stores it.
QString oriznout(const QString& text, int sirka);

} // namespace Win1250
