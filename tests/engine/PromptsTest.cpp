/*
 * Drives AskHuman on a headless table and checks the code it answers, the virtual time it takes
 * and the panel state it leaves. AskHuman serves the event pump while it waits, so a test posts
 * the click or the AutoPlay change first and asks afterwards. A win answers kHuAnswer, a taken
 * group its code and a passed 吃碰 or 碰牌 question 0, while a declined win or the computer's choice
 * gives back CurCode. The last tests call the click handlers and the picture timer directly,
 * without a question.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Prompts.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;

constexpr PanelMouse kLeft{1, 0, 100, 100};
constexpr PanelMouse kRight{2, 0, 100, 100};
// The middle button is 4, not 3.
constexpr PanelMouse kMiddle{4, 0, 100, 100};

struct PromptsFixture : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    Game& t = tt.table;
    HandFixture hands{s};

    void SetUp() override {
        // A known rectangle lets the tests compare the pointer's confinement with it exactly.
        s.ChoiceClipRect = {472, 360, 671, 431};
        s.CurCode = 0;
    }
    // The card on offer is of `kind`; the human holds `held` copies of it.
    void offer(int kind, int held, CardState source = CardState::Offered) {
        // The text "5x2" gives the human two copies of kind 5; with none held the hand is left as
        // it was.
        if (held > 0) {
            hands.set(1, std::to_string(kind) + "x" + std::to_string(held));
        }
        hands.setCurrent(kind, source);
    }
    // Runs `action` at virtual time `at` seconds.
    void at(double when, std::function<void()> action) { tt.pump.postAt(when, std::move(action)); }
    const TableControls& c() const { return s.controls; }
};

TEST_F(PromptsFixture, WinIsTakenWithTheHuButtonAfterItsPause) {
    s.CurCode = 204;
    bool confinedWhileAsked = false;
    at(1.0, [&] {
        // These values can be read only while the question is open, because AskHuman hides the
        // panel and frees the pointer before it returns from a click.
        confinedWhileAsked = tt.pointer.confinement() == s.ChoiceClipRect;
        EXPECT_TRUE(c().Pic吃碰胡.Visible);
        EXPECT_TRUE(c().胡牌按钮.Enabled);
        EXPECT_FALSE(c().吃牌按钮.Enabled);
        EXPECT_FALSE(c().碰牌按钮.Enabled);
        胡牌按钮_MouseDown(t, kLeft);
    });
    EXPECT_EQ(AskHuman(t, HumanQuestion::是否胡牌), kHuAnswer);
    EXPECT_TRUE(confinedWhileAsked);
    // The click comes at 1.0 and the button's pause adds 0.2 s.
    EXPECT_DOUBLE_EQ(tt.pump.now(), 1.2);
    EXPECT_FALSE(s.Answer);  // spent by the question
    EXPECT_FALSE(c().Pic吃碰胡.Visible);
    EXPECT_FALSE(tt.pointer.confinement().has_value());
    // The win question leaves 吃 and 碰 enabled for the next question to set.
    EXPECT_FALSE(c().胡牌按钮.Enabled);
    EXPECT_TRUE(c().吃牌按钮.Enabled);
    EXPECT_TRUE(c().碰牌按钮.Enabled);
}

TEST_F(PromptsFixture, DeclinedWinReturnsTheCurrentCode) {
    struct Case {
        const char* name;
        std::function<void(Game&)> decline;
    };
    const Case cases[] = {
        {"right click on the panel", [](Game& tb) { Pic吃碰胡_MouseDown(tb, kRight); }},
        {"right click on the button", [](Game& tb) { 胡牌按钮_MouseDown(tb, kRight); }},
        {"middle click on the button", [](Game& tb) { 胡牌按钮_MouseDown(tb, kMiddle); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        s.CurCode = 502;
        // postAt takes an absolute time and the earlier cases have already moved the clock, so the
        // click is placed relative to now.
        at(tt.pump.now() + 0.5, [&] { k.decline(t); });
        // Declining a win hands back the code that was current, whereas a pass on 吃碰 or 碰牌 answers
        // 0.
        EXPECT_EQ(AskHuman(t, HumanQuestion::是否胡牌), 502);
        EXPECT_FALSE(c().Pic吃碰胡.Visible);
        EXPECT_FALSE(tt.pointer.confinement().has_value());
    }
}

TEST_F(PromptsFixture, LeftClickOnThePanelBackgroundDoesNothing) {
    offer(5, 2);
    at(1.0, [&] { Pic吃碰胡_MouseDown(t, kLeft); });
    at(2.0, [&] {
        // The question is still open a second after the left click, so that click neither answered
        // it nor closed the panel.
        EXPECT_TRUE(c().Pic吃碰胡.Visible);
        EXPECT_FALSE(s.Answer);
        Pic吃碰胡_MouseDown(t, kRight);
    });
    EXPECT_EQ(AskHuman(t, HumanQuestion::碰牌), 0);
    // A right click on the panel itself ends the wait without the 0.2 s that a button adds.
    EXPECT_DOUBLE_EQ(tt.pump.now(), 2.0);
}

TEST_F(PromptsFixture, AutoPlayEndsTheWinQuestionWithTheWinAndLeavesThePanel) {
    at(3.0, [&] { s.AutoPlay = true; });
    EXPECT_EQ(AskHuman(t, HumanQuestion::是否胡牌), kHuAnswer);
    EXPECT_DOUBLE_EQ(tt.pump.now(), 3.0);
    // This way out skips the cleanup that follows a click: the panel stays up and the pointer
    // stays confined, so code that runs next can't assume either has been reset.
    EXPECT_TRUE(c().Pic吃碰胡.Visible);
    EXPECT_EQ(tt.pointer.confinement(), s.ChoiceClipRect);
}

TEST_F(PromptsFixture, WithAutoPlayOnTheWinIsTakenAtOnce) {
    s.AutoPlay = true;
    const long before = tt.pump.servedBatches();
    // The running timer gives the pump work to serve. The count below must still rise by exactly
    // one, which shows that events are served once even when AutoPlay was on before the question.
    tt.table.timers.tmrCumopai->onTick([&] { tmrCumopai_Timer(t); });
    tt.table.timers.tmrCumopai->setEnabled(true);
    EXPECT_EQ(AskHuman(t, HumanQuestion::是否胡牌), kHuAnswer);
    EXPECT_EQ(tt.pump.servedBatches(), before + 1);  // one serving of events first
    EXPECT_TRUE(c().Pic吃碰胡.Visible);
    EXPECT_EQ(tt.pointer.confinement(), s.ChoiceClipRect);
}

TEST_F(PromptsFixture, ChiPengEnablesPengOnlyForTwoInHandAndNoBar) {
    struct Case {
        int held;
        bool barred;
        bool pengEnabled;
    };
    // 碰 needs exactly two copies in hand: three disable it just as one does, and a set ChouFlags
    // entry disables it even with two.
    for (const Case k : {Case{2, false, true}, Case{2, true, false}, Case{1, false, false},
                         Case{3, false, false}, Case{0, false, false}}) {
        SCOPED_TRACE(std::to_string(k.held) + (k.barred ? " held, barred" : " held"));
        HeadlessTable fresh;
        HandFixture h(fresh.s);
        if (k.held > 0) {
            h.set(1, "8x" + std::to_string(k.held));
        }
        h.setCurrent(8, CardState::Offered);
        fresh.s.ChouFlags[1][8] = k.barred;
        // Both flags start at the opposite of what is expected, so the test fails if the posted
        // event never runs.
        bool pengEnabled = !k.pengEnabled;
        bool chiEnabled = false;
        fresh.pump.post([&] {
            pengEnabled = fresh.s.controls.碰牌按钮.Enabled;
            chiEnabled = fresh.s.controls.吃牌按钮.Enabled;
            EXPECT_FALSE(fresh.s.controls.胡牌按钮.Enabled);
            EXPECT_FALSE(fresh.pointer.confinement().has_value());  // 吃碰 does not confine
            Pic吃碰胡_MouseDown(fresh.table, kRight);
        });
        EXPECT_EQ(AskHuman(fresh.table, HumanQuestion::吃碰), 0);
        EXPECT_EQ(pengEnabled, k.pengEnabled);
        // 吃 is enabled in all five cases, even when no copy is held, so an enabled button does not
        // show that a group can be made.
        EXPECT_TRUE(chiEnabled);
    }
}

TEST_F(PromptsFixture, ChiPengPassHidesThePanelAndDrawButtonAndClearsTheFlags) {
    offer(3, 1);
    // The computer's choice is 402, yet a pass must answer 0 and not this code.
    s.CurCode = 402;
    s.controls.摸牌按钮.Visible = true;
    at(0.5, [&] { Pic吃碰胡_MouseDown(t, kRight); });
    EXPECT_EQ(AskHuman(t, HumanQuestion::吃碰), 0);
    EXPECT_FALSE(c().Pic吃碰胡.Visible);
    EXPECT_FALSE(c().摸牌按钮.Visible);
    EXPECT_FALSE(s.Answer);
}

TEST_F(PromptsFixture, PengChoiceCodesTheKindInTheKeptArrangement) {
    for (const int kind : {4, 14}) {
        SCOPED_TRACE(kind);
        HeadlessTable fresh;
        HandFixture h(fresh.s);
        h.set(1, std::to_string(kind) + "x2 6");
        h.setCurrent(kind, CardState::Offered);
        // Copies 1 and 2 come from the hand, copy 3 is the card on offer and copy 4 is a discarded
        // one. This shows that the code goes to the three cards of the group and not to every card
        // of the kind; the extra 6 shows that other kinds are left alone.
        fresh.s.WorkHand2 = fresh.s.Hand[1];
        fresh.s.WorkHand2[kind][3] = {0, fresh.s.CurCard, CardState::Offered};
        fresh.s.WorkHand2[kind][4] = {0, h.nextCard(kind),
                                      CardState::Discarded};  // not in hand: keeps its code
        fresh.pump.postAt(1.0, [&] { 碰牌按钮_MouseDown(fresh.table, kLeft); });
        // The code follows the script of the kind: 14 is above 10 and gives 202, while 4 gives
        // 206.
        const int expected = kind > 10 ? 202 : 206;
        EXPECT_EQ(AskHuman(fresh.table, HumanQuestion::吃碰), expected);
        EXPECT_DOUBLE_EQ(fresh.pump.now(), 1.2);
        for (int copy = 1; copy <= 3; ++copy) {
            EXPECT_EQ(fresh.s.WorkHand2[kind][copy].Code, expected);
        }
        EXPECT_EQ(fresh.s.WorkHand2[kind][4].Code, 0);
        EXPECT_EQ(fresh.s.WorkHand2[6][1].Code, 0);
        EXPECT_FALSE(fresh.s.Answer);
        // A taken 碰 leaves both buttons disabled, unlike the win question, which leaves them
        // enabled.
        EXPECT_FALSE(fresh.s.controls.吃牌按钮.Enabled);
        EXPECT_FALSE(fresh.s.controls.碰牌按钮.Enabled);
    }
}

TEST_F(PromptsFixture, RightClickOnAnActionButtonPassesAfterThePause) {
    offer(9, 2);
    s.CurCode = 206;
    at(1.0, [&] { 碰牌按钮_MouseDown(t, kRight); });
    EXPECT_EQ(AskHuman(t, HumanQuestion::碰牌), 0);
    // A right click on a button passes but still costs the button's 0.2 s, unlike one on the panel
    // background.
    EXPECT_DOUBLE_EQ(tt.pump.now(), 1.2);
    EXPECT_FALSE(s.Answer);
    EXPECT_FALSE(tt.pointer.confinement().has_value());
}

TEST_F(PromptsFixture, AutoPlayEndsChiPengAndPengWithTheComputersChoice) {
    for (const HumanQuestion question : {HumanQuestion::吃碰, HumanQuestion::碰牌}) {
        SCOPED_TRACE(static_cast<int>(question));
        HeadlessTable fresh;
        HandFixture h(fresh.s);
        // The two 9s are needed for the 碰牌 round: without exactly two in hand that question
        // returns at once and the clock would stay at 0.
        h.set(1, "9x2");
        h.setCurrent(9, CardState::Offered);
        fresh.s.CurCode = 505;
        fresh.pump.postAt(2.0, [&] { fresh.s.AutoPlay = true; });
        EXPECT_EQ(AskHuman(fresh.table, question), 505);
        EXPECT_DOUBLE_EQ(fresh.pump.now(), 2.0);
    }
}

// A second click during the 0.2 s pause of a button: a take stands over a pass, 碰 over 吃.
TEST_F(PromptsFixture, TwoClicksOnOneQuestionKeepTheStrongerAnswer) {
    using Click = void (*)(Game&, const PanelMouse&);
    const struct Case {
        const char* name;
        Click first;
        PanelMouse firstMouse;
        Click second;
        PanelMouse secondMouse;
        int expected;
    } cases[] = {
        {"PengThenPass", 碰牌按钮_MouseDown, kLeft, Pic吃碰胡_MouseDown, kRight, 206},
        {"ChiThenPeng", 吃牌按钮_MouseDown, kLeft, 碰牌按钮_MouseDown, kLeft, 206},
        {"PengThenChi", 碰牌按钮_MouseDown, kLeft, 吃牌按钮_MouseDown, kLeft, 206},
        {"PassOnPengThenPass", 碰牌按钮_MouseDown, kRight, Pic吃碰胡_MouseDown, kRight, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        HeadlessTable fresh;
        HandFixture h(fresh.s);
        // With exactly two copies in hand both 吃 and 碰 are enabled, so either can be clicked
        // first.
        h.set(1, "5x2");
        h.setCurrent(5, CardState::Offered);
        fresh.s.CurCode = 0;
        fresh.pump.postAt(1.0, [&] { k.first(fresh.table, k.firstMouse); });
        // The second click lands at 1.1, before the pause begun at 1.0 runs out at 1.2, so both
        // belong to the same question.
        fresh.pump.postAt(1.1, [&] { k.second(fresh.table, k.secondMouse); });
        EXPECT_EQ(AskHuman(fresh.table, HumanQuestion::吃碰), k.expected);
        // Neither click may leave an answer behind, since it could end the next question before
        // the human sees it.
        EXPECT_FALSE(fresh.s.Answer);
    }
}

TEST_F(PromptsFixture, ChiChoiceWaitsForThePickEvenUnderAutoPlay) {
    offer(3, 1);
    s.CurCode = 0;
    // The two arrangements are made to differ so that the final check can tell what was copied:
    // code 402 comes from WorkHand, while card 9 and its state stay from WorkHand2.
    s.WorkHand[3][1].Code = 402;
    s.WorkHand2[3][1] = {0, 9, CardState::InHand};
    at(1.0, [&] { 吃牌按钮_MouseDown(t, kLeft); });
    at(2.0, [&] {
        // ChiStep 1 means the pick is under way. AutoPlay is switched on in this state and must
        // not cut the pick short.
        EXPECT_EQ(s.ChiStep, 1);
        EXPECT_TRUE(c().txt吃牌信息.Visible);
        EXPECT_EQ(c().txt吃牌信息.Caption, "请选择2张牌");
        s.AutoPlay = true;
    });
    at(5.0, [&] {
        // Stands in for the human picking cards. The code and the step change in one event, so
        // CurCode is already in place when the wait finds ChiStep back at 0.
        s.CurCode = 402;  // the pick found its group
        s.ChiStep = 0;
    });
    EXPECT_EQ(AskHuman(t, HumanQuestion::吃碰), 402);
    // The wait ends with the pick at 5.0, not at 2.0 when AutoPlay came on.
    EXPECT_DOUBLE_EQ(tt.pump.now(), 5.0);
    EXPECT_EQ(s.WorkHand2[3][1],
              (CardSlot{402, 9, CardState::InHand}));  // codes taken, cards and states kept
    EXPECT_FALSE(s.Answer);
}

TEST_F(PromptsFixture, CancelledChiPickAnswersZero) {
    offer(3, 1);
    s.CurCode = 0;
    at(1.0, [&] { 吃牌按钮_MouseDown(t, kLeft); });
    // The pick ends with CurCode still 0, so 0 is the answer.
    at(3.0, [&] { s.ChiStep = 0; });
    EXPECT_EQ(AskHuman(t, HumanQuestion::吃碰), 0);
}

TEST_F(PromptsFixture, PengQuestionWithoutTwoInHandShowsNothing) {
    for (const int held : {0, 1, 3}) {
        SCOPED_TRACE(held);
        HeadlessTable fresh;
        HandFixture h(fresh.s);
        if (held > 0) {
            h.set(1, "12x" + std::to_string(held));
        }
        h.setCurrent(12, CardState::Offered);
        fresh.s.CurCode = 301;
        // No click is posted, so the call has to return by itself. It gives back 301 unchanged,
        // where a human pass would give 0.
        EXPECT_EQ(AskHuman(fresh.table, HumanQuestion::碰牌), 301);
        EXPECT_FALSE(fresh.s.controls.Pic吃碰胡.Visible);
        EXPECT_DOUBLE_EQ(fresh.pump.now(), 0.0);
    }
}

TEST_F(PromptsFixture, DisabledButtonsAndAHiddenPanelTakeNoClicks) {
    胡牌按钮_MouseDown(t, kLeft);  // panel hidden
    s.controls.Pic吃碰胡.Visible = true;
    吃牌按钮_MouseDown(t, kLeft);  // disabled at design
    EXPECT_FALSE(s.Answer);
    // A refused click returns before the 0.2 s pause, so the clock does not move.
    EXPECT_DOUBLE_EQ(tt.pump.now(), 0.0);
}

TEST_F(PromptsFixture, DrawAndPlayPromptsEndTheirWaits) {
    s.controls.摸牌按钮.Visible = true;
    s.Answer = PanelAnswer::Pass;
    摸牌按钮_Click(t);
    EXPECT_TRUE(s.DrawPressed);
    EXPECT_FALSE(s.Answer);  // an answer left on the panel is void
    EXPECT_FALSE(c().摸牌按钮.Visible);

    s.controls.自动出牌按钮.Visible = true;
    // No question is open here to confine the pointer, so the test does it by hand to see the play
    // button release it.
    tt.pointer.confine(s.ChoiceClipRect);
    自动出牌按钮_Click(t);
    EXPECT_TRUE(s.AutoDiscard);
    EXPECT_FALSE(c().自动出牌按钮.Visible);
    EXPECT_FALSE(tt.pointer.confinement().has_value());
}

TEST_F(PromptsFixture, PromptFramesCycleThroughTwelvePictures) {
    std::vector<int> draw, play;
    // Fourteen ticks go two past the end of the cycle, so the wrap shows: tick 13 brings back
    // pictures 1 and 13. The play button's picture stays 12 above the draw button's throughout.
    for (int tick = 0; tick < 14; ++tick) {
        tmrCumopai_Timer(t);
        draw.push_back(c().摸牌按钮Picture);
        play.push_back(c().自动出牌按钮Picture);
    }
    EXPECT_EQ(draw, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}));
    EXPECT_EQ(play, (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 13, 14}));
}

}  // namespace
}  // namespace korvel
