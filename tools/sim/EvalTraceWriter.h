#pragma once
// The evaluation trace: one JSON line for every EvaluateHand call, with what the call reads
// (the seat's hand, the card in play, the phase texts) and what it leaves (the kept
// arrangement, the take, the win figures), for replaying the calls outside the program.
#include <ostream>
#include <string>

#include "engine/Observer.h"

namespace korvel::sim {

class EvalTraceWriter : public Observer {
  public:
    EvalTraceWriter(std::ostream& out, int ruleVariant) : out_(out), rule_(ruleVariant) {}

    void beforeEvaluate(const GameState& s, int seat) override;
    void afterEvaluate(const GameState& s, int seat) override;
    long lines() const { return lines_; }

  private:
    std::ostream& out_;
    int rule_;
    long lines_ = 0;
    std::string line_;  // the call's line, begun before it and ended after it
};

}  // namespace korvel::sim
