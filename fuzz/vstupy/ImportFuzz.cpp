#include "VstupyFuzzeru.h"

#include "PevnaNahoda.h"
#include "TicheDialogy.h"
#include "cli/VypisZavodu.h"
#include "io/ImportCs2.h"
#include "io/ImportCsv.h"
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

// The race of fresh working data, made once. Most inputs are refused, and
// comparing fields costs little next to encoding two race files per input.
const Zavod& prazdnyZavod() {
    static const auto zavod = std::make_unique<const Zavod>();
    return *zavod;
}

// A registration file read into a new race, which then goes through the tables,
// the start-list check, ranking, the JSON of `vypis` and a save that reads back
// to the same bytes. A refused file leaves the race as it was.
QString zkusitImport(Import import, const uint8_t* data, size_t velikost, bool idZNahody) {
    QByteArray bajty = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                               static_cast<qsizetype>(velikost));
    QBuffer vstup(&bajty);
    vstup.open(QIODevice::ReadOnly);

    PevnaNahoda nahoda;
    TicheDialogy dialogy;
    PracovniData prace(nahoda);
    if (!import(vstup, prace.zavod(), nahoda, dialogy)) {
        if (!(prace.zavod() == prazdnyZavod()))
            return QStringLiteral("a refused file changed the race");
        return {};
    }
    const Zavod& z = prace.zavod();
    if (z.PocetHlidek < 0 || z.PocetHlidek > MaxHlidek || z.PocetOddilu < 0 ||
        z.PocetOddilu > MaxOddilu || z.PocetKategorii < 1 || z.PocetKategorii > MaxKategorii)
        return QStringLiteral("an imported race has a count out of its range");
    if (idZNahody) {
        // IDs drawn by the program are unique and never 0.
        QSet<int32_t> id;
        for (int i = 1; i <= z.PocetHlidek; ++i) {
            const int32_t hodnota = z.Hlidky[i].ID;
            if (hodnota == 0 || id.contains(hodnota))
                return QStringLiteral("an imported patrol got ID 0 or a repeated ID");
            id.insert(hodnota);
        }
    }

    NaplnitTabulky(prace);
    KontrolaStartovniListiny(prace);
    UlozitTabulkyDoZaznamu(prace);
    SetriditVysledkovouListinu(prace.zavod());
    zavodNaJsonText(prace.zavod());
    const QByteArray ulozeno = zavodNaBajty(prace.zavod());
    auto znovu = std::make_unique<Zavod>();
    if (!zavodZBajtu(ulozeno, *znovu) || zavodNaBajty(*znovu) != ulozeno)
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
