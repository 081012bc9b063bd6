#pragma once

#include "vstupy/VstupyFuzzeru.h"

#include <cstdio>
#include <cstdlib>

// A broken rule of the program is a fault like a crash: libFuzzer keeps the input.
inline int spustitVstupFuzzeru(VstupFuzzeru vstup, const uint8_t* data, size_t velikost) {
    const QString chyba = vstup(data, velikost);
    if (!chyba.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(chyba));
        std::abort();
    }
    return 0;
}
