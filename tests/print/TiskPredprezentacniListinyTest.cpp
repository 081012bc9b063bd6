/*
 * Checks the pre-registration list of one club, or of every club. The print sorts the start list
 * by category and draws one row per patrol that has a racer of the club. The preview draws the
 * same pages but leaves the start list in its order. The options pair is the club name and whether
 * every club is printed in turn. Scripted dialogs collect any messages, and patrols are added and
 * NaplnitTabulky is run before each print.
 */
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "print/PrikazyTisku.h"
#include "print/ZavodTisku.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

const QString Tnr = QStringLiteral("Times New Roman");

class TiskPredprezentacniListinyTest : public ::testing::Test {
protected:
    // nahoda is declared before data, so it is built before data uses it.
    TiskPredprezentacniListinyTest() : data(nahoda) { naplnitZavodTisku(data.zavod()); }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    SkriptovaneDialogy dialogy;
    ZaznamTisku zaznam;
};

// A preview shows the pages the print draws, sorted by category, but leaves the
// start list in its order: nothing changes without a print.
TEST_F(TiskPredprezentacniListinyTest, PreviewDrawsThePrintsPagesAndLeavesTheStartList) {
    Zavod& z = data.zavod();
    pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K2"));
    pridatHlidku(z, QStringLiteral("Malý"), QStringLiteral("Brno"), QStringLiteral("K1"),
                 QStringLiteral("Velká"), QStringLiteral("Zlín"));
    NaplnitTabulky(data);
    // Before any print, row 1 is Novák, the first patrol added.
    const QStringList pred = data.startovniListina().radek(1);
    ASSERT_EQ(pred.value(Stl::Prijmeni1), QStringLiteral("Novák"));

    ukazatPredprezentacniListinu(data, dialogy, zaznam, {QStringLiteral("Zlín"), false});
    EXPECT_EQ(data.startovniListina().radek(1), pred);

    ZaznamTisku vytisknuto;
    tisknoutPredprezentacniListinu(data, dialogy, vytisknuto, {QStringLiteral("Zlín"), false});
    // Preview and print record exactly the same operations.
    EXPECT_EQ(zaznam.radky(), vytisknuto.radky());
    // Only the print reorders the start list, by category, putting the K1 patrol of Malý first.
    EXPECT_EQ(data.startovniListina().text(1, Stl::Prijmeni1), QStringLiteral("Malý"));
}

// Sorted by category first; the racer of another club in a mixed patrol is
// struck through, the years and clubs never; a single racer's empty second
// name is struck too ("_" is not the club) and its club cell stays empty.
TEST_F(TiskPredprezentacniListinyTest, RowsOfOneClubSortedByCategoryWithOtherClubsStruckOut) {
    Zavod& z = data.zavod();
    pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K2"));
    pridatHlidku(z, QStringLiteral("Malý"), QStringLiteral("Brno"), QStringLiteral("K1"),
                 QStringLiteral("Velká"), QStringLiteral("Zlín"));
    pridatHlidku(z, QStringLiteral("Černý"), QStringLiteral("Brno"), QStringLiteral("K1"));
    NaplnitTabulky(data);

    tisknoutPredprezentacniListinu(data, dialogy, zaznam, {QStringLiteral("Zlín"), false});

    EXPECT_EQ(data.startovniListina().text(1, Stl::Prijmeni1), QStringLiteral("Malý"))
        << "the start list keeps the order by category";
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    const Dokument& s = d[0];
    EXPECT_EQ(s.front().radek(), QStringLiteral("stranka\t9\t1\t3010\t2100"));
    EXPECT_EQ(textNa(s, 100, 60)->text, QStringLiteral("předprezentační listina pro oddíl: Zlín"));
    EXPECT_EQ(textNa(s, 1860, 60)->text, QStringLiteral("strana: 1"));
    EXPECT_EQ(textNa(s, 190, 130)->text, QStringLiteral("index"));
    EXPECT_EQ(textNa(s, 525, 130)->text, QStringLiteral("kategorie"));
    EXPECT_EQ(textNa(s, 1350, 130)->text, QStringLiteral("závodníci"));
    // Dividers at x 100, 350, 850 and 2000 frame the head; there is none at 1700.
    for (int x : {100, 350, 850, 2000})
        EXPECT_TRUE(maCaru(s, x, 100, x, 200)) << x;
    EXPECT_FALSE(maCaru(s, 1700, 100, 1700, 200));

    // Row 1: the mixed patrol (K1), Brno's racer struck.
    const auto index1 = textNa(s, 180, 215);
    ASSERT_TRUE(index1);
    EXPECT_EQ(index1->text, QStringLiteral(" 1"));
    EXPECT_EQ(index1->pismo, pismoTestu(Tnr, 10, true));
    EXPECT_EQ(textNa(s, 380, 223)->text, QStringLiteral("Mladší žáci"));
    // Jan Malý of Brno is struck (the fifth font flag); his columns at 1260 and 1300 are not.
    EXPECT_EQ(textNa(s, 860, 210)->pismo, pismoTestu(Tnr, 7, false, false, true));
    EXPECT_EQ(textNa(s, 860, 210)->text, QStringLiteral("Jan Malý"));
    EXPECT_EQ(textNa(s, 1260, 210)->pismo, pismoTestu(Tnr, 7));
    EXPECT_EQ(textNa(s, 1300, 210)->pismo, pismoTestu(Tnr, 7));
    // The second racer is printed 30 below the first, on y 240.
    EXPECT_EQ(textNa(s, 860, 240)->pismo, pismoTestu(Tnr, 7));
    EXPECT_EQ(textNa(s, 860, 240)->text, QStringLiteral("Eva Velká"));
    EXPECT_EQ(textNa(s, 1300, 240)->text, QStringLiteral("Zlín"));

    // Row 2: the single racer of Zlín.
    EXPECT_EQ(textNa(s, 180, 290)->text, QStringLiteral(" 2"));
    EXPECT_EQ(textNa(s, 860, 285)->pismo, pismoTestu(Tnr, 7));
    // The single racer's missing partner prints as a struck space, and its club cell is empty.
    EXPECT_EQ(textNa(s, 860, 315)->text, QStringLiteral(" "));
    EXPECT_TRUE(textNa(s, 860, 315)->pismo.preskrtnute);
    EXPECT_EQ(textNa(s, 1300, 315)->text, QString());
    // Černý's Brno patrol has no Zlín racer, so there is no third row.
    EXPECT_FALSE(textNa(s, 180, 365));
}

TEST_F(TiskPredprezentacniListinyTest, IndexRunsOnAcrossPagesAndAClubWithoutPatrolsPrintsItsHead) {
    // 38 patrols: 37 rows fit page 1, the last at 75 × 37 + 140 = 2915.
    for (int i = 1; i <= 38; ++i)
        pridatHlidku(data.zavod(), QStringLiteral("H%1").arg(i), QStringLiteral("Zlín"),
                     QStringLiteral("K1"));
    NaplnitTabulky(data);
    tisknoutPredprezentacniListinu(data, dialogy, zaznam, {QStringLiteral("Zlín"), false});
    QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(textNa(d[0], 180, 75 * 37 + 140)->text, QStringLiteral(" 37"));
    EXPECT_EQ(textNa(d[1], 1860, 60)->text, QStringLiteral("strana: 2"));
    // On page 2 the index runs on at 38 instead of starting again.
    EXPECT_EQ(textNa(d[1], 180, 215)->text, QStringLiteral(" 38"));

    zaznam.vymazat();
    // A club without patrols still gets a page with its heading and no rows.
    tisknoutPredprezentacniListinu(data, dialogy, zaznam, {QStringLiteral("Praha"), false});
    d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(textNa(d[0], 100, 60)->text,
              QStringLiteral("předprezentační listina pro oddíl: Praha"));
    EXPECT_FALSE(textNa(d[0], 180, 215));
    EXPECT_TRUE(dialogy.zpravy().isEmpty()) << "there is no test for patrols here";
}

// Every club in turn into a record, which is no printer: nobody is asked to
// wait, however many clubs there are.
TEST_F(TiskPredprezentacniListinyTest, AllClubsIntoARecordNeverWait) {
    Zavod& z = data.zavod();
    // 16 clubs, more than the fourteen items a printer batch takes without waiting.
    z.PocetOddilu = 16;
    for (int i = 1; i <= 16; ++i)
        z.Oddily[i].NazevOddilu = QStringLiteral("Oddíl %1").arg(i);
    NaplnitTabulky(data);
    // An empty club name with the second flag true prints every club in turn, one document each.
    tisknoutPredprezentacniListinu(data, dialogy, zaznam, {{}, true});
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 16);
    EXPECT_EQ(textNa(d[15], 100, 60)->text,
              QStringLiteral("předprezentační listina pro oddíl: Oddíl 16"));
    // No wait message appears, because the record is not sent to a printer.
    EXPECT_EQ(dialogy.zpravy(), QStringList());
}

} // namespace
