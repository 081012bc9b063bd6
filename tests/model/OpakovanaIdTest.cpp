/*
 * Checks the renumbering of patrol IDs that repeat among the patrols in use. The first holder of
 * an ID keeps it, each later one gets a fresh draw that avoids every ID in any slot, and the count
 * of changed patrols is returned.
 */
#include "model/OpakovanaId.h"

#include "common/PevnyNahodnyZdroj.h"
#include "model/Zavod.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fills slots 1 to n with the given IDs and a numbered surname, leaving slot 0 unused, and sets
// the patrol count to n.
std::unique_ptr<Zavod> zavodSId(const QList<int32_t>& id) {
    auto z = std::make_unique<Zavod>();
    z->PocetHlidek = static_cast<int16_t>(id.size());
    for (int i = 1; i <= id.size(); ++i) {
        z->Hlidky[i].ID = id[i - 1];
        z->Hlidky[i].Prijmeni1 = QStringLiteral("Hlídka %1").arg(i);
    }
    return z;
}

// Slots 3 and 4 repeat 7 and slot 5 repeats 9, so three patrols change, and slot 6, with the
// unique 11, is left alone.
TEST(OpakovanaId, LaterRepeatsGetNewIdsAndTheFirstKeepsItsOwn) {
    auto z = zavodSId({7, 9, 7, 7, 9, 11});
    // 0.00000007 draws 7 (taken), then 0.00000012 draws 12, 0.00000013 draws 13 ...
    PevnyNahodnyZdroj nahoda({0.00000007, 0.00000012, 0.00000013, 0.00000014});

    EXPECT_EQ(precislovatOpakovanaId(*z, nahoda), 3);

    EXPECT_EQ(z->Hlidky[1].ID, 7);
    EXPECT_EQ(z->Hlidky[2].ID, 9);
    EXPECT_EQ(z->Hlidky[3].ID, 12);
    EXPECT_EQ(z->Hlidky[4].ID, 13);
    EXPECT_EQ(z->Hlidky[5].ID, 14);
    EXPECT_EQ(z->Hlidky[6].ID, 11);
    // The records keep their order and everything else.
    EXPECT_EQ(z->Hlidky[4].Prijmeni1, QStringLiteral("Hlídka 4"));
}

TEST(OpakovanaId, ManyZerosBecomeUniqueAndNeverZero) {
    auto z = zavodSId(QList<int32_t>(MaxHlidek, 0));
    PevnyNahodnyZdroj nahoda;

    // Every slot but the first is renumbered, so the count is one less than the number of patrols.
    EXPECT_EQ(precislovatOpakovanaId(*z, nahoda), MaxHlidek - 1);

    QSet<int32_t> id;
    for (int i = 2; i <= MaxHlidek; ++i) {
        EXPECT_NE(z->Hlidky[i].ID, 0);
        id.insert(z->Hlidky[i].ID);
    }
    EXPECT_EQ(id.size(), MaxHlidek - 1);
}

TEST(OpakovanaId, UniqueIdsAndSlotsBeyondTheCountAreLeftAlone) {
    auto z = zavodSId({5, 6});
    // Unused slots may repeat IDs of patrols in use: nothing reads them.
    z->Hlidky[3].ID = 5;
    z->Hlidky[4].ID = 5;
    const Zavod pred = *z;
    PevnyNahodnyZdroj nahoda;

    EXPECT_EQ(precislovatOpakovanaId(*z, nahoda), 0);
    EXPECT_TRUE(*z == pred);
}

TEST(OpakovanaId, NewIdAvoidsEverySlotUnusedOnesIncluded) {
    auto z = zavodSId({5, 5});
    z->Hlidky[400].ID = 8;
    PevnyNahodnyZdroj nahoda({0.00000008, 0.00000009});

    // The first draw, 8, is held only by slot 400, beyond the count, yet it is still skipped and
    // slot 2 gets 9.
    EXPECT_EQ(precislovatOpakovanaId(*z, nahoda), 1);
    EXPECT_EQ(z->Hlidky[2].ID, 9);
}

TEST(OpakovanaId, MessageNamesTheCount) {
    const QString zprava = zpravaOPrecislovani(3);
    EXPECT_TRUE(zprava.contains(QStringLiteral("Nové ID dostalo hlídek: 3"))) << qPrintable(zprava);
}

} // namespace
