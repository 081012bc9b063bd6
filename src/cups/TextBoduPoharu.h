#pragma once

#include <QString>

// Rounds to `mist` decimal places with halves to the even digit. Points come
// from single-precision values, so a half is recognised on the decimal value
// the user sees (43,65 from 87,3 / 2), not on the binary tail of the float.
double zaokrouhlitNaMista(double hodnota, int mist);

// A rounded number as a table shows it: at most `mist` decimal places, no
// trailing zeros, the decimal comma when not whole ("140", "43,6", "2,5", "0").
QString zaokrouhlenaBodyNaText(double hodnota, int mist);
