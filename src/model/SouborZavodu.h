#pragma once

#include "model/Zavod.h"

#include <QByteArray>
#include <QString>

// The race file: a field-by-field image of the race, every slot written.
inline constexpr qsizetype VelikostSouboruZavodu = 240561;

QByteArray zavodNaBajty(const Zavod& zavod);

// Reads a race from exactly VelikostSouboruZavodu bytes; false (and `zavod`
// untouched) for any other size. Counts outside their ranges are clamped.
// The file path is not part of the file and stays as it was.
bool zavodZBajtu(const QByteArray& bajty, Zavod& zavod);

// Writes the race through a save file, so that a failed write leaves the previous
// file whole. Returns an empty text on success, else the reason.
QString ulozitZavod(const Zavod& zavod, const QString& cesta);

// Reads a race file; on failure returns the user's message and leaves `zavod` untouched.
QString nacistZavod(const QString& cesta, Zavod& zavod);
