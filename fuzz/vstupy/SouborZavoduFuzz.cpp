/*
 * Fuzzes the race-file reader. The input is fitted to a race file's size and read into a reused
 * race, and repeated IDs are re-drawn. The race is then saved, read and saved again. Each broken
 * rule comes back as its description, and success as empty text.
 */
#include "VstupyFuzzeru.h"

#include "PametFuzzeru.h"
#include "PevnaNahoda.h"
#include "model/OpakovanaId.h"
#include "model/SouborZavodu.h"

#include <QSet>

QString fuzzSouborZavodu(const uint8_t* data, size_t velikost) {
    const QByteArray& bajty = souborZavoduZeVstupu(data, velikost);
    Zavod& zavod = zavodFuzzeru(0);
    if (!zavodZBajtu(bajty, zavod))
        return QStringLiteral("a file of the right size was refused");

    PevnaNahoda nahoda;
    precislovatOpakovanaId(zavod, nahoda);
    QSet<int32_t> id;
    // Patrols are indexed from 1 to PocetHlidek, so index 0 is not checked.
    for (int i = 1; i <= zavod.PocetHlidek; ++i) {
        if (id.contains(zavod.Hlidky[i].ID))
            return QStringLiteral("two patrols keep one ID");
        id.insert(zavod.Hlidky[i].ID);
    }

    QByteArray& ulozeno = bajtyFuzzeru(1);
    zapsatZavodDo(zavod, ulozeno);
    Zavod& znovu = zavodFuzzeru(1);
    if (!zavodZBajtu(ulozeno, znovu))
        return QStringLiteral("a saved race was refused");
    QByteArray& znovuUlozeno = bajtyFuzzeru(2);
    zapsatZavodDo(znovu, znovuUlozeno);
    // Two saves are compared, not the input with a save, so the reader may change the values it
    // reads as long as the round trip is stable.
    if (znovuUlozeno != ulozeno)
        return QStringLiteral("a saved race read back differently");
    return {};
}
