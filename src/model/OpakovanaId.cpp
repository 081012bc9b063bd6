#include "model/OpakovanaId.h"

#include "model/IdHlidky.h"
#include "model/Zavod.h"

#include <QSet>
#include <algorithm>

int precislovatOpakovanaId(Zavod& zavod, NahodnyZdroj& nahoda) {
    const int pocet = std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);
    QSet<int32_t> pouzita;
    int precislovano = 0;
    for (int i = 1; i <= pocet; ++i) {
        Hlidka& h = zavod.Hlidky[i];
        if (pouzita.contains(h.ID)) {
            h.ID = noveIdHlidky(zavod, nahoda);
            ++precislovano;
        }
        pouzita.insert(h.ID);
    }
    return precislovano;
}

QString zpravaOPrecislovani(int pocetHlidek) {
    return QStringLiteral("Některé hlídky v souboru měly stejné identifikační číslo (ID) jako "
                          "jiná hlídka před nimi, takže by sdílely výsledky.\n\n"
                          "Nové ID dostalo hlídek: %1")
        .arg(pocetHlidek);
}
