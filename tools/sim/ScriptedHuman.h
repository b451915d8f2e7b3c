#pragma once
// The player of seat 1 for the simulator and the soak tests. It looks at the table whenever the
// pump has nothing else to serve and answers the prompt that waits, through the same handlers
// the table window calls for the mouse:
//   - auto: the computer plays for the human from the first prompt of each hand on (AutoPlay,
//     as the A key switches it);
//   - scripted: draws with the draw button, hands the card choice to the computer with the play
//     prompt, takes every win with the 胡 button and every 碰 the evaluation offers with the 碰
//     button, and makes every 吃 the evaluation offers: the 吃 button, then a left click on
//     each card of the pick, forced copies (逼牌) included, through the table's card handlers;
//     a pick the handlers refuse is given up with "取消吃牌".
#include <optional>
#include <string>

#include "engine/Game.h"
#include "engine/headless/HeadlessTable.h"
#include "platform/VirtualPump.h"
#include "table/CardHandling.h"
#include "tools/sim/ChiPlan.h"

namespace korvel::sim {

class ScriptedHuman {
  public:
    enum class Mode { Auto, Scripted };

    struct Counts {
        long draws = 0;
        long plays = 0;
        long winsTaken = 0;
        long pengsTaken = 0;
        long passes = 0;
        long autoPlays = 0;
        long chiPicks = 0;       // 吃 picks started
        long chiForced = 0;      // of these, picks with forced copies
        long chiMade = 0;        // picks the check accepted
        long chiForcedMade = 0;  // of these, with forced copies
        long chiFailed = 0;      // picks a handler refused with a message
        long chiCancelled = 0;   // picks given up with "取消吃牌"
        long chiUnplanned = 0;   // offers passed: the arrangement names no pick
    };

    // A refused pick shows up among the host's message boxes.
    ScriptedHuman(Game& table, VirtualPump& pump, Mode mode, const AnsweringHost& host);
    // Becomes the pump's idle handler.
    void install();
    const Counts& counts() const { return counts_; }
    // Proves the fallback: every pick clicks one wrong card, so the handlers refuse it.
    void spoilPicks() { spoilPicks_ = true; }

  private:
    void onIdle();
    void answer(void (ScriptedHuman::*act)());
    bool questionWaits() const;
    bool drawWaits() const;
    bool playWaits() const;
    bool pickWaits() const;
    void answerQuestion();
    bool chiOffered() const;
    void startChi();
    void clickNextCard();
    void cancelPick();
    void draw();
    void play();
    void playForMe();

    Game& t_;
    VirtualPump& pump_;
    Mode mode_;
    const AnsweringHost& host_;
    CardHandling cards_;
    std::optional<ChiPlan> pick_;  // the pick under way
    std::size_t nextClick_ = 0;
    bool busy_ = false;  // an answer is posted or running
    bool spoilPicks_ = false;
    Counts counts_;
};

}  // namespace korvel::sim
