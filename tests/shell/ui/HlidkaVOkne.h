#pragma once

#include "shell/ui/BehOkna.h"

// The patrol of that ID in a window's records, or none.
inline const Hlidka* hlidka(BehOkna& b, int32_t id) {
    const Zavod& z = b.data.zavod();
    for (int i = 1; i <= z.PocetHlidek; ++i)
        if (z.Hlidky[i].ID == id)
            return &z.Hlidky[i];
    return nullptr;
}
