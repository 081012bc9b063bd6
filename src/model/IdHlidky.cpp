/*
 * Draws random patrol IDs, repeating the draw until one is nonzero and free. noveIdHlidky adds
 * every ID in zavod.Hlidky to the caller's own test.
 */
#include "model/IdHlidky.h"

#include <cmath>

int32_t nahodneIdHlidky(NahodnyZdroj& nahoda) {
    // nearbyint rounds halves to even, as the whole race works.
    return static_cast<int32_t>(std::nearbyint(nahoda.dalsi() * 100000000.0));
}

int32_t noveIdHlidkyMimo(NahodnyZdroj& nahoda, const std::function<bool(int32_t)>& obsazeno) {
    for (;;) {
        const int32_t id = nahodneIdHlidky(nahoda);
        if (id != 0 && !obsazeno(id))
            return id;
    }
}

int32_t noveIdHlidky(const Zavod& zavod, NahodnyZdroj& nahoda,
                     const std::function<bool(int32_t)>& obsazeno) {
    return noveIdHlidkyMimo(nahoda, [&](int32_t id) {
        for (const Hlidka& h : zavod.Hlidky)
            if (h.ID == id)
                return true;
        // An empty std::function counts as nothing taken.
        return obsazeno && obsazeno(id);
    });
}
