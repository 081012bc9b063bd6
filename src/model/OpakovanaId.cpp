#include "model/OpakovanaId.h"

#include "model/IdHlidky.h"
#include "model/Zavod.h"

#include <QSet>
#include <algorithm>

int precislovatOpakovanaId(Zavod& zavod, NahodnyZdroj& nahoda) {
    const int pocet = std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);
    QSet<int32_t> pouzita;
    // Every slot's ID, and each one given here, is taken for the new ones: a
    // file of many repeated IDs then costs one lookup a draw, not a scan of
    // all slots. Gathered at the first repeat only: most files have none.
    QSet<int32_t> obsazena;
    int precislovano = 0;
    for (int i = 1; i <= pocet; ++i) {
        Hlidka& h = zavod.Hlidky[i];
        if (pouzita.contains(h.ID)) {
            if (obsazena.isEmpty())
                for (const Hlidka& slot : zavod.Hlidky)
                    obsazena.insert(slot.ID);
            h.ID =
                noveIdHlidkyMimo(nahoda, [&obsazena](int32_t id) { return obsazena.contains(id); });
            obsazena.insert(h.ID);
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
