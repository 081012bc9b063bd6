/*
 * Draws the four single prints made from the race records: the cover sheet, patrols per club,
 * patrols per category and the legend of controls. The cover, the category count and the legend
 * open their page themselves and close it with konecDokumentu. The club count hands its pages to
 * Strankovani and finishes with its konec. Both count tables share the portrait layout of
 * titulekTabulky, zahlaviTabulky and caryRadku: a head box from y 170 to 270, column lines at 200,
 * 1200 and 1900, and rows below it. Counts of patrols, clubs and categories are capped by the Max
 * constants before the 1-based arrays are indexed.
 */
#include "print/TiskOstatni.h"

#include "model/Zavod.h"
#include "print/PrvkyTisku.h"

#include <algorithm>

using namespace PrvkyTisku;

namespace {

constexpr int SirkaListu = 2100;
constexpr int OkrajDlouhehoNazvu = 110;
const QList<int> SloupceTabulky = {200, 1200, 1900};

// (sirka - w) / 2, a half rounded to the even neighbour.
int doStredu(int w) {
    const int d = SirkaListu - w;
    if (d % 2 == 0)
        return d / 2;
    const int dolu = (d - 1) / 2;
    return dolu % 2 == 0 ? dolu : dolu + 1;
}

int pocetHlidekZavodu(const Zavod& zavod) {
    // Caps every loop over Hlidky at MaxHlidek, even when PocetHlidek is larger.
    return std::min<int>(zavod.PocetHlidek, MaxHlidek);
}

void titulekTabulky(TiskoveZarizeni& z, const QString& titulek) {
    stranka(z, TiskoveZarizeni::Orientace::NaVysku);
    text(z, pismo(Bookman, 13, true), 200, 100, titulek);
}

void zahlaviTabulky(TiskoveZarizeni& z, const QString& prvniSloupec) {
    ramecek(z, SloupceTabulky, 170, 270);
    const Pismo nadpis = pismo(Arial, 9, true, true);
    text(z, nadpis, 650, 200, prvniSloupec);
    text(z, nadpis, 1460, 200, QStringLiteral("počet hlídek"));
}

void caryRadku(TiskoveZarizeni& z, int dolni, int horni) {
    z.cara(200, dolni, 1900, dolni);
    svisleCary(z, SloupceTabulky, horni, dolni);
}

} // namespace

void TiskVrchnihoListu(TiskoveZarizeni& z, const Zavod& zavod, bool naSirku) {
    if (naSirku) {
        // Landscape sets the page directly to a 3010 × 1900 scale and draws no frame; portrait
        // frames the sheet from (100, 130) to (2000, 3000).
        z.nastavStranku(TiskoveZarizeni::PapirA4, TiskoveZarizeni::Orientace::NaSirku, 3010, 1900);
    } else {
        stranka(z, TiskoveZarizeni::Orientace::NaVysku);
        z.cara(100, 130, 2000, 130);
        z.cara(100, 3000, 2000, 3000);
        z.cara(100, 130, 100, 3000);
        z.cara(2000, 130, 2000, 3000);
    }
    const InformaceOZavodu& info = zavod.Informace;
    const Pismo obycejne = pismo(TimesNewRoman, 11);
    text(z, obycejne, 210, 230, info.MistoKonani.trimmed());
    text(z, obycejne, 1600, 230, info.Datum.trimmed());

    const QString nazev = info.NazevZavodu.trimmed();
    z.nastavPismo(pismo(Bookman, 14, true));
    // The width is measured in the Bookman 14 bold just set, so the font must be set before
    // sirkaTextu. Centring measures against SirkaListu in both orientations, and a name wider than
    // that starts at OkrajDlouhehoNazvu.
    const int w = z.sirkaTextu(nazev);
    z.tisk(w <= SirkaListu ? doStredu(w) : OkrajDlouhehoNazvu, 900, nazev);

    const QList<std::pair<QString, QString>> cinovnici = {
        {QStringLiteral("Pořadatel:"), info.Poradatel},
        {QStringLiteral("Ředitel závodu:"), info.ReditelZavodu},
        {QStringLiteral("Hlavní rozhodčí:"), info.HlavniRozhodci},
        {QStringLiteral("Stavitel tratí:"), info.StavitelTrati},
        {QStringLiteral("Počtářská komise:"), info.PredsedaPoctarskeKomise},
    };
    // Officials stand 70 units apart from y 2400, so the fifth line is at 2680; an official with
    // no name still prints the label.
    int y = 2400;
    for (const auto& [popisek, hodnota] : cinovnici) {
        text(z, obycejne, 310, y, popisek);
        text(z, obycejne, 700, y, hodnota.trimmed());
        y += 70;
    }
    z.konecDokumentu();
}

void TiskPoctuHlidekOddilu(TiskoveZarizeni& z, const Zavod& zavod) {
    const auto hlavicka = [&](int strana) {
        titulekTabulky(z, QStringLiteral("Počty hlídek v jednotlivých oddílech"));
        cisloStrany(z, 1750, 130, strana);
        zahlaviTabulky(z, QStringLiteral("oddíl"));
    };
    Strankovani strankovani(z, 36, hlavicka);
    const Pismo obycejne = pismo(TimesNewRoman, 9);
    for (int i = 1; i <= std::min<int>(zavod.PocetOddilu, MaxOddilu); ++i) {
        const QString oddil = zavod.Oddily[i].NazevOddilu.trimmed();
        // A patrol counts for the club only when its first club is this club and its second is the
        // same club or ZnackaJednotlivce, so a patrol of two clubs counts for neither.
        int pocet = 0;
        for (int h = 1; h <= pocetHlidekZavodu(zavod); ++h) {
            const Hlidka& hlidka = zavod.Hlidky[h];
            const QString oddil2 = hlidka.Oddil2.trimmed();
            if (hlidka.Oddil1.trimmed() == oddil &&
                (oddil2 == oddil || oddil2 == ZnackaJednotlivce))
                ++pocet;
        }
        // Row n of a page spans y 270 + 75(n-1) to 270 + 75n: row 1 starts on the head box's
        // bottom line at 270, and row 36 ends at 2970.
        const int dolni = 75 * strankovani.dalsiRadek() + 270;
        caryRadku(z, dolni, dolni - 75);
        text(z, obycejne, 250, dolni - 55, QString::number(i) + QStringLiteral(". - ") + oddil);
        text(z, obycejne, 1500, dolni - 55, QString::number(pocet));
        strankovani.radekHotov();
    }
    // The note sits 5 units below the last row's bottom line. When the rows filled their page
    // exactly, Strankovani has already begun a new page, so the note stands alone under that
    // page's head at y 275.
    text(z, pismo(TimesNewRoman, 8, false, true), 1170, 75 * strankovani.dalsiRadek() + 200,
         QStringLiteral("do součtu nejsou zahrnovány hlídky složené z různých oddílů"));
    strankovani.konec();
}

void TiskPoctuHlidekKategorii(TiskoveZarizeni& z, const Zavod& zavod) {
    titulekTabulky(z, QStringLiteral("Počty hlídek v jednotlivých kategoriích"));
    zahlaviTabulky(z, QStringLiteral("kategorie"));
    const Pismo obycejne = pismo(TimesNewRoman, 9);
    const int pocetKategorii = std::min<int>(zavod.PocetKategorii, MaxKategorii);
    int celkem = 0;
    for (int n = 1; n <= pocetKategorii; ++n) {
        const Kategorie& kat = zavod.VekoveKategorie[n];
        const QString zkratka = kat.ZkratkaKategorie.trimmed();
        int pocet = 0;
        for (int h = 1; h <= pocetHlidekZavodu(zavod); ++h)
            if (zavod.Hlidky[h].ZkratkaKategorie.trimmed() == zkratka)
                ++pocet;
        celkem += pocet;
        // Row n's bottom line is at 66n + 270 and its vertical lines start at 66n + 195; all
        // categories go on the one page, with no paging.
        caryRadku(z, 66 * n + 270, 66 * n + 195);
        text(z, obycejne, 250, 66 * n + 215, zkratka);
        text(z, obycejne, 460, 66 * n + 215, kat.NazevKategorie.trimmed());
        text(z, obycejne, 1500, 66 * n + 215, QString::number(pocet));
    }
    // The total row takes the slot after the last category: with 3 categories it is slot 4, with
    // its bottom line at 534.
    const int n = pocetKategorii + 1;
    caryRadku(z, 66 * n + 270, 66 * n + 195);
    text(z, pismo(TimesNewRoman, 9, true), 1000, 66 * n + 215, QStringLiteral("CELKEM"));
    text(z, pismo(TimesNewRoman, 10, true), 1500, 66 * n + 215, QString::number(celkem));
    z.konecDokumentu();
}

void TiskLegendyDisciplin(TiskoveZarizeni& z, const Zavod& zavod) {
    stranka(z, TiskoveZarizeni::Orientace::NaVysku);
    Pismo nadpis = pismo(TimesNewRoman, 13);
    nadpis.podtrzene = true;
    text(z, nadpis, 200, 200, QStringLiteral("LEGENDA DISCIPLÍN"));
    const Pismo obycejne = pismo(TimesNewRoman, 10);
    // Rows are 75 apart, from y 290 for control 1; the control's name is printed in capitals.
    for (int k = 1; k <= PocetKontrol; ++k) {
        const Disciplina& d = zavod.Discipliny[k];
        text(z, obycejne, 200, 75 * k + 215, d.ZkratkaKontroly.trimmed());
        text(z, obycejne, 400, 75 * k + 215, d.NazevKontroly.trimmed().toUpper());
    }
    z.konecDokumentu();
}
