/*
 * Tests for HistorieZmen, an undo and redo history of byte-array states in which each step carries
 * a name. zacit sets the starting state and clears all steps. zaznamenat adds a step only when the
 * new state differs from the current one. vratit and zopakovat move along the steps and return the
 * state they reach, and prevzit replaces the current state without adding a step. The tests also
 * check that only the newest NejviceKroku steps are kept.
 */
#include "tables/HistorieZmen.h"

#include <gtest/gtest.h>

namespace {

TEST(HistorieZmen, UndoAndRedoWalkTheStepsWithTheirNames) {
    HistorieZmen h;
    h.zacit("A");
    // Recording the state that is already current returns false and adds no step, so there is
    // still nothing to undo.
    EXPECT_FALSE(h.zaznamenat(QStringLiteral("Nic"), "A"));
    EXPECT_FALSE(h.lzeVratit());

    EXPECT_TRUE(h.zaznamenat(QStringLiteral("Přidat hlídku"), "B"));
    EXPECT_TRUE(h.zaznamenat(QStringLiteral("Smazat hlídku"), "C"));
    EXPECT_EQ(h.nazevVraceni(), QStringLiteral("Smazat hlídku"));

    EXPECT_EQ(h.vratit(), "B");
    EXPECT_EQ(h.nazevVraceni(), QStringLiteral("Přidat hlídku"));
    EXPECT_EQ(h.nazevZopakovani(), QStringLiteral("Smazat hlídku"));
    EXPECT_EQ(h.vratit(), "A");
    EXPECT_FALSE(h.lzeVratit());
    EXPECT_EQ(h.zopakovat(), "B");
    EXPECT_EQ(h.aktualni(), "B");

    // A new step after an undo leaves nothing to redo.
    EXPECT_TRUE(h.zaznamenat(QStringLiteral("Setřídit"), "D"));
    EXPECT_FALSE(h.lzeZopakovat());
    EXPECT_EQ(h.vratit(), "B");
    EXPECT_EQ(h.vratit(), "A");
}

TEST(HistorieZmen, KeepsTheNewestHundredSteps) {
    HistorieZmen h;
    h.zacit(QByteArray::number(0));
    // Records NejviceKroku + 5 steps with states 1 to NejviceKroku + 5. Undo must stop after
    // NejviceKroku steps on state 5, which shows that the five oldest steps were dropped.
    for (int i = 1; i <= HistorieZmen::NejviceKroku + 5; ++i)
        h.zaznamenat(QStringLiteral("Krok %1").arg(i), QByteArray::number(i));
    int kroku = 0;
    while (h.lzeVratit()) {
        h.vratit();
        ++kroku;
    }
    EXPECT_EQ(kroku, HistorieZmen::NejviceKroku);
    EXPECT_EQ(h.aktualni(), QByteArray::number(5));
}

TEST(HistorieZmen, ANewRaceStartsWithoutSteps) {
    HistorieZmen h;
    h.zacit("A");
    h.zaznamenat(QStringLiteral("Krok"), "B");
    h.vratit();
    h.zacit("X");
    EXPECT_FALSE(h.lzeVratit());
    EXPECT_FALSE(h.lzeZopakovat());
    EXPECT_EQ(h.aktualni(), "X");
}

} // namespace

// A race shared through a server: another desk's change moves the state on
// without a step, and each step still knows what it changed.
TEST(HistorieZmen, AChangeTakenInIsNoStepAndStepsKeepBothSides) {
    HistorieZmen h;
    h.zacit("A");
    ASSERT_TRUE(h.zaznamenat(QStringLiteral("Upravit hlídku"), "B"));
    // The state moves on to B2 without a step, but the undo step still holds A and B as its two
    // sides.
    h.prevzit("B2");
    EXPECT_EQ(h.aktualni(), "B2");
    EXPECT_EQ(h.nazevVraceni(), QStringLiteral("Upravit hlídku"));
    EXPECT_EQ(h.krokKVraceni().pred, "A");
    EXPECT_EQ(h.krokKVraceni().po, "B");
    // B2 is already current after prevzit, so recording it again is no step.
    EXPECT_FALSE(h.zaznamenat(QStringLiteral("Nic"), "B2"));
    EXPECT_EQ(h.vratit(), "A");
    EXPECT_EQ(h.krokKZopakovani().pred, "A");
    EXPECT_EQ(h.krokKZopakovani().po, "B");
    EXPECT_EQ(h.zopakovat(), "B");
}
