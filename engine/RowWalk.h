#pragma once
// The trials of all strategy rows from one walk of their tree (RowTree.h) over one load of the
// seat: each op that rows begin with alike runs once, and each row's trial is the load plus the
// copies marked on the way to its end.
#include <array>
#include <span>

#include "engine/Evaluation.h"
#include "engine/RowTree.h"

namespace korvel::evaluate {

class SharedTrials final : public RowTrials {
  public:
    SharedTrials(Game& t, int seat) : t_(t), seat_(seat) {}
    // Loads the seat into WorkHand and walks the tree. False when the rows must run in turn
    // instead (WorkHand may then hold the load).
    bool walk();

    int run(int row) override;
    TrialScore score() override;
    void keep() override;
    void finish() override;

  private:
    // What a row leaves at the end of its path.
    struct Leaf {
        int left = 0;
        int curCode = 0;  // or kCarried: the row sets none and keeps the one it starts with
        int firstMark = 0;
        int markCount = 0;
        TrialTally tally;  // of its trial
    };
    static constexpr int kCarried = -1;
    static constexpr int kMostMarks = StrategyTable::upper * kKinds * kCopies;

    struct Walk;
    std::span<const arrange::Mark> marksOf(const Leaf& l) const {
        return {marks_.data() + l.firstMark, static_cast<std::size_t>(l.markCount)};
    }

    Game& t_;
    int seat_;
    const RowTree* tree_ = nullptr;
    std::array<Leaf, StrategyTable::upper> leaves_;
    std::array<arrange::Mark, kMostMarks> marks_;  // of all leaves, each leaf's side by side
    int markCount_ = 0;
    const Leaf* current_ = nullptr;  // of the row run last
};

}  // namespace korvel::evaluate
