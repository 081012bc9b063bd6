/*
 * Steps through the start list one match per call. m_faze holds the column being searched and
 * m_radekNalezu the last row found, and each call resumes from the row after that find. When a
 * column runs out, the search moves to the next column from the top, and after the last column it
 * reports nothing found.
 */
#include "startlist/HledaniVeStartovniListine.h"

#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

#include <array>

namespace {

constexpr std::array SloupceHledani = {Stl::StartovniCislo, Stl::Prijmeni1, Stl::Prijmeni2};
constexpr int PocetFazi = static_cast<int>(SloupceHledani.size());

const QString NalezenoNaRadku = QStringLiteral("Nalezeno na řádku:");

} // namespace

HledaniVeStartovniListine::HledaniVeStartovniListine(Mrizka& startovniListina)
    : m_startovniListina(startovniListina) {
    zacitZnovu();
}

void HledaniVeStartovniListine::zacitZnovu() {
    m_faze = 0;
    m_radekNalezu = 0;
    m_vysledek = NalezenoNaRadku;
}

int HledaniVeStartovniListine::fazeHledani() const {
    return SloupceHledani[m_faze];
}

bool HledaniVeStartovniListine::shoduje(const QString& bunka, const QString& hledanyRetezec,
                                        bool pouzeCelaSlova) {
    const QString b = bunka.trimmed().toLower();
    const QString h = hledanyRetezec.trimmed().toLower();
    return pouzeCelaSlova ? b == h : b.contains(h);
}

int HledaniVeStartovniListine::najitDalsi(const QString& hledanyRetezec, bool pouzeCelaSlova) {
    m_hledanyRetezec = hledanyRetezec;
    // Rows 1 to pocetRadku-1 are searched; row 0 is never tested, as each scan starts at
    // m_radekNalezu + 1.
    const int posledni = m_startovniListina.pocetRadku() - 1;
    for (;;) {
        const int sloupec = SloupceHledani[m_faze];
        for (int r = m_radekNalezu + 1; r <= posledni; ++r) {
            if (shoduje(m_startovniListina.text(r, sloupec), m_hledanyRetezec, pouzeCelaSlova)) {
                m_radekNalezu = r;
                m_vysledek = NalezenoNaRadku + QLatin1Char(' ') + QString::number(r);
                m_startovniListina.nastavVyber(r, Stl::Poradi, r, Stl::CasStart);
                return r;
            }
        }
        m_radekNalezu = 0;
        // The last column exhausted: this press found nothing, the next starts over.
        m_faze = (m_faze + 1) % PocetFazi;
        if (m_faze == 0) {
            m_vysledek = QStringLiteral("Nenalezeno");
            return 0;
        }
    }
}
