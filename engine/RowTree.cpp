#include "engine/RowTree.h"

#include <algorithm>

#include "platform/ProgramError.h"

namespace korvel {

namespace {

bool EndsRun(int op) {
    return op == 99 || op == 100;
}

// A row the tree can hold: it loads the seat once, ends with a count, and in between only
// groups.
bool IsGroupingRow(const OpList& row) {
    if (row.empty() || row.front() != 95) {
        return false;
    }
    const auto end = std::find_if(row.begin(), row.end(), EndsRun);
    return end != row.end() && std::none_of(row.begin() + 1, end, [](int op) {
               return op == 90 || op == 95 || op == 96 || op == 97 || op == 105;
           });
}

// The bit of kPrunableOps that stands for the op, or none.
unsigned PrunableBit(int op) {
    switch (op) {
        case 502:
        case 504:
        case 505:
            op = 501;  // the same op as 501
            break;
        case 701:
        case 702:
            op = 703;
            break;
        default:
            break;
    }
    const auto at = std::find(kPrunableOps.begin(), kPrunableOps.end(), op);
    return at == kPrunableOps.end() ? 0u : 1u << (at - kPrunableOps.begin());
}

// The child of `node` for `op`, added when the node has none yet.
int ChildWithOp(RowTree& tree, int node, int op) {
    for (int c = tree.nodes[static_cast<std::size_t>(node)].firstChild; c >= 0;
         c = tree.nodes[static_cast<std::size_t>(c)].nextSibling) {
        if (tree.nodes[static_cast<std::size_t>(c)].op == op) {
            return c;
        }
    }
    const int child = static_cast<int>(tree.nodes.size());
    RowTree::Node& parent = tree.nodes[static_cast<std::size_t>(node)];
    tree.nodes.push_back({op, -1, parent.firstChild, -1});
    tree.nodes[static_cast<std::size_t>(node)].firstChild = child;
    return child;
}

// Rows 1..rowCount from their load to their end, each without the prunable ops outside
// `keptOps`.
RowTree BuildTree(const StrategyTable& rows, int rowCount, unsigned keptOps) {
    RowTree tree;
    tree.nodes.reserve(256);
    tree.nodes.push_back({95, -1, -1, -1});
    for (int i = 1; i <= rowCount; ++i) {
        int node = 0;
        for (std::size_t pos = 1; pos < rows[i].size(); ++pos) {
            const int op = rows[i][pos];
            const unsigned bit = PrunableBit(op);
            if (bit != 0 && (keptOps & bit) == 0) {
                continue;
            }
            node = ChildWithOp(tree, node, op);
            if (EndsRun(op)) {
                break;
            }
        }
        int& leaf = tree.nodes[static_cast<std::size_t>(node)].leaf;
        if (leaf < 0) {
            leaf = tree.leaves++;
        }
        tree.leafOfRow[static_cast<std::size_t>(i)] = leaf;
    }
    return tree;
}

}  // namespace

bool RowTrees::walkable(const ModuleState& m) {
    if (m.Strategies.revision() != revision_ || m.StrategyCount != rowCount_) {
        revision_ = m.Strategies.revision();
        rowCount_ = m.StrategyCount;
        walkable_ = rowCount_ >= 1 && rowCount_ <= StrategyTable::upper;
        for (int i = 1; walkable_ && i <= rowCount_; ++i) {
            walkable_ = IsGroupingRow(m.Strategies[i]);
        }
        trees_.clear();
    }
    return walkable_;
}

const RowTree& RowTrees::treeFor(const ModuleState& m, unsigned keptOps) {
    if (!walkable(m)) {
        failProgram("strategy rows that cannot run as a tree");
    }
    const auto kept = trees_.find(keptOps);
    if (kept != trees_.end()) {
        return kept->second;
    }
    return trees_.emplace(keptOps, BuildTree(m.Strategies, rowCount_, keptOps)).first->second;
}

}  // namespace korvel
