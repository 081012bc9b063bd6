#pragma once

#include "model/NahodnyZdroj.h"
#include "model/Zavod.h"

#include <cstdint>
#include <functional>

// One draw: r × 100,000,000 rounded to the nearest whole number (0..100,000,000).
int32_t nahodneIdHlidky(NahodnyZdroj& nahoda);

// Draws until the value is neither 0 nor one that `obsazeno` reports taken.
int32_t noveIdHlidkyMimo(NahodnyZdroj& nahoda, const std::function<bool(int32_t)>& obsazeno);

// Draws until the value is neither 0 nor the ID of any of the 500 patrol slots,
// nor one that `obsazeno` reports taken (the start-list rows when adding by hand).
int32_t noveIdHlidky(const Zavod& zavod, NahodnyZdroj& nahoda,
                     const std::function<bool(int32_t)>& obsazeno = {});
