#pragma once
// The strategy rows as a tree of the ops they begin with alike, so that an evaluation runs each
// shared beginning once (RowWalk.cpp walks it). Rows 4 and 6 are even equal, and many more
// become equal once the ops that cannot act on a hand are left out: a grouping op that forms
// nothing on the load of a seat forms nothing later either (marking only lowers the counts), so
// the rows without it leave the same trials.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ModuleState.h"

namespace korvel {

// The grouping ops a tree may leave out, one bit each (runs up and down, pairs under all their
// codes).
constexpr std::array<int, 11> kPrunableOps = {301, 302, 303, 304, 401, 402,
                                              207, 603, 501, 503, 703};

struct RowTree {
    struct Node {
        int op = 0;
        int firstChild = -1;  // -1: none
        int nextSibling = -1;
        int leaf = -1;  // at an op that ends the run: the outcome of the rows ending here
    };
    std::vector<Node> nodes;  // nodes[0]: the load (op 95) every row begins with
    std::array<int, StrategyTable::upper + 1> leafOfRow{};
    int leaves = 0;
};

// The trees of one Game's strategy rows, by the set of prunable ops kept, each built when an
// evaluation first needs it. They are built from the rows 1..StrategyCount alone and kept by
// the table's revision and StrategyCount: every change of a row gives the table a new revision,
// so a tree kept here is never one of other rows.
class RowTrees {
  public:
    // False when the rows cannot run as a tree: a row that does more than load the seat once,
    // group and end.
    bool walkable(const ModuleState& m);
    // The rows without the prunable ops outside `keptOps` (bits of kPrunableOps); only for
    // walkable rows.
    const RowTree& treeFor(const ModuleState& m, unsigned keptOps);

  private:
    std::uint64_t revision_ = 0;
    int rowCount_ = -1;
    bool walkable_ = false;
    std::unordered_map<unsigned, RowTree> trees_;  // by the bits of kPrunableOps kept
};

}  // namespace korvel
