/*
 * Checks that naplnitVychozimiHodnotami turns a race whose every slot holds data into the default
 * race. The fixture fills a race with zaplnenyZavod, then resets it with a PevnyNahodnyZdroj that
 * holds a single value, so the patrol ID drawn from it is known in advance. Each test then
 * compares one part of the result with a table: general information and clubs, age categories,
 * disciplines, cups, and the patrols. One test reads the vychoziKategorie table directly, with no
 * race involved. Because every slot starts filled, any slot the reset skips shows up as a failure.
 */
#include "model/VychoziZavod.h"

#include "common/PevnyNahodnyZdroj.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// A race whose every slot holds something a new race must overwrite.
std::unique_ptr<Zavod> zaplnenyZavod() {
    // Each value set here differs from its default, so a field the reset leaves alone fails a
    // test. Example: StupenZavodu is 3, but the tests expect 0.
    auto z = std::make_unique<Zavod>();
    z->Informace.NazevZavodu = QStringLiteral("Starý závod");
    z->Informace.StupenZavodu = 3;
    z->Informace.Datum = QStringLiteral("1. 1. 2000");
    z->PocetOddilu = 7;
    // This fills every club slot, not only the first PocetOddilu, so the check that slots
    // 2..MaxOddilu end up empty means something.
    for (Oddil& o : z->Oddily)
        o.NazevOddilu = QStringLiteral("Oddíl");
    z->PocetKategorii = 40;
    for (Kategorie& k : z->VekoveKategorie)
        k = {QStringLiteral("Název"), QStringLiteral("Kx"), 1990, 1995, QStringLiteral("modrá")};
    for (Disciplina& d : z->Discipliny) {
        d.NazevKontroly = QStringLiteral("Kontrola");
        d.Diskvalifikacni = true;
        d.PlniKategorie.vyplnit(true);
    }
    for (NastaveniPoharu& p : z->Pohary) {
        p.MaxHlidek = 9;
        p.ZapocitatKategorii.vyplnit(true);
    }
    z->PocetHlidek = 500;
    int id = 1;
    for (Hlidka& h : z->Hlidky) {
        h.Prijmeni1 = QStringLiteral("Novák");
        h.StartovniCislo = 12;
        h.VysledekKontroly.vyplnit(QStringLiteral("ok"));
        h.Zdrzeni.vyplnit(30);
        h.CasCil = 0.5;
        h.Body = 100;
        h.Diskvalifikace = true;
        // The IDs run 1, 2, 3 and so on. Every slot then holds a distinct nonzero ID, and any one
        // left in place differs from the blank patrol's ID of 0.
        h.ID = id++;
    }
    z->CestaAktualnihoSouboru = QStringLiteral("/data/zavod.dat");
    return z;
}

std::set<int> kategorieSPravdou(const PoleOdJedne<bool, MaxKategorii>& pole) {
    std::set<int> k;
    for (int i = 1; i <= MaxKategorii; ++i)
        if (pole[i])
            k.insert(i);
    return k;
}

std::set<int> rozsah(int od, int po) {
    std::set<int> k;
    for (int i = od; i <= po; ++i)
        k.insert(i);
    return k;
}

std::set<int> spojit(std::initializer_list<std::set<int>> casti) {
    std::set<int> k;
    for (const auto& c : casti)
        k.insert(c.begin(), c.end());
    return k;
}

class VychoziZavodTest : public ::testing::Test {
protected:
    void SetUp() override {
        zavod = zaplnenyZavod();
        // The one value in this source decides the ID of the first patrol that the patrol test
        // expects.
        PevnyNahodnyZdroj nahoda({0.123456784});
        naplnitVychozimiHodnotami(*zavod, nahoda);
    }
    std::unique_ptr<Zavod> zavod;
};

} // namespace

TEST_F(VychoziZavodTest, GeneralInformationAndClubs) {
    // The whole struct is compared with a value-initialised one, which catches every field. The
    // two lines after it name fields that were nonempty or nonzero in the filled race.
    EXPECT_EQ(zavod->Informace, InformaceOZavodu{});
    EXPECT_TRUE(zavod->Informace.NazevZavodu.isEmpty());
    EXPECT_EQ(zavod->Informace.StupenZavodu, 0);
    EXPECT_EQ(zavod->PocetOddilu, 1);
    EXPECT_EQ(zavod->Oddily[1].NazevOddilu, QStringLiteral("neregistrován(a)"));
    // Only slot 1 gets a club name; every later slot must be emptied even though the filled race
    // named them all.
    for (int k = 2; k <= MaxOddilu; ++k)
        EXPECT_TRUE(zavod->Oddily[k].NazevOddilu.isEmpty()) << k;
    // The path is not part of the race's content.
    EXPECT_EQ(zavod->CestaAktualnihoSouboru, QStringLiteral("/data/zavod.dat"));
}

TEST_F(VychoziZavodTest, AgeCategories) {
    struct Radek {
        const char* nazev;
        const char* barva;
    };
    // Row k-1 holds the expected name and track colour of category k. The last row has an empty
    // colour.
    const Radek tabulka[18] = {
        {"Nejmladší žákyně", "bílá"},     {"Nejmladší žáci", "bílá"},
        {"Mladší žákyně", "bílá"},        {"Mladší žáci", "bílá"},
        {"Starší žákyně", "bílá"},        {"Starší žáci", "bílá"},
        {"Mladší dorostenky", "červená"}, {"Mladší dorostenci", "červená"},
        {"Starší dorostenky", "červená"}, {"Starší dorostenci", "červená"},
        {"Ženy - A", "červená"},          {"Muži - A", "červená"},
        {"Ženy - B", "červená"},          {"Muži - B", "červená"},
        {"do 30 let", "červená"},         {"od 30 do 70 let", "červená"},
        {"nad 70 let", "červená"},        {"Mimo soutěž", ""},
    };
    EXPECT_EQ(zavod->PocetKategorii, 18);
    for (int k = 1; k <= 18; ++k) {
        const Kategorie& kat = zavod->VekoveKategorie[k];
        EXPECT_EQ(kat.NazevKategorie, QString::fromUtf8(tabulka[k - 1].nazev)) << k;
        // The abbreviation is "K" followed by the slot number, so slot 7 must read "K7".
        EXPECT_EQ(kat.ZkratkaKategorie, QStringLiteral("K%1").arg(k)) << k;
        EXPECT_EQ(kat.BarvaTrate, QString::fromUtf8(tabulka[k - 1].barva)) << k;
    }
    // Slots past the 18 defaults must lose all three texts that the filled race set to "Název",
    // "Kx" and "modrá".
    for (int k = 19; k <= MaxKategorii; ++k) {
        const Kategorie& kat = zavod->VekoveKategorie[k];
        EXPECT_TRUE(kat.NazevKategorie.isEmpty() && kat.ZkratkaKategorie.isEmpty() &&
                    kat.BarvaTrate.isEmpty())
            << k;
    }
    // Both years must be 30000 in every slot, the 18 named ones included, replacing 1990 and 1995.
    for (int k = 1; k <= MaxKategorii; ++k) {
        EXPECT_EQ(zavod->VekoveKategorie[k].RokOd, 30000) << k;
        EXPECT_EQ(zavod->VekoveKategorie[k].RokDo, 30000) << k;
    }
}

TEST(VychoziKategorie, BirthYearsOfTheDefaultButton) {
    struct Roky {
        std::optional<int> od, po;
    };
    // Row i gives the expected rokyZpetOd and rokyZpetDo of default category i+1. Example: row 3
    // is {12, 11}. The last four rows expect both values to be empty optionals.
    const Roky ocekavane[18] = {
        {10, 0},  {10, 0},  {12, 11}, {12, 11},  {14, 13},  {14, 13}, {16, 15}, {16, 15}, {18, 17},
        {18, 17}, {35, 19}, {35, 19}, {100, 35}, {100, 35}, {},       {},       {},       {},
    };
    const QList<VychoziKategorie>& tabulka = vychoziKategorie();
    // The size is asserted first, so a shorter table stops the test before the loop indexes past
    // its end.
    ASSERT_EQ(tabulka.size(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(tabulka[i].rokyZpetOd, ocekavane[i].od) << i + 1;
        EXPECT_EQ(tabulka[i].rokyZpetDo, ocekavane[i].po) << i + 1;
    }
}

TEST_F(VychoziZavodTest, Disciplines) {
    struct Radek {
        const char* nazev;
        const char* zkratka;
        bool diskvalifikacni;
        std::set<int> kategorie;
    };
    // Row k-1 describes discipline k. Example: "Stavba stanu" disqualifies and counts for
    // categories 1–6 and 15–18. The last row expects an empty slot that counts for no category,
    // although the filled race marked every category.
    const Radek tabulka[12] = {
        {"Odhad vzdálenosti", "V", false, rozsah(3, 18)},
        {"Stavba stanu", "S", true, spojit({rozsah(1, 6), rozsah(15, 18)})},
        {"Orientace azimutu", "Oa", true, rozsah(5, 18)},
        {"Orientace mapy", "Om", false, spojit({rozsah(1, 4), {18}})},
        {"Lanová lávka", "LL", true, rozsah(1, 18)},
        {"Uzly", "U", false, rozsah(1, 18)},
        {"Míček", "M", false, rozsah(1, 18)},
        {"Plížení", "P", false, rozsah(1, 18)},
        {"Turistické a topografické značky", "TT", false, rozsah(1, 18)},
        {"Určování dřevin", "D", false, rozsah(1, 18)},
        {"Kulturně poznávací činost", "KPČ", false, rozsah(1, 18)},
        {"", "", false, {}},
    };
    for (int k = 1; k <= PocetKontrol; ++k) {
        const Disciplina& d = zavod->Discipliny[k];
        const Radek& r = tabulka[k - 1];
        EXPECT_EQ(d.NazevKontroly, QString::fromUtf8(r.nazev)) << k;
        EXPECT_EQ(d.ZkratkaKontroly, QString::fromUtf8(r.zkratka)) << k;
        EXPECT_EQ(d.Diskvalifikacni, r.diskvalifikacni) << k;
        // Comparing the set of true indices reports extra categories as well as missing ones.
        EXPECT_EQ(kategorieSPravdou(d.PlniKategorie), r.kategorie) << k;
    }
}

TEST_F(VychoziZavodTest, CupsAndRelays) {
    // Expected categories per cup: 1–6, 7–14, the odd slots 7..13, and the even slots 8..14.
    const std::set<int> kategorie[4] = {
        rozsah(1, 6), rozsah(7, 14), {7, 9, 11, 13}, {8, 10, 12, 14}};
    for (int p = 1; p <= PocetPoharu; ++p) {
        // Every cup's MaxHlidek goes from 9 to 5.
        EXPECT_EQ(zavod->Pohary[p].MaxHlidek, 5) << p;
        EXPECT_EQ(kategorieSPravdou(zavod->Pohary[p].ZapocitatKategorii), kategorie[p - 1]) << p;
    }
}

TEST_F(VychoziZavodTest, PatrolsAreBlankAndOnlyTheFirstHasAnId) {
    EXPECT_EQ(zavod->PocetHlidek, 1);
    // prazdnaHlidka is checked field by field first, so the whole-struct comparisons below measure
    // against a known blank.
    const Hlidka prazdna = prazdnaHlidka();
    EXPECT_EQ(prazdna.Umisteni, 0);
    EXPECT_EQ(prazdna.StartovniCislo, 30000);
    EXPECT_EQ(prazdna.Oddil1, QStringLiteral("neregistrován(a)"));
    EXPECT_EQ(prazdna.Oddil2, QStringLiteral("neregistrován(a)"));
    EXPECT_TRUE(prazdna.Prijmeni1.isEmpty() && prazdna.Jmeno1.isEmpty() &&
                prazdna.Rocnik1.isEmpty() && prazdna.Prijmeni2.isEmpty() &&
                prazdna.Jmeno2.isEmpty() && prazdna.Rocnik2.isEmpty() &&
                prazdna.ZkratkaKategorie.isEmpty() && prazdna.Trida.isEmpty() &&
                prazdna.Postup.isEmpty() && prazdna.DuvodDiskvalifikace.isEmpty());
    for (int k = 1; k <= PocetKontrol; ++k) {
        EXPECT_TRUE(prazdna.VysledekKontroly[k].isEmpty()) << k;
        EXPECT_EQ(prazdna.Zdrzeni[k], 0) << k;
    }
    // Each time field was set in the filled race, and each must be exactly zero here.
    for (double cas : {prazdna.PredpokladanyCasStart, prazdna.CasStart, prazdna.CasCil,
                       prazdna.CasNaTrati, prazdna.ZdrznyCas, prazdna.KonecnyCas})
        EXPECT_EQ(cas, 0.0);
    EXPECT_EQ(prazdna.TrestneMinuty, 0);
    EXPECT_EQ(prazdna.Body, 0.0f);
    EXPECT_FALSE(prazdna.DodatecnaDiskvalifikace);
    EXPECT_FALSE(prazdna.Diskvalifikace);
    EXPECT_EQ(prazdna.ID, 0);

    // Slot 1 takes the drawn ID (0.123456784 × 10^8 rounded), every other slot the blank patrol.
    Hlidka prvni = prazdna;
    // The ID is the only field in which slot 1 differs from the blank patrol.
    prvni.ID = 12345678;
    EXPECT_EQ(zavod->Hlidky[1], prvni);
    // ASSERT stops at the first wrong slot instead of reporting every one of up to MaxHlidek
    // slots.
    for (int k = 2; k <= MaxHlidek; ++k)
        ASSERT_EQ(zavod->Hlidky[k], prazdna) << k;
}
