/*
 * Converts between a race as a desk read it from the server and the race file's bytes.
 * souborZPrecteneho writes the settings, a little-endian 16-bit patrol count, the patrols in
 * start-list order and blank patrols up to MaxHlidek; zavodZPrecteneho loads those bytes into a
 * Zavod. rozlozitZavod goes the other way, cutting a Zavod's bytes into the settings and one row
 * per patrol ID.
 */
#include "server/PrectenyZavod.h"

#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"
#include "model/Zavod.h"

#include <QtEndian>
#include <algorithm>

QByteArray souborZPrecteneho(const PrectenyZavod& precteny) {
    QByteArray bajty;
    bajty.reserve(VelikostSouboruZavodu);
    bajty.append(precteny.nastaveni.data);
    char pocet[2];
    qToLittleEndian(static_cast<qint16>(precteny.poradi.size()), pocet);
    bajty.append(pocet, 2);
    for (qint32 id : precteny.poradi)
        bajty.append(precteny.hlidky.value(id).data);
    const QByteArray prazdna = hlidkaNaBajty(prazdnaHlidka());
    // Pads from the last read patrol up to MaxHlidek, so the bytes reach the file's full size.
    for (qsizetype i = precteny.poradi.size(); i < MaxHlidek; ++i)
        bajty.append(prazdna);
    return bajty;
}

void zavodZPrecteneho(const PrectenyZavod& precteny, Zavod& zavod) {
    const QByteArray bajty = souborZPrecteneho(precteny);
    // The rows have the sizes the schema checks, so the file is whole.
    const bool precteno = zavodZBajtu(bajty, zavod);
    Q_ASSERT(precteno);
    Q_UNUSED(precteno);
}

QString rozlozitZavod(const Zavod& zavod, RozlozenyZavod& rozlozeny) {
    const QByteArray bajty = zavodNaBajty(zavod);
    RozlozenyZavod r;
    r.nastaveni = bajty.left(VelikostNastaveniZavodu);
    // Clamped so that a bad count cannot read past the patrol array; patrols sit at
    // Hlidky[1..pocet].
    const int pocet = std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);
    for (int i = 1; i <= pocet; ++i) {
        const qint32 id = zavod.Hlidky[i].ID;
        if (r.hlidky.contains(id))
            return QStringLiteral("Dvě hlídky závodu mají stejné ID %1; na server ho nelze uložit.")
                .arg(id);
        r.poradi.append(id);
        // Patrol i is cut from slot i−1: patrol 1 at PocatekHlidek, patrol 2 one VelikostHlidky
        // further.
        r.hlidky.insert(id, bajty.mid(PocatekHlidek + (i - 1) * VelikostHlidky, VelikostHlidky));
    }
    // The output is replaced only once every ID is known to be unique.
    rozlozeny = std::move(r);
    return {};
}
