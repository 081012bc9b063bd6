#include "VstupyFuzzeru.h"

const QList<HarnesFuzzeru>& harnesyFuzzeru() {
    static const QList<HarnesFuzzeru> harnesy = {
        {"soubor-zavodu", fuzzSouborZavodu}, {"import-csv", fuzzImportCsv},
        {"import-cs2", fuzzImportCs2},       {"sumarizace-poharu", fuzzSumarizacePoharu},
        {"obnova-zavodu", fuzzObnovaZavodu}, {"radky-textu", fuzzRadkyTextu},
    };
    return harnesy;
}
