/*
 * Tests the cup summary, from matching single patrols up to the files it writes. jeTentyzUcastnik
 * decides whether two patrols are the same participant under a set of comparison switches.
 * kontrolaSumarizace turns the dialog settings into an ordered list of messages. sestavitUcastniky
 * merges the patrols of the loaded races into participants with per-race points and a best-N
 * total. radkySouboruStrohe and radkySouboruUpravene turn participants into file lines.
 * SumarizacePoharu loads race files, checks the settings and writes both files. Most fixtures
 * first prepare an open race with pripravitZavodPoharu, because its categories decide how
 * participants are grouped.
 */
#include "cups/SumarizacePoharu.h"

#include "common/VypisQString.h"
#include "cups/ZavodPoharu.h"
#include "model/SouborZavodu.h"
#include "model/Win1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds a patrol in category K1. The first racer always gets year "10" and club "Zlín". An empty
// second surname makes a single racer: the second club becomes ZnackaJednotlivce and the second
// year stays empty. Otherwise the second racer gets year "11" and club "Brno". Points and ID
// default to 0.
HlidkaSumarizace hlidka(const char* prijmeni1, const char* jmeno1, const char* prijmeni2 = "",
                        const char* jmeno2 = "", float body = 0, int32_t id = 0) {
    HlidkaSumarizace h;
    h.Prijmeni1 = QString::fromUtf8(prijmeni1);
    h.Jmeno1 = QString::fromUtf8(jmeno1);
    h.Rocnik1 = QStringLiteral("10");
    h.Oddil1 = QStringLiteral("Zlín");
    h.Prijmeni2 = QString::fromUtf8(prijmeni2);
    h.Jmeno2 = QString::fromUtf8(jmeno2);
    // Only the second surname decides whether there is a second racer; the second first name is
    // copied either way.
    if (h.Prijmeni2.isEmpty()) {
        h.Oddil2 = ZnackaJednotlivce;
    } else {
        h.Rocnik2 = QStringLiteral("11");
        h.Oddil2 = QStringLiteral("Brno");
    }
    h.ZkratkaKategorie = QStringLiteral("K1");
    h.Body = body;
    h.ID = id;
    return h;
}

// Starts from an all-false switch set and turns on only the listed indices, so jen({2}) compares
// by switch 2 alone. Every index must lie within the switch set.
PorovnavaciPrepinace jen(std::initializer_list<int> prepinace) {
    PorovnavaciPrepinace p{};
    for (int i : prepinace)
        p[static_cast<std::size_t>(i)] = true;
    return p;
}

// ---- matching ----

struct PripadShody {
    // Serves both as the printed case and, through the name generator below, as the test name.
    const char* popis;
    HlidkaSumarizace hlidka;
    HlidkaSumarizace ucastnik;
    // The switches passed to jeTentyzUcastnik; VsechnaPorovnani turns every check on.
    PorovnavaciPrepinace porovnavat;
    bool shoda;
};

// Makes gtest print a failing case by its description instead of dumping the struct's bytes.
void PrintTo(const PripadShody& p, std::ostream* os) {
    *os << p.popis;
}

class Shoda : public testing::TestWithParam<PripadShody> {};

TEST_P(Shoda, ComparesByTheCheckedSwitches) {
    const PripadShody& p = GetParam();
    EXPECT_EQ(jeTentyzUcastnik(p.hlidka, p.ucastnik, p.porovnavat), p.shoda);
}

// Takes the patrol by value, so the patrol passed in stays unchanged and only the returned copy
// has the new category.
HlidkaSumarizace sKategorii(HlidkaSumarizace h, const char* kategorie) {
    h.ZkratkaKategorie = QString::fromLatin1(kategorie);
    return h;
}

// Changes only the first racer's year; the second racer's year stays "11" or empty.
HlidkaSumarizace sRocnikem(HlidkaSumarizace h, const char* rocnik) {
    h.Rocnik1 = QString::fromLatin1(rocnik);
    return h;
}

// Going by the case names, the cases below expect IdA and IdB to count as database IDs, and 55, 66
// and 100000000 not to.
const int32_t IdA = 100000001;
const int32_t IdB = 123456789;

INSTANTIATE_TEST_SUITE_P(
    Pripady, Shoda,
    testing::Values(PripadShody{"same pair", hlidka("Novák", "Jan", "Malá", "Eva"),
                                hlidka("Novák", "Jan", "Malá", "Eva"), VsechnaPorovnani, true},
                    PripadShody{"swapped pair is the same",
                                [] {
                                    // Lists the same two people in reverse order and keeps each
                                    // person's own club and year. Without the two swaps, Malá
                                    // would carry Zlín and year 10 and would no longer be the same
                                    // person.
                                    HlidkaSumarizace h = hlidka("Malá", "Eva", "Novák", "Jan");
                                    std::swap(h.Oddil1, h.Oddil2);
                                    std::swap(h.Rocnik1, h.Rocnik2);
                                    return h;
                                }(),
                                hlidka("Novák", "Jan", "Malá", "Eva"), VsechnaPorovnani, true},
                    PripadShody{"other first name", hlidka("Novák", "Josef"),
                                hlidka("Novák", "Jan"), VsechnaPorovnani, false},
                    PripadShody{"case counts", hlidka("novák", "Jan"), hlidka("Novák", "Jan"),
                                VsechnaPorovnani, false},
                    PripadShody{"unchecked first name is ignored", hlidka("Novák", "Josef"),
                                hlidka("Novák", "Jan"), jen({3, 4, 5, 6}), true},
                    PripadShody{"other category", sKategorii(hlidka("Novák", "Jan"), "K2"),
                                hlidka("Novák", "Jan"), VsechnaPorovnani, false},
                    PripadShody{"other year", sRocnikem(hlidka("Novák", "Jan"), "09"),
                                hlidka("Novák", "Jan"), VsechnaPorovnani, false},
                    PripadShody{"only ID without database IDs matches anyone",
                                hlidka("Novák", "Jan", "", "", 0, 55),
                                hlidka("Dvořák", "Petr", "", "", 0, 66), jen({1}), true},
                    PripadShody{"equal database IDs win over other names",
                                hlidka("Novák", "Jan", "", "", 0, IdA),
                                sKategorii(hlidka("Dvořák", "Petr", "", "", 0, IdA), "K3"),
                                VsechnaPorovnani, true},
                    PripadShody{"different database IDs part equal names",
                                hlidka("Novák", "Jan", "", "", 0, IdA),
                                hlidka("Novák", "Jan", "", "", 0, IdB), VsechnaPorovnani, false},
                    PripadShody{"an ID of the program identifies nobody",
                                hlidka("Novák", "Jan", "", "", 0, 100000000),
                                hlidka("Novák", "Jan", "", "", 0, IdB), VsechnaPorovnani, true},
                    PripadShody{"database IDs ignored when ID is unchecked",
                                hlidka("Novák", "Jan", "", "", 0, IdA),
                                hlidka("Novák", "Jan", "", "", 0, IdB), jen({2, 3}), true}),
    [](const testing::TestParamInfo<PripadShody>& pripad) {
        // gtest test names may contain only letters, digits and underscores, so every other
        // character becomes '_', e.g. "same pair" becomes "same_pair". The cast avoids passing a
        // negative char to isalnum. Descriptions must stay distinct after this replacement.
        std::string nazev = pripad.param.popis;
        for (char& c : nazev)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nazev;
    });

// ---- checks ----

struct PripadKontroly {
    const char* popis;
    // The text of the best-results box, checked as typed, so "" and "x3" are possible.
    const char* max;
    // Number of loaded races.
    int nacteno;
    PorovnavaciPrepinace porovnavat;
    // Whether the plain CSV output is chosen; upraveny is the same for the formatted one.
    bool strohy;
    bool upraveny;
    // Expected messages in their exact order; an empty list means the checks pass.
    QStringList zpravy;
};

void PrintTo(const PripadKontroly& p, std::ostream* os) {
    *os << p.popis;
}

class Kontrola : public testing::TestWithParam<PripadKontroly> {};

TEST_P(Kontrola, ShowsEveryFailedCheckInOrder) {
    const PripadKontroly& p = GetParam();
    NastaveniSumarizace n;
    n.pocetZapocitavanych = QString::fromLatin1(p.max);
    n.porovnavat = p.porovnavat;
    n.csvStrohy = p.strohy;
    n.csvUpraveny = p.upraveny;
    // The whole list is compared, so both the messages and their order must match.
    EXPECT_EQ(kontrolaSumarizace(n, p.nacteno), p.zpravy);
}

const QString NeniCislo =
    QStringLiteral("V textovém poli počet započítávaných nejlepších výsledků musí být číslo.");
const QString DvaZavody = QStringLiteral("Musí být vloženy alespoň dva závody.");
const QString ZadnePorovnani =
    QStringLiteral("Porovnávání musí být provedeno alespoň podle jednoho parametru.");
const QString ZadnyVystup = QStringLiteral("Vyberte druh výstupu.");

// The expected lists fix the message order: count too high, then too few races, then no switch,
// then no output. With 4 best results over 3 races, the message names 3, the number of races. With
// 0 races and a count of 3, it names 0, and the empty switch set adds no message, unlike the
// two-race "no switch" case.
INSTANTIATE_TEST_SUITE_P(
    Pripady, Kontrola,
    testing::Values(
        PripadKontroly{"all fine", "3", 3, VsechnaPorovnani, true, false, {}},
        PripadKontroly{"zero counts nothing but passes", "0", 2, VsechnaPorovnani, false, true, {}},
        PripadKontroly{"empty box", "", 3, VsechnaPorovnani, true, true, {NeniCislo}},
        PripadKontroly{"letters", "x3", 3, VsechnaPorovnani, true, true, {NeniCislo}},
        PripadKontroly{
            "more best results than races",
            "4",
            3,
            VsechnaPorovnani,
            true,
            true,
            {QStringLiteral("Snižte počet započítávaných nejlepších výsledků alespoň na 3.")}},
        PripadKontroly{"one race", "1", 1, VsechnaPorovnani, true, true, {DvaZavody}},
        PripadKontroly{
            "no race, too many, no output",
            "3",
            0,
            PorovnavaciPrepinace{},
            false,
            false,
            {QStringLiteral("Snižte počet započítávaných nejlepších výsledků alespoň na 0."),
             DvaZavody, ZadnyVystup}},
        PripadKontroly{"no switch", "2", 2, PorovnavaciPrepinace{}, true, true, {ZadnePorovnani}},
        PripadKontroly{"no switch and no output",
                       "2",
                       2,
                       PorovnavaciPrepinace{},
                       false,
                       false,
                       {ZadnePorovnani, ZadnyVystup}}),
    [](const testing::TestParamInfo<PripadKontroly>& pripad) {
        // Same naming rule as for the matching cases.
        std::string nazev = pripad.param.popis;
        for (char& c : nazev)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nazev;
    });

// ---- participants ----

NactenyZavod zavodS(std::initializer_list<HlidkaSumarizace> hlidky, const char* misto = "Zlín") {
    // A loaded race holding exactly the given patrols, with a fixed name and date and only the
    // place chosen by the caller.
    NactenyZavod z;
    z.NazevZavodu = QStringLiteral("Závod");
    z.MistoKonani = QString::fromUtf8(misto);
    z.Datum = QStringLiteral("1. 5. 2026");
    z.Hlidky = hlidky;
    return z;
}

class Ucastnici : public testing::Test {
protected:
    // The open race gives the categories K1, K2 and K3, which sestavitUcastniky uses for ordering.
    void SetUp() override { pripravitZavodPoharu(otevreny); }

    // The reference binds to *zavod, so zavod must stay declared before otevreny; members are
    // initialised in declaration order.
    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
    Zavod& otevreny = *zavod;
};

// The swapped pair in race 2 joins the participant from race 1 instead of starting a new one.
TEST_F(Ucastnici, SwappedPairInAnotherRaceIsOneParticipant) {
    HlidkaSumarizace prohozena = hlidka("Malá", "Eva", "Novák", "Jan", 70);
    std::swap(prohozena.Oddil1, prohozena.Oddil2);
    std::swap(prohozena.Rocnik1, prohozena.Rocnik2);
    const auto u = sestavitUcastniky(
        {zavodS({hlidka("Novák", "Jan", "Malá", "Eva", 80)}), zavodS({prohozena})},
        VsechnaPorovnani, 2, otevreny);
    ASSERT_EQ(u.size(), 1);
    EXPECT_EQ(u[0].identita.Prijmeni1, QStringLiteral("Novák")); // the first patrol's identity
    // BodyZavodu is indexed by race order, so 80 is from race 1 and 70 from race 2, giving a total
    // of 150 with N = 2.
    EXPECT_FLOAT_EQ(u[0].BodyZavodu[0], 80);
    EXPECT_FLOAT_EQ(u[0].BodyZavodu[1], 70);
    EXPECT_FLOAT_EQ(u[0].Celkem, 150);
}

// With only switch 1 on and no database IDs, every patrol matches every other, so all five patrols
// collapse into one participant.
TEST_F(Ucastnici, OnlyIdWithoutDatabaseIdsMergesEverything) {
    const auto u = sestavitUcastniky(
        {zavodS({hlidka("A", "a", "", "", 10, 5), hlidka("B", "b", "", "", 20, 6)}),
         zavodS({hlidka("C", "c", "", "", 30, 7), hlidka("D", "d", "", "", 40, 8),
                 hlidka("E", "e", "", "", 35, 9)})},
        jen({1}), 2, otevreny);
    ASSERT_EQ(u.size(), 1);
    // Each race's last patrol overwrites the earlier ones.
    EXPECT_FLOAT_EQ(u[0].BodyZavodu[0], 20);
    // Race 2 gives 30, then 40, then 35, so the last patrol's points stay even though 40 is
    // higher.
    EXPECT_FLOAT_EQ(u[0].BodyZavodu[1], 35);
}

// All switches are on, yet the equal IdB merges two patrols whose names differ; the total is 50 +
// 60 = 110.
TEST_F(Ucastnici, SameDatabaseIdWithOtherNamesIsOneParticipant) {
    const auto u = sestavitUcastniky({zavodS({hlidka("Novák", "Jan", "", "", 50, IdB)}),
                                      zavodS({hlidka("Nováková", "Jana", "", "", 60, IdB)})},
                                     VsechnaPorovnani, 2, otevreny);
    ASSERT_EQ(u.size(), 1);
    EXPECT_FLOAT_EQ(u[0].Celkem, 110);
}

TEST_F(Ucastnici, PatrolMatchingSeveralParticipantsGivesPointsToEach) {
    // By first names only: (Jan, Petr) and (Jan, Karel) differ, a pair of two
    // Jans matches both.
    const auto u = sestavitUcastniky(
        {zavodS({hlidka("A", "Jan", "B", "Petr", 10), hlidka("C", "Jan", "D", "Karel", 20)}),
         zavodS({hlidka("E", "Jan", "F", "Jan", 33)})},
        jen({2}), 2, otevreny);
    // Race 1 yields two participants because their second first names differ. The (Jan, Jan) pair
    // adds no third participant, and both participants get its 33 in the race 2 slot.
    ASSERT_EQ(u.size(), 2);
    EXPECT_FLOAT_EQ(u[0].BodyZavodu[1], 33);
    EXPECT_FLOAT_EQ(u[1].BodyZavodu[1], 33);
}

struct PripadCelkem {
    // One race per entry, each with the same single racer, so all points go to one participant.
    std::vector<float> body;
    // How many best results count.
    int n;
    float celkem;
};

// Prints a case as, e.g., "N = 2 over 80 0 75".
void PrintTo(const PripadCelkem& p, std::ostream* os) {
    *os << "N = " << p.n << " over";
    for (float b : p.body)
        *os << ' ' << b;
}

// Reuses the Ucastnici fixture for its prepared open race and adds the parameter.
class Celkem : public Ucastnici, public testing::WithParamInterface<PripadCelkem> {};

TEST_P(Celkem, SumsTheBestResults) {
    QList<NactenyZavod> zavody;
    for (float b : GetParam().body)
        zavody.append(zavodS({hlidka("Novák", "Jan", "", "", b)}));
    const auto u = sestavitUcastniky(zavody, VsechnaPorovnani, GetParam().n, otevreny);
    ASSERT_EQ(u.size(), 1);
    EXPECT_FLOAT_EQ(u[0].Celkem, GetParam().celkem);
}

// The best N race points are summed: {80, 0, 75} gives 80 + 75 = 155 with N = 2. With N = 3 the
// added 0 keeps it at 155, N = 1 gives 80 and N = 0 gives 0. {60, 90, 60, 70} with N = 2 gives 90
// + 70 = 160, and 12.5 + 30.25 = 42.75 shows fractions are kept.
INSTANTIATE_TEST_SUITE_P(Pripady, Celkem,
                         testing::Values(PripadCelkem{{80, 0, 75}, 2, 155},
                                         PripadCelkem{{80, 0, 75}, 3, 155},
                                         PripadCelkem{{80, 0, 75}, 1, 80},
                                         PripadCelkem{{80, 0, 75}, 0, 0},
                                         PripadCelkem{{60, 90, 60, 70}, 2, 160},
                                         PripadCelkem{{12.5f, 30.25f}, 2, 42.75f}));

// One race carries all patrols and the second race is empty; with N = 1 each total equals its
// single result. K1 comes before K2, and within K1 totals descend: Třetí 60, then Prvý and Stejný,
// tied at 40, in input order. The X9 and X8 patrols, whose categories the open race lacks, come
// last.
TEST_F(Ucastnici, OrderedByCategoryOfTheOpenRaceThenByTotal) {
    const auto sKat = [](HlidkaSumarizace h, const char* k) { return sKategorii(h, k); };
    const auto u = sestavitUcastniky({zavodS({sKat(hlidka("Cizí", "a", "", "", 99), "X9"),
                                              sKat(hlidka("Druhý", "b", "", "", 50), "K2"),
                                              sKat(hlidka("Prvý", "c", "", "", 40), "K1"),
                                              sKat(hlidka("Třetí", "d", "", "", 60), "K1"),
                                              sKat(hlidka("Stejný", "e", "", "", 40), "K1"),
                                              sKat(hlidka("Jiný", "f", "", "", 1), "X8")}),
                                      zavodS({})},
                                     VsechnaPorovnani, 1, otevreny);
    QStringList poradi;
    for (const UcastnikPoharu& x : u)
        poradi.append(x.identita.Prijmeni1);
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("Třetí"), QStringLiteral("Prvý"),
                                   QStringLiteral("Stejný"), QStringLiteral("Druhý"),
                                   QStringLiteral("Cizí"), QStringLiteral("Jiný")}));
}

// ---- files ----

TEST(SouborStrohe, ColumnsLineUpAndPointsFollowTheRaces) {
    UcastnikPoharu a;
    a.identita = hlidka("Novák", "Jan", "Dvořáková", "Eva");
    a.identita.Rocnik1 = QStringLiteral("1987");
    a.BodyZavodu = {80, 0, 75.5f};
    a.Celkem = 155.5f;
    UcastnikPoharu b;
    b.identita = hlidka("Su", "Ota");
    b.identita.ZkratkaKategorie = QStringLiteral("K2");
    b.BodyZavodu = {0, 43.65f, 0};
    b.Celkem = 43.65f;
    // Text columns are padded to the widest cell in the column: "Su" becomes "Su    " to match
    // "Novák", and "_" becomes "_    " to match "Brno". The year 1987 keeps only "19". Points are
    // joined by ';' with a decimal comma and no padding. Race points keep 75,5 and 43,65, but the
    // total 43,65 is written as "43,6".
    EXPECT_EQ(
        radkySouboruStrohe({a, b}, 3),
        (QStringList{QStringLiteral("Novák ; Jan ; 19 ; Zlín ; Dvořáková ; Eva ; 11 ; Brno ; K1 ; "
                                    "80;0;75,5;155,5"),
                     QStringLiteral("Su    ; Ota ; 10 ; Zlín ;           ;     ;    ; _    ; K2 ; "
                                    "0;43,65;0;43,6")}));
}

TEST(SouborStrohe, YearsTakeTwoCharactersOfTheirFixedField) {
    // An empty or one-digit year fills its two characters with blanks, so the
    // columns after it stay in line.
    const std::pair<QString, QString> pripady[] = {
        {QString(), QStringLiteral("  ")},
        {QStringLiteral("7"), QStringLiteral("7 ")},
        {QStringLiteral("95"), QStringLiteral("95")},
        {QStringLiteral("1995"), QStringLiteral("19")},
    };
    for (const auto& [rocnik, ocekavany] : pripady) {
        UcastnikPoharu u;
        u.identita = hlidka("A", "B", "C", "D");
        u.identita.Rocnik1 = rocnik;
        u.identita.Rocnik2 = rocnik;
        // Both years use the same value, so one %1 fills both year columns. The streamed year
        // names the failing case.
        EXPECT_EQ(radkySouboruStrohe({u}, 1).value(0),
                  QStringLiteral("A ; B ; %1 ; Zlín ; C ; D ; %1 ; Brno ; K1 ; 0;0").arg(ocekavany))
            << rocnik.toStdString();
    }
}

TEST(SouborUpravene, RacesThenSectionsPerCategory) {
    auto otevreny = std::make_unique<Zavod>();
    pripravitZavodPoharu(*otevreny);
    // The pair's cleared second year drops the "(11)", which leaves "Malá Eva". The single racer
    // shows " " for the missing second name and "_" for its club.
    UcastnikPoharu dvojice;
    dvojice.identita = hlidka("Novák", "Jan", "Malá", "Eva");
    dvojice.identita.Rocnik2.clear();
    dvojice.BodyZavodu = {80, 20.5f};
    dvojice.Celkem = 100.5f;
    UcastnikPoharu jednotlivec;
    jednotlivec.identita = hlidka("Su", "Ota");
    jednotlivec.BodyZavodu = {10, 0};
    jednotlivec.Celkem = 10;
    UcastnikPoharu dorost;
    dorost.identita = hlidka("Horák", "Aleš");
    dorost.identita.Rocnik1.clear();
    // Although the second year holds a value, the expected row shows no second racer at all, only
    // " " and "_".
    dorost.identita.Rocnik2 = ZnackaJednotlivce;
    dorost.identita.ZkratkaKategorie = QStringLiteral("K2");
    // Race places become column headings, shortened as the header shows: "Velké Meziříčí" becomes
    // "Velké " and "Brno" stays whole.
    const QList<NactenyZavod> zavody{zavodS({}, "Velké Meziříčí"), zavodS({}, "Brno")};

    const QStringList radky =
        radkySouboruUpravene({dvojice, jednotlivec, dorost}, zavody, *otevreny);
    // Repeated above every category section.
    const QString zahlavi = QStringLiteral(
        "pořadí;příjmení a jméno;oddíl;příjmení a jméno;oddíl;Velké ;Brno;celkem;postup");
    // Layout: two blank lines, then a block per race (number, name, empty organiser, place, date,
    // blank line), then one more blank line. Then a section per category that has participants,
    // titled with the open race's category name. Each row starts with an empty rank cell and ends
    // with an empty progression cell. K3 has no participants and so no section.
    EXPECT_EQ(radky,
              (QStringList{"",
                           "",
                           QStringLiteral("1. závod:"),
                           QStringLiteral("Název závodu: Závod"),
                           QStringLiteral("Pořadatel: "),
                           QStringLiteral("Místo konání: Velké Meziříčí"),
                           QStringLiteral("Datum: 1. 5. 2026"),
                           "",
                           QStringLiteral("2. závod:"),
                           QStringLiteral("Název závodu: Závod"),
                           QStringLiteral("Pořadatel: "),
                           QStringLiteral("Místo konání: Brno"),
                           QStringLiteral("Datum: 1. 5. 2026"),
                           "",
                           "",
                           QStringLiteral("K1 - Žáci"),
                           zahlavi,
                           QStringLiteral(";Novák Jan (10);Zlín;Malá Eva;Brno;80;20,5;100,5;"),
                           QStringLiteral(";Su Ota (10);Zlín; ;_;10;0;10;"),
                           "",
                           QStringLiteral("K2 - Dorost"),
                           zahlavi,
                           QStringLiteral(";Horák Aleš;Zlín; ;_;0;0;0;")}));
}

// In the plain file, a cell starting with '=', '@' or '+' gets a leading apostrophe, and a cell
// containing ';' is quoted.
TEST(SouboryPoharu, NamesThatReadAsFormulasAreShownNotRun) {
    auto otevreny = std::make_unique<Zavod>();
    pripravitZavodPoharu(*otevreny);
    UcastnikPoharu u;
    u.identita = hlidka("=1+1", "@Jan", "+Eva", "Malá");
    u.identita.Oddil1 = QStringLiteral("TJ A; B");
    u.BodyZavodu = {80};
    u.Celkem = 80;
    EXPECT_EQ(radkySouboruStrohe({u}, 1),
              QStringList{QStringLiteral("'=1+1 ; '@Jan ; 10 ; \"TJ A; B\" ; '+Eva ; Malá ; 11 ; "
                                         "Brno ; K1 ; 80;80")});
    NactenyZavod zavod = zavodS({}, "=Brno");
    zavod.NazevZavodu = QStringLiteral("Pohár; jaro");
    // With one race, index 3 is the race name, 5 the place, 10 the category header and 11 the only
    // row. A label line is quoted whole when it holds ';'. "Místo konání: =Brno" stays unescaped
    // because the line starts with its label. The "=Brno" column heading and the cells starting
    // with '=' or '+' get the apostrophe.
    const QStringList radky = radkySouboruUpravene({u}, {zavod}, *otevreny);
    EXPECT_EQ(radky.value(3), QStringLiteral("\"Název závodu: Pohár; jaro\""));
    EXPECT_EQ(radky.value(5), QStringLiteral("Místo konání: =Brno"));
    EXPECT_EQ(radky.value(10), QStringLiteral("pořadí;příjmení a jméno;oddíl;příjmení a jméno;"
                                              "oddíl;'=Brno;celkem;postup"));
    EXPECT_EQ(radky.value(11),
              QStringLiteral(";'=1+1 @Jan (10);\"TJ A; B\";'+Eva Malá (11);Brno;80;80;"));
}

// ---- the dialog's commands on real files ----

class SumarizaceSoubory : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp stops gtest from running the test body, so no test writes into
        // an invalid folder.
        ASSERT_TRUE(slozka.isValid());
        pripravitZavodPoharu(otevreny);
    }

    // A race file with one single racer per entry of `body`.
    QString ulozit(const QString& nazev, const QString& misto, std::initializer_list<float> body) {
        // Each race is saved from its own Zavod, separate from the open one. pridatHlidku gives
        // every entry a single racer in K1 from Zlín. The surnames are then renamed in order, so
        // {80, 30} yields Účastník1 with 80 and Účastník2 with 30.
        auto z = std::make_unique<Zavod>();
        pripravitZavodPoharu(*z);
        z->Informace.NazevZavodu = QStringLiteral("Závod ") + nazev;
        z->Informace.MistoKonani = misto;
        z->Informace.Datum = QStringLiteral("1. 5. 2026");
        int i = 0;
        for (float b : body) {
            Hlidka& h = pridatHlidku(*z, QStringLiteral("Zlín"), ZnackaJednotlivce,
                                     QStringLiteral("K1"), b);
            h.Prijmeni1 = QStringLiteral("Účastník%1").arg(++i);
        }
        const QString cesta = slozka.filePath(nazev + QStringLiteral(".dat"));
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void.
        EXPECT_TRUE(ulozitZavod(*z, cesta).isEmpty());
        return cesta;
    }

    // Reads raw bytes, so the tests check the file's encoding and line ends exactly.
    QByteArray precist(const QString& cesta) {
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
        return f.readAll();
    }

    // QTemporaryDir removes its folder with everything in it when the fixture is destroyed.
    QTemporaryDir slozka;
    std::unique_ptr<Zavod> zavod = std::make_unique<Zavod>();
    Zavod& otevreny = *zavod;
    // Collects messages across calls; tests clear it before each phase they check alone.
    ZpravySumarizace zpravy;

    QStringList texty() const {
        QStringList t;
        for (const ZpravaSumarizace& z : zpravy)
            t.append(z.text);
        return t;
    }
    // Which messages are failures, in their order.
    QList<bool> selhani() const {
        QList<bool> s;
        for (const ZpravaSumarizace& z : zpravy)
            s.append(z.selhani);
        return s;
    }
};

// A three-byte file is refused: nothing is loaded, the log stays empty and the single message is a
// failure naming the path.
TEST_F(SumarizaceSoubory, FileOfWrongSizeIsRefusedAndNotLoaded) {
    const QString cesta = slozka.filePath(QStringLiteral("kratky.dat"));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nic");
    f.close();
    SumarizacePoharu s(otevreny);
    EXPECT_FALSE(s.pridatZavod(cesta, zpravy));
    EXPECT_EQ(s.pocetNactenychZavodu(), 0);
    EXPECT_TRUE(s.log().isEmpty());
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].text.contains(cesta));
    EXPECT_TRUE(zpravy[0].selhani);
}

// The same file is loaded again and again. Nine loads leave no message. The tenth succeeds but
// adds one non-failure warning and blocks further loads, and an eleventh is refused. Each race
// adds three log lines: its name indented, "place, date" and a 128-dash rule, so 10 races give 30
// lines.
TEST_F(SumarizaceSoubory, TenthRaceWarnsAndNoEleventhLoads) {
    const QString cesta = ulozit(QStringLiteral("a"), QStringLiteral("Zlín"), {50});
    SumarizacePoharu s(otevreny);
    for (int i = 1; i <= 9; ++i)
        ASSERT_TRUE(s.pridatZavod(cesta, zpravy));
    EXPECT_TRUE(s.lzePridatZavod());
    EXPECT_TRUE(zpravy.isEmpty());
    ASSERT_TRUE(s.pridatZavod(cesta, zpravy));
    EXPECT_FALSE(s.lzePridatZavod());
    EXPECT_EQ(texty(), (QStringList{QStringLiteral("Maximální počet načtených soborů je deset.")}));
    EXPECT_EQ(selhani(), QList<bool>{false});
    EXPECT_FALSE(s.pridatZavod(cesta, zpravy));
    EXPECT_EQ(s.pocetNactenychZavodu(), 10);
    EXPECT_EQ(s.log().size(), 30);
    EXPECT_EQ(s.log().mid(0, 3),
              (QStringList{QStringLiteral("    Závod a"), QStringLiteral("    Zlín, 1. 5. 2026"),
                           QString(128, QLatin1Char('-'))}));
}

// Účastník1 appears in both races and gets 80;75;155. Účastník2 appears only in race "a" and gets
// 30;0;30. Both files are Windows-1250 with CRLF line ends. After evaluation the log starts with
// the summary block and is 12 lines long.
TEST_F(SumarizaceSoubory, EvaluationWritesBothFilesAndReplacesTheLog) {
    SumarizacePoharu s(otevreny);
    ASSERT_TRUE(
        s.pridatZavod(ulozit(QStringLiteral("a"), QStringLiteral("Zlín"), {80, 30}), zpravy));
    ASSERT_TRUE(s.pridatZavod(ulozit(QStringLiteral("b"), QStringLiteral("Brno"), {75}), zpravy));
    const QString strohe = slozka.filePath(NazevSouboruStrohe);
    const QString upravene = slozka.filePath(NazevSouboruUpravene);
    NastaveniSumarizace nastaveni;
    nastaveni.pocetZapocitavanych = QStringLiteral("2");
    ASSERT_TRUE(s.vyhodnotit(nastaveni, strohe, upravene, zpravy));
    EXPECT_EQ(texty(),
              (QStringList{QStringLiteral("Export byl proveden do souboru:\n\n") + strohe,
                           QStringLiteral("Export byl proveden do souboru:\n\n") + upravene}));
    EXPECT_EQ(selhani(), (QList<bool>{false, false}));
    EXPECT_EQ(precist(strohe), Win1250::zakodovat(QStringLiteral(
                                   "Účastník1 ;  ;    ; Zlín ;  ;  ;    ; _ ; K1 ; 80;75;155\r\n"
                                   "Účastník2 ;  ;    ; Zlín ;  ;  ;    ; _ ; K1 ; 30;0;30\r\n")));
    const QByteArray obsahUpravene = precist(upravene);
    EXPECT_TRUE(obsahUpravene.startsWith("\r\n\r\n1. z\xe1vod:\r\n"));
    EXPECT_TRUE(obsahUpravene.endsWith(
        Win1250::zakodovat(QStringLiteral(";Účastník2 ;Zlín; ;_;30;0;30;\r\n"))));
    EXPECT_EQ(s.log().mid(0, 6),
              (QStringList{"", QStringLiteral("     Celkový počet účastníků poháru (přibližný): 2"),
                           "", QStringLiteral("     DOPORUČUJI PROVÉST KONTROLU VÝSTUPŮ!"), "",
                           QString(128, QLatin1Char('-'))}));
    EXPECT_EQ(s.log().size(), 6 + 6);
}

// The default settings ask for more best results than the one loaded race and fail with only one
// race. Both messages are warnings, no file is created and the loading log stays.
TEST_F(SumarizaceSoubory, FailedCheckWritesNothing) {
    SumarizacePoharu s(otevreny);
    ASSERT_TRUE(s.pridatZavod(ulozit(QStringLiteral("a"), QStringLiteral("Zlín"), {80}), zpravy));
    const QString strohe = slozka.filePath(NazevSouboruStrohe);
    EXPECT_FALSE(
        s.vyhodnotit(NastaveniSumarizace{}, strohe, slozka.filePath(NazevSouboruUpravene), zpravy));
    EXPECT_EQ(texty(),
              (QStringList{
                  QStringLiteral("Snižte počet započítávaných nejlepších výsledků alespoň na 1."),
                  DvaZavody}));
    EXPECT_EQ(selhani(), (QList<bool>{false, false}));
    EXPECT_FALSE(QFile::exists(strohe));
    EXPECT_EQ(s.log().size(), 3); // the loaded race stays
}

// With the plain output turned off, an empty path for it is accepted. Only the formatted file is
// attempted, and its missing folder gives one failure message with the path.
TEST_F(SumarizaceSoubory, UnwritableFileIsReportedWithItsPath) {
    SumarizacePoharu s(otevreny);
    ASSERT_TRUE(s.pridatZavod(ulozit(QStringLiteral("a"), QStringLiteral("Zlín"), {80}), zpravy));
    ASSERT_TRUE(s.pridatZavod(ulozit(QStringLiteral("b"), QStringLiteral("Zlín"), {70}), zpravy));
    NastaveniSumarizace n;
    n.pocetZapocitavanych = QStringLiteral("2");
    n.csvStrohy = false;
    const QString cesta = slozka.filePath(QStringLiteral("neni/") + NazevSouboruUpravene);
    EXPECT_FALSE(s.vyhodnotit(n, QString(), cesta, zpravy));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0].text,
              QStringLiteral("Soubor nelze uložit:\n\n%1\n\nSložka, ve které má soubor být, "
                             "neexistuje.")
                  .arg(cesta));
    EXPECT_TRUE(zpravy[0].selhani);
}

// With one race the checks fail before the folder is made. After the second race, the same
// settings pass, the folder is created and both files are written, with one message each.
TEST_F(SumarizaceSoubory, DataFolderIsMadeOnlyAfterTheChecksPass) {
    SumarizacePoharu s(otevreny);
    ASSERT_TRUE(s.pridatZavod(ulozit(QStringLiteral("a"), QStringLiteral("Zlín"), {80}), zpravy));
    const QString data = slozka.filePath(QStringLiteral("data"));
    NastaveniSumarizace n;
    n.pocetZapocitavanych = QStringLiteral("1");
    EXPECT_FALSE(s.vyhodnotitDoSlozky(n, data, zpravy));
    EXPECT_EQ(texty(), QStringList{DvaZavody});
    EXPECT_FALSE(QFileInfo::exists(data));

    ASSERT_TRUE(s.pridatZavod(ulozit(QStringLiteral("b"), QStringLiteral("Brno"), {70}), zpravy));
    zpravy.clear();
    ASSERT_TRUE(s.vyhodnotitDoSlozky(n, data, zpravy));
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(NazevSouboruStrohe)));
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(NazevSouboruUpravene)));
    EXPECT_EQ(zpravy.size(), 2);
}

// The checks run before the folder is attempted: with one race only the check message appears.
// Once they pass, the blocking file gives one failure message, and the log keeps its 3 + 3 loading
// lines.
TEST_F(SumarizaceSoubory, ChecksAreShownRatherThanAFolderThatCannotBeMade) {
    // A file where the data folder should be: the folder cannot be made.
    const QString data = slozka.filePath(QStringLiteral("data"));
    QFile prekazka(data);
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();

    SumarizacePoharu s(otevreny);
    ASSERT_TRUE(s.pridatZavod(ulozit(QStringLiteral("a"), QStringLiteral("Zlín"), {80}), zpravy));
    NastaveniSumarizace n;
    n.pocetZapocitavanych = QStringLiteral("1");
    EXPECT_FALSE(s.vyhodnotitDoSlozky(n, data, zpravy));
    EXPECT_EQ(texty(), QStringList{DvaZavody});

    ASSERT_TRUE(s.pridatZavod(ulozit(QStringLiteral("b"), QStringLiteral("Brno"), {70}), zpravy));
    zpravy.clear();
    EXPECT_FALSE(s.vyhodnotitDoSlozky(n, data, zpravy));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].text.startsWith(QStringLiteral("Složku nelze vytvořit:\n\n") + data))
        << zpravy[0].text.toStdString();
    EXPECT_TRUE(zpravy[0].selhani);
    EXPECT_EQ(s.log().size(), 6); // still the log of the two loaded races
}

} // namespace
