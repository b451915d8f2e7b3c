#pragma once
// The simulator's trace: one JSON object per line for every event of the game.
#include <ostream>
#include <string>

#include "engine/Observer.h"

namespace korvel::sim {

// Quotes a UTF-8 text as a JSON string.
std::string JsonString(const std::string& text);

class TraceWriter : public Observer {
  public:
    explicit TraceWriter(std::ostream& out) : out_(out) {}

    void start(unsigned seed, int rule, int stake, const std::string& human);

    void onDeal(const GameState& s) override;
    void onDraw(const GameState& s, int seat, int card) override;
    void onPlay(const GameState& s, int seat, int card) override;
    void onShow(const GameState& s, int seat, int card) override;
    void onDiscard(const GameState& s, int seat, int card) override;
    void onLay(const GameState& s, int seat, int code, const std::vector<int>& cards) override;
    void onWin(const GameState& s, int seat) override;
    void onSettle(const GameState& s) override;
    void onRound(const GameState& s) override;
    void onHandEnd(const GameState& s, bool won) override;

  private:
    void card(const char* ev, const GameState& s, int seat, int c, bool withKind);

    std::ostream& out_;
};

}  // namespace korvel::sim
