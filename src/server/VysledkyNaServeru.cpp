#include "server/VysledkyNaServeru.h"

#include "server/PrectenyZavod.h"
#include "server/ZavodNaServeru.h"
#include "server/ZpravyKonfliktu.h"

namespace {

// Another desk would have to change the same patrol this often within the
// moments between reading and writing it: more is no race office at work.
constexpr int Pokusu = 5;

} // namespace

ZapisRadkuNaServer zapsatRadekVysledkuNaServer(PripojeniKServeru& pripojeni,
                                               PrectenyZavod& precteny, Zavod& zavod,
                                               const RadekVysledku& radek) {
    for (int pokus = 1;; ++pokus) {
        const UplatnenyRadek uplatneny = uplatnitRadekVysledku(zavod, radek);
        if (!uplatneny.chyba.isEmpty())
            return {uplatneny.chyba, false};
        const VysledekZapisu zapis = zapsatHlidku(pripojeni, precteny, uplatneny.zaznam);
        if (!zapis.chyba.isEmpty())
            return {zapis.chyba, true};
        if (zapis.konflikty.isEmpty()) {
            zavod.Hlidky[uplatneny.hlidka] = uplatneny.zaznam;
            return {};
        }
        if (pokus == Pokusu)
            return {QStringLiteral("hlídku stále mění jiné pracoviště, výsledek se nezapsal. %1")
                        .arg(popisKonfliktu(zapis.konflikty.front(), precteny)),
                    false};
        if (const QString chyba = precistZavod(pripojeni, precteny.nazev, precteny);
            !chyba.isEmpty())
            return {chyba, true};
        zavodZPrecteneho(precteny, zavod);
    }
}
