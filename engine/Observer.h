#pragma once
// What the engine tells an observer as a hand runs: the simulator's trace and the soak tests'
// invariant checks listen here. The engine calls these at the moments named; an observer only
// reads.
#include <vector>

namespace korvel {

struct GameState;

class Observer {
  public:
    virtual ~Observer() = default;
    // DealHand has shuffled-in deck and dealer fixed (before the first card flies).
    virtual void onDeal(const GameState& /*s*/) {}
    // A seat drew card `card` from the stock.
    virtual void onDraw(const GameState& /*s*/, int /*seat*/, int /*card*/) {}
    // A seat played card `card` from its hand.
    virtual void onPlay(const GameState& /*s*/, int /*seat*/, int /*card*/) {}
    // A drawn card was left face up (nobody took it yet).
    virtual void onShow(const GameState& /*s*/, int /*seat*/, int /*card*/) {}
    // A card went to a seat's discard row.
    virtual void onDiscard(const GameState& /*s*/, int /*seat*/, int /*card*/) {}
    // ShowGroup laid these cards, in lay order, for a group of `code`.
    virtual void onLay(const GameState& /*s*/, int /*seat*/, int /*code*/,
                       const std::vector<int>& /*cards*/) {}
    // A win was recorded (HandXi, HandTun, 胡牌类型 set) for `seat`.
    virtual void onWin(const GameState& /*s*/, int /*seat*/) {}
    // The scores of the won hand were settled into the totals.
    virtual void onSettle(const GameState& /*s*/) {}
    // A round ended (totals back to the stake, 总轮数 advanced).
    virtual void onRound(const GameState& /*s*/) {}
    // A hand ended: won, or drawn with the stock used up.
    virtual void onHandEnd(const GameState& /*s*/, bool /*won*/) {}
    // Around every EvaluateHand call.
    virtual void beforeEvaluate(const GameState& /*s*/, int /*seat*/) {}
    virtual void afterEvaluate(const GameState& /*s*/, int /*seat*/) {}
    // After every engine step that changed cards (a safe point for invariant checks).
    virtual void onSettled(const GameState& /*s*/) {}
};

}  // namespace korvel
