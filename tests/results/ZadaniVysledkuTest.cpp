/*
 * Tests ZadaniVysledku, which drives result entry over the results table. Selecting exactly one
 * row and calling nacistAktualniRadek loads that patrol into form fields, and upravit switches
 * from browsing to editing. In editing mode potvrdit computes the result, hands it to a summary
 * callback, then writes both the row and the record of the patrol's ID. The fixture fills a race
 * with sample results, builds the tables, scripts the dialogs and collects every summary in
 * souhrny.
 */
#include "results/ZadaniVysledku.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "results/ZavodVysledku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

// How a loaded control row presents itself: not used, penalty or disqualifying.
enum class Druh { Neplni, Trestna, Diskvalifikacni };

// Read from the shown boxes. No holding box means the category does not use the control. With one,
// a shown penalty box means a penalty control, and otherwise the control is disqualifying.
Druh druh(const RadekKontroly& r) {
    if (!r.zobrazeneZdrzeni)
        return Druh::Neplni;
    return r.zobrazenyTrestneMinuty ? Druh::Trestna : Druh::Diskvalifikacni;
}

class ZadaniVysledkuTest : public ::testing::Test {
protected:
    ZadaniVysledkuTest() {
        naplnitZavodVysledku(data.zavod());
        NaplnitTabulky(data);
    }

    Mrizka& vsl() { return data.vysledkovaListina(); }
    // Selects one full row, from column 1 to the last column. Loading and editing act on the
    // current selection.
    void vybrat(int radek) { vsl().nastavVyber(radek, 1, radek, SloupcuVysledkoveListiny - 1); }

    // A failed load fails the test but still returns an empty NactenaHlidka, so the caller can go
    // on.
    NactenaHlidka nacist(int radek) {
        vybrat(radek);
        const auto h = zadani.nacistAktualniRadek();
        EXPECT_TRUE(h);
        return h.value_or(NactenaHlidka{});
    }

    // Loads the row and starts editing it, as "Upravit" does.
    VstupVysledku upravit(int radek) {
        const NactenaHlidka h = nacist(radek);
        EXPECT_TRUE(zadani.upravit());
        return h.pole;
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data{nahoda};
    // Built from data and dialogs, which are declared above it because members are initialized in
    // declaration order.
    ZadaniVysledku zadani{data, dialogy};
    QList<VysledekHlidky> souhrny;
    // A summary callback that only records each result, so that tests can count and inspect what
    // was shown.
    ZadaniVysledku::ZobrazeniSouhrnu souhrn = [this](const VysledekHlidky& v) {
        souhrny.append(v);
    };
};

TEST_F(ZadaniVysledkuTest, APatrolWithoutAResultLoadsWithItsCategorysControlsAndPlannedStart) {
    const NactenaHlidka h = nacist(1);
    EXPECT_EQ(h.titulek, QStringLiteral("Hlídka číslo  1  -  Mladší žáci"));
    EXPECT_EQ(h.zavodnik1, QStringLiteral("J. Novák (10) - Zlín"));
    EXPECT_EQ(h.zavodnik2, QStringLiteral("P. Dvořák (11) - Brno"));
    // Mladší žáci uses controls 2 and 4 as disqualifying, and controls 11 and 12 not at all.
    const Druh druhy[] = {Druh::Trestna,         Druh::Diskvalifikacni, Druh::Trestna,
                          Druh::Diskvalifikacni, Druh::Trestna,         Druh::Trestna,
                          Druh::Trestna,         Druh::Trestna,         Druh::Trestna,
                          Druh::Trestna,         Druh::Neplni,          Druh::Neplni};
    for (int k = 1; k <= PocetKontrol; ++k) {
        const RadekKontroly& r = h.pole.kontroly[k];
        EXPECT_EQ(druh(r), druhy[k - 1]) << "K" << k;
        EXPECT_EQ(r.trestneMinuty, QStringLiteral("0")) << "K" << k;
        EXPECT_EQ(r.zdrzeni, QStringLiteral("0")) << "K" << k;
        EXPECT_FALSE(r.diskvalifikace) << "K" << k;
    }
    EXPECT_FALSE(h.pole.dodatecnaDiskvalifikace);
    // With no result yet, the planned start fills the start boxes and the finish reads 0, 00, 00.
    EXPECT_EQ(h.pole.start,
              (PoleCasu{QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00")}));
    EXPECT_EQ(h.pole.cil,
              (PoleCasu{QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("00")}));
    // Row 1 holds the patrol with ID 101.
    EXPECT_EQ(zadani.idZpracovavaneHlidky(), 101);
    EXPECT_EQ(zadani.radekZpracovavaneHlidky(), 1);
}

TEST_F(ZadaniVysledkuTest, APatrolWithAResultLoadsItsMarksAndActualStart) {
    const NactenaHlidka h = nacist(2);
    EXPECT_EQ(h.titulek, QStringLiteral("Hlídka číslo  2  -  Starší žáci"));
    // A single racer's second line has only the separators and the mark.
    EXPECT_EQ(h.zavodnik2, QStringLiteral(".  () - _"));
    const RadekKontroly& k1 = h.pole.kontroly[1];
    EXPECT_EQ(druh(k1), Druh::Trestna);
    EXPECT_EQ(k1.trestneMinuty, QStringLiteral("12"));
    EXPECT_EQ(k1.zdrzeni, QStringLiteral("30"));
    EXPECT_EQ(druh(h.pole.kontroly[2]), Druh::Diskvalifikacni);
    EXPECT_TRUE(h.pole.kontroly[2].diskvalifikace);
    EXPECT_EQ(h.pole.kontroly[2].trestneMinuty, QStringLiteral("0"));
    EXPECT_EQ(druh(h.pole.kontroly[3]), Druh::Neplni);
    EXPECT_FALSE(h.pole.kontroly[4].diskvalifikace);
    EXPECT_EQ(druh(h.pole.kontroly[11]), Druh::Trestna);
    // The stored additional disqualification is loaded back into the form.
    EXPECT_TRUE(h.pole.dodatecnaDiskvalifikace);
    // With a result, the actual start of 10:03:00 is loaded.
    EXPECT_EQ(h.pole.start,
              (PoleCasu{QStringLiteral("10"), QStringLiteral("03"), QStringLiteral("00")}));
    EXPECT_EQ(h.pole.cil,
              (PoleCasu{QStringLiteral("11"), QStringLiteral("00"), QStringLiteral("00")}));
    EXPECT_EQ(zadani.idZpracovavaneHlidky(), 102);
}

TEST_F(ZadaniVysledkuTest, OnlyTheMarksOfTheControlsKindAreLoaded) {
    struct Pripad {
        int kontrola; // 1 penalty, 2 disqualifying
        const char* bunka;
        const char* minuty;
        bool diskvalifikace;
    };
    // Marks left from the time a control was judged otherwise carry nothing over.
    const Pripad pripady[] = {
        {1, "7", "7", false},  {1, "ok", "0", false}, {1, "D", "0", false},
        {1, "--", "0", false}, {1, "", "0", false},   {2, "D", "0", true},
        {2, "ok", "0", false}, {2, "12", "0", false}, {2, "--", "0", false},
    };
    // Control 1 loads only a number as its minutes, and anything else as 0. Control 2 loads only
    // "D" as a tick.
    for (const Pripad& p : pripady) {
        // Kontrola1 + k - 1 is the column of control k.
        vsl().nastavText(1, Vsl::Kontrola1 + p.kontrola - 1, QString::fromLatin1(p.bunka));
        const RadekKontroly r = nacist(1).pole.kontroly[p.kontrola];
        EXPECT_EQ(r.trestneMinuty, QString::fromLatin1(p.minuty)) << p.kontrola << p.bunka;
        EXPECT_EQ(r.diskvalifikace, p.diskvalifikace) << p.kontrola << p.bunka;
    }
}

TEST_F(ZadaniVysledkuTest, APatrolOfNoKnownCategoryShowsNoControlAndOnlyItsNumber) {
    // Rows 3 and 4 hold patrols of no category in the race, so every control row loads as a
    // default row.
    for (int radek : {3, 4}) {
        const NactenaHlidka h = nacist(radek);
        EXPECT_EQ(h.titulek, QStringLiteral("Hlídka číslo  %1").arg(radek));
        for (int k = 1; k <= PocetKontrol; ++k)
            EXPECT_EQ(h.pole.kontroly[k], RadekKontroly{}) << radek << " K" << k;
    }
}

TEST_F(ZadaniVysledkuTest, TwoDigitHoursAreSplitOff) {
    // Row 1 has no final time, so the planned start is what fills the start boxes.
    vsl().nastavText(1, Vsl::PredpokladanyCasStart, QStringLiteral("9:05:07"));
    vsl().nastavText(1, Vsl::CasCil, QStringLiteral("12:34:56"));
    NactenaHlidka h = nacist(1);
    EXPECT_EQ(h.pole.start,
              (PoleCasu{QStringLiteral("9"), QStringLiteral("05"), QStringLiteral("07")}));
    EXPECT_EQ(h.pole.cil,
              (PoleCasu{QStringLiteral("12"), QStringLiteral("34"), QStringLiteral("56")}));

    // With a final time the actual start is shown.
    vsl().nastavText(1, Vsl::KonecnyCas, QStringLiteral("2:00:00"));
    vsl().nastavText(1, Vsl::CasStart, QStringLiteral("10:30:01"));
    h = nacist(1);
    EXPECT_EQ(h.pole.start,
              (PoleCasu{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("01")}));
}

TEST_F(ZadaniVysledkuTest, ARowWithoutANumberedIdKeepsThePatrolBeforeIt) {
    nacist(2);
    // Patrol 102 was loaded from row 2. Once row 1's ID is cleared, loading row 1 keeps ID 102
    // while the row number follows the selection.
    vsl().nastavText(1, Vsl::ID, QString());
    nacist(1);
    EXPECT_EQ(zadani.idZpracovavaneHlidky(), 102);
    EXPECT_EQ(zadani.radekZpracovavaneHlidky(), 1);
}

TEST_F(ZadaniVysledkuTest, EditingNeedsExactlyOneSelectedRow) {
    // With two rows selected, editing is neither allowed nor started, and the mode stays
    // Prohlizeni.
    vsl().nastavVyber(1, 1, 2, SloupcuVysledkoveListiny - 1);
    EXPECT_FALSE(zadani.upravitPovoleno());
    EXPECT_FALSE(zadani.upravit());
    EXPECT_EQ(zadani.rezim(), RezimVysledku::Prohlizeni);
    vybrat(2);
    EXPECT_TRUE(zadani.upravitPovoleno());
    EXPECT_TRUE(zadani.upravit());
    EXPECT_EQ(zadani.rezim(), RezimVysledku::Upravy);
}

TEST_F(ZadaniVysledkuTest, ConfirmingWritesTheRowAndTheRecordOfThePatrolsId) {
    Hlidka& zaznam = data.zavod().Hlidky[1];
    // Place, points, class and advancement set here are expected unchanged in the written row and
    // record.
    zaznam.Umisteni = 3;
    zaznam.Body = 87.5f;
    zaznam.Trida = QStringLiteral("II. VT");
    zaznam.Postup = QStringLiteral("P");
    ZobrazitVysledkyKomplet(data);
    const Hlidka druhaPred = data.zavod().Hlidky[2];

    VstupVysledku v = upravit(1);
    v.kontroly[1].trestneMinuty = QStringLiteral("5");
    v.kontroly[1].zdrzeni = QStringLiteral("120");
    v.kontroly[3].trestneMinuty = QStringLiteral("3");
    v.cil = {QStringLiteral("11"), QStringLiteral("23"), QStringLiteral("45")};
    // The table is reordered while the patrol is edited: the row goes by its ID.
    vsl().vymenitRadky(1, 2, 1);
    const QStringList druhyRadek = vsl().radek(1);

    // Patrol 101 now sits in row 2, and row 1, which holds the other patrol, must stay untouched.
    ASSERT_TRUE(zadani.potvrdit(v, souhrn));
    EXPECT_EQ(zadani.rezim(), RezimVysledku::Prohlizeni);
    ASSERT_EQ(souhrny.size(), 1);
    EXPECT_EQ(vsl().radek(1), druhyRadek);

    // Control 3 got 3 minutes and control 11 is unused ("--"). Control 12 has no mark, other
    // penalty controls store 0, and the unticked disqualifying ones store "ok".
    const QStringList kontroly = {"5", "ok", "3", "ok", "0", "0", "0", "0", "0", "0", "--", ""};
    for (int k = 1; k <= PocetKontrol; ++k) {
        EXPECT_EQ(vsl().text(2, Vsl::Kontrola1 + k - 1), kontroly[k - 1]) << "K" << k;
        EXPECT_EQ(vsl().text(2, Vsl::Zdrzeni1 + k - 1), k == 1 ? "120" : "0") << "K" << k;
    }
    // As in the worked example, 1:23:45 - 2:00 + 8 minutes = 1:29:45. The points are written with
    // a decimal comma.
    const std::pair<int, const char*> bunky[] = {
        {Vsl::Umisteni, "3"},         {Vsl::PredpokladanyCasStart, "10:00:00"},
        {Vsl::CasStart, "10:00:00"},  {Vsl::CasCil, "11:23:45"},
        {Vsl::CasNaTrati, "1:23:45"}, {Vsl::TrestneMinuty, "8"},
        {Vsl::ZdrznyCas, "0:02:00"},  {Vsl::KonecnyCas, "1:29:45"},
        {Vsl::Body, "87,5"},          {Vsl::Trida, "II. VT"},
        {Vsl::Postup, "P"},           {Vsl::DodatecnaDiskvalifikace, "ne"},
        {Vsl::Diskvalifikace, "ne"},  {Vsl::DuvodDiskvalifikace, ""},
    };
    for (const auto& [sloupec, text] : bunky)
        EXPECT_EQ(vsl().text(2, sloupec), QString::fromUtf8(text)) << sloupec;

    // The record holds what the row holds, as the next synchronisation reads it.
    EXPECT_EQ(zaznam.VysledekKontroly[3], QStringLiteral("3"));
    EXPECT_EQ(zaznam.TrestneMinuty, 8);
    EXPECT_EQ(zaznam.Umisteni, 3);
    EXPECT_EQ(zaznam.Body, 87.5f);
    // Swapping the rows back and syncing the tables into the records must give the written record
    // exactly and leave patrol 2 as it was.
    const Hlidka zapsany = zaznam;
    vsl().vymenitRadky(1, 2, 1);
    UlozitTabulkyDoZaznamu(data);
    EXPECT_EQ(data.zavod().Hlidky[1], zapsany);
    EXPECT_EQ(data.zavod().Hlidky[2], druhaPred);
}

TEST_F(ZadaniVysledkuTest, ADisqualificationIsWrittenWithItsReason) {
    // Row 2 has control 2 ticked and the additional flag set. With the flag cleared, the tick
    // alone disqualifies and asks for the reason.
    VstupVysledku v = upravit(2);
    v.dodatecnaDiskvalifikace = false;
    v.kontroly[1].trestneMinuty = QStringLiteral("0");
    dialogy.zadat(QStringLiteral("stan nepostaven"));
    ASSERT_TRUE(zadani.potvrdit(v, souhrn));
    EXPECT_EQ(vsl().text(2, Vsl::Kontrola1 + 1), QStringLiteral("D"));
    EXPECT_EQ(vsl().text(2, Vsl::DodatecnaDiskvalifikace), QStringLiteral("ne"));
    EXPECT_EQ(vsl().text(2, Vsl::Diskvalifikace), QStringLiteral("ano"));
    EXPECT_EQ(vsl().text(2, Vsl::DuvodDiskvalifikace), QStringLiteral("stan nepostaven"));
    const Hlidka& h = data.zavod().Hlidky[2];
    EXPECT_TRUE(h.Diskvalifikace);
    EXPECT_FALSE(h.DodatecnaDiskvalifikace);
    EXPECT_EQ(h.DuvodDiskvalifikace, QStringLiteral("stan nepostaven"));
    EXPECT_EQ(h.TrestneMinuty, 0);
}

TEST_F(ZadaniVysledkuTest, APatrolWithoutACategoryStoresDashesForEveryUsedControl) {
    // Row 3 has no known category: controls 1 to 11 store "--", and control 12 stays empty with a
    // holding of 0.
    VstupVysledku v = upravit(3);
    v.cil = {QStringLiteral("11"), QStringLiteral("00"), QStringLiteral("00")};
    ASSERT_TRUE(zadani.potvrdit(v, souhrn));
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(vsl().text(3, Vsl::Kontrola1 + k - 1), QStringLiteral("--")) << "K" << k;
    EXPECT_EQ(vsl().text(3, Vsl::Kontrola1 + 11), QString());
    EXPECT_EQ(vsl().text(3, Vsl::Zdrzeni1 + 11), QStringLiteral("0"));
    // The finish of 11:00:00 less the start loaded for row 3, with no penalty counted.
    EXPECT_EQ(vsl().text(3, Vsl::KonecnyCas), QStringLiteral("0:56:00"));
}

TEST_F(ZadaniVysledkuTest, RefusedTimesKeepEditingAndWriteNothing) {
    VstupVysledku v = upravit(1);
    v.kontroly[1].trestneMinuty = QStringLiteral("5");
    // A finish equal to the start is refused.
    v.cil = v.start;
    const QStringList pred = vsl().radek(1);
    const Hlidka zaznamPred = data.zavod().Hlidky[1];

    EXPECT_FALSE(zadani.potvrdit(v, souhrn));
    EXPECT_EQ(dialogy.zpravy(), QStringList{QStringLiteral("Zadané časy jsou nelogické.")});
    // Still editing, with no summary shown, and both the row and the record unchanged.
    EXPECT_EQ(zadani.rezim(), RezimVysledku::Upravy);
    EXPECT_TRUE(souhrny.isEmpty());
    EXPECT_EQ(vsl().radek(1), pred);
    EXPECT_EQ(data.zavod().Hlidky[1], zaznamPred);
}

TEST_F(ZadaniVysledkuTest, TheSummaryIsShownBeforeTheResultIsStored) {
    VstupVysledku v = upravit(1);
    // Enter in the finish minutes before their leaving rule ran.
    v.cil = {QStringLiteral("11"), QStringLiteral("75"), QStringLiteral("00")};
    QString radekPriSouhrnu;
    const auto zobrazit = [&](const VysledekHlidky& vysledek) {
        radekPriSouhrnu = vsl().text(1, Vsl::KonecnyCas);
        souhrny.append(vysledek);
    };
    // The corrected minutes are shown first: nothing is computed or stored.
    EXPECT_FALSE(zadani.potvrdit(v, zobrazit));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Maximální hodnota tohoto pole je 59.")});
    EXPECT_EQ(v.cil.minuty, QStringLiteral("59"));
    EXPECT_EQ(zadani.opravenePole(), (PolohaPoleVysledku{PolohaPoleVysledku::Cast::Cil, 1}));
    EXPECT_TRUE(souhrny.isEmpty());
    EXPECT_EQ(zadani.rezim(), RezimVysledku::Upravy);

    // Confirmed again as corrected.
    ASSERT_TRUE(zadani.potvrdit(v, zobrazit));
    EXPECT_EQ(zadani.opravenePole(), std::nullopt);
    EXPECT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_EQ(radekPriSouhrnu, QStringLiteral("0:00:00"));
    ASSERT_EQ(souhrny.size(), 1);
    EXPECT_EQ(casNaText(souhrny.first().CasCil), QStringLiteral("11:59:00"));
    EXPECT_EQ(vsl().text(1, Vsl::KonecnyCas), QStringLiteral("1:59:00"));
}

TEST_F(ZadaniVysledkuTest, ConfirmingWhileBrowsingDoesNothing) {
    // The row is loaded but upravit is never called, so potvrdit in browsing mode returns false,
    // writes nothing and shows no dialog.
    VstupVysledku v = nacist(1).pole;
    v.cil = {QStringLiteral("11"), QStringLiteral("00"), QStringLiteral("00")};
    const QStringList pred = vsl().radek(1);
    EXPECT_FALSE(zadani.potvrdit(v, souhrn));
    EXPECT_EQ(vsl().radek(1), pred);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

} // namespace
