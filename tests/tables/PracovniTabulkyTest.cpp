/*
 * Tests for the work tables of a race. NaplnitTabulky fills the 13-column start list, sorted by
 * start time, and the 50-column results list, in record order, from the Zavod held by
 * PracovniData. UlozitTabulkyDoZaznamu writes edited cells back: the start-list row order becomes
 * the record order, and each record takes its results from the first results row carrying its ID.
 * The tests cover headers and widths, control headers, trimming, cutting to field widths, empty
 * cells, added and deleted rows, a round trip of a sample race, and how rozdelitSdileneSloupce
 * shares free width.
 */
#include "tables/PracovniTabulky.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/TestovaciData.h"
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"

#include <gtest/gtest.h>

namespace {

double cas(int h, int m, int s = 0) {
    // The LL factors keep the seconds arithmetic in long long before sekundyNaCas turns it into a
    // time value.
    return sekundyNaCas(h * 3600LL + m * 60LL + s);
}

// A patrol of two racers with complete results. Its times are whole seconds, as
// the tables hold them.
Hlidka hlidkaSVysledky(int32_t id, const QString& prijmeni, int startH, int startM) {
    // Seconds from midnight, so 9:02 gives 32520.
    const int start = startH * 3600 + startM * 60;
    Hlidka h = prazdnaHlidka();
    h.ID = id;
    h.StartovniCislo = static_cast<int16_t>(id % 1000);
    h.Prijmeni1 = prijmeni;
    h.Jmeno1 = QStringLiteral("Jan");
    h.Rocnik1 = QStringLiteral("2012");
    h.Oddil1 = QStringLiteral("Vlaštovky [CZ]");
    h.Prijmeni2 = prijmeni + QStringLiteral("ová");
    h.Jmeno2 = QStringLiteral("Eva");
    h.Rocnik2 = QStringLiteral("2013");
    h.Oddil2 = QStringLiteral("Sokol Žilina [SK]");
    h.ZkratkaKategorie = QStringLiteral("K5");
    h.PredpokladanyCasStart = sekundyNaCas(start);
    // Places run from 1 to 7 (id 101 gives 3).
    h.Umisteni = static_cast<int16_t>(id % 7 + 1);
    // For id 101 and k = 1, the control result is "2" and the delay is 7.
    for (int k = 1; k <= PocetKontrol; ++k) {
        h.VysledekKontroly[k] = QString::number((id + k) % 4);
        h.Zdrzeni[k] = static_cast<int16_t>(k * 5 + id % 3);
    }
    // One text result and one empty result, so that non-numeric and empty control cells are
    // covered too.
    h.VysledekKontroly[2] = QStringLiteral("ok");
    h.VysledekKontroly[12] = QString();
    h.CasStart = sekundyNaCas(start + 60);
    // For id 101 at 9:02, this gives 32520 + 3720 + 41 seconds, which is 10:04:41.
    h.CasCil = sekundyNaCas(start + 3720 + id % 60);
    h.CasNaTrati = cas(1, 1, id % 60);
    h.TrestneMinuty = static_cast<int16_t>(id % 11);
    h.ZdrznyCas = cas(0, 0, 45);
    h.KonecnyCas = cas(1, 7, id % 60);
    h.Body = 87.3f;
    h.Trida = QStringLiteral("II. VT");
    h.Postup = QStringLiteral("postup %1").arg(id);
    // Only even IDs are marked true, so 102 is and 101 and 103 are not.
    h.DodatecnaDiskvalifikace = id % 2 == 0;
    h.Diskvalifikace = true;
    h.DuvodDiskvalifikace = QStringLiteral("Nepostavený stan");
    return h;
}

// Results of a patrol compared field by field (the start-list fields aside).
void ocekavatStejneVysledky(const Hlidka& a, const Hlidka& b) {
    EXPECT_EQ(a.Umisteni, b.Umisteni);
    EXPECT_EQ(a.VysledekKontroly, b.VysledekKontroly);
    EXPECT_EQ(a.Zdrzeni, b.Zdrzeni);
    EXPECT_EQ(casNaSekundy(a.CasStart), casNaSekundy(b.CasStart));
    EXPECT_EQ(casNaSekundy(a.CasCil), casNaSekundy(b.CasCil));
    EXPECT_EQ(casNaSekundy(a.CasNaTrati), casNaSekundy(b.CasNaTrati));
    EXPECT_EQ(a.TrestneMinuty, b.TrestneMinuty);
    EXPECT_EQ(casNaSekundy(a.ZdrznyCas), casNaSekundy(b.ZdrznyCas));
    EXPECT_EQ(casNaSekundy(a.KonecnyCas), casNaSekundy(b.KonecnyCas));
    EXPECT_EQ(a.Body, b.Body);
    EXPECT_EQ(a.Trida, b.Trida);
    EXPECT_EQ(a.Postup, b.Postup);
    EXPECT_EQ(a.DodatecnaDiskvalifikace, b.DodatecnaDiskvalifikace);
    EXPECT_EQ(a.Diskvalifikace, b.Diskvalifikace);
    EXPECT_EQ(a.DuvodDiskvalifikace, b.DuvodDiskvalifikace);
}

// A whole patrol compared field by field; times to the second, as the tables hold them.
void ocekavatStejnouHlidku(const Hlidka& a, const Hlidka& b) {
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.StartovniCislo, b.StartovniCislo);
    EXPECT_EQ(a.Prijmeni1, b.Prijmeni1);
    EXPECT_EQ(a.Jmeno1, b.Jmeno1);
    EXPECT_EQ(a.Rocnik1, b.Rocnik1);
    EXPECT_EQ(a.Oddil1, b.Oddil1);
    EXPECT_EQ(a.Prijmeni2, b.Prijmeni2);
    EXPECT_EQ(a.Jmeno2, b.Jmeno2);
    EXPECT_EQ(a.Rocnik2, b.Rocnik2);
    EXPECT_EQ(a.Oddil2, b.Oddil2);
    EXPECT_EQ(a.ZkratkaKategorie, b.ZkratkaKategorie);
    EXPECT_EQ(casNaSekundy(a.PredpokladanyCasStart), casNaSekundy(b.PredpokladanyCasStart));
    ocekavatStejneVysledky(a, b);
}

void ocekavatPrazdneVysledky(const Hlidka& h) {
    // Expected results of a patrol that came in through the start list: those of prazdnaHlidka
    // with every control result set to an empty string.
    Hlidka prazdne = prazdnaHlidka();
    prazdne.VysledekKontroly.vyplnit(QString());
    ocekavatStejneVysledky(h, prazdne);
}

QStringList sloupec(const Mrizka& m, int s) {
    QStringList texty;
    for (int r = 1; r < m.pocetRadku(); ++r)
        texty.append(m.text(r, s));
    return texty;
}

// Returns the first body row whose ID cell reads exactly id, or -1 when no row matches.
int radekSId(const Mrizka& m, int sloupecId, int32_t id) {
    for (int r = 1; r < m.pocetRadku(); ++r)
        if (m.text(r, sloupecId) == QString::number(id))
            return r;
    return -1;
}

class PracovniTabulkyTest : public ::testing::Test {
protected:
    // Three patrols stored out of start-time order, and in slot 4 the leftover
    // of a patrol removed earlier (slots beyond the count keep their data).
    void naplnitTriHlidky() {
        Zavod& z = data.zavod();
        z.PocetHlidek = 3;
        // Start times 9:02, 9:00 and 9:01, so the start list orders them 102, 103, 101, while the
        // records keep 101, 102, 103.
        z.Hlidky[1] = hlidkaSVysledky(101, QStringLiteral("Černý"), 9, 2);
        z.Hlidky[2] = hlidkaSVysledky(102, QStringLiteral("Adámek"), 9, 0);
        z.Hlidky[3] = hlidkaSVysledky(103, QStringLiteral("Bílý"), 9, 1);
        z.Hlidky[4] = hlidkaSVysledky(999, QStringLiteral("Odebraný"), 8, 0);
    }

    PevnyNahodnyZdroj nahoda{{0.25}};
    PracovniData data{nahoda};
    // These references are bound after data because they are declared after it.
    Mrizka& stl = data.startovniListina();
    Mrizka& vsl = data.vysledkovaListina();
};

} // namespace

TEST_F(PracovniTabulkyTest, StartListHeaderAndWidths) {
    struct Pripad {
        int sloupec;
        const char* zahlavi;
        int sirka;
    };
    // Width 0, as in column 12 (ID), hides a column while it still holds its data.
    const Pripad pripady[] = {
        {0, "", 500},       {1, "start. č.", 740}, {2, "příjmení", 1100},  {3, "jméno", 1100},
        {4, "ročník", 660}, {5, "oddíl", 1100},    {6, "příjmení", 1100},  {7, "jméno", 1100},
        {8, "ročník", 660}, {9, "oddíl", 1100},    {10, "kategorie", 900}, {11, "čas start", 860},
        {12, "ID", 0},
    };
    ASSERT_EQ(stl.pocetSloupcu(), 13);
    for (const auto& p : pripady) {
        EXPECT_EQ(stl.text(0, p.sloupec), QString::fromUtf8(p.zahlavi)) << p.sloupec;
        EXPECT_EQ(stl.sirkaSloupce(p.sloupec), p.sirka) << p.sloupec;
    }
}

TEST_F(PracovniTabulkyTest, ResultsHeaderAndWidths) {
    struct Pripad {
        int sloupec;
        const char* zahlavi;
        int sirka;
    };
    const Pripad pripady[] = {
        {0, "", 500},
        {1, "umístění", 860},
        {2, "start č.", 740},
        {3, "příjmení", 1100},
        {6, "oddíl", 1200},
        {9, "ročník", 660},
        {10, "oddíl", 1200},
        {11, "kategorie", 900},
        {36, "předpokládaný čas start", 0},
        {37, "čas start", 0},
        {38, "čas cíl", 0},
        {39, "čas na trati", 1100},
        {40, "TM", 400},
        {41, "zdržný čas", 1100},
        {42, "konečný čas", 1200},
        {43, "body", 500},
        {44, "třída", 600},
        {45, "postup", 700},
        {46, "dodatečná disk.", 0},
        {47, "disk.", 500},
        {48, "důvod disk.", 1200},
        {49, "ID", 0},
    };
    ASSERT_EQ(vsl.pocetSloupcu(), 50);
    for (const auto& p : pripady) {
        EXPECT_EQ(vsl.text(0, p.sloupec), QString::fromUtf8(p.zahlavi)) << p.sloupec;
        EXPECT_EQ(vsl.sirkaSloupce(p.sloupec), p.sirka) << p.sloupec;
    }
    // Columns 12 to 23 show control results at width 500. Columns 24 to 35 hold the delays,
    // hidden, under "Kn - zdržení".
    for (int k = 1; k <= PocetKontrol; ++k) {
        EXPECT_EQ(vsl.sirkaSloupce(11 + k), 500) << k;
        EXPECT_EQ(vsl.text(0, 23 + k), QStringLiteral("K%1 - zdržení").arg(k));
        EXPECT_EQ(vsl.sirkaSloupce(23 + k), 0) << k;
    }
}

TEST_F(PracovniTabulkyTest, ControlHeadersAreTheTrimmedAbbreviations) {
    naplnitVychozimiHodnotami(data.zavod(), nahoda);
    // Headers are the abbreviations with their spaces trimmed, so "  V " shows as "V".
    data.zavod().Discipliny[1].ZkratkaKontroly = QStringLiteral("  V ");
    data.zavod().Discipliny[12].ZkratkaKontroly = QStringLiteral("Zdr");
    napsatZahlaviKontrol(data);
    const QStringList ocekavane = {"V", "S", "Oa", "Om", "LL",  "U",
                                   "M", "P", "TT", "D",  "KPČ", "Zdr"};
    for (int k = 1; k <= PocetKontrol; ++k)
        EXPECT_EQ(vsl.text(0, 11 + k), ocekavane[k - 1]) << k;

    // Filling the tables rewrites them from the disciplines.
    data.zavod().Discipliny[3].ZkratkaKontroly = QStringLiteral("Az");
    NaplnitTabulky(data);
    // Control 3 sits in column 11 + 3 = 14.
    EXPECT_EQ(vsl.text(0, 14), QStringLiteral("Az"));
    EXPECT_EQ(vsl.text(0, 12), QStringLiteral("V"));
}

TEST_F(PracovniTabulkyTest, FillingSortsTheStartListByTimeAndKeepsRecordOrderInResults) {
    naplnitTriHlidky();
    NaplnitTabulky(data);

    ASSERT_EQ(stl.pocetRadku(), 4);
    EXPECT_EQ(sloupec(stl, Stl::Poradi), (QStringList{"1", "2", "3"}));
    // Sorted by start time: 9:00 (102), 9:01 (103), 9:02 (101).
    EXPECT_EQ(sloupec(stl, Stl::ID), (QStringList{"102", "103", "101"}));
    EXPECT_EQ(sloupec(stl, Stl::CasStart), (QStringList{"9:00:00", "9:01:00", "9:02:00"}));
    // Reading from StartovniCislo skips the order number in column 0, which leaves 12 texts ending
    // with the ID.
    EXPECT_EQ(stl.radek(1, Stl::StartovniCislo),
              (QStringList{"102", "Adámek", "Jan", "2012", "Vlaštovky [CZ]", "Adámeková", "Eva",
                           "2013", "Sokol Žilina [SK]", "K5", "9:00:00", "102"}));

    ASSERT_EQ(vsl.pocetRadku(), 4);
    EXPECT_EQ(sloupec(vsl, Vsl::Poradi), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(sloupec(vsl, Vsl::ID), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(sloupec(vsl, Vsl::Prijmeni1), (QStringList{"Černý", "Adámek", "Bílý"}));
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);

    // The records keep their order until the tables are stored.
    EXPECT_EQ(data.zavod().Hlidky[1].ID, 101);
    EXPECT_EQ(data.zavod().Hlidky[2].ID, 102);

    // Row 1 of the results is selected across the whole row.
    EXPECT_EQ(vsl.aktualniRadek(), 1);
    EXPECT_EQ(vsl.radekKonceVyberu(), 1);
    EXPECT_EQ(vsl.aktualniSloupec(), 1);
    // The selection spans the whole row, from column 1 to the last column, 49.
    EXPECT_EQ(vsl.sloupecKonceVyberu(), 49);
}

TEST_F(PracovniTabulkyTest, ResultsRowOfAPatrolWithResults) {
    naplnitTriHlidky();
    Hlidka& h = data.zavod().Hlidky[1];
    h.Umisteni = 3;
    // Trailing spaces here and in the reason are trimmed in the table.
    h.VysledekKontroly[1] = QStringLiteral("12   ");
    h.Zdrzeni[5] = 45;
    h.PredpokladanyCasStart = cas(9, 2);
    h.CasStart = cas(9, 2, 30);
    h.CasCil = cas(10, 14, 5);
    h.CasNaTrati = cas(1, 11, 35);
    h.TrestneMinuty = 6;
    h.ZdrznyCas = cas(0, 0, 45);
    h.KonecnyCas = cas(1, 16, 50);
    h.DodatecnaDiskvalifikace = false;
    h.Diskvalifikace = true;
    h.DuvodDiskvalifikace = QStringLiteral("Nepostavený stan  ");
    NaplnitTabulky(data);

    struct Pripad {
        int sloupec;
        const char* text;
    };
    const Pripad pripady[] = {
        {Vsl::Umisteni, "3"},
        {Vsl::StartovniCislo, "101"},
        {Vsl::Oddil2, "Sokol Žilina [SK]"},
        {Vsl::Kontrola1, "12"},
        {Vsl::Kontrola1 + 1, "ok"},
        {Vsl::Kontrola1 + 11, ""},
        {Vsl::Zdrzeni1 + 4, "45"},
        {Vsl::PredpokladanyCasStart, "9:02:00"},
        {Vsl::CasStart, "9:02:30"},
        {Vsl::CasCil, "10:14:05"},
        {Vsl::CasNaTrati, "1:11:35"},
        {Vsl::TrestneMinuty, "6"},
        {Vsl::ZdrznyCas, "0:00:45"},
        {Vsl::KonecnyCas, "1:16:50"},
        {Vsl::Body, "87,3"},
        {Vsl::Trida, "II. VT"},
        {Vsl::Postup, "postup 101"},
        {Vsl::DodatecnaDiskvalifikace, "ne"},
        {Vsl::Diskvalifikace, "ano"},
        {Vsl::DuvodDiskvalifikace, "Nepostavený stan"},
        {Vsl::ID, "101"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(vsl.text(1, p.sloupec), QString::fromUtf8(p.text)) << p.sloupec;
}

TEST_F(PracovniTabulkyTest, RowsOfABlankPatrol) {
    Zavod& z = data.zavod();
    z.PocetHlidek = 1;
    z.Hlidky[1] = prazdnaHlidka();
    z.Hlidky[1].ID = 4711;
    z.Hlidky[1].PredpokladanyCasStart = cas(10, 5);
    NaplnitTabulky(data);

    // Blank club fields show "neregistrován(a)" in columns 5 and 9, and everything else but the
    // number, time and ID is empty.
    EXPECT_EQ(stl.radek(1), (QStringList{"1", "", "", "", "", "neregistrován(a)", "", "", "",
                                         "neregistrován(a)", "", "10:05:00", "4711"}));

    // Twelve leading columns, then 12 empty control results, 12 zero delays and 14 trailing cells,
    // 50 in all. A place of 0 and a blank start number show as empty.
    QStringList ocekavane = {
        "1", "", "", "", "", "", "neregistrován(a)", "", "", "", "neregistrován(a)", ""};
    for (int k = 1; k <= PocetKontrol; ++k)
        ocekavane << QString();
    for (int k = 1; k <= PocetKontrol; ++k)
        ocekavane << QStringLiteral("0");
    ocekavane << "10:05:00"
              << "0:00:00"
              << "0:00:00"
              << "0:00:00"
              << "0"
              << "0:00:00"
              << "0:00:00"
              << "0"
              << ""
              << ""
              << "ne"
              << "ne"
              << ""
              << "4711";
    EXPECT_EQ(vsl.radek(1), ocekavane);
}

TEST_F(PracovniTabulkyTest, RaceWithoutPatrolsLeavesOnlyTheHeaders) {
    naplnitTriHlidky();
    NaplnitTabulky(data);
    // The first fill made body rows, and refilling with no patrols must remove them while keeping
    // the headers.
    data.zavod().PocetHlidek = 0;
    NaplnitTabulky(data);
    EXPECT_EQ(stl.pocetRadku(), 1);
    EXPECT_EQ(vsl.pocetRadku(), 1);
    EXPECT_EQ(stl.text(0, Stl::StartovniCislo), QStringLiteral("start. č."));
    EXPECT_EQ(vsl.text(0, Vsl::Umisteni), QStringLiteral("umístění"));
}

TEST_F(PracovniTabulkyTest, FillingNotifiesEachTableOfOneStructureChange) {
    naplnitTriHlidky();
    int strukturaStl = 0;
    int strukturaVsl = 0;
    int bunkyStl = 0;
    QObject::connect(&stl, &Mrizka::strukturaZmenena, [&] { ++strukturaStl; });
    QObject::connect(&vsl, &Mrizka::strukturaZmenena, [&] { ++strukturaVsl; });
    QObject::connect(&stl, &Mrizka::bunkaZmenena, [&](int, int) { ++bunkyStl; });
    // Each table gets one structure signal and no cell signals, as a HromadnaZmena batch gives in
    // MrizkaTest.
    NaplnitTabulky(data);
    EXPECT_EQ(strukturaStl, 1);
    EXPECT_EQ(strukturaVsl, 1);
    EXPECT_EQ(bunkyStl, 0);
}

TEST_F(PracovniTabulkyTest, StoringLeavesTheTablesAsTheyAre) {
    naplnitTriHlidky();
    NaplnitTabulky(data);
    // Swaps from the start number on, so the order numbers stay, then clears a start number.
    // Storing must rewrite neither grid.
    stl.vymenitRadky(1, 2, Stl::StartovniCislo);
    stl.nastavText(3, Stl::StartovniCislo, QString());
    QList<QStringList> predStl, predVsl;
    for (int r = 0; r < stl.pocetRadku(); ++r)
        predStl.append(stl.radek(r));
    for (int r = 0; r < vsl.pocetRadku(); ++r)
        predVsl.append(vsl.radek(r));
    UlozitTabulkyDoZaznamu(data);
    for (int r = 0; r < stl.pocetRadku(); ++r)
        EXPECT_EQ(stl.radek(r), predStl.value(r)) << r;
    for (int r = 0; r < vsl.pocetRadku(); ++r)
        EXPECT_EQ(vsl.radek(r), predVsl.value(r)) << r;
    EXPECT_EQ(stl.pocetRadku(), predStl.size());
    EXPECT_EQ(vsl.pocetRadku(), predVsl.size());
}

TEST_F(PracovniTabulkyTest, StoringTakesTheStartListOrderAndResultsFollowById) {
    naplnitTriHlidky();
    const Zavod puvodni = data.zavod();
    NaplnitTabulky(data);

    // Start list: 102, 103, 101. Move 101 to the top by hand.
    stl.vymenitRadky(1, 3, Stl::StartovniCislo);
    ASSERT_EQ(sloupec(stl, Stl::ID), (QStringList{"101", "103", "102"}));
    UlozitTabulkyDoZaznamu(data);

    const Zavod& z = data.zavod();
    ASSERT_EQ(z.PocetHlidek, 3);
    EXPECT_EQ(z.Hlidky[1].ID, 101);
    EXPECT_EQ(z.Hlidky[2].ID, 103);
    EXPECT_EQ(z.Hlidky[3].ID, 102);
    // Every record is its own patrol again, with its own results.
    EXPECT_EQ(z.Hlidky[1], puvodni.Hlidky[1]);
    EXPECT_EQ(z.Hlidky[2], puvodni.Hlidky[3]);
    EXPECT_EQ(z.Hlidky[3], puvodni.Hlidky[2]);
    // The slot beyond the count is left alone.
    EXPECT_EQ(z.Hlidky[4], puvodni.Hlidky[4]);

    // The rebuilt results table shows the start-list order.
    ZobrazitVysledkyKomplet(data);
    EXPECT_EQ(sloupec(vsl, Vsl::ID), (QStringList{"101", "103", "102"}));
}

TEST_F(PracovniTabulkyTest, StoringTakesEditedStartListCells) {
    naplnitTriHlidky();
    NaplnitTabulky(data);
    const int r = radekSId(stl, Stl::ID, 103);
    ASSERT_GE(r, 1);
    // Eleven texts from the start number to the start time. The ID in column 12 stays 103, so the
    // record keeps its identity. Row r of the start list becomes record r.
    stl.nastavRadek(
        r, {"77", "Dvořák", "Jiří", "2011", "Sokol Žilina [SK]", "", "", "", "_", "K6", "11:30:15"},
        Stl::StartovniCislo);
    UlozitTabulkyDoZaznamu(data);

    const Hlidka& h = data.zavod().Hlidky[r];
    EXPECT_EQ(h.ID, 103);
    EXPECT_EQ(h.StartovniCislo, 77);
    EXPECT_EQ(h.Prijmeni1, QStringLiteral("Dvořák"));
    EXPECT_EQ(h.Jmeno1, QStringLiteral("Jiří"));
    EXPECT_EQ(h.Rocnik1, QStringLiteral("2011"));
    EXPECT_EQ(h.Oddil1, QStringLiteral("Sokol Žilina [SK]"));
    EXPECT_EQ(h.Prijmeni2, QString());
    EXPECT_EQ(h.Jmeno2, QString());
    EXPECT_EQ(h.Rocnik2, QString());
    EXPECT_EQ(h.Oddil2, QStringLiteral("_"));
    EXPECT_EQ(h.ZkratkaKategorie, QStringLiteral("K6"));
    EXPECT_EQ(casNaSekundy(h.PredpokladanyCasStart), 11 * 3600 + 30 * 60 + 15);
}

TEST_F(PracovniTabulkyTest, PatrolAddedToTheStartListGetsClearedResults) {
    naplnitTriHlidky();
    NaplnitTabulky(data);
    // The new row lands on slot 4, which still holds a removed patrol's results.
    stl.pridatRadek(QStringLiteral("4\t\tNový\tPetr\t2010\tneregistrován(a)\t\t\t\t_\tK8\t9:30:00\t"
                                   "5555"));
    UlozitTabulkyDoZaznamu(data);

    const Zavod& z = data.zavod();
    ASSERT_EQ(z.PocetHlidek, 4);
    const Hlidka& h = z.Hlidky[4];
    EXPECT_EQ(h.ID, 5555);
    EXPECT_EQ(h.Prijmeni1, QStringLiteral("Nový"));
    // Slot 4 still held the results of 999, but a patrol with no results row gets cleared results
    // instead.
    ocekavatPrazdneVysledky(h);
    // The patrols already in the results keep theirs.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(z.Hlidky[k].Trida, QStringLiteral("II. VT")) << k;

    ZobrazitVysledkyKomplet(data);
    const int r = radekSId(vsl, Vsl::ID, 5555);
    ASSERT_EQ(r, 4);
    EXPECT_EQ(vsl.text(r, Vsl::KonecnyCas), QStringLiteral("0:00:00"));
    EXPECT_EQ(vsl.text(r, Vsl::Diskvalifikace), QStringLiteral("ne"));
    // A place of 0 shows as an empty cell.
    EXPECT_EQ(vsl.text(r, Vsl::Umisteni), QString());
}

TEST_F(PracovniTabulkyTest, DeletedStartListRowDisappearsWithItsResults) {
    naplnitTriHlidky();
    const Zavod puvodni = data.zavod();
    NaplnitTabulky(data);
    const int r = radekSId(stl, Stl::ID, 103);
    // Row 2 is 103, so removing it leaves 102 and 101 as records 1 and 2.
    ASSERT_EQ(r, 2);
    stl.odebratRadek(r);
    UlozitTabulkyDoZaznamu(data);

    const Zavod& z = data.zavod();
    ASSERT_EQ(z.PocetHlidek, 2);
    EXPECT_EQ(z.Hlidky[1], puvodni.Hlidky[2]);
    EXPECT_EQ(z.Hlidky[2], puvodni.Hlidky[1]);

    ZobrazitVysledkyKomplet(data);
    EXPECT_EQ(sloupec(vsl, Vsl::ID), (QStringList{"102", "101"}));
}

TEST_F(PracovniTabulkyTest, EmptyStartNumberAndStartTimeCells) {
    naplnitTriHlidky();
    NaplnitTabulky(data);
    struct Pripad {
        const char* cislo;
        const char* cas;
        int16_t ulozeneCislo;
        long long ulozeneSekundy;
        const char* zobrazeneCislo;
        const char* zobrazenyCas;
    };
    const Pripad pripady[] = {
        {"", "", BezStartovnihoCisla, 0, "", "0:00:00"},
        {"   ", "  ", BezStartovnihoCisla, 0, "", "0:00:00"},
        {" 12 ", " 9:05:00 ", 12, 9 * 3600 + 5 * 60, "12", "9:05:00"},
        {"0", "0:00:00", 0, 0, "0", "0:00:00"},
    };
    for (const auto& p : pripady) {
        stl.nastavText(1, Stl::StartovniCislo, QString::fromUtf8(p.cislo));
        stl.nastavText(1, Stl::CasStart, QString::fromUtf8(p.cas));
        UlozitTabulkyDoZaznamu(data);
        const Hlidka& h = data.zavod().Hlidky[1];
        EXPECT_EQ(h.StartovniCislo, p.ulozeneCislo) << p.cislo;
        EXPECT_EQ(casNaSekundy(h.PredpokladanyCasStart), p.ulozeneSekundy) << p.cas;

        NaplnitTabulky(data);
        const int r = radekSId(stl, Stl::ID, h.ID);
        ASSERT_GE(r, 1);
        EXPECT_EQ(stl.text(r, Stl::StartovniCislo), QString::fromUtf8(p.zobrazeneCislo));
        EXPECT_EQ(stl.text(r, Stl::CasStart), QString::fromUtf8(p.zobrazenyCas));
        // Keep the patrol on row 1 for the next case.
        stl.vymenitRadky(1, r, Stl::StartovniCislo);
    }
}

TEST_F(PracovniTabulkyTest, StoredTextsAreCutToTheFieldWidths) {
    naplnitTriHlidky();
    NaplnitTabulky(data);
    const QString dlouhy = QStringLiteral("Příliš dlouhé příjmení, které se nevejde");
    ASSERT_GT(dlouhy.size(), Hlidka::SirkaJmena);
    stl.nastavText(1, Stl::Prijmeni1, dlouhy);
    stl.nastavText(1, Stl::Jmeno2, dlouhy);
    // "201234" is cut to four characters, giving "2012". The category keeps 15 characters and the
    // control result keeps 5.
    stl.nastavText(1, Stl::Rocnik1, QStringLiteral("201234"));
    stl.nastavText(1, Stl::Oddil1, dlouhy + dlouhy);
    stl.nastavText(1, Stl::Kategorie, QStringLiteral("Kategorie1234567890"));
    const int32_t id = stl.text(1, Stl::ID).toInt();
    // The results are in record order, so the row is found by ID rather than taken as row 1.
    const int rv = radekSId(vsl, Vsl::ID, id);
    ASSERT_GE(rv, 1);
    vsl.nastavText(rv, Vsl::Kontrola1, QStringLiteral("1234567"));
    vsl.nastavText(rv, Vsl::Trida, dlouhy);
    vsl.nastavText(rv, Vsl::Postup, dlouhy);
    vsl.nastavText(rv, Vsl::DuvodDiskvalifikace,
                   QStringLiteral("   ") + dlouhy + QStringLiteral(" a ještě něco navíc"));
    UlozitTabulkyDoZaznamu(data);

    const Hlidka& h = data.zavod().Hlidky[1];
    EXPECT_EQ(h.Prijmeni1, dlouhy.left(Hlidka::SirkaJmena));
    EXPECT_EQ(h.Jmeno2, dlouhy.left(Hlidka::SirkaJmena));
    EXPECT_EQ(h.Rocnik1, QStringLiteral("2012"));
    EXPECT_EQ(h.Oddil1, (dlouhy + dlouhy).left(Hlidka::SirkaOddilu));
    EXPECT_EQ(h.ZkratkaKategorie, QStringLiteral("Kategorie123456"));
    EXPECT_EQ(h.VysledekKontroly[1], QStringLiteral("12345"));
    EXPECT_EQ(h.Trida, dlouhy.left(Hlidka::SirkaTridy));
    EXPECT_EQ(h.Postup, dlouhy.left(Hlidka::SirkaPostupu));
    // The reason is trimmed before it is cut.
    EXPECT_EQ(h.DuvodDiskvalifikace,
              (dlouhy + QStringLiteral(" a ještě něco navíc")).left(Hlidka::SirkaDuvodu));
}

TEST_F(PracovniTabulkyTest, ResultCellsAreReadBack) {
    naplnitTriHlidky();
    NaplnitTabulky(data);
    const int r = radekSId(vsl, Vsl::ID, 102);
    ASSERT_GE(r, 1);
    struct Pripad {
        const char* body;
        float ulozene;
    };
    // Points accept a comma or a point, and an empty cell stores 0.
    const Pripad pripady[] = {{"87,3", 87.3f}, {"100", 100.0f}, {"", 0.0f}, {"12.5", 12.5f}};
    for (const auto& p : pripady) {
        vsl.nastavText(r, Vsl::Body, QString::fromUtf8(p.body));
        vsl.nastavText(r, Vsl::Umisteni, QString());
        vsl.nastavText(r, Vsl::Zdrzeni1 + 11, QStringLiteral("120"));
        vsl.nastavText(r, Vsl::CasCil, QStringLiteral("10:59:59"));
        vsl.nastavText(r, Vsl::TrestneMinuty, QStringLiteral("14"));
        vsl.nastavText(r, Vsl::DodatecnaDiskvalifikace, QStringLiteral("ano"));
        vsl.nastavText(r, Vsl::Diskvalifikace, QStringLiteral("ne"));
        // The planned start is the start list's; the results copy is not read.
        vsl.nastavText(r, Vsl::PredpokladanyCasStart, QStringLiteral("23:00:00"));
        UlozitTabulkyDoZaznamu(data);

        // 102 leads the start list, so it is stored as record 1.
        const Hlidka& h = data.zavod().Hlidky[1];
        ASSERT_EQ(h.ID, 102);
        EXPECT_EQ(h.Body, p.ulozene) << p.body;
        EXPECT_EQ(h.Umisteni, 0);
        EXPECT_EQ(h.Zdrzeni[12], 120);
        EXPECT_EQ(casNaSekundy(h.CasCil), 10 * 3600 + 59 * 60 + 59);
        EXPECT_EQ(h.TrestneMinuty, 14);
        EXPECT_TRUE(h.DodatecnaDiskvalifikace);
        EXPECT_FALSE(h.Diskvalifikace);
        // 9 * 3600 is 9:00, the planned start from the start list, not the 23:00:00 in the
        // results.
        EXPECT_EQ(casNaSekundy(h.PredpokladanyCasStart), 9 * 3600);
    }
}

TEST_F(PracovniTabulkyTest, FirstResultsRowOfAnIdCounts) {
    naplnitTriHlidky();
    NaplnitTabulky(data);
    const int r = radekSId(vsl, Vsl::ID, 103);
    ASSERT_EQ(r, 3);
    // Appends a second results row with ID 103 whose class text must be ignored.
    vsl.pridatRadek(QString());
    vsl.nastavText(4, Vsl::ID, QStringLiteral("103"));
    vsl.nastavText(4, Vsl::Trida, QStringLiteral("druhý řádek"));
    UlozitTabulkyDoZaznamu(data);
    // The start-list row of 103 is its record index after storing.
    const int k = radekSId(stl, Stl::ID, 103);
    EXPECT_EQ(data.zavod().Hlidky[k].Trida, QStringLiteral("II. VT"));
}

TEST_F(PracovniTabulkyTest, StoringFromAnotherViewRebuildsTheCompleteResultsFirst) {
    naplnitTriHlidky();
    const Zavod puvodni = data.zavod();
    NaplnitTabulky(data);
    // Another view shows only some patrols.
    data.nastavPohledVysledku(PohledVysledku::Kategorie);
    vsl.nastavPocetRadku(2);
    vsl.nastavText(1, Vsl::Trida, QStringLiteral("přepsáno"));
    UlozitTabulkyDoZaznamu(data);

    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);
    EXPECT_EQ(vsl.pocetRadku(), 4);
    for (int k = 1; k <= 3; ++k) {
        const Hlidka& h = data.zavod().Hlidky[k];
        for (int p = 1; p <= 3; ++p)
            if (puvodni.Hlidky[p].ID == h.ID)
                ocekavatStejneVysledky(h, puvodni.Hlidky[p]);
    }
}

TEST_F(PracovniTabulkyTest, SampleRaceSurvivesTablesAndBack) {
    Zavod& z = data.zavod();
    // nacistZavod returns an empty string on success.
    ASSERT_EQ(nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), z), QString());
    // Store the patrols against their start order so that the round trip must reorder.
    std::swap(z.Hlidky[1], z.Hlidky[3]);
    const Zavod puvodni = z;
    NaplnitTabulky(data);
    UlozitTabulkyDoZaznamu(data);

    ASSERT_EQ(z.PocetHlidek, puvodni.PocetHlidek);
    ocekavatStejnouHlidku(z.Hlidky[1], puvodni.Hlidky[3]);
    ocekavatStejnouHlidku(z.Hlidky[2], puvodni.Hlidky[2]);
    ocekavatStejnouHlidku(z.Hlidky[3], puvodni.Hlidky[1]);
}

TEST(RozdeleniSdilenychSloupcu, TextColumnsShareTheRestEqually) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    Mrizka& stl = data.startovniListina();
    // Columns 0, 1, 4, 8, 10, 11 and 12 take 500 + 740 + 660 + 660 + 900 + 860 + 0.
    constexpr int Pevne = 4320;
    // A margin taken from the table width before the fixed columns.
    constexpr int Okraj = 330;
    struct Pripad {
        int sirkaTabulky;
        int sdilena;
    };
    // 6000 spare gives 1000 each. 6005 drops the remainder of 5, leaving 1000. 9006 gives 1501. No
    // spare width, or a table narrower than the fixed columns, gives 0 and never a negative width.
    const Pripad pripady[] = {
        {Pevne + Okraj + 6 * 1000, 1000},
        {Pevne + Okraj + 6 * 1000 + 5, 1000},
        {Pevne + Okraj + 6 * 1500 + 6, 1501},
        {Pevne + Okraj, 0},
        {1000, 0},
    };
    for (const auto& p : pripady) {
        rozdelitSdileneSloupce(stl, p.sirkaTabulky);
        for (int s :
             {Stl::Prijmeni1, Stl::Jmeno1, Stl::Oddil1, Stl::Prijmeni2, Stl::Jmeno2, Stl::Oddil2})
            EXPECT_EQ(stl.sirkaSloupce(s), p.sdilena) << p.sirkaTabulky << " col " << s;
        // Fixed columns keep their widths whatever the table width.
        EXPECT_EQ(stl.sirkaSloupce(Stl::StartovniCislo), 740);
        EXPECT_EQ(stl.sirkaSloupce(Stl::Rocnik2), 660);
        EXPECT_EQ(stl.sirkaSloupce(Stl::ID), 0);
    }
}
