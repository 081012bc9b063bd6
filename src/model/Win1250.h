#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
// The same into the `sirka` bytes at `cil`.
void zakodovatPevne(char* cil, const QString& text, int sirka);

QString dekodovat(QByteArrayView bajty);

// Reads a field of exactly `sirka` bytes into `cil`, the reverse of
// zakodovatPevneDo: the trailing spaces are its padding, and a field of spaces
// only is a null text. `cil` keeps its memory where it can (a race file holds
// some 17,000 fields, and a new block for each was most of reading it): a text
// that already reads so is left untouched, one holding a block of its own that
// is large enough is overwritten in place, and a text of NUL characters (the
// zero bytes of a slot never written) shares constant storage.
void dekodovatPevneDo(QString& cil, const char* bajty, int sirka);

// Cuts text to at most `sirka` characters, as a fixed-width field stores it.
QString oriznout(const QString& text, int sirka);

} // namespace Win1250
