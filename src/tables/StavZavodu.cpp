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
        naplnitKompletniVysledky(data.zavod(), komplet);
        zapsatTabulkyDoZaznamu(data.startovniListina(), komplet, *kopie);
    }
    return zavodNaBajty(*kopie);
}

void obnovitStavZavodu(PracovniData& data, const QByteArray& stav) {
    Zavod& z = data.zavod();
    zavodZBajtu(stav, z);
    Mrizka& stl = data.startovniListina();
    {
        Mrizka::HromadnaZmena zmena(stl);
        stl.nastavPocetRadku(z.PocetHlidek + 1);
        for (int i = 1; i <= z.PocetHlidek; ++i) {
            stl.nastavText(i, Stl::Poradi, QString::number(i));
            stl.nastavRadek(i, radekStartovniListiny(z.Hlidky[i]), Stl::StartovniCislo);
        }
    }
    napsatZahlaviKontrol(data);
    data.nastavPohledVysledku(PohledVysledku::Komplet);
    ZobrazitVysledkyKomplet(data);
}
