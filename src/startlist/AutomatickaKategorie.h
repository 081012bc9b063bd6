#pragma once

#include "model/Zavod.h"

#include <QString>
#include <optional>

// The name of the age category a two-digit birth year falls in, by the
// categories' birth-year ranges; nullopt when the text is no number or no range
// holds it. Where ranges overlap, the category in the higher slot wins.
std::optional<QString> automatickaKategorie(const Zavod& zavod, const QString& rocnik);
