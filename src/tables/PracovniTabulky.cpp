/*
 * Converts between the race record and the two grids. Headers, widths and widest texts come from
 * the column tables. The grids are filled from the patrols, and their text is written back with
 * numbers clamped to int16 and texts passed through Win1250::oriznout with each field's width.
 * Start-list rows map to patrols by position, but results rows are matched by the ID column, so
 * reordering the results grid does not mix patrols. The width-sharing functions hand the table's
 * free width to the text columns the user has not sized.
 */
#include "tables/PracovniTabulky.h"

#include "model/Cas.h"
#include "model/CisloText.h"
#include "model/Win1250.h"
#include "tables/PracovniData.h"
#include "tables/RazeniRadku.h"
#include "tables/SirkySloupcuVysledku.h"

#include <QHash>
#include <algorithm>

namespace {

// A width of 0 hides the column; -1 marks a column whose width is shared out by
// rozdelitSdileneSloupce.
struct Sloupec {
    const char* zahlavi;
    int sirka; // -1: shared by the layout of the window
    // The widest value the column holds; none for free texts (names, clubs,
    // reasons), which take what their width gives.
    const char* nejsirsi = "";
};

// Widest values of fixed formats: a row number or place up to 500, a start
// number up to 9998, a time below a day, points from 0 to 100 in tenths, a
// control's penalty minutes.
constexpr const char* NejsirsiPoradi = "500";
constexpr const char* NejsirsiCislo = "9999";
constexpr const char* NejsirsiRocnik = "0000";
constexpr const char* NejsirsiKategorie = "K40";
constexpr const char* NejsirsiCas = "23:59:59";

// clang-format off
const Sloupec SloupceStartovniListiny[SloupcuStartovniListiny] = {
    {"", 500, NejsirsiPoradi}, {"start. č.", 740, NejsirsiCislo}, {"příjmení", -1},
    {"jméno", -1}, {"ročník", 660, NejsirsiRocnik}, {"oddíl", -1}, {"příjmení", -1},
    {"jméno", -1}, {"ročník", 660, NejsirsiRocnik}, {"oddíl", -1},
    {"kategorie", 900, NejsirsiKategorie}, {"čas start", 860, NejsirsiCas}, {"ID", 0},
};

// Holds the columns before the first control column. The control and delay columns are written by
// the loop in napsatZahlaviTabulek.
const Sloupec SloupceVysledkuPredKontrolami[Vsl::Kontrola1] = {
    {"", 500, NejsirsiPoradi}, {"umístění", 860, NejsirsiPoradi},
    {"start č.", 740, NejsirsiCislo}, {"příjmení", 1100}, {"jméno", 1100},
    {"ročník", 660, NejsirsiRocnik}, {"oddíl", 1200}, {"příjmení", 1100}, {"jméno", 1100},
    {"ročník", 660, NejsirsiRocnik}, {"oddíl", 1200}, {"kategorie", 900, NejsirsiKategorie},
};

// Holds the columns from PredpokladanyCasStart to the end; several start with width 0, so they
// begin hidden.
const Sloupec SloupceVysledkuZaZdrzenim[SloupcuVysledkoveListiny - Vsl::PredpokladanyCasStart] = {
    {"předpokládaný čas start", 0, NejsirsiCas}, {"čas start", 0, NejsirsiCas},
    {"čas cíl", 0, NejsirsiCas}, {"čas na trati", 1100, NejsirsiCas}, {"TM", 400, NejsirsiCislo},
    {"zdržný čas", 1100, NejsirsiCas}, {"konečný čas", 1200, NejsirsiCas}, {"body", 500, "99,9"},
    {"třída", 600, "III. VT"}, {"postup", 700}, {"dodatečná disk.", 0, "ano"},
    {"disk.", 500, "ano"}, {"důvod disk.", 1200}, {"ID", 0},
};
// clang-format on

void napsatSloupec(Mrizka& m, int s, const Sloupec& sloupec, int sirka) {
    // Writes the header text into row 0, the width and the widest text; a column without a widest
    // value gets an empty text.
    m.nastavText(0, s, QString::fromUtf8(sloupec.zahlavi));
    m.nastavSirkuSloupce(s, sirka);
    m.nastavNejsirsiText(s, QString::fromUtf8(sloupec.nejsirsi));
}

// Width given to the shared columns until the window lays them out.
constexpr int VychoziSdilenaSirka = 1100;

// Text that is not a number gives the default, and values out of range are clamped: "40000" gives
// 32767 and "-40000" gives -32768.
int16_t naInt16(const QString& text, int16_t vychozi) {
    const auto hodnota = textNaCeleCislo(text);
    if (!hodnota)
        return vychozi;
    return static_cast<int16_t>(std::clamp<long long>(*hodnota, INT16_MIN, INT16_MAX));
}

// Unreadable time text gives 0.
double naCas(const QString& text) {
    return textNaCas(text).value_or(0.0);
}

// Control k (1-based in the record's arrays) is read from column Kontrola1 + k - 1, and its delay
// from Zdrzeni1 + k - 1. Only an exact "ano" sets a flag.
void nacistVysledky(const Mrizka& vsl, int r, Hlidka& h) {
    h.Umisteni = naInt16(vsl.text(r, Vsl::Umisteni), 0);
    for (int k = 1; k <= PocetKontrol; ++k) {
        h.VysledekKontroly[k] =
            Win1250::oriznout(vsl.text(r, Vsl::Kontrola1 + k - 1), Hlidka::SirkaVysledku);
        h.Zdrzeni[k] = naInt16(vsl.text(r, Vsl::Zdrzeni1 + k - 1), 0);
    }
    h.CasStart = naCas(vsl.text(r, Vsl::CasStart));
    h.CasCil = naCas(vsl.text(r, Vsl::CasCil));
    h.CasNaTrati = naCas(vsl.text(r, Vsl::CasNaTrati));
    h.TrestneMinuty = naInt16(vsl.text(r, Vsl::TrestneMinuty), 0);
    h.ZdrznyCas = naCas(vsl.text(r, Vsl::ZdrznyCas));
    h.KonecnyCas = naCas(vsl.text(r, Vsl::KonecnyCas));
    h.Body = textNaBody(vsl.text(r, Vsl::Body)).value_or(0.0f);
    h.Trida = Win1250::oriznout(vsl.text(r, Vsl::Trida), Hlidka::SirkaTridy);
    h.Postup = Win1250::oriznout(vsl.text(r, Vsl::Postup), Hlidka::SirkaPostupu);
    h.DodatecnaDiskvalifikace = vsl.text(r, Vsl::DodatecnaDiskvalifikace) == QStringLiteral("ano");
    h.Diskvalifikace = vsl.text(r, Vsl::Diskvalifikace) == QStringLiteral("ano");
    h.DuvodDiskvalifikace =
        Win1250::oriznout(vsl.text(r, Vsl::DuvodDiskvalifikace).trimmed(), Hlidka::SirkaDuvodu);
}

} // namespace

// Clears only the results fields; start number, names, category, planned start and ID are left as
// they are.
void vymazatVysledkyHlidky(Hlidka& h) {
    h.Umisteni = 0;
    h.VysledekKontroly.vyplnit(QString());
    h.Zdrzeni.vyplnit(0);
    h.CasStart = 0;
    h.CasCil = 0;
    h.CasNaTrati = 0;
    h.TrestneMinuty = 0;
    h.ZdrznyCas = 0;
    h.KonecnyCas = 0;
    h.Body = 0;
    h.Trida.clear();
    h.Postup.clear();
    h.DodatecnaDiskvalifikace = false;
    h.Diskvalifikace = false;
    h.DuvodDiskvalifikace.clear();
}

QString anoNe(bool hodnota) {
    return hodnota ? QStringLiteral("ano") : QStringLiteral("ne");
}

// Round trip: the empty text written here reads back through naInt16 in zapsatTabulkyDoZaznamu as
// its default, BezStartovnihoCisla.
QString textStartovnihoCisla(int16_t cislo) {
    return cislo == BezStartovnihoCisla ? QString() : QString::number(cislo);
}

// The values follow the start-list columns from Stl::StartovniCislo on; the row-number column is
// written separately by naplnitTabulky.
QStringList radekStartovniListiny(const Hlidka& h) {
    return {
        textStartovnihoCisla(h.StartovniCislo),
        h.Prijmeni1.trimmed(),
        h.Jmeno1.trimmed(),
        h.Rocnik1.trimmed(),
        h.Oddil1.trimmed(),
        h.Prijmeni2.trimmed(),
        h.Jmeno2.trimmed(),
        h.Rocnik2.trimmed(),
        h.Oddil2.trimmed(),
        h.ZkratkaKategorie.trimmed(),
        casNaText(h.PredpokladanyCasStart),
        QString::number(h.ID),
    };
}

QStringList radekVysledkoveListiny(const Hlidka& h) {
    QStringList r;
    r.reserve(SloupcuVysledkoveListiny - 1);
    // Place 0 shows as an empty cell, and an empty cell reads back as 0. The list starts at column
    // Vsl::Umisteni.
    r << (h.Umisteni == 0 ? QString() : QString::number(h.Umisteni))
      << textStartovnihoCisla(h.StartovniCislo) << h.Prijmeni1.trimmed() << h.Jmeno1.trimmed()
      << h.Rocnik1.trimmed() << h.Oddil1.trimmed() << h.Prijmeni2.trimmed() << h.Jmeno2.trimmed()
      << h.Rocnik2.trimmed() << h.Oddil2.trimmed() << h.ZkratkaKategorie.trimmed();
    for (const QString& vysledek : h.VysledekKontroly)
        r << vysledek.trimmed();
    for (int16_t zdrzeni : h.Zdrzeni)
        r << QString::number(zdrzeni);
    r << casNaText(h.PredpokladanyCasStart) << casNaText(h.CasStart) << casNaText(h.CasCil)
      << casNaText(h.CasNaTrati) << QString::number(h.TrestneMinuty) << casNaText(h.ZdrznyCas)
      << casNaText(h.KonecnyCas) << bodyNaText(h.Body) << h.Trida.trimmed() << h.Postup.trimmed()
      << anoNe(h.DodatecnaDiskvalifikace) << anoNe(h.Diskvalifikace)
      << h.DuvodDiskvalifikace.trimmed() << QString::number(h.ID);
    return r;
}

void napsatZahlaviTabulek(PracovniData& data) {
    Mrizka& stl = data.startovniListina();
    for (int s = 0; s < SloupcuStartovniListiny; ++s) {
        const Sloupec& sloupec = SloupceStartovniListiny[s];
        // Shared columns get 1100 until the window lays them out.
        napsatSloupec(stl, s, sloupec, sloupec.sirka < 0 ? VychoziSdilenaSirka : sloupec.sirka);
    }

    Mrizka& vsl = data.vysledkovaListina();
    for (int s = 0; s < Vsl::Kontrola1; ++s)
        napsatSloupec(vsl, s, SloupceVysledkuPredKontrolami[s],
                      SloupceVysledkuPredKontrolami[s].sirka);
    for (int k = 1; k <= PocetKontrol; ++k) {
        // Control columns are 500 wide, and the delay columns start hidden with width 0.
        vsl.nastavSirkuSloupce(Vsl::Kontrola1 + k - 1, 500);
        // Penalty minutes take two digits; "ok", "--" and "D" are no wider.
        vsl.nastavNejsirsiText(Vsl::Kontrola1 + k - 1, QStringLiteral("99"));
        vsl.nastavText(0, Vsl::Zdrzeni1 + k - 1, QStringLiteral("K%1 - zdržení").arg(k));
        vsl.nastavSirkuSloupce(Vsl::Zdrzeni1 + k - 1, 0);
        vsl.nastavNejsirsiText(Vsl::Zdrzeni1 + k - 1, QStringLiteral("2600"));
    }
    for (int i = 0; i < SloupcuVysledkoveListiny - Vsl::PredpokladanyCasStart; ++i)
        napsatSloupec(vsl, Vsl::PredpokladanyCasStart + i, SloupceVysledkuZaZdrzenim[i],
                      SloupceVysledkuZaZdrzenim[i].sirka);
    // The control headers come from the race, so they are written after the fixed headers.
    napsatZahlaviKontrol(data);
}

// Example with the default widths: a table 10000 wide leaves 9670 after the margin. The fixed
// columns take 500 + 740 + 660 + 660 + 900 + 860 + 0 = 4320, leaving 5350, and the six shared
// columns get 891 each. A negative share becomes 0.
void rozdelitSdileneSloupce(Mrizka& stl, int sirkaTabulky) {
    constexpr int Okraj = 330;
    int zbyva = sirkaTabulky - Okraj;
    QList<int> sdilene;
    for (int s = 0; s < SloupcuStartovniListiny; ++s) {
        // A text column the user has sized keeps its width; the others share the rest.
        if (SloupceStartovniListiny[s].sirka < 0 && !stl.sirkaOdUzivatele(s))
            sdilene.append(s);
        else
            zbyva -= stl.sirkaSloupce(s);
    }
    if (sdilene.isEmpty())
        return;
    // Integer division, so the remainder of the free width goes unused.
    const int sirka = std::max(0, zbyva / static_cast<int>(sdilene.size()));
    for (int s : sdilene)
        stl.nastavSirkuSloupce(s, sirka);
}

// Each text column the user has not sized gets the larger of its default width and sirkaObsahu(s),
// plus an equal share of whatever width is left. For example, 600 left over six columns adds 100
// to each, and a negative remainder adds nothing.
void rozdelitTextoveSloupceVysledku(Mrizka& vsl, int sirkaTabulky,
                                    const std::function<int(int)>& sirkaObsahu) {
    constexpr int Okraj = 330;
    constexpr int Textove[] = {Vsl::Prijmeni1, Vsl::Jmeno1, Vsl::Oddil1,
                               Vsl::Prijmeni2, Vsl::Jmeno2, Vsl::Oddil2};
    QList<int> sdilene;
    QList<int> sirky;
    int zbyva = sirkaTabulky - Okraj;
    for (int s = 0; s < SloupcuVysledkoveListiny; ++s) {
        const bool textovy =
            std::find(std::begin(Textove), std::end(Textove), s) != std::end(Textove);
        if (textovy && !vsl.sirkaOdUzivatele(s)) {
            const int sirka = std::max(SloupceVysledkuPredKontrolami[s].sirka, sirkaObsahu(s));
            sdilene.append(s);
            sirky.append(sirka);
            zbyva -= sirka;
        } else {
            zbyva -= vsl.sirkaSloupce(s);
        }
    }
    const int pridavek =
        sdilene.isEmpty() ? 0 : std::max(0, zbyva) / static_cast<int>(sdilene.size());
    for (qsizetype i = 0; i < sdilene.size(); ++i)
        vsl.nastavSirkuSloupce(sdilene[i], sirky[i] + pridavek);
}

// The header is the trimmed control abbreviation of Discipliny[k], for k from 1 to PocetKontrol.
void napsatZahlaviKontrol(PracovniData& data) {
    for (int k = 1; k <= PocetKontrol; ++k)
        data.vysledkovaListina().nastavText(0, Vsl::Kontrola1 + k - 1,
                                            data.zavod().Discipliny[k].ZkratkaKontroly.trimmed());
}

namespace {

void naplnitTabulky(PracovniData& data, bool seraditPodleCasuStartu) {
    const Zavod& z = data.zavod();
    Mrizka& stl = data.startovniListina();
    {
        // Filling and sorting sit in one bulk change, so the start list sends one structure signal
        // when the block ends. That happens before the headers and results are written.
        Mrizka::HromadnaZmena zmena(stl);
        stl.nastavPocetRadku(z.PocetHlidek + 1);
        for (int i = 1; i <= z.PocetHlidek; ++i) {
            // Row numbers 1..N go in the row-number column; the patrol's fields fill the cells
            // from the start-number column on.
            stl.nastavText(i, Stl::Poradi, QString::number(i));
            stl.nastavRadek(i, radekStartovniListiny(z.Hlidky[i]), Stl::StartovniCislo);
        }
        if (seraditPodleCasuStartu)
            SeraditPodleCasuStartu(stl);
    }
    napsatZahlaviKontrol(data);
    // Any filtered results view is reset to the complete one.
    data.nastavPohledVysledku(PohledVysledku::Komplet);
    ZobrazitVysledkyKomplet(data);
}

} // namespace

void NaplnitTabulky(PracovniData& data) {
    // Fills the tables and orders the start list by start time.
    naplnitTabulky(data, true);
}

void naplnitTabulkyVPoradiZaznamu(PracovniData& data) {
    // Fills the tables keeping the patrols in record order.
    naplnitTabulky(data, false);
}

void naplnitKompletniVysledky(const Zavod& z, Mrizka& vsl) {
    Mrizka::HromadnaZmena zmena(vsl);
    // One row per patrol plus the header.
    vsl.nastavPocetRadku(z.PocetHlidek + 1);
    for (int i = 1; i <= z.PocetHlidek; ++i) {
        vsl.nastavText(i, Vsl::Poradi, QString::number(i));
        vsl.nastavRadek(i, radekVysledkoveListiny(z.Hlidky[i]), Vsl::Umisteni);
    }
}

void ZobrazitVysledkyKomplet(PracovniData& data) {
    Mrizka& vsl = data.vysledkovaListina();
    naplnitKompletniVysledky(data.zavod(), vsl);
    // Selects row 1 from column 1 to the last column.
    vsl.nastavVyber(1, 1, 1, SloupcuVysledkoveListiny - 1);
}

void UlozitTabulkyDoZaznamu(PracovniData& data) {
    // A filtered view holds only some patrols' rows, so the complete view is restored before
    // reading, and every patrol can find its results row.
    if (data.pohledVysledku() != PohledVysledku::Komplet) {
        data.nastavPohledVysledku(PohledVysledku::Komplet);
        ZobrazitVysledkyKomplet(data);
    }
    zapsatTabulkyDoZaznamu(data.startovniListina(), data.vysledkovaListina(), data.zavod());
}

void zapsatTabulkyDoZaznamu(const Mrizka& stl, const Mrizka& vsl, Zavod& z) {
    // Rows past MaxHlidek data rows are not saved.
    z.PocetHlidek = static_cast<int16_t>(std::min(stl.pocetRadku() - 1, MaxHlidek));
    for (int i = 1; i <= z.PocetHlidek; ++i) {
        Hlidka& h = z.Hlidky[i];
        // Start-list row i goes to Hlidky[i], so the start list's row order becomes the record
        // order.
        h.StartovniCislo = naInt16(stl.text(i, Stl::StartovniCislo), BezStartovnihoCisla);
        h.Prijmeni1 = Win1250::oriznout(stl.text(i, Stl::Prijmeni1), Hlidka::SirkaJmena);
        h.Jmeno1 = Win1250::oriznout(stl.text(i, Stl::Jmeno1), Hlidka::SirkaJmena);
        h.Rocnik1 = Win1250::oriznout(stl.text(i, Stl::Rocnik1), Hlidka::SirkaRocniku);
        h.Oddil1 = Win1250::oriznout(stl.text(i, Stl::Oddil1), Hlidka::SirkaOddilu);
        h.Prijmeni2 = Win1250::oriznout(stl.text(i, Stl::Prijmeni2), Hlidka::SirkaJmena);
        h.Jmeno2 = Win1250::oriznout(stl.text(i, Stl::Jmeno2), Hlidka::SirkaJmena);
        h.Rocnik2 = Win1250::oriznout(stl.text(i, Stl::Rocnik2), Hlidka::SirkaRocniku);
        h.Oddil2 = Win1250::oriznout(stl.text(i, Stl::Oddil2), Hlidka::SirkaOddilu);
        h.ZkratkaKategorie = Win1250::oriznout(stl.text(i, Stl::Kategorie), Hlidka::SirkaKategorie);
        h.PredpokladanyCasStart = naCas(stl.text(i, Stl::CasStart));
        // An unreadable ID becomes 0.
        h.ID = static_cast<int32_t>(textNaCeleCislo(stl.text(i, Stl::ID)).value_or(0));
    }

    // The first results row of each ID.
    QHash<QString, int> radekPodleId;
    // The loop runs from the bottom, so earlier rows overwrite later ones: with ID "7" in rows 5
    // and 2, row 2 is used.
    for (int r = vsl.pocetRadku() - 1; r >= 1; --r)
        radekPodleId[vsl.text(r, Vsl::ID)] = r;

    for (int k = 1; k <= z.PocetHlidek; ++k) {
        Hlidka& h = z.Hlidky[k];
        // The lookup uses the ID's decimal text, so the cell must match QString::number exactly. A
        // patrol with no matching row gets its results cleared.
        const auto it = radekPodleId.constFind(QString::number(h.ID));
        if (it == radekPodleId.constEnd())
            vymazatVysledkyHlidky(h);
        else
            nacistVysledky(vsl, *it, h);
    }
}
