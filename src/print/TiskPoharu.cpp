/*
 * Prints the club competitions of a ranked race: the cups and relays table and the club-flag
 * table. TiskPoharu gets its rows from PoharyAStafetySetridenehoZavodu, sorted by the chosen
 * competition, and pages them with Strankovani; its head lambda draws the title, the page number
 * and the column headings. TiskPriznaku draws its whole table on one landscape page.
 * tisknoutPohary and tisknoutPriznaky set the document title and run pripravitVysledkyKTisku
 * before printing, because both tables are read from the race inside data.
 */
#include "print/TiskPoharu.h"

#include "cups/PoharyAStafety.h"
#include "cups/PriznakOddilu.h"
#include "print/PrikazyTisku.h"
#include "print/PrvkyTisku.h"
#include "print/SouborTisku.h"
#include "tables/PracovniData.h"

#include <QList>

using namespace PrvkyTisku;

namespace {

constexpr int RadkuNaStranu = 36;

// A column of the table: where its heading goes in the head box and where its cells' text starts.
struct Sloupec {
    int xNadpisu;
    QString nadpis;
    int xBunky;
};

// Indexed by pohar: 0 is the combined table, 1 to 4 the single competitions.
const QStringList TitulkyPoharu = {
    QStringLiteral("Poháry a štafety"), QStringLiteral("Bílý pohár"),
    QStringLiteral("Červený pohár"),    QStringLiteral("Štafeta - ženská"),
    QStringLiteral("Štafeta - mužská"),
};

} // namespace

void TiskPoharu(TiskoveZarizeni& z, const Zavod& zavod, int pohar) {
    const TabulkaPoharu tabulka =
        PoharyAStafetySetridenehoZavodu(zavod, static_cast<RazeniPoharu>(pohar));
    const bool vsechny = pohar == 0;
    const QList<int> cary =
        vsechny ? QList<int>{200, 800, 1075, 1350, 1625, 1900} : QList<int>{200, 1200, 1900};
    const QList<Sloupec> sloupce =
        vsechny ? QList<Sloupec>{{450, QStringLiteral("oddíl"), 250},
                                 {865, QStringLiteral("bílý pohár"), 900},
                                 {1100, QStringLiteral("červený pohár"), 1175},
                                 {1365, QStringLiteral("štafeta - ženská"), 1450},
                                 {1635, QStringLiteral("štafeta - mužská"), 1725}}
                : QList<Sloupec>{{650, QStringLiteral("oddíl"), 250},
                                 {1460, QStringLiteral("počet bodů"), 1500}};

    const auto hlavicka = [&](int strana) {
        stranka(z, TiskoveZarizeni::Orientace::NaVysku);
        // QList::value gives an empty title for a pohar outside 0..4 instead of failing.
        text(z, pismo(Bookman, 13, true), 200, 100, TitulkyPoharu.value(pohar));
        cisloStrany(z, 1750, 130, strana);
        ramecek(z, cary, 170, 270);
        for (const Sloupec& s : sloupce)
            text(z, pismo(Arial, 9, true, true), s.xNadpisu, 200, s.nadpis);
    };
    Strankovani strankovani(z, RadkuNaStranu, hlavicka);
    const Pismo bunky = pismo(TimesNewRoman, 9);
    // Row 0 of the table is not printed: data rows start at 1, and the head box supplies the
    // headings.
    for (int r = 1; r < tabulka.size(); ++r) {
        const QStringList& radek = tabulka[r];
        const int dolni = 75 * strankovani.dalsiRadek() + 270;
        z.cara(200, dolni, 1900, dolni);
        svisleCary(z, cary, dolni - 75, dolni);
        if (vsechny) {
            for (int s = 0; s < sloupce.size(); ++s)
                text(z, bunky, sloupce[s].xBunky, dolni - 55, radek.value(s).trimmed());
        } else {
            text(z, bunky, 250, dolni - 55,
                 QString::number(r) + QStringLiteral(". ") + radek.value(0).trimmed());
            // Column 0 holds the club and column pohar its points in that competition; the row
            // number r, printed before the club, is its rank.
            text(z, bunky, 1500, dolni - 55, radek.value(pohar).trimmed());
        }
        strankovani.radekHotov();
    }
    strankovani.konec();
}

void TiskPriznaku(TiskoveZarizeni& z, const Zavod& zavod) {
    const TabulkaPriznaku tabulka = PriznakyOddiluSetridenehoZavodu(zavod);
    stranka(z, TiskoveZarizeni::Orientace::NaSirku);
    text(z, pismo(Bookman, 13, true), 200, 100, QStringLiteral("Body podle příznaku oddílu"));
    int horni = 170;
    for (int r = 0; r < tabulka.size(); ++r) {
        // The heading row is 50 units high and the others 43; the first column is 400 wide and the
        // others 95. With 3 rows, the third row's top is at 170 + 50 + 43 = 263.
        const int vyska = r == 0 ? 50 : 43;
        const Pismo p = r == 0 ? pismo(Arial, 9, true, true) : pismo(TimesNewRoman, 9);
        int levy = 200;
        for (int s = 0; s < tabulka[r].size(); ++s) {
            const int sirka = s == 0 ? 400 : 95;
            // Each cell draws all four of its sides, so edges shared with neighbours are drawn
            // twice; rows may have different numbers of cells.
            z.cara(levy, horni, levy + sirka, horni);
            z.cara(levy, horni, levy, horni + vyska);
            z.cara(levy + sirka, horni, levy + sirka, horni + vyska);
            z.cara(levy, horni + vyska, levy + sirka, horni + vyska);
            text(z, p, levy + 10, horni + 4, tabulka[r][s].trimmed());
            levy += sirka;
        }
        horni += vyska;
    }
    z.konecDokumentu();
}

void tisknoutPohary(PracovniData& data, TiskoveZarizeni& z, int pohar) {
    z.nastavTitulek(titulekTisku(QStringLiteral("Poháry a štafety"), data.zavod()));
    // Must run before TiskPoharu, which reads the tables from the race and not from data.
    pripravitVysledkyKTisku(data);
    TiskPoharu(z, data.zavod(), pohar);
}

void tisknoutPriznaky(PracovniData& data, TiskoveZarizeni& z) {
    z.nastavTitulek(titulekTisku(QStringLiteral("Body podle příznaku oddílu"), data.zavod()));
    pripravitVysledkyKTisku(data);
    TiskPriznaku(z, data.zavod());
}
