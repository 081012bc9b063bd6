/*
 * Checks the start-list check report built from the working tables: for each column, the counts of
 * missing and repeated values, then patrols entered more than once, patrols mixing clubs, clubs
 * left unused, and patrol counts per club and per category. One race is saved to a file, loaded
 * back and turned into tables, and its full report is compared line by line. The fixture writes
 * rows straight into the grid to probe the 50-entry listing limits and how surnames match.
 */
#include "startlist/KontrolaStartovniListiny.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Texts go in the order of the pole array in hlidka.
struct Zaznam {
    int startovniCislo;   // 0: none
    const char* texty[9]; // surname, name, year, club of both racers, category
    int minuty;           // start at 9:00 plus these minutes; -1: no start time
};

// A start number of 0 becomes BezStartovnihoCisla. Minutes of -1 leave the time at 0.0, which the
// report shows as 0:00:00. Otherwise the time is 9:00 plus the minutes, for example 3 gives (540 +
// 3) × 60 = 32580 s, or 9:03:00.
Hlidka hlidka(const Zaznam& z, int32_t id) {
    Hlidka h = prazdnaHlidka();
    h.ID = id;
    h.StartovniCislo =
        z.startovniCislo == 0 ? BezStartovnihoCisla : static_cast<int16_t>(z.startovniCislo);
    QString* pole[] = {&h.Prijmeni1, &h.Jmeno1,  &h.Rocnik1, &h.Oddil1,          &h.Prijmeni2,
                       &h.Jmeno2,    &h.Rocnik2, &h.Oddil2,  &h.ZkratkaKategorie};
    for (int i = 0; i < 9; ++i)
        *pole[i] = QString::fromUtf8(z.texty[i]);
    h.PredpokladanyCasStart = z.minuty < 0 ? 0.0 : sekundyNaCas((9 * 60 + z.minuty) * 60LL);
    return h;
}

// A small race touching every part of the report: a patrol entered twice with
// the racers swapped, two single racers of one surname, missing and repeated
// start numbers and times, unregistered racers, mixed-club patrols, a club no
// patrol uses and a category without patrols. Stored in start-time order.
void naplnitZavod(Zavod& zavod) {
    // Defaults are filled from a fixed random source, so the saved race is the same on every run.
    // The clubs and categories are then overwritten in slots 1 onward.
    PevnyNahodnyZdroj nahoda;
    naplnitVychozimiHodnotami(zavod, nahoda);
    const char* oddily[] = {"neregistrován(a)", "Bobři", "Lišky", "Orli", "Sokoli"};
    zavod.PocetOddilu = 5;
    for (int k = 1; k <= 5; ++k)
        zavod.Oddily[k].NazevOddilu = QString::fromUtf8(oddily[k - 1]);
    const char* kategorie[][2] = {{"Nejmladší žáci", "K1"}, {"Muži - A", "K2"}, {"Ženy", "K3"}};
    zavod.PocetKategorii = 3;
    for (int k = 1; k <= 3; ++k) {
        zavod.VekoveKategorie[k].NazevKategorie = QString::fromUtf8(kategorie[k - 1][0]);
        zavod.VekoveKategorie[k].ZkratkaKategorie = QString::fromUtf8(kategorie[k - 1][1]);
    }
    // clang-format off
    const Zaznam zaznamy[] = {
        {5, {"", "Ota", "08", "neregistrován(a)", "Kos", "", "", "Orli", ""}, -1},
        {1, {"Novák", "Jan", "10", "Bobři", "Dvořák", "Petr", "11", "Bobři", "K1"}, 0},
        {2, {"Dvořák", "Karel", "10", "Bobři", "Novák", "Pavel", "10", "Bobři", "K1"}, 1},
        {0, {"Malá", "Eva", "09", "Lišky", "", "", "", "_", "K2"}, 2},
        {0, {"Malá", "Jana", "", "Lišky", "", "", "", "_", "K2"}, 2},
        {2, {"Bílý", "Adam", "07", "Lišky", "", "Jiří", "07", "neregistrován(a)", "K2"}, 3},
    };
    // clang-format on
    zavod.PocetHlidek = 6;
    // Patrols take slots 1 to 6 with IDs 1001 to 1006.
    for (int i = 1; i <= 6; ++i)
        zavod.Hlidky[i] = hlidka(zaznamy[i - 1], 1000 + i);
}

// The race is saved inside its own block, so the report comes only from the file as loaded and
// turned into tables. Example counts from naplnitZavod: the two missing start numbers make one
// pair and the two 2s another, hence "se opakuje: 2". The "_" second club marks a single racer, so
// only Bílý lacks a second surname.
TEST(KontrolaStartovniListiny, ReportsEverySectionOfAStoredRace) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("kontrola.dat"));
    {
        PevnyNahodnyZdroj nahoda;
        PracovniData puvodni(nahoda);
        naplnitZavod(puvodni.zavod());
        ASSERT_EQ(ulozitZavod(puvodni.zavod(), cesta), QString());
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    ASSERT_EQ(nacistZavod(cesta, data.zavod()), QString());
    NaplnitTabulky(data);

    const QStringList ocekavane = {
        "STARTOVNÍ ČÍSLO",
        "  není zadáno: 2",
        "  se opakuje: 2",
        "",
        "PŘÍJMENÍ #1",
        "  není zadáno: 1",
        "",
        "JMÉNO #1",
        "  není zadáno: 0",
        "",
        "ROČNÍK #1",
        "  není zadán: 1",
        "",
        "ODDÍL #1",
        "  neregistrovaných: 1",
        "",
        "PŘÍJMENÍ #2",
        "  není zadáno: 1",
        "",
        "JMÉNO #2",
        "  není zadáno: 1",
        "",
        "ROČNÍK #2",
        "  není zadán: 1",
        "",
        "ODDÍL #2",
        "  neregistrovaných: 1",
        "",
        "VĚKOVÁ KATEGORIE",
        "  není zadána: 1",
        "",
        "STARTOVNÍ ČAS",
        "  zadáno ve tvaru '0:00:00': 1",
        "  se opakuje: 1",
        "",
        "TÉŽ HLÍDKA VLOŽENA VÍCEKRÁT",
        "  počet: 2",
        "  výpis: ",
        "         1. - 1; Novák; Jan; 10; Bobři; Dvořák; Petr; 11; Bobři; K1; 9:00:00",
        "         1. - 2; Dvořák; Karel; 10; Bobři; Novák; Pavel; 10; Bobři; K1; 9:01:00",
        "         2. - ; Malá; Eva; 09; Lišky; ; ; ; _; K2; 9:02:00",
        "         2. - ; Malá; Jana; ; Lišky; ; ; ; _; K2; 9:02:00",
        "",
        "VÝPIS HLÍDEK SLOŽENÝCH Z RŮZNÝCH ODDÍLŮ",
        "  1. - 5; ; Ota; 08; neregistrován(a); Kos; ; ; Orli; ; 0:00:00",
        "  2. - 2; Bílý; Adam; 07; Lišky; ; Jiří; 07; neregistrován(a); K2; 9:03:00",
        "",
        "VÝPIS ODDÍLŮ, KTERÉ JSOU V 'NASTAVENÍ', ALE NEJSOU POUŽITY VE STARTOVNÍ LISTINĚ",
        "  Sokoli",
        "",
        "VÝPIS POČTU HLÍDEK V JEDNOTLIVÝCH ODDÍLECH",
        "nejsou započítány hlídky složené z různých oddílů",
        "  neregistrován(a)               0",
        "  Bobři                          2",
        "  Lišky                          2",
        "  Orli                           0",
        "  Sokoli                         0",
        "",
        "VÝPIS POČTU HLÍDEK V JEDNOTLIVÝCH ODDÍLECH",
        "jsou započítány hlídky složené z různých oddílů, hlídka je přiřazena k Oddílu #1",
        "  neregistrován(a)               1",
        "  Bobři                          2",
        "  Lišky                          3",
        "  Orli                           0",
        "  Sokoli                         0",
        "",
        "VÝPIS POČTU HLÍDEK V JEDNOTLIVÝCH KATEGORIÍCH",
        "  Nejmladší žáci                                     2",
        "  Muži - A                                           3",
        "  Ženy                                               0",
        "",
    };
    // Whole lists are compared first; the loop then names the first line that differs.
    const QStringList vypis = KontrolaStartovniListiny(data);
    EXPECT_EQ(vypis, ocekavane);
    for (int i = 0; i < std::min(vypis.size(), ocekavane.size()); ++i)
        EXPECT_EQ(vypis[i], ocekavane[i]) << "line " << i + 1;
}

// A start list straight in the table, one row per line of cells 1..11.
class KontrolaTabulkyTest : public ::testing::Test {
protected:
    // The grid keeps only row 0, so each added row is a data row starting at 1.
    KontrolaTabulkyTest() : data(nahoda) { data.startovniListina().nastavPocetRadku(1); }

    // The eleven cells are written from the start-number column on; Poradi gets the row number and
    // ID gets 500 plus the row.
    void pridat(const QStringList& bunky) {
        Mrizka& stl = data.startovniListina();
        const int r = stl.pocetRadku();
        stl.nastavPocetRadku(r + 1);
        stl.nastavText(r, Stl::Poradi, QString::number(r));
        stl.nastavRadek(r, bunky, Stl::StartovniCislo);
        stl.nastavText(r, Stl::ID, QString::number(500 + r));
    }

    // The lines from the heading up to the next empty line.
    QStringList oddil(const QString& nadpis) const {
        const QStringList vypis = KontrolaStartovniListiny(data);
        const qsizetype od = vypis.indexOf(nadpis);
        if (od < 0)
            return {};
        const qsizetype konec = vypis.indexOf(QString(), od);
        return vypis.mid(od + 1, konec - od - 1);
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
};

const QString Pamet = QStringLiteral("Pro nedostatek paměti nebyl výpis proveden až do konce.");
const QString RuzneOddily = QStringLiteral("VÝPIS HLÍDEK SLOŽENÝCH Z RŮZNÝCH ODDÍLŮ");
const QString TataZHlidka = QStringLiteral("TÉŽ HLÍDKA VLOŽENA VÍCEKRÁT");

// Each row gets unique surnames, so no two rows count as the same patrol, and Bobři against Lišky
// makes every row a mixed-club patrol.
QStringList smisena(int i) {
    return {QString::number(i),
            QStringLiteral("P%1").arg(i),
            "J",
            "10",
            "Bobři",
            QStringLiteral("Q%1").arg(i),
            "K",
            "11",
            "Lišky",
            "K1",
            "9:00:00"};
}

// A listing that reaches 50 entries ends with the memory note, even when there are exactly 50; 49
// entries get none. The grid is cut back to row 0 for each case.
TEST_F(KontrolaTabulkyTest, MixedClubListingStopsAtFifty) {
    struct Pripad {
        int hlidek;
        int vypsanych;
        bool poznamka;
    };
    for (const Pripad& p : {Pripad{60, 50, true}, Pripad{50, 50, true}, Pripad{49, 49, false}}) {
        data.startovniListina().nastavPocetRadku(1);
        for (int i = 1; i <= p.hlidek; ++i)
            pridat(smisena(i));
        const QStringList radky = oddil(RuzneOddily);
        ASSERT_EQ(radky.size(), p.vypsanych + (p.poznamka ? 1 : 0)) << p.hlidek;
        EXPECT_EQ(radky[0],
                  QStringLiteral("  1. - 1; P1; J; 10; Bobři; Q1; K; 11; Lišky; K1; 9:00:00"));
        EXPECT_EQ(radky[p.vypsanych - 1],
                  QStringLiteral("  %1. - %1; P%1; J; 10; Bobři; Q%1; K; 11; Lišky; K1; 9:00:00")
                      .arg(p.vypsanych));
        if (p.poznamka) {
            EXPECT_EQ(radky.last(), QStringLiteral("  ") + Pamet);
        }
    }
}

// Eleven entries give 11 × 10 / 2 = 55 pairs. Only 50 are listed, two lines each, after the count
// and "výpis:" lines and before the note, while the count still says 55.
TEST_F(KontrolaTabulkyTest, TwiceEnteredListingStopsAtFiftyPairsButCountsAll) {
    // Eleven entries of one patrol, some with the racers swapped: 55 pairs.
    for (int i = 1; i <= 11; ++i) {
        const bool prohozene = i % 2 == 0;
        pridat({QString::number(i), prohozene ? "Dvořák" : "Novák", "J", "10", "Bobři",
                prohozene ? "Novák" : "Dvořák", "K", "11", "Bobři", "K1", "9:00:00"});
    }
    const QStringList radky = oddil(TataZHlidka);
    ASSERT_EQ(radky.size(), 2 + 2 * 50 + 1);
    EXPECT_EQ(radky[0], QStringLiteral("  počet: 55"));
    EXPECT_EQ(radky[1], QStringLiteral("  výpis: "));
    // Pairs go by the first row, then the second: pair 50 is rows 8 and 9.
    EXPECT_TRUE(radky[2].startsWith(QStringLiteral("         1. - 1; Novák;")))
        << radky[2].toStdString();
    EXPECT_TRUE(radky[3].startsWith(QStringLiteral("         1. - 2; Dvořák;")))
        << radky[3].toStdString();
    EXPECT_TRUE(radky[100].startsWith(QStringLiteral("         50. - 8; Dvořák;")))
        << radky[100].toStdString();
    EXPECT_TRUE(radky[101].startsWith(QStringLiteral("         50. - 9; Novák;")))
        << radky[101].toStdString();
    EXPECT_EQ(radky[102], QStringLiteral("         ") + Pamet);
}

// A matching pair of rows gives the count line, "výpis:" and both rows, four lines in all; without
// a match only the count line is left.
TEST_F(KontrolaTabulkyTest, SameSurnamesInEitherOrderMakeOnePatrol) {
    struct Pripad {
        const char* a[2];
        const char* b[2];
        bool stejna;
    };
    const Pripad pripady[] = {
        {{"Novák", "Dvořák"}, {"Novák", "Dvořák"}, true},
        {{"Novák", "Dvořák"}, {"Dvořák", "Novák"}, true},
        {{"Malá", ""}, {"Malá", ""}, true},
        {{"Novák", "Dvořák"}, {"Novák", "Kos"}, false},
        {{"Novák", ""}, {"Novák", "Dvořák"}, false},
        // case counts
        {{"Novák", "Dvořák"}, {"novák", "Dvořák"}, false},
        // cells compared trimmed
        {{"Novák ", "Dvořák"}, {" Dvořák", "Novák"}, true},
    };
    for (const Pripad& p : pripady) {
        data.startovniListina().nastavPocetRadku(1);
        pridat({"1", p.a[0], "J", "10", "Bobři", p.a[1], "K", "11", "Bobři", "K1", "9:00:00"});
        pridat({"2", p.b[0], "J", "10", "Bobři", p.b[1], "K", "11", "Bobři", "K1", "9:01:00"});
        const QStringList radky = oddil(TataZHlidka);
        ASSERT_FALSE(radky.isEmpty());
        EXPECT_EQ(radky[0], p.stejna ? QStringLiteral("  počet: 1") : QStringLiteral("  počet: 0"))
            << p.a[0] << "/" << p.a[1] << " vs " << p.b[0] << "/" << p.b[1];
        EXPECT_EQ(radky.size(), p.stejna ? 4 : 1);
    }
}

// Only the row whose second club is "_" counts as a single racer. Rows 2 and 3 lack their second
// racer's surname, name and year, so each count is 2.
TEST_F(KontrolaTabulkyTest, SingleRacerLacksNoSecondRacer) {
    pridat({"1", "Malá", "Eva", "09", "Lišky", "", "", "", "_", "K2", "9:00:00"});
    pridat({"2", "Kos", "Jan", "09", "Lišky", "", "", "", "Lišky", "K2", "9:01:00"});
    pridat({"3", "Sýkora", "Jan", "09", "Lišky", "", "", "", "", "K2", "9:02:00"});
    EXPECT_EQ(oddil(QStringLiteral("PŘÍJMENÍ #2")), QStringList{"  není zadáno: 2"});
    EXPECT_EQ(oddil(QStringLiteral("JMÉNO #2")), QStringList{"  není zadáno: 2"});
    EXPECT_EQ(oddil(QStringLiteral("ROČNÍK #2")), QStringList{"  není zadán: 2"});
    // Row 3 has no second club, which differs from its first.
    const QStringList smisene = oddil(RuzneOddily);
    ASSERT_EQ(smisene.size(), 1);
    EXPECT_TRUE(smisene[0].startsWith(QStringLiteral("  1. - 3; Sýkora;")))
        << smisene[0].toStdString();
}

// Cells are trimmed, so " " is missing too. The three missing numbers give 3 pairs and the two 7s
// 1 more, for 4. The three 0:00:00 times and the three 9:00:00 times give 3 + 3 = 6 pairs, so
// 0:00:00 times also count as repeats.
TEST_F(KontrolaTabulkyTest, RepeatsCountPairsOfEqualCells) {
    // Three patrols without a number make three pairs, two with 7 one more;
    // the same for the start times.
    for (const char* cislo : {"", "7", " ", "7", "", "8"})
        pridat({cislo, "A", "J", "10", "Bobři", "", "", "", "_", "K1",
                QString::fromUtf8(cislo).trimmed().isEmpty() ? "0:00:00" : "9:00:00"});
    EXPECT_EQ(oddil(QStringLiteral("STARTOVNÍ ČÍSLO")),
              (QStringList{"  není zadáno: 3", "  se opakuje: 4"}));
    EXPECT_EQ(oddil(QStringLiteral("STARTOVNÍ ČAS")),
              (QStringList{"  zadáno ve tvaru '0:00:00': 3", "  se opakuje: 6"}));
}

} // namespace
