// Strategy rows that repeat an earlier row. Every row starts from the same load of the seat, so
// a row of grouping ops only that equals an earlier one arranges the cards the same way, scores
// the same and, its total being no greater than the best kept so far, can never be kept.
#include <algorithm>

#include "engine/EvaluateSteps.h"

namespace korvel::evaluate {

namespace {

// Ops that only group WorkHand's free copies or count them: no other state is touched.
bool isGroupingOnly(const OpList& row) {
    if (row.empty() || row.front() != 95) {
        return false;
    }
    return std::none_of(row.begin(), row.end(),
                        [](int op) { return op == 90 || op == 96 || op == 97 || op == 105; });
}

RowRepeats findRepeats(const ModuleState& m) {
    RowRepeats r;
    for (int i = StrategyTable::lower; i <= StrategyTable::upper; ++i) {
        r.rows[static_cast<std::size_t>(i)] = arrange::compileOps(m.Strategies[i]);
    }
    const int count = std::min(m.StrategyCount, StrategyTable::upper);
    for (int i = 1; i <= count; ++i) {
        if (!isGroupingOnly(m.Strategies[i])) {
            r.repeated.fill(false);  // one row of another sort: run every row
            return r;
        }
    }
    for (int i = 2; i <= count; ++i) {
        for (int j = 1; j < i; ++j) {
            if (m.Strategies[i] == m.Strategies[j]) {
                r.repeated[static_cast<std::size_t>(i)] = true;
                break;
            }
        }
    }
    return r;
}

}  // namespace

const RowRepeats& repeatedRows(const ModuleState& m) {
    // The table is fixed once built; a changed table (a test's own rows) is looked at again.
    thread_local StrategyTable seen;
    thread_local int seenCount = -1;
    thread_local RowRepeats repeats;
    if (seenCount != m.StrategyCount || !(seen == m.Strategies)) {
        seen = m.Strategies;
        seenCount = m.StrategyCount;
        repeats = findRepeats(m);
    }
    return repeats;
}

}  // namespace korvel::evaluate
