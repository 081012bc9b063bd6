#include "VstupyFuzzeru.h"

#include "PametFuzzeru.h"
#include "PevnaNahoda.h"
#include "TicheDialogy.h"
#include "io/ImportCs2.h"
#include "io/ImportCsv.h"
#include "io/VypisZavodu.h"
#include "model/SouborZavodu.h"
#include "results/SetrideniVysledku.h"
#include "startlist/KontrolaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QBuffer>
#include <QSet>
#include <memory>

namespace {

using Import = bool (*)(QIODevice&, Zavod&, NahodnyZdroj&, Dialogy&);

// The race of fresh working data, made once.
const Zavod& prazdnyZavod() {
    static const auto zavod = std::make_unique<const Zavod>();
    return *zavod;
}

// A registration file read into `zavod`, a new race. A refused file leaves the
// race as it was; an accepted one keeps its counts in their ranges and, where
// the program draws the IDs, no two patrols share one. Returns whether the
// file was accepted.
bool nacistImport(Import import, const uint8_t* data, size_t velikost, bool idZNahody, Zavod& zavod,
                  QString& chyba) {
    QByteArray bajty = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                               static_cast<qsizetype>(velikost));
    QBuffer vstup(&bajty);
    vstup.open(QIODevice::ReadOnly);

    PevnaNahoda nahoda;
    TicheDialogy dialogy;
    if (!import(vstup, zavod, nahoda, dialogy)) {
        if (!(zavod == prazdnyZavod()))
            chyba = QStringLiteral("a refused file changed the race");
        return false;
    }
    const Zavod& z = zavod;
    if (z.PocetHlidek < 0 || z.PocetHlidek > MaxHlidek || z.PocetOddilu < 0 ||
        z.PocetOddilu > MaxOddilu || z.PocetKategorii < 1 || z.PocetKategorii > MaxKategorii) {
        chyba = QStringLiteral("an imported race has a count out of its range");
        return false;
    }
    if (idZNahody) {
        // IDs drawn by the program are unique and never 0.
        QSet<int32_t> id;
        for (int i = 1; i <= z.PocetHlidek; ++i) {
            const int32_t hodnota = z.Hlidky[i].ID;
            if (hodnota == 0 || id.contains(hodnota)) {
                chyba = QStringLiteral("an imported patrol got ID 0 or a repeated ID");
                return false;
            }
            id.insert(hodnota);
        }
    }
    return true;
}

// Reading alone, into a race record reused from input to input (set back to a
// fresh race first).
QString zkusitImport(Import import, const uint8_t* data, size_t velikost, bool idZNahody) {
    Zavod& zavod = zavodFuzzeru(0);
    zavod = prazdnyZavod();
    QString chyba;
    nacistImport(import, data, velikost, idZNahody, zavod, chyba);
    return chyba;
}

// An accepted file's race then goes through the tables, the start-list check,
// ranking, the JSON of `vypis` and a save that reads back to the same bytes.
QString zpracovatImport(Import import, const uint8_t* data, size_t velikost, bool idZNahody) {
    PevnaNahoda nahoda;
    PracovniData prace(nahoda);
    QString chyba;
    if (!nacistImport(import, data, velikost, idZNahody, prace.zavod(), chyba))
        return chyba;

    NaplnitTabulky(prace);
    KontrolaStartovniListiny(prace);
    UlozitTabulkyDoZaznamu(prace);
    SetriditVysledkovouListinu(prace.zavod());
    zavodNaJsonText(prace.zavod());
    QByteArray& ulozeno = bajtyFuzzeru(0);
    zapsatZavodDo(prace.zavod(), ulozeno);
    Zavod& znovu = zavodFuzzeru(0);
    QByteArray& znovuUlozeno = bajtyFuzzeru(1);
    if (!zavodZBajtu(ulozeno, znovu))
        return QStringLiteral("an imported race read back differently");
    zapsatZavodDo(znovu, znovuUlozeno);
    if (znovuUlozeno != ulozeno)
        return QStringLiteral("an imported race read back differently");
    return {};
}

} // namespace

QString fuzzImportCsv(const uint8_t* data, size_t velikost) {
    return zkusitImport(importovatCsv, data, velikost, true);
}

QString fuzzImportCs2(const uint8_t* data, size_t velikost) {
    return zkusitImport(importovatCs2, data, velikost, false);
}

QString fuzzZpracovaniImportuCsv(const uint8_t* data, size_t velikost) {
    return zpracovatImport(importovatCsv, data, velikost, true);
}

QString fuzzZpracovaniImportuCs2(const uint8_t* data, size_t velikost) {
    return zpracovatImport(importovatCs2, data, velikost, false);
}
