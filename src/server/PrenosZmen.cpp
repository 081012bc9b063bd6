/*
 * Compares whole-race states row by row and carries changes from one state onto another. States
 * are cut into RozlozenyZavod through the race file format and put back the same way. prenestZmeny
 * applies each row that differs between `z` and `na` onto `cil`, lets a callback settle
 * collisions, then orders the patrols through poradiPoPrenosu. prevzitRadkyServeru and bezHlidky
 * rebuild a state with rows replaced or removed, and return the input bytes unchanged when the
 * state cannot be read.
 */
#include "server/PrenosZmen.h"

#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/ZavodNaServeru.h"

#include <QSet>
#include <memory>

namespace {

// Two missing rows are equal; a missing row never equals a present one, so an added or deleted
// patrol counts as a change.
bool stejne(const QByteArray* a, const QByteArray* b) {
    return a ? (b && *a == *b) : !b;
}

QSet<qint32> klice(const QHash<qint32, QByteArray>& hlidky) {
    QSet<qint32> k;
    for (auto i = hlidky.cbegin(); i != hlidky.cend(); ++i)
        k.insert(i.key());
    return k;
}

} // namespace

QList<qint32> poradiPoPrenosu(const QList<qint32>& z, const QList<qint32>& na,
                              const QList<qint32>& cil, const QSet<qint32>& vysledne) {
    const QSet<qint32> vNa(na.begin(), na.end());
    const QSet<qint32> vZ(z.begin(), z.end());
    // The order `na` would have if the change only dropped patrols and appended new ones. For
    // example, z=[1,2,3] and na=[1,3,4] give [1,3,4], so there is no reordering; na=[3,1] gives
    // [1,3], which differs from na, so the change reordered.
    QList<qint32> bezPreradeni;
    for (qint32 id : z)
        if (vNa.contains(id))
            bezPreradeni.append(id);
    for (qint32 id : na)
        if (!vZ.contains(id))
            bezPreradeni.append(id);
    const bool preradila = na != bezPreradeni;

    QList<qint32> poradi;
    QSet<qint32> uz;
    const auto pridat = [&](qint32 id) {
        if (vysledne.contains(id) && !uz.contains(id)) {
            poradi.append(id);
            uz.insert(id);
        }
    };
    // The leading order decides the positions and the other only adds IDs it lacks; `uz` keeps
    // each ID once, and only rows in `vysledne` are kept.
    for (qint32 id : preradila ? na : cil)
        pridat(id);
    for (qint32 id : preradila ? cil : na)
        pridat(id);
    // Rows that stay from the target but that neither order lists (none in a
    // sound state) are not lost.
    for (qint32 id : vysledne)
        pridat(id);
    return poradi;
}

bool rozlozitStav(const QByteArray& stav, RozlozenyZavod& rozlozeny) {
    auto zavod = std::make_unique<Zavod>();
    if (!zavodZBajtu(stav, *zavod))
        return false;
    return rozlozitZavod(*zavod, rozlozeny).isEmpty();
}

QByteArray slozitStav(const RozlozenyZavod& rozlozeny) {
    PrectenyZavod p;
    p.nastaveni.data = rozlozeny.nastaveni;
    p.poradi = rozlozeny.poradi;
    for (auto i = rozlozeny.hlidky.cbegin(); i != rozlozeny.hlidky.cend(); ++i)
        p.hlidky.insert(i.key(), ZaznamNaServeru{i.value(), 0, {}, {}});
    return souborZPrecteneho(p);
}

RozlozenyZavod rozlozenyPrecteny(const PrectenyZavod& precteny) {
    RozlozenyZavod r;
    r.nastaveni = precteny.nastaveni.data;
    r.poradi = precteny.poradi;
    for (auto i = precteny.hlidky.cbegin(); i != precteny.hlidky.cend(); ++i)
        r.hlidky.insert(i.key(), i.value().data);
    return r;
}

const QByteArray* radekStavu(const RozlozenyZavod& stav, const RadekZavodu& radek) {
    if (radek.nastaveni)
        return &stav.nastaveni;
    const auto i = stav.hlidky.constFind(radek.id);
    return i == stav.hlidky.cend() ? nullptr : &i.value();
}

RozdilStavu rozdilStavu(const RozlozenyZavod& a, const RozlozenyZavod& b) {
    RozdilStavu r;
    // The settings row is marked by `nastaveni`; its id 0 is unused.
    if (a.nastaveni != b.nastaveni)
        r.radky.append({true, 0});
    // In the order of `b`, then the rows only `a` has: the rows read as the
    // start list does.
    QList<qint32> idcka = b.poradi;
    for (qint32 id : a.poradi)
        if (!b.hlidky.contains(id))
            idcka.append(id);
    for (qint32 id : idcka) {
        const RadekZavodu radek{false, id};
        if (!stejne(radekStavu(a, radek), radekStavu(b, radek)))
            r.radky.append(radek);
    }
    // Only the patrols both states hold are compared, so additions or deletions alone do not set
    // `poradi`. For example, a=[1,2,3] and b=[2,1] give [1,2] against [2,1], so the order differs.
    QList<qint32> spolecneA;
    QList<qint32> spolecneB;
    for (qint32 id : a.poradi)
        if (b.hlidky.contains(id))
            spolecneA.append(id);
    for (qint32 id : b.poradi)
        if (a.hlidky.contains(id))
            spolecneB.append(id);
    r.poradi = spolecneA != spolecneB;
    return r;
}

RozlozenyZavod prenestZmeny(const RozlozenyZavod& z, const RozlozenyZavod& na,
                            const RozlozenyZavod& cil, const PrednostZmeny& prednostZmeny) {
    RozlozenyZavod v = cil;
    const auto prenest = [&](const RadekZavodu& radek) {
        const QByteArray* puvodni = radekStavu(z, radek);
        const QByteArray* zmeneny = radekStavu(na, radek);
        const QByteArray* ciloveho = radekStavu(cil, radek);
        // A row the change did not touch keeps `cil`'s value.
        if (stejne(puvodni, zmeneny))
            return;
        // This is a collision only when `cil` matches neither side. If `cil` still equals `z`, the
        // change applies plainly; if it already equals `na`, writing it again changes nothing.
        if (!stejne(ciloveho, puvodni) && !stejne(ciloveho, zmeneny) && !prednostZmeny(radek))
            return;
        // The settings row is never null in `na`, so dereferencing it is sound.
        if (radek.nastaveni)
            v.nastaveni = *zmeneny;
        else if (zmeneny)
            v.hlidky.insert(radek.id, *zmeneny);
        else
            v.hlidky.remove(radek.id);
    };
    prenest({true, 0});
    // In the changed state's order, then what it dropped: questions come in
    // start-list order.
    for (qint32 id : na.poradi)
        prenest({false, id});
    for (qint32 id : z.poradi)
        if (!na.hlidky.contains(id))
            prenest({false, id});
    // The order is worked out from the rows that actually remain in `v`, after additions and
    // deletions.
    v.poradi = poradiPoPrenosu(z.poradi, na.poradi, cil.poradi, klice(v.hlidky));
    return v;
}

QByteArray prevzitRadkyServeru(const QByteArray& stav, const QList<Konflikt>& konflikty) {
    RozlozenyZavod r;
    if (!rozlozitStav(stav, r))
        return stav;
    for (const Konflikt& k : konflikty) {
        if (k.nastaveni) {
            r.nastaveni = k.naServeru;
        } else if (k.naServeru.isEmpty()) {
            r.hlidky.remove(k.id);
            r.poradi.removeAll(k.id);
        } else {
            // A patrol this state lacks goes to the end of the order.
            if (!r.hlidky.contains(k.id))
                r.poradi.append(k.id);
            r.hlidky.insert(k.id, k.naServeru);
        }
    }
    return slozitStav(r);
}

QByteArray bezHlidky(const QByteArray& stav, qint32 id) {
    RozlozenyZavod r;
    // When the patrol is absent, the input bytes come back as they are, without being rebuilt.
    if (!rozlozitStav(stav, r) || !r.hlidky.remove(id))
        return stav;
    r.poradi.removeAll(id);
    return slozitStav(r);
}
