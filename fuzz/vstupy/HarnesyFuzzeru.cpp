/*
 * Lists every fuzzing entry point under a name, in a table built once on the first call. Later
 * calls return that same table, so a caller may keep the reference.
 */
#include "VstupyFuzzeru.h"

const QList<HarnesFuzzeru>& harnesyFuzzeru() {
    static const QList<HarnesFuzzeru> harnesy = {
        {"soubor-zavodu", fuzzSouborZavodu},
        {"soubor-zavodu-zpracovani", fuzzZpracovaniZavodu},
        {"import-csv", fuzzImportCsv},
        {"import-csv-zpracovani", fuzzZpracovaniImportuCsv},
        {"import-cs2", fuzzImportCs2},
        {"import-cs2-zpracovani", fuzzZpracovaniImportuCs2},
        {"sumarizace-poharu", fuzzSumarizacePoharu},
        {"obnova-zavodu", fuzzObnovaZavodu},
        {"obnova-zavodu-zpracovani", fuzzZpracovaniObnovy},
        {"radky-textu", fuzzRadkyTextu},
        {"zapsat-vysledky", fuzzSouborVysledku},
    };
    return harnesy;
}
