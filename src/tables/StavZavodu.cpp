/*
 * Turns the working tables into race bytes by way of a copy of the records, and turns such bytes
 * back into records and refilled tables.
 */
#include "tables/StavZavodu.h"

#include "model/SouborZavodu.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <memory>

QByteArray stavZavodu(const PracovniData& data) {
    auto kopie = std::make_unique<Zavod>(data.zavod());
    if (data.pohledVysledku() == PohledVysledku::Komplet) {
        zapsatTabulkyDoZaznamu(data.startovniListina(), data.vysledkovaListina(), *kopie);
    } else {
        // A filtered view lacks the other patrols; their results are the records'.
        Mrizka komplet(1, SloupcuVysledkoveListiny);
        // Rebuilt from the records, the complete rows give the patrols the filter hides their
        // recorded results.
        naplnitKompletniVysledky(data.zavod(), komplet);
        zapsatTabulkyDoZaznamu(data.startovniListina(), komplet, *kopie);
    }
    return zavodNaBajty(*kopie);
}

void obnovitStavZavodu(PracovniData& data, const QByteArray& stav) {
    // Records first, because the tables are refilled from them.
    zavodZBajtu(stav, data.zavod());
    naplnitTabulkyVPoradiZaznamu(data);
}
