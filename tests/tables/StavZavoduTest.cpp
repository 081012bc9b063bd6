/*
 * Tests stavZavodu and obnovitStavZavodu on a sample race loaded from test data. The fixture
 * writes the table headers, loads the race into the records and fills the tables, so each test
 * starts with the records and the start list in step. The tests check that the state bytes equal
 * what a save writes, leave the records unchanged, ignore a filtered results view, and restore the
 * start list order and the full results view when put back.
 */
#include "tables/StavZavodu.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class StavZavodu : public ::testing::Test {
protected:
    StavZavodu() : data(nahoda) {
        napsatZahlaviTabulek(data);
        // An empty QString from nacistZavod means the load succeeded.
        EXPECT_EQ(
            nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), data.zavod()),
            QString());
        NaplnitTabulky(data);
    }

    QStringList idStartovniListiny() const {
        QStringList id;
        // Row 0 is the header row, so IDs are read from row 1 on.
        for (int r = 1; r < data.startovniListina().pocetRadku(); ++r)
            id.append(data.startovniListina().text(r, Stl::ID));
        return id;
    }

    // What a save writes at this moment.
    QByteArray ulozeno() {
        // Writing the tables into the records changes data.zavod(), so a test that compares
        // records must take its copy before calling this.
        UlozitTabulkyDoZaznamu(data);
        return zavodNaBajty(data.zavod());
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
};

TEST_F(StavZavodu, IsWhatASaveWritesAndChangesNothingShown) {
    ASSERT_GE(data.zavod().PocetHlidek, 3);
    // The records and the start list in different orders, an edited cell.
    data.startovniListina().seradit(Stl::Prijmeni1, Mrizka::Razeni::Vzestupne);
    data.startovniListina().nastavText(2, Stl::Jmeno1, QStringLiteral("Žofie"));
    // The records are copied before stavZavodu so the test can show the call leaves them as they
    // were.
    const auto zaznamy = std::make_unique<Zavod>(data.zavod());

    const QByteArray stav = stavZavodu(data);

    EXPECT_TRUE(data.zavod() == *zaznamy);
    EXPECT_EQ(stav, ulozeno());
}

TEST_F(StavZavodu, AFilteredResultsViewTakesTheOtherPatrolsFromTheRecords) {
    const QByteArray komplet = stavZavodu(data);
    // The view of one patrol: the table holds only its row.
    data.nastavPohledVysledku(PohledVysledku::Kategorie);
    // Two rows are the header plus the one patrol of the filtered view.
    data.vysledkovaListina().nastavPocetRadku(2);

    EXPECT_EQ(stavZavodu(data), komplet);
}

TEST_F(StavZavodu, PuttingAStateBackGivesTheSameSaveAndStartListOrder) {
    data.startovniListina().seradit(Stl::Prijmeni1, Mrizka::Razeni::Vzestupne);
    const QStringList poradi = idStartovniListiny();
    const QByteArray stav = stavZavodu(data);

    data.startovniListina().odebratRadek(1);
    data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Jiný"));
    UlozitTabulkyDoZaznamu(data);
    // This guards that the restore below has a real difference to undo.
    ASSERT_NE(stavZavodu(data), stav);

    obnovitStavZavodu(data, stav);

    EXPECT_EQ(idStartovniListiny(), poradi);
    // After the restore the results table again holds a header row plus one row per patrol.
    EXPECT_EQ(data.vysledkovaListina().pocetRadku(), data.zavod().PocetHlidek + 1);
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);
    EXPECT_EQ(ulozeno(), stav);
}

} // namespace
