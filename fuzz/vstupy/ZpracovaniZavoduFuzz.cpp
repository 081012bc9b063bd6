/*
 * Runs a fuzzed race file through the steps the window takes after opening it: tables filled from
 * the race, the start-list check, the tables written back, ranking, the result-list check and the
 * JSON text, then a save round trip. Ranking runs twice with a save after each, so a second
 * ranking must leave the saved race unchanged.
 */
#include "VstupyFuzzeru.h"

#include "PametFuzzeru.h"
#include "PevnaNahoda.h"
#include "io/VypisZavodu.h"
#include "model/OpakovanaId.h"
#include "model/SouborZavodu.h"
#include "results/KontrolaVysledkoveListiny.h"
#include "results/SetrideniVysledku.h"
#include "startlist/KontrolaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

QString fuzzZpracovaniZavodu(const uint8_t* data, size_t velikost) {
    PevnaNahoda nahoda;
    // PracovniData holds the race and its working tables; the same `nahoda` serves it and the ID
    // re-drawing below.
    PracovniData prace(nahoda);
    if (!zavodZBajtu(souborZavoduZeVstupu(data, velikost), prace.zavod()))
        return QStringLiteral("a file of the right size was refused");
    precislovatOpakovanaId(prace.zavod(), nahoda);

    // As opening the file in the window and working with it.
    NaplnitTabulky(prace);
    KontrolaStartovniListiny(prace);
    UlozitTabulkyDoZaznamu(prace);
    SetriditVysledkovouListinu(prace.zavod());
    QByteArray& setrideno = bajtyFuzzeru(0);
    zapsatZavodDo(prace.zavod(), setrideno);
    SetriditVysledkovouListinu(prace.zavod());
    QByteArray& znovuSetrideno = bajtyFuzzeru(1);
    zapsatZavodDo(prace.zavod(), znovuSetrideno);
    if (znovuSetrideno != setrideno)
        return QStringLiteral("ranking twice changed the race");
    KontrolaVysledkoveListiny(prace);
    // Run only for what it might crash on; its text is discarded.
    zavodNaJsonText(prace.zavod());

    // What is saved reads back to the same race.
    QByteArray& ulozeno = bajtyFuzzeru(2);
    zapsatZavodDo(prace.zavod(), ulozeno);
    Zavod& znovu = zavodFuzzeru(0);
    if (!zavodZBajtu(ulozeno, znovu))
        return QStringLiteral("a saved race was refused");
    QByteArray& znovuUlozeno = bajtyFuzzeru(3);
    zapsatZavodDo(znovu, znovuUlozeno);
    if (znovuUlozeno != ulozeno)
        return QStringLiteral("a saved race read back differently");
    return {};
}
