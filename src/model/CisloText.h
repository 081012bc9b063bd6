#pragma once

#include <QString>
#include <optional>

// Points as text: the shortest decimal that reads back as the same float,
// with a decimal comma when not whole ("87,3", "100", "0").
QString bodyNaText(float body);

// Reads points written with a decimal comma or point; nullopt when not a number.
std::optional<float> textNaBody(const QString& text);

// A whole number of the cell's text (digits with an optional minus, surrounding
// spaces allowed); nullopt otherwise.
std::optional<long long> textNaCeleCislo(const QString& text);
