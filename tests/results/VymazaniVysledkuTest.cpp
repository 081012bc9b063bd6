/*
 * Tests clearing the whole results list. VymazatVysledkovouListinu first asks a yes/no question
 * through the scripted dialogs. Answering No or Cancel returns false and leaves the race, both
 * grids and the results view as they were. Yes resets every result field of each patrol record,
 * keeps the start data, refills the start list and the results table, and shows the complete view.
 * The fixture builds a sample race and its working tables, and logs every dialog call so that the
 * question and its answers can be checked.
 */
#include "results/VymazaniVysledku.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "results/PohledyVysledku.h"
#include "results/ZadaniVysledku.h"
#include "results/ZavodPohleduVysledku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

class VymazaniVysledkuTest : public ::testing::Test {
protected:
    // The race is filled before NaplnitTabulky runs, so that the tables have patrols to show.
    VymazaniVysledkuTest() {
        naplnitZavodPohleduVysledku(data.zavod());
        NaplnitTabulky(data);
    }

    // Copies every row, the header included, so that a later comparison catches any change
    // anywhere in the grid.
    QList<QStringList> obsah(const Mrizka& m) {
        QList<QStringList> radky;
        for (int r = 0; r < m.pocetRadku(); ++r)
            radky.append(m.radek(r));
        return radky;
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    // Built from nahoda, which must be declared above it because members are initialized in
    // declaration order.
    PracovniData data{nahoda};
};

TEST_F(VymazaniVysledkuTest, AsksFirstAndAnythingButYesChangesNothing) {
    // A club view is chosen first, so the test can show that a refused clear keeps it. The log is
    // then emptied so that only the clearing questions are counted.
    ASSERT_TRUE(ZobrazitVysledkyOddilu(data, dialogy, QStringLiteral("Zlín")));
    dialogy.vymazat();
    const Zavod zavod = data.zavod();
    const auto stl = obsah(data.startovniListina());
    const auto vsl = obsah(data.vysledkovaListina());

    // Each answer is scripted just before its call, and the two calls are checked the same way.
    for (const auto odpoved : {Dialogy::Odpoved::Ne, Dialogy::Odpoved::Storno}) {
        dialogy.odpovedet(odpoved);
        EXPECT_FALSE(VymazatVysledkovouListinu(data, dialogy));
    }

    // One logged call per attempt: the question is asked once each time and nothing else is shown.
    ASSERT_EQ(dialogy.volani().size(), 2);
    const auto& otazka = dialogy.volani().front();
    EXPECT_EQ(otazka.text, QStringLiteral("Opravdu chcete vymazat celou výsledkovou listinu?"));
    EXPECT_EQ(otazka.titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(otazka.ikona, Dialogy::Ikona::Informace);
    EXPECT_EQ(otazka.tlacitka, Dialogy::Tlacitka::AnoNe);
    EXPECT_TRUE(data.zavod() == zavod);
    EXPECT_EQ(obsah(data.startovniListina()), stl);
    EXPECT_EQ(obsah(data.vysledkovaListina()), vsl);
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Oddil);
}

TEST_F(VymazaniVysledkuTest, YesEmptiesEveryResultAndKeepsTheStartData) {
    const Zavod pred = data.zavod();
    dialogy.odpovedet(Dialogy::Odpoved::Ano);

    ASSERT_TRUE(VymazatVysledkovouListinu(data, dialogy));

    const Zavod& z = data.zavod();
    // Records 1 to 5 are the race's patrols. MaxHlidek checks that the last slot, beyond
    // PocetHlidek, gets the same treatment.
    for (int i : {1, 2, 3, 4, 5, MaxHlidek}) {
        const Hlidka& h = z.Hlidky[i];
        const Hlidka& p = pred.Hlidky[i];
        // Start data.
        EXPECT_EQ(h.ID, p.ID) << i;
        EXPECT_EQ(h.StartovniCislo, p.StartovniCislo) << i;
        EXPECT_EQ(h.Prijmeni1, p.Prijmeni1) << i;
        EXPECT_EQ(h.Jmeno2, p.Jmeno2) << i;
        EXPECT_EQ(h.Oddil1, p.Oddil1) << i;
        EXPECT_EQ(h.Oddil2, p.Oddil2) << i;
        EXPECT_EQ(h.ZkratkaKategorie, p.ZkratkaKategorie) << i;
        EXPECT_EQ(h.PredpokladanyCasStart, p.PredpokladanyCasStart) << i;
        // Results: exactly what a patrol never given one holds.
        Hlidka bezVysledku = p;
        bezVysledku.Umisteni = 0;
        bezVysledku.VysledekKontroly = Hlidka{}.VysledekKontroly;
        bezVysledku.Zdrzeni = Hlidka{}.Zdrzeni;
        bezVysledku.CasStart = bezVysledku.CasCil = bezVysledku.CasNaTrati = 0;
        bezVysledku.ZdrznyCas = bezVysledku.KonecnyCas = 0;
        bezVysledku.TrestneMinuty = 0;
        bezVysledku.Body = 0;
        bezVysledku.Trida.clear();
        bezVysledku.Postup.clear();
        bezVysledku.DodatecnaDiskvalifikace = bezVysledku.Diskvalifikace = false;
        bezVysledku.DuvodDiskvalifikace.clear();
        EXPECT_TRUE(h == bezVysledku) << i;
    }
    // The patrol count, the categories and the clubs are left as they were.
    EXPECT_EQ(z.PocetHlidek, 5);
    EXPECT_TRUE(z.VekoveKategorie == pred.VekoveKategorie);
    EXPECT_TRUE(z.Oddily == pred.Oddily);
}

TEST_F(VymazaniVysledkuTest, BothTablesAreRefilledWithThePlannedStartsKept) {
    // A category view is chosen first. After clearing, the view reported is Komplet instead.
    ASSERT_TRUE(ZobrazitVysledkyKategorie(data, dialogy, QStringLiteral("Starší žáci")));
    dialogy.odpovedet(Dialogy::Odpoved::Ano);

    ASSERT_TRUE(VymazatVysledkovouListinu(data, dialogy));

    // The start list sorted by planned start; the results in record order.
    const Mrizka& stl = data.startovniListina();
    // A header plus the five patrols.
    ASSERT_EQ(stl.pocetRadku(), 6);
    const QStringList casy = {QStringLiteral("10:00:00"), QStringLiteral("10:02:00"),
                              QStringLiteral("10:04:00"), QStringLiteral("10:06:00"),
                              QStringLiteral("10:08:00")};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(stl.text(r, Stl::CasStart), casy[r - 1]);
    const Mrizka& vsl = data.vysledkovaListina();
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);
    EXPECT_EQ(idVysledkoveListiny(vsl), (QList<int>{11, 12, 13, 14, 15}));
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(vsl.text(r, Vsl::Umisteni), QString()) << r;
        EXPECT_EQ(vsl.text(r, Vsl::Kontrola1), QString()) << r;
        // A cleared time shows as 0:00:00 and a cleared flag as "ne". Place, control marks and
        // class are empty.
        EXPECT_EQ(vsl.text(r, Vsl::KonecnyCas), QStringLiteral("0:00:00")) << r;
        EXPECT_EQ(vsl.text(r, Vsl::Diskvalifikace), QStringLiteral("ne")) << r;
        EXPECT_EQ(vsl.text(r, Vsl::Trida), QString()) << r;
    }
    // Row 1 holds ID 11. Its planned start of 10:08:00 survives while its actual start reads zero.
    EXPECT_EQ(vsl.text(1, Vsl::PredpokladanyCasStart), QStringLiteral("10:08:00"));
    EXPECT_EQ(vsl.text(1, Vsl::CasStart), QStringLiteral("0:00:00"));

    // Loading a cleared patrol for entry offers its planned start again.
    const NactenaHlidka nactena = nacistHlidku(data.zavod(), vsl, 1);
    EXPECT_EQ(nactena.pole.start,
              (PoleCasu{QStringLiteral("10"), QStringLiteral("08"), QStringLiteral("00")}));
    // The finish is offered with the hours unpadded and the minutes and seconds as two digits.
    EXPECT_EQ(nactena.pole.cil,
              (PoleCasu{QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("00")}));
}

} // namespace
