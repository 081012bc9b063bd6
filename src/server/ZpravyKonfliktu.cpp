/*
 * Turns a Konflikt into the Czech texts a window shows: the question before overwriting and a
 * one-sentence description. Both name the desk and its local change time through kdo. The
 * description also names the patrol through jmenoHlidky. Conflicts of the settings, deleted
 * patrols and changed patrols each get their own sentence.
 */
#include "server/ZpravyKonfliktu.h"

#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/PrectenyZavod.h"
#include "server/ZavodNaServeru.h"

namespace {

QString kdo(const Konflikt& k) {
    return QStringLiteral("pracoviště „%1“ (%2)").arg(k.pracoviste, casZmeny(k.cas));
}

QString jmenoHlidky(const Konflikt& k, const PrectenyZavod& precteny) {
    // A deleted patrol has no row on the server, so its racer comes from the copy this desk read.
    const QByteArray& data = k.naServeru.isEmpty() ? precteny.hlidky.value(k.id).data : k.naServeru;
    Hlidka h;
    // When hlidkaZBajtu refuses the bytes, the patrol is named by its ID alone.
    if (!hlidkaZBajtu(data, h))
        return QStringLiteral("s ID %1").arg(k.id);
    return QStringLiteral("%1 %2 (ID %3)").arg(h.Prijmeni1, h.Jmeno1).arg(k.id);
}

} // namespace

QString casZmeny(const QDateTime& cas) {
    return cas.toLocalTime().toString(QStringLiteral("d. M. yyyy H:mm:ss"));
}

QString otazkaKonfliktu(const Konflikt& k) {
    if (k.nastaveni)
        return QStringLiteral("Nastavení závodu mezitím změnilo %1. Přepsat jejich zápis?")
            .arg(kdo(k));
    if (k.naServeru.isEmpty())
        return QStringLiteral("Hlídku mezitím smazalo %1. Přepsat jejich zápis?").arg(kdo(k));
    return QStringLiteral("Hlídku mezitím změnilo %1. Přepsat jejich zápis?").arg(kdo(k));
}

QString popisKonfliktu(const Konflikt& k, const PrectenyZavod& precteny) {
    if (k.nastaveni)
        return QStringLiteral("Nastavení závodu mezitím změnilo %1.").arg(kdo(k));
    if (k.naServeru.isEmpty())
        return QStringLiteral("Hlídku %1 mezitím smazalo %2.")
            .arg(jmenoHlidky(k, precteny), kdo(k));
    return QStringLiteral("Hlídku %1 mezitím změnilo %2.").arg(jmenoHlidky(k, precteny), kdo(k));
}
