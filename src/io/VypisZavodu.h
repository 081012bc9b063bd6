#pragma once

#include "model/Zavod.h"

#include <QByteArray>
#include <QJsonObject>

// The race as the JSON object that `trasomat-cli vypis` prints: the general
// information, the clubs and categories in use, all 12 controls, all 4 cups and
// the patrols in use, each field under its own name. Texts are trimmed, times
// are H:MM:SS text, booleans are true/false.
QJsonObject zavodNaJson(const Zavod& zavod);

// Points as a JSON number: the double that the float's shortest text names
// (87.3f gives 87.3, not 87.30000305...).
double bodyNaJsonCislo(float body);

// The object of zavodNaJson as indented UTF-8 text.
QByteArray zavodNaJsonText(const Zavod& zavod);
