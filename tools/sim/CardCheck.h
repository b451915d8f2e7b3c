#pragma once
// The soak test's invariants, checked after every event of the game.
//
// Cards. For every card number c (1..80), from the entries of the three seats' Hand with
// Card = c and the rows of SlotTable (slots 1..21), with D = min(DrawPos, 80):
//   1. Every entry is well formed: Card 0 exactly when State 0; State one of 1, 2, 5, 6, 7, 8;
//      an entry of c lies under the kind Deck(c).
//   2. c > D (still in the stock): no seat has an entry of it, no row holds it, it is not the
//      card in play.
//   3. c <= D (dealt or drawn): it is held or laid (State 8, 7, 2 or 1) by at most one entry
//      of one seat; its played or shown entry (6) and discard entry (5) belong to one seat, at
//      most one of each; a card in a discard row (5) is held or laid by nobody.
//   4. It lies somewhere: held in hand (8) and then in its seat's row; laid (1) and then in no
//      row but the current-card spot (slot 21, where the dealer's 21st card stays when the
//      opening hand wins without a play); the card in play (CurCard: on a current-card spot, a
//      discard spot or just taken, State 7 or 2 or no entry yet); or on a discard spot (6 or 5). A
//      held entry 7 or 2 is the card in play only.
//   5. A row holds each card once, and a card in a row is held in hand (8) by that row's seat
//      (or laid by it, on slot 21).
//   6. The sprites (outside the win display, which moves cards freely): a laid card other than
//      the one in play is enabled and tagged "亮出"; a card in a discard row is disabled.
// Scores. Every settlement sums to zero over the three seats; each total is the previous total
// plus the seat's score of the hand; totals change only at a settlement or a round end (back
// to the stake).
#include <string>
#include <vector>

#include "engine/Observer.h"

namespace korvel::sim {

class CardCheck : public Observer {
  public:
    explicit CardCheck(int stake) : stake_(stake) {}

    void onDeal(const GameState& s) override;
    void onDraw(const GameState& s, int /*seat*/, int /*card*/) override { check(s, "draw"); }
    void onPlay(const GameState& s, int /*seat*/, int /*card*/) override { check(s, "play"); }
    void onShow(const GameState& s, int /*seat*/, int /*card*/) override { check(s, "show"); }
    void onDiscard(const GameState& s, int /*seat*/, int /*card*/) override { check(s, "discard"); }
    void onLay(const GameState& s, int /*seat*/, int /*code*/,
               const std::vector<int>& /*cards*/) override {
        check(s, "lay");
    }
    void onWin(const GameState& s, int seat) override;
    void onSettle(const GameState& s) override;
    void onRound(const GameState& s) override;
    void onHandEnd(const GameState& s, bool /*won*/) override { check(s, "end"); }
    void onSettled(const GameState& s) override { check(s, "step"); }

    long violations() const { return violations_; }
    long checks() const { return checks_; }
    // The first violations found, one line each.
    const std::vector<std::string>& reports() const { return reports_; }

  private:
    void check(const GameState& s, const char* when);
    void checkCards(const GameState& s);
    void checkTotals(const GameState& s);
    void fail(const std::string& what);

    int stake_;
    bool started_ = false;
    bool wonDisplay_ = false;
    int totals_[3] = {0, 0, 0};
    long hand_ = 0;
    const char* when_ = "";
    long violations_ = 0;
    long checks_ = 0;
    std::vector<std::string> reports_;
};

}  // namespace korvel::sim
