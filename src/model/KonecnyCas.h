#pragma once

// Whether a final time is a result: a number of at least one whole second, as
// times are entered and shown. Zero, a time below zero (holding longer than the
// time on course) and what a damaged file may hold instead of a number (NaN,
// either infinity) are no result.
bool jeKonecnyCasVysledkem(double konecnyCas);
