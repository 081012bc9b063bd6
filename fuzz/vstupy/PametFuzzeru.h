#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

struct Zavod;

// Memory the entry points reuse from one input to the next. Under
// AddressSanitizer every block above 128 KB (a race file, a race record) is a
// fresh mapping zeroed page by page, which cost more than the readers
// themselves. Only the fuzzing entry points use these; the program keeps none.

// The input as a race file: padded with zero bytes or cut to its size, so that
// the fuzzer explores values, not the size check.
const QByteArray& souborZavoduZeVstupu(const uint8_t* data, size_t velikost);

// Race records and byte buffers by number (0 to 3); what one input left in
// them is the next input's starting point, so every use overwrites them whole.
Zavod& zavodFuzzeru(int cislo);
QByteArray& bajtyFuzzeru(int cislo);
