/*
 * Decides whether a final time counts, after rounding to whole seconds.
 */
#include "model/KonecnyCas.h"

#include "model/Cas.h"

#include <cmath>

bool jeKonecnyCasVysledkem(double konecnyCas) {
    return std::isfinite(konecnyCas) && casNaSekundy(konecnyCas) > 0;
}
