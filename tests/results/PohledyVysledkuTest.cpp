/*
 * Checks the filtered views of the results table. zobrazitPohledVysledku shows the patrols of one
 * category or club, or all of them; when a category or club has none, it reports that and leaves
 * the table as it was. The fixture fills the sample race and its tables, and obsah snapshots every
 * row for comparison. The tests also cover record order after reordering and storing the tables
 * back from a filtered view.
 */
#include "results/PohledyVysledku.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "results/ZavodPohleduVysledku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString ZadnaKategorie =
    QStringLiteral("Nebyla nalezena hlídka startující pod touto kategorií.");
const QString ZadnyOddil = QStringLiteral("Nebyla nalezena hlídka startující pod tímto oddílem.");

class PohledyVysledkuTest : public ::testing::Test {
protected:
    PohledyVysledkuTest() {
        naplnitZavodPohleduVysledku(data.zavod());
        NaplnitTabulky(data);
    }

    Mrizka& vsl() { return data.vysledkovaListina(); }

    // Copies every row, the header row included, so that two snapshots compare the whole table.
    QList<QStringList> obsah() {
        QList<QStringList> radky;
        for (int r = 0; r < vsl().pocetRadku(); ++r)
            radky.append(vsl().radek(r));
        return radky;
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data{nahoda};
};

// One view request: the kind of view, the category or club text given to it, and the patrol IDs
// expected from row 1 onwards.
struct Pripad {
    PohledVysledku pohled;
    const char* vyber;
    QList<int> id;
};

TEST_F(PohledyVysledkuTest, AViewListsExactlyItsPatrolsInRecordOrderFromRowOne) {
    const Pripad pripady[] = {
        // The spaces around a patrol's category and club do not count.
        {PohledVysledku::Kategorie, "Mladší žáci", {12, 15}},
        {PohledVysledku::Kategorie, "  Starší žáci ", {11, 14}},
        // The first "Dospělí" has no patrol; the second one with the same name has.
        {PohledVysledku::Kategorie, "Dospělí", {13}},
        // A pair counts for the clubs of both racers.
        {PohledVysledku::Oddil, "Brno", {12, 13}},
        {PohledVysledku::Oddil, "Zlín", {11, 13, 15}},
        {PohledVysledku::Oddil, "Adamov", {14}},
    };
    for (const Pripad& p : pripady) {
        const QString vyber = QString::fromUtf8(p.vyber);
        // Start from another view so that nothing is left over.
        zobrazitKompletniVysledky(data);
        // Places a selection in the middle of the table, which the new view must reset to the
        // first row.
        vsl().nastavVyber(3, 2, 4, 5);

        EXPECT_TRUE(zobrazitPohledVysledku(data, dialogy, p.pohled, vyber)) << p.vyber;

        EXPECT_EQ(idVysledkoveListiny(vsl()), p.id) << p.vyber;
        EXPECT_EQ(data.pohledVysledku(), p.pohled) << p.vyber;
        for (int n = 1; n <= p.id.size(); ++n) {
            // The sample patrols have IDs 11 to 15 stored at record indexes 1 to 5, so ID − 10
            // finds the record.
            const int slot = p.id[n - 1] - 10;
            // Each view renumbers its rows from 1 rather than keeping the numbers of the complete
            // table.
            EXPECT_EQ(vsl().text(n, Vsl::Poradi), QString::number(n)) << p.vyber;
            // From the Umisteni column on, the row must be exactly what radekVysledkoveListiny
            // builds from the record.
            EXPECT_EQ(vsl().radek(n, Vsl::Umisteni),
                      radekVysledkoveListiny(data.zavod().Hlidky[slot]))
                << p.vyber;
        }
        EXPECT_EQ(vsl().aktualniRadek(), 1) << p.vyber;
        EXPECT_EQ(vsl().radekKonceVyberu(), 1) << p.vyber;
    }
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

TEST_F(PohledyVysledkuTest, ACategoryOrClubWithoutPatrolsIsReportedAndTheTableStays) {
    const Pripad pripady[] = {
        {PohledVysledku::Kategorie, "Veteráni", {}},
        {PohledVysledku::Kategorie, "mladší žáci", {}}, // names compare exactly
        {PohledVysledku::Kategorie, "", {}},
        {PohledVysledku::Oddil, "neregistrován(a)", {}},
        {PohledVysledku::Oddil, "brno", {}},
    };
    // Starts from the club view "Zlín" with the current row at 2, so a failed request can be seen
    // to change nothing.
    ASSERT_TRUE(ZobrazitVysledkyOddilu(data, dialogy, QStringLiteral("Zlín")));
    vsl().nastavVyber(2, 3, 2, 3);
    const auto pred = obsah();
    for (const Pripad& p : pripady) {
        dialogy.vymazat();
        EXPECT_FALSE(zobrazitPohledVysledku(data, dialogy, p.pohled, QString::fromUtf8(p.vyber)));

        // Each failed request must show exactly one information message with an OK button.
        ASSERT_EQ(dialogy.volani().size(), 1) << p.vyber;
        const auto& zprava = dialogy.volani().front();
        EXPECT_EQ(zprava.text, p.pohled == PohledVysledku::Kategorie ? ZadnaKategorie : ZadnyOddil);
        EXPECT_EQ(zprava.titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(zprava.ikona, Dialogy::Ikona::Informace);
        EXPECT_EQ(zprava.tlacitka, Dialogy::Tlacitka::Ok);
        EXPECT_EQ(obsah(), pred) << p.vyber;
        // The view kind stays the club view even when a category request fails.
        EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Oddil) << p.vyber;
        EXPECT_EQ(vsl().aktualniRadek(), 2);
    }
}

TEST_F(PohledyVysledkuTest, TheCompleteViewBringsBackEveryPatrol) {
    const auto kompletni = obsah();
    ASSERT_TRUE(ZobrazitVysledkyKategorie(data, dialogy, QStringLiteral("Mladší žáci")));
    ASSERT_NE(obsah(), kompletni);

    // For the complete view, the selection text is ignored.
    EXPECT_TRUE(zobrazitPohledVysledku(data, dialogy, PohledVysledku::Komplet,
                                       QStringLiteral("Mladší žáci")));

    EXPECT_EQ(obsah(), kompletni);
    EXPECT_EQ(idVysledkoveListiny(vsl()), (QList<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);
    EXPECT_EQ(vsl().aktualniRadek(), 1);
}

TEST_F(PohledyVysledkuTest, AViewShowsTheRecordOrderNotTheTableOrder) {
    // As after ranking, which reorders the records and leaves the table.
    auto& h = data.zavod().Hlidky;
    // Swaps the records at indexes 2 and 5, which hold IDs 12 and 15, without touching the table.
    // The category view then lists 15 before 12.
    std::swap(h[2], h[5]);

    ASSERT_TRUE(ZobrazitVysledkyKategorie(data, dialogy, QStringLiteral("Mladší žáci")));
    EXPECT_EQ(idVysledkoveListiny(vsl()), (QList<int>{15, 12}));
}

TEST_F(PohledyVysledkuTest, StoringTheTablesFromAFilteredViewKeepsTheOtherPatrolsResults) {
    ASSERT_TRUE(ZobrazitVysledkyOddilu(data, dialogy, QStringLiteral("Adamov")));
    const Zavod pred = data.zavod();

    // Stores the table rows into the records while only the "Adamov" patrol is shown.
    UlozitTabulkyDoZaznamu(data);

    // The records take the start list's order (by planned start); nobody lost a result.
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);
    // The header row plus all five patrols: storing returns the table to the complete view.
    EXPECT_EQ(vsl().pocetRadku(), 6);
    for (int i = 1; i <= 5; ++i) {
        const Hlidka& h = data.zavod().Hlidky[i];
        // pred still has the sample order, so ID − 10 finds each patrol's earlier record even
        // though the records were reordered.
        const Hlidka& puvodni = pred.Hlidky[h.ID - 10];
        EXPECT_EQ(h.KonecnyCas, puvodni.KonecnyCas) << h.ID;
        EXPECT_EQ(h.Diskvalifikace, puvodni.Diskvalifikace) << h.ID;
    }
}

} // namespace
