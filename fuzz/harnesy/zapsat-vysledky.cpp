/*
 * libFuzzer entry running the results-file checks; a broken rule aborts.
 */
#include "vstupy/VstupyFuzzeru.h"

#include "HarnesFuzzeru.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
    return spustitVstupFuzzeru(fuzzSouborVysledku, data, velikost);
}
