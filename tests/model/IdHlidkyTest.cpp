/*
 * Checks how a patrol ID is drawn from a random source: a draw is scaled to 10^8 and rounded. It
 * also checks how a new ID keeps drawing until the value is not zero, not used in any patrol slot,
 * and not refused by an optional check.
 */
#include "model/IdHlidky.h"

#include "common/PevnyNahodnyZdroj.h"
#include "model/VychoziZavod.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Hands out the queued values and counts the draws; a test that draws more
// than it queued fails instead of looping.
class PocitanyZdroj final : public NahodnyZdroj {
public:
    explicit PocitanyZdroj(QList<double> hodnoty) : m_hodnoty(std::move(hodnoty)) {}
    double dalsi() override {
        ++tahu;
        if (m_hodnoty.isEmpty()) {
            ADD_FAILURE() << "more draws than queued values";
            return 0.5;
        }
        return m_hodnoty.takeFirst();
    }
    int tahu = 0;

private:
    QList<double> m_hodnoty;
};

} // namespace

// Halfway values go to the even neighbour: 195312.5 becomes 195312 but 585937.5 becomes 585938.
// The largest double below 1 rounds up to 10^8 itself.
TEST(IdHlidky, DrawIsScaledAndRoundedHalfToEven) {
    struct Pripad {
        double r;
        int32_t id;
    };
    // 2^-9 × 10^8 = 195312.5 and 3 × 2^-9 × 10^8 = 585937.5 exactly.
    const Pripad pripady[] = {
        {0.0, 0},
        {0.001953125, 195312},
        {0.005859375, 585938},
        {0.0625, 6250000},
        {0.123456784, 12345678},
        {0.123456786, 12345679},
        {0.999999996, 100000000},
        {std::nextafter(1.0, 0.0), 100000000},
    };
    for (const auto& p : pripady) {
        PevnyNahodnyZdroj nahoda({p.r});
        EXPECT_EQ(nahodneIdHlidky(nahoda), p.id) << p.r;
    }
}

TEST(IdHlidky, NewIdSkipsZeroAndEveryTakenValue) {
    auto zavod = std::make_unique<Zavod>();
    PevnyNahodnyZdroj prvni({0.5});
    naplnitVychozimiHodnotami(*zavod, prvni); // slot 1 gets 50000000
    zavod->Hlidky[500].ID = 6250000;          // a slot beyond the count still counts

    PocitanyZdroj nahoda({0.0, 0.5, 0.0625, 0.25, 0.75});
    const auto obsazeno = [](int32_t id) { return id == 25000000; };
    // The draws give 0, then 50000000 and 6250000, both held by slots, then 25000000, refused by
    // the check. 75000000 is kept on the fifth draw.
    EXPECT_EQ(noveIdHlidky(*zavod, nahoda, obsazeno), 75000000);
    EXPECT_EQ(nahoda.tahu, 5);
}

TEST(IdHlidky, NewIdWithoutTableCheckTakesTheFirstFreeValue) {
    auto zavod = std::make_unique<Zavod>();
    zavod->Hlidky[2].ID = 25000000;
    PocitanyZdroj nahoda({0.25, 0.0, 0.001953125});
    // 25000000 is taken by slot 2 and the zero is skipped, so the third draw, 195312, is the
    // answer.
    EXPECT_EQ(noveIdHlidky(*zavod, nahoda), 195312);
    EXPECT_EQ(nahoda.tahu, 3);
}
