/*
 * Prints one portrait page for the notice board, all centred, in units of a tenth of a millimetre
 * on a 2100-unit-wide page. From the top it has the race's name, a hint, the QR code of the
 * results address and the address itself.
 */
#include "web/TiskAdresyWebu.h"

#include "print/PrvkyTisku.h"
#include "print/TiskoveZarizeni.h"
#include "web/KodQr.h"

#include <algorithm>

using namespace PrvkyTisku;

namespace {

constexpr int SirkaStranky = 2100;
// The code is about 12 cm wide whatever its size, and no module narrower than
// 2.5 mm, so that a phone reads it from a step away.
constexpr int SirkaKodu = 1200;
constexpr int NejmensiModul = 25;
constexpr int HorniOkrajKodu = 700;

void nastred(TiskoveZarizeni& z, const Pismo& p, int y, const QString& obsah) {
    z.nastavPismo(p);
    text(z, p, (SirkaStranky - z.sirkaTextu(obsah)) / 2, y, obsah);
}

} // namespace

void TiskAdresyWebu(TiskoveZarizeni& z, const QString& nazevZavodu, const QString& url) {
    z.nastavTitulek(QStringLiteral("Výsledky na síti"));
    stranka(z, TiskoveZarizeni::Orientace::NaVysku);
    nastred(z, pismo(Arial, 20, true), 150, nazevZavodu.trimmed());
    nastred(z, pismo(Arial, 16), 330, QStringLiteral("Průběžné výsledky v mobilu:"));
    nastred(z, pismo(Arial, 12), 470, QStringLiteral("načtěte kód, nebo otevřete adresu"));

    const QList<QList<bool>> kod = kodQr(url);
    // Example: a 25-module code gives 1200 / 25 = 48 units, a 4.8 mm module and a 120 mm code.
    // Past 48 modules the 25-unit floor takes over and the code grows wider. An empty code draws
    // nothing, and the text below it starts at 850.
    const int modul = kod.isEmpty() ? 0 : std::max<int>(NejmensiModul, SirkaKodu / kod.size());
    const int x0 = (SirkaStranky - modul * static_cast<int>(kod.size())) / 2;
    for (int r = 0; r < kod.size(); ++r) {
        const QList<bool>& radek = kod[r];
        for (int s = 0; s < radek.size();) {
            if (!radek[s]) {
                ++s;
                continue;
            }
            // A run of dark modules is drawn as modul horizontal lines, one per unit of height.
            // Ending at konec * modul - 1 keeps the run off the next light module.
            int konec = s;
            while (konec < radek.size() && radek[konec])
                ++konec;
            for (int d = 0; d < modul; ++d) {
                const int y = HorniOkrajKodu + r * modul + d;
                z.cara(x0 + s * modul, y, x0 + konec * modul - 1, y);
            }
            s = konec;
        }
    }
    const int podKodem = HorniOkrajKodu + modul * static_cast<int>(kod.size()) + 150;
    nastred(z, pismo(Arial, 22, true), podKodem, url);
    nastred(z, pismo(Arial, 11), podKodem + 200,
            QStringLiteral("Stránka se obnovuje sama, jakmile se výsledky změní."));
    z.konecDokumentu();
}
