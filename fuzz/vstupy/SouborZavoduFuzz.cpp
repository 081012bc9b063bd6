#include "VstupyFuzzeru.h"

#include "PevnaNahoda.h"
#include "cli/VypisZavodu.h"
#include "model/OpakovanaId.h"
#include "model/SouborZavodu.h"
#include "results/KontrolaVysledkoveListiny.h"
#include "results/SetrideniVysledku.h"
#include "startlist/KontrolaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <algorithm>
#include <memory>

QString fuzzSouborZavodu(const uint8_t* data, size_t velikost) {
    QByteArray bajty(reinterpret_cast<const char*>(data),
                     static_cast<qsizetype>(std::min<size_t>(velikost, VelikostSouboruZavodu)));
    bajty.resize(VelikostSouboruZavodu, '\0');

    PevnaNahoda nahoda;
    PracovniData prace(nahoda);
    if (!zavodZBajtu(bajty, prace.zavod()))
        return QStringLiteral("a file of the right size was refused");
    precislovatOpakovanaId(prace.zavod(), nahoda);

    // As opening the file in the window and working with it.
    NaplnitTabulky(prace);
    KontrolaStartovniListiny(prace);
    UlozitTabulkyDoZaznamu(prace);
    SetriditVysledkovouListinu(prace.zavod());
    const QByteArray setrideno = zavodNaBajty(prace.zavod());
    SetriditVysledkovouListinu(prace.zavod());
    if (zavodNaBajty(prace.zavod()) != setrideno)
        return QStringLiteral("ranking twice changed the race");
    KontrolaVysledkoveListiny(prace);
    zavodNaJsonText(prace.zavod());

    // What is saved reads back to the same race.
    const QByteArray ulozeno = zavodNaBajty(prace.zavod());
    auto znovu = std::make_unique<Zavod>();
    if (!zavodZBajtu(ulozeno, *znovu))
        return QStringLiteral("a saved race was refused");
    if (zavodNaBajty(*znovu) != ulozeno)
        return QStringLiteral("a saved race read back differently");
    return {};
}
