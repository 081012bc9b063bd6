#include "results/SetrideniVysledku.h"

#include "common/VypisQString.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

double cas(const char* text) {
    return textNaCas(QString::fromLatin1(text)).value();
}

// One patrol as the ranking sees it; the name tells the patrols apart.
struct Vstup {
    const char* jmeno;
    const char* kategorie;
    const char* konecny;
    int16_t trestneMinuty;
    bool diskvalifikace;
    float body; // from an earlier ranking
};

// Categories K1..K3 at race level 0. Every patrol comes with a stale place and
// class so that a field left unwritten shows.
std::unique_ptr<Zavod> zavodS(const QList<Vstup>& hlidky) {
    auto z = std::make_unique<Zavod>();
    z->PocetKategorii = 3;
    for (int k = 1; k <= 3; ++k)
        z->VekoveKategorie[k].ZkratkaKategorie = QStringLiteral("K%1").arg(k);
    z->Informace.StupenZavodu = 0;
    z->PocetHlidek = static_cast<int16_t>(hlidky.size());
    for (int i = 1; i <= z->PocetHlidek; ++i) {
        const Vstup& v = hlidky[i - 1];
        Hlidka& h = z->Hlidky[i];
        h.Prijmeni1 = QString::fromLatin1(v.jmeno);
        h.ZkratkaKategorie = QString::fromLatin1(v.kategorie);
        h.KonecnyCas = cas(v.konecny);
        h.TrestneMinuty = v.trestneMinuty;
        h.Diskvalifikace = v.diskvalifikace;
        h.Body = v.body;
        h.Umisteni = 99;
        h.Trida = QStringLiteral("stará");
        h.ID = i;
    }
    return z;
}

struct Ocekavani {
    const char* jmeno;
    int16_t umisteni;
    float body;
    const char* trida;
};

void ocekavat(const Zavod& z, const QList<Ocekavani>& ocekavani) {
    ASSERT_EQ(z.PocetHlidek, ocekavani.size());
    for (int i = 1; i <= z.PocetHlidek; ++i) {
        const Hlidka& h = z.Hlidky[i];
        const Ocekavani& o = ocekavani[i - 1];
        EXPECT_EQ(h.Prijmeni1, QString::fromLatin1(o.jmeno)) << "record " << i;
        EXPECT_EQ(h.Umisteni, o.umisteni) << o.jmeno;
        EXPECT_FLOAT_EQ(h.Body, o.body) << o.jmeno;
        EXPECT_EQ(h.Trida, QString::fromUtf8(o.trida)) << o.jmeno;
    }
}

// Patrols of three known categories, two unknown ones and none, mixed up.
const QList<Vstup> smiseneHlidky = {
    {"G", "K2", "1:00:00", 0, false, 0},
    {"J", "X9", "0:50:00", 0, false, 0},
    {"A", "K1", "1:10:00", 3, false, 0},
    {"K", "X8", "0:40:00", 0, false, 0},
    {"H", " K2", "1:06:00", 2, false, 0},
    {"B", "K1", "1:12:00", 0, false, 0},
    {"D", "K1", "0:00:00", 0, false, 85}, // no result yet: keeps its points
    {"L", "X9 ", "0:45:00", 0, false, 0},
    {"C", "K1", "1:10:00", 3, false, 0},
    {"M", "", "0:30:00", 0, false, 50},  // no category
    {"E", "K1", "1:00:00", 0, true, 40}, // disqualified with the best time
    {"F", "K1", "1:10:00", 5, false, 0},
    {"D2", "K1", "0:00:00", 0, false, 0},
    {"I", "K2", "2:10:00", 0, false, 0},
    {"N", "K3", "1:30:00", 4, true, 0}, // only a disqualified patrol has a time
    {"O", "K3", "0:00:00", 0, false, 12},
};

// Within a category: no result, then by final time and penalty minutes, then the
// disqualified. Unknown categories follow in the order they first appear.
const QList<Ocekavani> smiseneVysledky = {
    {"D", 0, 85, "II. VT"},   {"D2", 0, 0, ""},          {"A", 1, 100, "I. VT"},
    {"C", 1, 100, "I. VT"},   // a tie shares the place
    {"F", 2, 100, "I. VT"},   // more penalty minutes: no tie
    {"B", 3, 97.1f, "I. VT"}, // 97.142…
    {"E", 0, 0, ""},          {"G", 1, 100, "I. VT"},    {"H", 2, 90, "II. VT"},
    {"I", 3, 0, ""},          {"O", 0, 12, ""},          {"N", 0, 0, ""},
    {"L", 1, 100, "I. VT"},   {"J", 2, 88.9f, "II. VT"}, // 88.888…
    {"K", 1, 100, "I. VT"},   {"M", 0, 0, ""},
};

TEST(SetriditVysledkovouListinu, RanksEveryCategory) {
    auto z = zavodS(smiseneHlidky);
    SetriditVysledkovouListinu(*z);
    ocekavat(*z, smiseneVysledky);
}

// A final time below zero (entered before it was refused, or built in memory) and
// the infinities of a damaged file are no result: they get no place, keep their
// points, come first in their category and do not become its reference time.
TEST(SetriditVysledkovouListinu, FinalTimesThatAreNoResultRankAsNone) {
    auto z = zavodS({
        {"B", "K1", "1:00:00", 0, false, 0},
        {"A", "K1", "-0:10:00", 0, false, 5},
        {"C", "K1", "1:06:40", 0, false, 0},
        {"D", "K1", "0:00:00", 0, false, 7},
        {"E", "K1", "0:00:00", 0, false, 9},
    });
    z->Hlidky[4].KonecnyCas = std::numeric_limits<double>::infinity();
    z->Hlidky[5].KonecnyCas = -std::numeric_limits<double>::infinity();

    SetriditVysledkovouListinu(*z);

    ocekavat(*z, {{"A", 0, 5, ""},
                  {"D", 0, 7, ""},
                  {"E", 0, 9, ""},
                  {"B", 1, 100, "I. VT"},
                  {"C", 2, 88.9f, "II. VT"}}); // not 800 and 866,7 against -0:10:00
}

TEST(SetriditVysledkovouListinu, ASecondRunChangesNothing) {
    auto z = zavodS(smiseneHlidky);
    SetriditVysledkovouListinu(*z);
    const Zavod poPrvnim = *z;
    SetriditVysledkovouListinu(*z);
    EXPECT_TRUE(*z == poPrvnim);
}

TEST(SetriditVysledkovouListinu, RecordsMoveWithAllTheirFields) {
    auto z = zavodS({{"B", "K1", "1:20:00", 0, false, 0}, {"A", "K1", "1:10:00", 0, false, 0}});
    z->Hlidky[1].Oddil1 = QStringLiteral("Oddíl B");
    z->Hlidky[1].VysledekKontroly[3] = QStringLiteral("7");
    z->Hlidky[1].CasStart = cas("10:00:00");
    const Hlidka b = z->Hlidky[1];
    SetriditVysledkovouListinu(*z);
    EXPECT_FLOAT_EQ(z->Hlidky[2].Body, 85.7f);
    Hlidka ocekavana = b;
    ocekavana.Umisteni = 2;
    ocekavana.Body = z->Hlidky[2].Body;
    ocekavana.Trida = QStringLiteral("II. VT");
    EXPECT_TRUE(z->Hlidky[2] == ocekavana);
}

// Final times computed from different start and finish times can differ in the
// last bits while showing the same second; they still tie.
TEST(SetriditVysledkovouListinu, TimesOfTheSameSecondTie) {
    auto z = zavodS({{"A", "K1", "1:10:00", 3, false, 0},
                     {"B", "K1", "1:10:00", 3, false, 0},
                     {"C", "K1", "1:12:00", 0, false, 0}});
    z->Hlidky[1].KonecnyCas = std::nextafter(z->Hlidky[1].KonecnyCas, 1.0);
    SetriditVysledkovouListinu(*z);
    ocekavat(*z, {{"A", 1, 100, "I. VT"}, {"B", 1, 100, "I. VT"}, {"C", 2, 97.1f, "I. VT"}});
}

TEST(SetriditVysledkovouListinu, ClassesFollowTheRaceLevel) {
    auto z = zavodS({{"A", "K1", "1:00:00", 0, false, 0},
                     {"B", "K1", "1:03:00", 0, false, 0},
                     {"C", "K1", "1:06:00", 0, false, 0}});
    z->Informace.StupenZavodu = 2;
    SetriditVysledkovouListinu(*z);
    ocekavat(*z, {{"A", 1, 100, "III. VT"}, {"B", 2, 95, "III. VT"}, {"C", 3, 90, ""}});
}

TEST(SetriditVysledkovouListinu, AnEmptyRaceStaysEmpty) {
    auto z = zavodS({});
    z->Hlidky[1].Prijmeni1 = QStringLiteral("volný slot");
    const Zavod pred = *z;
    SetriditVysledkovouListinu(*z);
    EXPECT_TRUE(*z == pred);
}

// The race read from one file is ranked and written, in ranked order, to another.
TEST(SetriditVysledkovouListinu, RanksARaceReadFromItsFile) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString vstup = slozka.filePath(QStringLiteral("vstup.dat"));
    const QString vystup = slozka.filePath(QStringLiteral("vystup.dat"));
    ASSERT_EQ(ulozitZavod(*zavodS(smiseneHlidky), vstup), QString());

    auto z = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(vstup, *z), QString());
    SetriditVysledkovouListinu(*z);
    ASSERT_EQ(ulozitZavod(*z, vystup), QString());

    auto ulozeny = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(vystup, *ulozeny), QString());
    ocekavat(*ulozeny, smiseneVysledky);
}

} // namespace
