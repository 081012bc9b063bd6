/*
 * Tests SpocitatVysledekHlidky, which turns the texts of the result entry form into a patrol's
 * result. The form holds start and finish as hours, minutes and seconds, and per control the
 * penalty minutes, holding seconds and a disqualification tick. The result holds the times, the
 * penalty total, the control marks and the disqualification. Each test starts from zakladniVstup
 * and changes a few controls. SkriptovaneDialogy scripts the reason dialog and logs every call, so
 * a refused input shows as one message and an empty result.
 */
#include "results/VysledekHlidky.h"

#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/Cas.h"

#include <gtest/gtest.h>

namespace {

// A penalty control: both its penalty and holding boxes are shown, and it is not ticked.
RadekKontroly trestna(const QString& minuty, const QString& zdrzeni = QStringLiteral("0")) {
    return {true, true, minuty, zdrzeni, false};
}

// A disqualifying control: only the holding box and the tick are shown, and its penalty text is
// zero.
RadekKontroly diskvalifikacni(bool diskvalifikace, const QString& zdrzeni = QStringLiteral("0")) {
    return {false, true, QStringLiteral("0"), zdrzeni, diskvalifikace};
}

// Control 1 penalty, 2 disqualifying, 3 not taken by the category, 4..11
// penalty, 12 without an abbreviation (not used); start 10:00:00, finish 11:23:45.
VstupVysledku zakladniVstup() {
    VstupVysledku v;
    for (int k = 1; k <= 11; ++k) {
        v.zkratkyKontrol[k] = QStringLiteral("K%1").arg(k);
        v.kontroly[k] = trestna(QStringLiteral("0"));
    }
    v.kontroly[2] = diskvalifikacni(false);
    // A default row shows no box. With an abbreviation it is marked "--" (control 3); without one,
    // like control 12, its mark stays empty.
    v.kontroly[3] = RadekKontroly{};
    v.kontroly[12] = RadekKontroly{};
    v.start = {QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00")};
    v.cil = {QStringLiteral("11"), QStringLiteral("23"), QStringLiteral("45")};
    return v;
}

// Times are compared as their display text, so a failure shows a readable clock value.
QString cas(double hodnota) {
    return casNaText(hodnota);
}

class VysledekHlidkyTest : public ::testing::Test {
protected:
    SkriptovaneDialogy dialogy;
};

TEST_F(VysledekHlidkyTest, TheWorkedExample) {
    VstupVysledku v = zakladniVstup();
    v.kontroly[1] = trestna(QStringLiteral("5"), QStringLiteral("120"));
    v.kontroly[7] = trestna(QStringLiteral("3"));

    const auto vysledek = SpocitatVysledekHlidky(v, dialogy);
    ASSERT_TRUE(vysledek);
    EXPECT_EQ(cas(vysledek->CasStart), QStringLiteral("10:00:00"));
    EXPECT_EQ(cas(vysledek->CasCil), QStringLiteral("11:23:45"));
    EXPECT_EQ(cas(vysledek->CasNaTrati), QStringLiteral("1:23:45"));
    EXPECT_EQ(cas(vysledek->ZdrznyCas), QStringLiteral("0:02:00"));
    // 11:23:45 - 10:00:00 = 1:23:45 on course. Minus the 120 s held at control 1 this gives
    // 1:21:45, and adding 5 + 3 = 8 penalty minutes gives 1:29:45.
    EXPECT_EQ(cas(vysledek->VyslednyCas), QStringLiteral("1:21:45"));
    EXPECT_EQ(vysledek->TrestneMinuty, 8);
    EXPECT_EQ(cas(vysledek->KonecnyCas), QStringLiteral("1:29:45"));
    EXPECT_FALSE(vysledek->Diskvalifikace);
    EXPECT_FALSE(vysledek->DodatecnaDiskvalifikace);
    EXPECT_TRUE(vysledek->DuvodDiskvalifikace.isEmpty());
    // A result with no disqualification opens no dialog at all.
    EXPECT_TRUE(dialogy.volani().isEmpty());

    // Penalty controls show their minutes, the unticked disqualifying control shows "ok", the
    // unused control shows "--" and control 12 shows nothing.
    const QStringList texty = {"5", "ok", "--", "0", "0", "0", "3", "0", "0", "0", "0", ""};
    for (int k = 1; k <= PocetKontrol; ++k)
        EXPECT_EQ(vysledek->VysledekKontroly[k], texty[k - 1]) << "K" << k;
    EXPECT_EQ(vysledek->Zdrzeni[1], 120);
    EXPECT_EQ(vysledek->Zdrzeni[2], 0);
}

TEST_F(VysledekHlidkyTest, AFinishNotLaterThanTheStartIsRefused) {
    const PoleCasu cile[] = {
        {"10", "00", "00"}, // equal
        {"9", "59", "59"},
        {"0", "00", "00"}, // a course over midnight cannot be entered
    };
    for (const PoleCasu& cil : cile) {
        dialogy.vymazat();
        VstupVysledku v = zakladniVstup();
        v.kontroly[2] = diskvalifikacni(true); // no reason is asked for a refused result
        v.cil = cil;
        EXPECT_FALSE(SpocitatVysledekHlidky(v, dialogy)) << cil.hodiny.toStdString();
        // The one logged call is the message, so the times are judged before anything about the
        // tick on control 2.
        ASSERT_EQ(dialogy.volani().size(), 1);
        const auto& zprava = dialogy.volani().first();
        EXPECT_EQ(zprava.druh, SkriptovaneDialogy::Druh::Zprava);
        EXPECT_EQ(zprava.text, QStringLiteral("Zadané časy jsou nelogické."));
        EXPECT_EQ(zprava.titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(zprava.ikona, Dialogy::Ikona::Informace);
    }
}

TEST_F(VysledekHlidkyTest, AFailedDisqualifyingControlAsksTheReasonCutTo40Characters) {
    VstupVysledku v = zakladniVstup();
    v.kontroly[1] = trestna(QStringLiteral("4"));
    v.kontroly[2] = diskvalifikacni(true, QStringLiteral("60"));
    const QString duvod = QStringLiteral("Stan spadl dřív, než rozhodčí došel k hlídce, podruhé");
    // The scripted reply is padded with spaces. The stored reason equals duvod.left(40), so the
    // reply is trimmed before it is cut; cutting first would keep three spaces and only 37
    // characters of text.
    dialogy.zadat(QStringLiteral("   ") + duvod + QStringLiteral("  "));

    const auto vysledek = SpocitatVysledekHlidky(v, dialogy);
    ASSERT_TRUE(vysledek);
    EXPECT_EQ(vysledek->VysledekKontroly[2], QStringLiteral("D"));
    EXPECT_TRUE(vysledek->Diskvalifikace);
    EXPECT_FALSE(vysledek->DodatecnaDiskvalifikace);
    EXPECT_EQ(vysledek->DuvodDiskvalifikace, duvod.left(40));
    ASSERT_EQ(dialogy.volani().size(), 1);
    const auto& dotaz = dialogy.volani().first();
    EXPECT_EQ(dotaz.druh, SkriptovaneDialogy::Druh::Vstup);
    EXPECT_EQ(dotaz.text, QStringLiteral("Napište důvod diskvalifikace (max. 40 znaků)."));
    EXPECT_EQ(dotaz.titulek, QStringLiteral("Důvod diskvalifikace"));
    EXPECT_TRUE(dotaz.vychozi.isEmpty());
    // The disqualified patrol keeps its computed times; holding at a
    // disqualifying control is deducted as anywhere else.
    EXPECT_EQ(vysledek->TrestneMinuty, 4);
    EXPECT_EQ(vysledek->Zdrzeni[2], 60);
    // 1:23:45 - 60 s = 1:22:45, plus 4 penalty minutes = 1:26:45.
    EXPECT_EQ(cas(vysledek->KonecnyCas), QStringLiteral("1:26:45"));
}

TEST_F(VysledekHlidkyTest, TheAdditionalDisqualificationAloneDisqualifies) {
    VstupVysledku v = zakladniVstup();
    v.kontroly[1] = trestna(QStringLiteral("2"));
    // Only the additional flag is set. Control 2 stays unticked and is still marked "ok".
    v.dodatecnaDiskvalifikace = true;
    dialogy.zadat(QStringLiteral("nesportovní chování"));

    const auto vysledek = SpocitatVysledekHlidky(v, dialogy);
    ASSERT_TRUE(vysledek);
    EXPECT_TRUE(vysledek->Diskvalifikace);
    EXPECT_TRUE(vysledek->DodatecnaDiskvalifikace);
    EXPECT_EQ(vysledek->DuvodDiskvalifikace, QStringLiteral("nesportovní chování"));
    EXPECT_EQ(vysledek->VysledekKontroly[1], QStringLiteral("2"));
    EXPECT_EQ(vysledek->VysledekKontroly[2], QStringLiteral("ok"));
    // 1:23:45 + 2 minutes = 1:25:45: the disqualification leaves the times as computed.
    EXPECT_EQ(cas(vysledek->KonecnyCas), QStringLiteral("1:25:45"));
}

TEST_F(VysledekHlidkyTest, ACancelledReasonLeavesThePatrolDisqualified) {
    VstupVysledku v = zakladniVstup();
    v.kontroly[2] = diskvalifikacni(true);
    // An empty reply is scripted. The disqualification comes from the tick, whatever reason is
    // returned.
    dialogy.zadat(QString());

    const auto vysledek = SpocitatVysledekHlidky(v, dialogy);
    ASSERT_TRUE(vysledek);
    EXPECT_TRUE(vysledek->Diskvalifikace);
    EXPECT_TRUE(vysledek->DuvodDiskvalifikace.isEmpty());
}

TEST_F(VysledekHlidkyTest, HiddenBoxesCountNothing) {
    VstupVysledku v = zakladniVstup();
    // What a hidden box might still hold is not the patrol's.
    v.kontroly[3] = {false, false, QStringLiteral("9"), QStringLiteral("500"), true};
    // Control 2 shows no penalty box, so its 7 minutes are ignored, while its visible holding of
    // 15 s is deducted.
    v.kontroly[2] = {false, true, QStringLiteral("7"), QStringLiteral("15"), false};

    const auto vysledek = SpocitatVysledekHlidky(v, dialogy);
    ASSERT_TRUE(vysledek);
    // The hidden control 3 counts neither its 9 minutes, nor its 500 s of holding, nor its tick.
    EXPECT_EQ(vysledek->VysledekKontroly[3], QStringLiteral("--"));
    EXPECT_EQ(vysledek->Zdrzeni[3], 0);
    EXPECT_EQ(vysledek->TrestneMinuty, 0);
    EXPECT_EQ(vysledek->Zdrzeni[2], 15);
    EXPECT_EQ(cas(vysledek->ZdrznyCas), QStringLiteral("0:00:15"));
    EXPECT_FALSE(vysledek->Diskvalifikace);
}

TEST_F(VysledekHlidkyTest, EmptyBoxesCountAsZero) {
    VstupVysledku v = zakladniVstup();
    v.start = {QString(), QString(), QString()};
    // Empty start boxes read as 0:00:00. The finish of 1 hour, empty minutes and 5 seconds reads
    // as 1:00:05.
    v.cil = {QStringLiteral("1"), QString(), QStringLiteral("5")};
    v.kontroly[1] = trestna(QStringLiteral("6"), QString());

    const auto vysledek = SpocitatVysledekHlidky(v, dialogy);
    ASSERT_TRUE(vysledek);
    EXPECT_EQ(cas(vysledek->CasStart), QStringLiteral("0:00:00"));
    EXPECT_EQ(cas(vysledek->CasNaTrati), QStringLiteral("1:00:05"));
    EXPECT_EQ(vysledek->Zdrzeni[1], 0);
    // 1:00:05 + 6 minutes = 1:06:05, and the empty holding counts as zero.
    EXPECT_EQ(cas(vysledek->KonecnyCas), QStringLiteral("1:06:05"));
}

// A final time of zero or below would rank first and ruin every other patrol's
// points (one holding typed 2600 instead of 260): it is refused like a finish
// before the start, before the reason of a disqualification is asked.
TEST_F(VysledekHlidkyTest, AFinalTimeOfZeroOrBelowIsRefused) {
    struct Pripad {
        const char* nazev;
        const char* cil;      // minutes after 10:00:00
        const char* minuty;   // penalty at control 1
        const char* zdrzeni1; // holding at control 1
        const char* zdrzeni4; // holding at control 4
    };
    // Each finish is 10:05:00 or 10:40:00. With 300 s on course, 300 s of holding leaves exactly
    // zero, 600 s leaves -5:00, and 200 + 100 s leaves zero again. With 2400 s on course, 2600 s
    // of holding plus 2 minutes gives -80 s.
    const Pripad pripady[] = {
        {"exactly zero", "05", "0", "300", "0"},
        {"below zero", "05", "0", "600", "0"},
        {"holding summed over two controls", "05", "0", "200", "100"},
        {"2600 instead of 260", "40", "2", "2600", "0"},
    };
    for (const Pripad& p : pripady) {
        // The log is emptied per case, so the message check covers only that case.
        dialogy.vymazat();
        VstupVysledku v = zakladniVstup();
        v.cil = {QStringLiteral("10"), QString::fromLatin1(p.cil), QStringLiteral("00")};
        v.kontroly[1] = trestna(QString::fromLatin1(p.minuty), QString::fromLatin1(p.zdrzeni1));
        v.kontroly[4] = trestna(QStringLiteral("0"), QString::fromLatin1(p.zdrzeni4));
        v.kontroly[2] = diskvalifikacni(true);
        EXPECT_FALSE(SpocitatVysledekHlidky(v, dialogy)) << p.nazev;
        EXPECT_EQ(dialogy.zpravy(), QStringList{QStringLiteral("Zadané časy jsou nelogické.")})
            << p.nazev;
    }
}

TEST_F(VysledekHlidkyTest, TimesBelowZeroAndOfADayOrMoreKeepTheirValue) {
    // Holding longer than the time on course, made up for by penalty minutes:
    // the resulting time is below zero, the final time one second.
    VstupVysledku kratka = zakladniVstup();
    kratka.start = {QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00")};
    kratka.cil = {QStringLiteral("10"), QStringLiteral("05"), QStringLiteral("01")};
    // 5:01 is 301 s on course. Minus 900 s of holding this gives -599 s (-0:09:59), and 10 penalty
    // minutes add 600 s, leaving 1 s.
    kratka.kontroly[1] = trestna(QStringLiteral("10"), QStringLiteral("900"));
    const auto zaporny = SpocitatVysledekHlidky(kratka, dialogy);
    ASSERT_TRUE(zaporny);
    EXPECT_EQ(cas(zaporny->VyslednyCas), QStringLiteral("-0:09:59"));
    EXPECT_EQ(cas(zaporny->KonecnyCas), QStringLiteral("0:00:01"));
    EXPECT_TRUE(dialogy.volani().isEmpty());

    // The whole day on course and the most penalty minutes there can be.
    VstupVysledku dlouha = zakladniVstup();
    dlouha.start = {QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("01")};
    dlouha.cil = {QStringLiteral("23"), QStringLiteral("59"), QStringLiteral("59")};
    for (int k = 1; k <= PocetKontrol; ++k)
        dlouha.kontroly[k] = trestna(QStringLiteral("99"));
    const auto dlouhy = SpocitatVysledekHlidky(dlouha, dialogy);
    ASSERT_TRUE(dlouhy);
    // 12 controls × 99 minutes = 1188, so control 12 counts even without an abbreviation.
    EXPECT_EQ(dlouhy->TrestneMinuty, 1188);
    // 23:59:58 on course plus 1188 minutes (19:48:00) gives 43:47:58: the hours go past 24 and do
    // not wrap.
    EXPECT_EQ(cas(dlouhy->KonecnyCas), QStringLiteral("43:47:58"));
}

} // namespace
