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

    void onDeal(const TableState& s) override;
    void onDraw(const TableState& s, int seat, int card) override;
    void onPlay(const TableState& s, int seat, int card) override;
    void onShow(const TableState& s, int seat, int card) override;
    void onDiscard(const TableState& s, int seat, int card) override;
    void onLay(const TableState& s, int seat, int code, const std::vector<int>& cards) override;
    void onWin(const TableState& s, int seat) override;
    void onSettle(const TableState& s) override;
    void onRound(const TableState& s) override;
    void onHandEnd(const TableState& s, bool won) override;

  private:
    void card(const char* ev, const TableState& s, int seat, int c, bool withKind);

    std::ostream& out_;
};

}  // namespace korvel::sim
