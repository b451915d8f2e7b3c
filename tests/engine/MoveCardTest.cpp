/*
 * Pins the path and the duration of a card sprite moved by MoveCard, measured on the pump's
 * virtual clock. The fixture's helpers both move card 5: one reads the clock before and after, the
 * other samples the sprite from the idle handler, which runs at each pause. Slides go in steps
 * with a pause between them, instant modes set the position at once, and a blink leaves the card
 * where it lies. Events posted to the pump beforehand show whether it was served during a move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/MoveCard.h"
#include "engine/headless/HeadlessTable.h"

namespace korvel {
namespace {

struct MoveCardFixture : ::testing::Test {
    // Must stay ahead of s and card: both are references into the table and are bound in
    // declaration order.
    HeadlessTable tt;
    GameState& s = tt.s;
    CardSprite& card = s.controls.cmdCARD[5];

    MoveCardFixture() {
        s.AnimDelay = 0.03f;
        card.Left = 100;
        card.Top = 200;
    }

    // Seconds of virtual time the move took.
    double timed(CardMotion mode, int left, int top) {
        const double start = tt.pump.now();
        MoveCard(tt.table, mode, 5, left, top);
        return tt.pump.now() - start;
    }

    // Where the card lies at each pause of the move.
    std::vector<std::pair<int, int>> positionsAtPauses(CardMotion mode, int left, int top) {
        std::vector<std::pair<int, int>> seen;
        tt.pump.setIdleHandler([&] { seen.emplace_back(card.Left, card.Top); });
        MoveCard(tt.table, mode, 5, left, top);
        // The handler writes to seen, which ends with this call, so it has to come off before the
        // return.
        tt.pump.setIdleHandler({});
        return seen;
    }
};

// Position i is the start plus i times 25 / 8 = 3.125, with halves going to the even twip: the
// fourth is 112.5, seen as 112, and 187.5, seen as 188. Seven positions are seen for eight steps
// because no pause follows the last one.
TEST_F(MoveCardFixture, TwentyFiveTwipsInEightSteps) {
    const auto seen = positionsAtPauses(CardMotion::摸牌, 125, 200 - 25);
    const std::vector<std::pair<int, int>> expected{{103, 197}, {106, 194}, {109, 191}, {112, 188},
                                                    {116, 184}, {119, 181}, {122, 178}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(card.Left, 125);
    EXPECT_EQ(card.Top, 175);
}

TEST_F(MoveCardFixture, AnAnimatedSlideCoversNineTenthsInStepsAndTheRestInOneMove) {
    // A step is a tenth of the way, 100 right and 10 up, so the ninth pause finds the card at
    // 1000, 110 and the closing move covers the last tenth.
    const auto seen = positionsAtPauses(CardMotion::动画, 100 + 1000, 200 - 100);
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen.front(), std::make_pair(200, 190));
    EXPECT_EQ(seen.back(), std::make_pair(1000, 110));
    EXPECT_EQ(card.Left, 1100);
    EXPECT_EQ(card.Top, 100);
}

TEST_F(MoveCardFixture, TheDistanceIsRoundedOnceToTheEvenTwip) {
    EXPECT_EQ(SlideDistance(0.5, 13), 12);  // 12.5
    EXPECT_EQ(SlideDistance(-0.5, 12), 12);
    EXPECT_EQ(SlideDistance(0, 13.5), 14);
    EXPECT_EQ(SlideDistance(20, 7.5), -12);
}

// A slide in one mode while the table's status is as given, and the time it takes.
struct SlideCase {
    CardMotion mode;
    TableStatus status;
    double seconds;
};

TEST_F(MoveCardFixture, SlideTimesOnTheVirtualClock) {
    for (const SlideCase c : {SlideCase{CardMotion::动画, TableStatus::闲, 0.27},
                              SlideCase{CardMotion::动画, TableStatus::胡牌, 0.99},
                              SlideCase{CardMotion::摸牌, TableStatus::胡牌, 0.21},
                              SlideCase{CardMotion::出手中牌, TableStatus::闲, 0.21},
                              SlideCase{CardMotion::亮底牌, TableStatus::胡牌, 0.21}}) {
        s.StatusText = c.status;
        EXPECT_NEAR(timed(c.mode, 3000, 4000), c.seconds, 1e-6)
            << static_cast<int>(c.mode) << " " << StatusName(c.status);
        EXPECT_EQ(card.Left, 3000);
        EXPECT_EQ(card.Top, 4000);
    }
}

TEST_F(MoveCardFixture, WithoutAnimationTimeASlidePausesOnlyForAWonHand) {
    // Leaves only the extra of a won hand, 9 x 0.08 = 0.72. The other slides then have no pause at
    // all, so the event posted below is still waiting when they return.
    s.AnimDelay = 0;
    for (const SlideCase c : {SlideCase{CardMotion::动画, TableStatus::闲, 0.0},
                              SlideCase{CardMotion::摸牌, TableStatus::闲, 0.0},
                              SlideCase{CardMotion::出手中牌, TableStatus::胡牌, 0.0},
                              SlideCase{CardMotion::亮底牌, TableStatus::胡牌, 0.0},
                              SlideCase{CardMotion::动画, TableStatus::胡牌, 0.72}}) {
        s.StatusText = c.status;
        bool served = false;
        tt.pump.post([&] { served = true; });
        EXPECT_NEAR(timed(c.mode, 3000, 4000), c.seconds, 1e-6)
            << static_cast<int>(c.mode) << " " << StatusName(c.status);
        EXPECT_EQ(served, c.seconds > 0) << static_cast<int>(c.mode) << " " << StatusName(c.status);
        EXPECT_EQ(card.Left, 3000);
        EXPECT_EQ(card.Top, 4000);
        // Runs an event the move left in the queue while the local flag it refers to still exists.
        tt.pump.servePending();
        // Back at the start, the card must really move in the next case for the position checks to
        // hold.
        card.Left = 100;
        card.Top = 200;
    }
}

TEST_F(MoveCardFixture, ACardAlreadyThereStillTakesEveryStep) {
    EXPECT_NEAR(timed(CardMotion::出手中牌, 100, 200), 0.21, 1e-6);
    EXPECT_EQ(card.Left, 100);
    EXPECT_EQ(card.Top, 200);
}

TEST_F(MoveCardFixture, EventsAreServedBetweenTheSteps) {
    bool ranOnTheWay = false;
    // An event held back until the slide is over would find the card at 900 and leave the flag
    // false.
    tt.pump.postAt(0.1, [&] { ranOnTheWay = card.Left != 100 && card.Left != 900; });
    MoveCard(tt.table, CardMotion::动画, 5, 900, 200);
    EXPECT_TRUE(ranOnTheWay);
}

TEST_F(MoveCardFixture, ACardMovedDuringAPauseGoesOnFromWhereItLies) {
    // Served in the first pause before the idle handler samples the card, so the first sample is
    // 1000 instead of 110. The last step sets the target itself, which is why the card still ends
    // at 180.
    tt.pump.postAt(0.0, [&] { card.Left = 1000; });
    const auto seen = positionsAtPauses(CardMotion::摸牌, 180, 200);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0].first, 1000);
    EXPECT_EQ(seen[1].first, 1010);  // the step of 10 goes on from where it was put
    EXPECT_EQ(card.Left, 180);
}

TEST_F(MoveCardFixture, InstantModesServeNothing) {
    for (const CardMotion mode : {CardMotion::快速, CardMotion::出摸进牌}) {
        bool served = false;
        tt.pump.post([&] { served = true; });
        EXPECT_EQ(timed(mode, 7000, 80), 0.0) << static_cast<int>(mode);
        EXPECT_FALSE(served) << static_cast<int>(mode);
        EXPECT_EQ(card.Left, 7000);
        EXPECT_EQ(card.Top, 80);
        tt.pump.servePending();
        card.Left = 100;
    }
}

// Six pauses, alternately enabled and disabled, add up to three seconds. The target of 9000, 9000
// is ignored in this mode.
TEST_F(MoveCardFixture, ABlinkShowsThreeTimesAndLeavesTheCardDisabledInPlace) {
    card.Enabled = false;
    std::vector<bool> seen;
    tt.pump.setIdleHandler([&] { seen.push_back(card.Enabled); });
    const double start = tt.pump.now();
    MoveCard(tt.table, CardMotion::闪烁, 5, 9000, 9000);
    EXPECT_NEAR(tt.pump.now() - start, 3.0, 1e-9);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_FALSE(card.Enabled);
    EXPECT_EQ(card.Left, 100);
    EXPECT_EQ(card.Top, 200);
}

TEST_F(MoveCardFixture, ACardOutsideTheTableIsAProgramError) {
    // Cards are numbered 1 to 80, so 81 is the first number past the end.
    EXPECT_THROW(MoveCard(tt.table, CardMotion::快速, 81, 0, 0), ProgramError);
}

}  // namespace
}  // namespace korvel
