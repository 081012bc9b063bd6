#pragma once

#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// One entry point per reader of outside data. Each runs the bytes through the
// reader and everything that works on what it read, and returns an empty text,
// or a description of a rule of the program that the input broke (a crash or
// undefined behaviour stops the process on its own).
using VstupFuzzeru = QString (*)(const uint8_t* data, size_t velikost);

// Each reader has a harness that runs its input through the reader alone and
// checks what reading promises, cheap enough for a million inputs within an
// hour; where more of the program works on what was read, a second harness
// (NAME-zpracovani) runs it all, at a fraction of that rate.

// The race file: read (the input padded with zero bytes or cut to the size of a
// race file, so that the fuzzer explores values, not the size check), repeated
// IDs re-drawn so that no two patrols share one, and a save that reads back to
// the same bytes.
QString fuzzSouborZavodu(const uint8_t* data, size_t velikost);
// The same race then as the window works with it: the working tables filled
// and read back, both checks, ranking (twice, which must change nothing), the
// JSON of `vypis`, and a save that reads back to the same bytes.
QString fuzzZpracovaniZavodu(const uint8_t* data, size_t velikost);

// The registration imports: a semicolon-separated file and a file of the
// internet database, each read into a new race (a refused file leaves it as it
// was; an accepted one keeps its counts in range and, for the first, unique IDs).
QString fuzzImportCsv(const uint8_t* data, size_t velikost);
QString fuzzImportCs2(const uint8_t* data, size_t velikost);
// An accepted file's race then through the tables, the start-list check,
// ranking, the JSON of `vypis` and a save that reads back to the same bytes.
QString fuzzZpracovaniImportuCsv(const uint8_t* data, size_t velikost);
QString fuzzZpracovaniImportuCs2(const uint8_t* data, size_t velikost);

// The cup summary over several races, from race files cut out of the input. It
// reads two to ten races per input, so it is a deep harness of its own.
QString fuzzSumarizacePoharu(const uint8_t* data, size_t velikost);

// The recovery file left by a run that did not end normally: read and written
// back to the same bytes.
QString fuzzObnovaZavodu(const uint8_t* data, size_t velikost);
// Its race then taken into the tables, and the record the window would write
// next taken over again without a change.
QString fuzzZpracovaniObnovy(const uint8_t* data, size_t velikost);

// The line reader of the imports on its own: lines trimmed, in Windows-1250,
// one per line break, and read back the same from what the program writes.
QString fuzzRadkyTextu(const uint8_t* data, size_t velikost);

// The results file of trasomat-cli zapsat-vysledky, read alone: every line
// after the header once, in file order, refused or with fields the result
// frame's boxes hold, and the accepted lines read back the same once written.
QString fuzzSouborVysledku(const uint8_t* data, size_t velikost);

struct HarnesFuzzeru {
    const char* nazev; // the folder name under korpus/ and regrese/
    VstupFuzzeru vstup;
};

// Every harness, for the regression test.
const QList<HarnesFuzzeru>& harnesyFuzzeru();
