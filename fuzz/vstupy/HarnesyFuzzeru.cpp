#include "VstupyFuzzeru.h"

const QList<HarnesFuzzeru>& harnesyFuzzeru() {
    static const QList<HarnesFuzzeru> harnesy = {
        {"soubor-zavodu", fuzzSouborZavodu},
    };
    return harnesy;
}
