/*
 * Checks the JSON listing of a race file, both through the vypis command and through zavodNaJson,
 * zavodNaJsonText and bodyNaJsonCislo directly. novyZavod gives each test a race filled with
 * default values from a fixed random source, so the defaults are the same on every run. The tests
 * change single fields and compare the result with prvniRozdilJson, which yields an empty string
 * when nothing differs. The checks cover a sample file against a stored JSON fixture, how float
 * points are printed, which slots the counts select, and the key each field is printed under.
 */
#include "io/VypisZavodu.h"

#include "PorovnaniJson.h"
#include "SpusteniCli.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/TestovaciData.h"
#include "model/VychoziZavod.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<Zavod> novyZavod() {
    auto z = std::make_unique<Zavod>();
    // A single fixed value makes the defaults repeatable, so expectations that rest on defaults,
    // such as the fourth cup's settings, hold on every run.
    PevnyNahodnyZdroj nahoda({0.5});
    naplnitVychozimiHodnotami(*z, nahoda);
    return z;
}

QJsonDocument nacistJson(const QByteArray& text) {
    QJsonParseError chyba{};
    const QJsonDocument d = QJsonDocument::fromJson(text, &chyba);
    // A parse error is reported but does not stop the test, so callers check isObject on the
    // result.
    EXPECT_EQ(chyba.error, QJsonParseError::NoError) << chyba.errorString().toStdString();
    return d;
}

// Builds the 40-element boolean array for category slots 1 to 40, true only at the given slot
// numbers; for example, logicke({1, 40}) is true at index 0 and index 39 only.
QJsonArray logicke(std::initializer_list<int> pravdive) {
    QJsonArray a;
    for (int k = 1; k <= 40; ++k)
        a.append(std::find(pravdive.begin(), pravdive.end(), k) != pravdive.end());
    return a;
}

} // namespace

// The fixture was written and printed by a program independent of this one.
TEST(VypisZavodu, SampleRaceFilePrintsTheSampleJson) {
    QFile ocekavany(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.json")));
    ASSERT_TRUE(ocekavany.open(QIODevice::ReadOnly));
    const QJsonDocument ocekavane = nacistJson(ocekavany.readAll());
    ASSERT_TRUE(ocekavane.isObject());

    const BehCli beh = spustitCliVProcesu(
        {QStringLiteral("vypis"), cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"))});
    // ASSERT, so that a failed run does not go on to parse empty output.
    ASSERT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    EXPECT_TRUE(beh.chyby.isEmpty());
    const QJsonDocument skutecne = nacistJson(beh.vystup.toUtf8());
    ASSERT_TRUE(skutecne.isObject());
    // An empty string means the two objects do not differ.
    EXPECT_EQ(prvniRozdilJson(ocekavane.object(), skutecne.object()), QString());
}

TEST(VypisZavodu, PointsAreTheFloatsShortestDecimal) {
    struct Pripad {
        float body;
        double cislo;
    };
    const Pripad pripady[] = {
        {87.3f, 87.3},          {0.1f, 0.1},   {100.0f, 100.0}, {0.0f, 0.0},
        {1.0f / 3, 0.33333334}, {-2.5f, -2.5},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(bodyNaJsonCislo(p.body), p.cislo) << p.body;
    // Widening 87.3f to double gives a value other than 87.3, so a plain cast would not pass this
    // check.
    EXPECT_NE(bodyNaJsonCislo(87.3f), static_cast<double>(87.3f));

    auto z = novyZavod();
    z->Hlidky[1].Body = 87.3f;
    const QByteArray text = zavodNaJsonText(*z);
    // The text output uses the same shortest form.
    EXPECT_TRUE(text.contains("\"Body\": 87.3,\n")) << text.constData();
}

TEST(VypisZavodu, CountsChooseTheSlotsAndControlsAndCupsAreAllListed) {
    auto z = novyZavod();
    // The counts decide how much of each array is printed: slot 3 has a name but lies past
    // PocetOddilu of 2, so it must not appear.
    z->PocetOddilu = 2;
    z->Oddily[2].NazevOddilu = QStringLiteral("Vlaštovky");
    z->Oddily[3].NazevOddilu = QStringLiteral("Nevypsaný");
    z->PocetKategorii = 3;
    z->PocetHlidek = 2;
    z->Hlidky[2].ID = 2;
    z->Hlidky[3].ID = 3;

    const QJsonObject o = zavodNaJson(*z);
    EXPECT_EQ(o.value(QStringLiteral("PocetOddilu")), 2);
    // Slot 1 is not set in this test, so its text is the default that novyZavod filled in.
    EXPECT_EQ(o.value(QStringLiteral("Oddily")),
              QJsonArray({QStringLiteral("neregistrován(a)"), QStringLiteral("Vlaštovky")}));
    EXPECT_EQ(o.value(QStringLiteral("PocetKategorii")), 3);
    EXPECT_EQ(o.value(QStringLiteral("VekoveKategorie")).toArray().size(), 3);
    EXPECT_EQ(o.value(QStringLiteral("PocetHlidek")), 2);
    const QJsonArray hlidky = o.value(QStringLiteral("Hlidky")).toArray();
    ASSERT_EQ(hlidky.size(), 2);
    // Array index 1 is slot 2, because slots are numbered from 1.
    EXPECT_EQ(hlidky[1].toObject().value(QStringLiteral("ID")), 2);

    const QJsonArray discipliny = o.value(QStringLiteral("Discipliny")).toArray();
    // Controls and cups have no count field here and are listed in full, 12 and 4 entries, and the
    // last control is empty by default.
    ASSERT_EQ(discipliny.size(), 12);
    EXPECT_EQ(prvniRozdilJson(discipliny[11], QJsonObject{{"NazevKontroly", ""},
                                                          {"ZkratkaKontroly", ""},
                                                          {"Diskvalifikacni", false},
                                                          {"PlniKategorie", logicke({})}}),
              QString());
    const QJsonArray pohary = o.value(QStringLiteral("Pohary")).toArray();
    ASSERT_EQ(pohary.size(), 4);
    EXPECT_EQ(
        prvniRozdilJson(pohary[3], QJsonObject{{"MaxHlidek", 5},
                                               {"ZapocitatKategorii", logicke({8, 10, 12, 14})}}),
        QString());

    // With no patrols the array is still present, only empty.
    z->PocetHlidek = 0;
    EXPECT_TRUE(zavodNaJson(*z).value(QStringLiteral("Hlidky")).toArray().isEmpty());
}

TEST(VypisZavodu, EveryFieldIsPrintedUnderItsOwnName) {
    auto z = novyZavod();
    InformaceOZavodu& i = z->Informace;
    // The surrounding spaces are set on purpose, because the expected JSON has them trimmed.
    i.ReditelZavodu = QStringLiteral(" Ředitel ");
    i.HlavniRozhodci = QStringLiteral("Rozhodčí");
    i.StavitelTrati = QStringLiteral("Stavitel");
    i.PredsedaPoctarskeKomise = QStringLiteral("Předseda");
    i.DataZpracovali = QStringLiteral("Počtáři");
    i.NazevZavodu = QStringLiteral("Název");
    i.Poradatel = QStringLiteral("Pořadatel");
    i.MistoKonani = QStringLiteral("Místo");
    i.StupenZavodu = 3;
    i.Datum = QStringLiteral("1. 5.");
    z->VekoveKategorie[2] = {QStringLiteral(" Žáci "), QStringLiteral("K2 "), 2014, 2016,
                             QStringLiteral("bílá")};
    Disciplina& d = z->Discipliny[3];
    // Slots 1 and 40 are the two ends of the 40-slot array.
    d = {QStringLiteral("Azimut"), QStringLiteral("Oa"), true, {}};
    d.PlniKategorie[1] = true;
    d.PlniKategorie[40] = true;
    z->Pohary[2].MaxHlidek = 7;
    // Cleared first, so that only slot 22 is true whatever the default was.
    z->Pohary[2].ZapocitatKategorii.vyplnit(false);
    z->Pohary[2].ZapocitatKategorii[22] = true;

    // The count is raised to 2 so that slot 2, filled below, gets printed.
    z->PocetHlidek = 2;
    Hlidka& h = z->Hlidky[2];
    h.Umisteni = 4;
    h.StartovniCislo = 17;
    h.Prijmeni1 = QStringLiteral("Čížek ");
    h.Jmeno1 = QStringLiteral("Jan");
    h.Rocnik1 = QStringLiteral("14");
    h.Oddil1 = QStringLiteral("Vlaštovky [CZ]");
    h.Prijmeni2 = QStringLiteral("Kos");
    h.Jmeno2 = QStringLiteral("Petr");
    h.Rocnik2 = QStringLiteral("13");
    h.Oddil2 = QStringLiteral("Sokol [SK]");
    h.ZkratkaKategorie = QStringLiteral("K6");
    for (int k = 1; k <= 12; ++k) {
        h.VysledekKontroly[k] = QString::number(k);
        h.Zdrzeni[k] = static_cast<int16_t>(10 * k);
    }
    // Trimmed to "ok" in the output, like the other texts.
    h.VysledekKontroly[2] = QStringLiteral(" ok ");
    // Times are stored as fractions of a day and printed as h:mm:ss; for example,
    // (10*3600+2*60+30)/86400 prints as 10:02:30.
    h.PredpokladanyCasStart = (9 * 3600) / 86400.0;
    h.CasStart = (9 * 3600 + 1) / 86400.0;
    h.CasCil = (10 * 3600 + 2 * 60 + 30) / 86400.0;
    h.CasNaTrati = (1 * 3600 + 2 * 60 + 29) / 86400.0;
    h.TrestneMinuty = 6;
    // Forty-five seconds print as 0:00:45, so the hour is not padded to two digits.
    h.ZdrznyCas = 45 / 86400.0;
    h.KonecnyCas = (1 * 3600 + 7 * 60 + 44) / 86400.0;
    h.Body = 150.5f;
    h.Trida = QStringLiteral("I. VT");
    h.Postup = QStringLiteral("postup");
    h.DodatecnaDiskvalifikace = true;
    h.Diskvalifikace = false;
    h.DuvodDiskvalifikace = QStringLiteral("důvod");
    h.ID = 123456789;

    const QJsonObject o = zavodNaJson(*z);
    EXPECT_EQ(prvniRozdilJson(QJsonObject{{"ReditelZavodu", "Ředitel"},
                                          {"HlavniRozhodci", "Rozhodčí"},
                                          {"StavitelTrati", "Stavitel"},
                                          {"PredsedaPoctarskeKomise", "Předseda"},
                                          {"DataZpracovali", "Počtáři"},
                                          {"NazevZavodu", "Název"},
                                          {"Poradatel", "Pořadatel"},
                                          {"MistoKonani", "Místo"},
                                          {"StupenZavodu", 3},
                                          {"Datum", "1. 5."}},
                              o.value(QStringLiteral("Informace"))),
              QString());
    // Array index 1 holds slot 2.
    EXPECT_EQ(prvniRozdilJson(QJsonObject{{"NazevKategorie", "Žáci"},
                                          {"ZkratkaKategorie", "K2"},
                                          {"RokOd", 2014},
                                          {"RokDo", 2016},
                                          {"BarvaTrate", "bílá"}},
                              o.value(QStringLiteral("VekoveKategorie")).toArray()[1]),
              QString());
    EXPECT_EQ(prvniRozdilJson(QJsonObject{{"NazevKontroly", "Azimut"},
                                          {"ZkratkaKontroly", "Oa"},
                                          {"Diskvalifikacni", true},
                                          {"PlniKategorie", logicke({1, 40})}},
                              o.value(QStringLiteral("Discipliny")).toArray()[2]),
              QString());
    EXPECT_EQ(prvniRozdilJson(QJsonObject{{"MaxHlidek", 7}, {"ZapocitatKategorii", logicke({22})}},
                              o.value(QStringLiteral("Pohary")).toArray()[1]),
              QString());

    const QJsonObject hlidka{
        {"Umisteni", 4},
        {"StartovniCislo", 17},
        {"Prijmeni1", "Čížek"},
        {"Jmeno1", "Jan"},
        {"Rocnik1", "14"},
        {"Oddil1", "Vlaštovky [CZ]"},
        {"Prijmeni2", "Kos"},
        {"Jmeno2", "Petr"},
        {"Rocnik2", "13"},
        {"Oddil2", "Sokol [SK]"},
        {"ZkratkaKategorie", "K6"},
        {"VysledekKontroly",
         QJsonArray{"1", "ok", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {"Zdrzeni", QJsonArray{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
        {"PredpokladanyCasStart", "9:00:00"},
        {"CasStart", "9:00:01"},
        {"CasCil", "10:02:30"},
        {"CasNaTrati", "1:02:29"},
        {"TrestneMinuty", 6},
        {"ZdrznyCas", "0:00:45"},
        {"KonecnyCas", "1:07:44"},
        {"Body", 150.5},
        {"Trida", "I. VT"},
        {"Postup", "postup"},
        {"DodatecnaDiskvalifikace", true},
        {"Diskvalifikace", false},
        {"DuvodDiskvalifikace", "důvod"},
        {"ID", 123456789},
    };
    EXPECT_EQ(prvniRozdilJson(hlidka, o.value(QStringLiteral("Hlidky")).toArray()[1]), QString());
}
