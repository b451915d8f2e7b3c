#include "engine/RowTree.h"

#include <cstddef>

#include "platform/ProgramError.h"

namespace korvel {

namespace {

// What the tree needs to know of an op code, from one table read: the bit of kPrunableOps that
// stands for it, whether it ends the run, and whether it keeps a row out of the tree. A table,
// as it is read for every op of every row each time the rows are checked or a tree is built.
constexpr std::uint32_t kEndsRun = 1u << 16;
constexpr std::uint32_t kNotGrouping = 1u << 17;  // loads, keeps or lays cards
constexpr int kOpCodesInTable = 800;
static_assert(kPrunableOps.size() <= 16);

constexpr std::uint32_t BitOf(int op) {
    for (std::size_t at = 0; at < kPrunableOps.size(); ++at) {
        if (kPrunableOps[at] == op) {
            return 1u << at;
        }
    }
    return 0;
}

constexpr std::array<std::uint32_t, kOpCodesInTable> kOpClasses = [] {
    std::array<std::uint32_t, kOpCodesInTable> classes{};
    for (const int op : kPrunableOps) {
        classes[static_cast<std::size_t>(op)] = BitOf(op);
    }
    for (const int op : {502, 504, 505}) {
        classes[static_cast<std::size_t>(op)] = BitOf(501);  // the same op as 501
    }
    for (const int op : {701, 702}) {
        classes[static_cast<std::size_t>(op)] = BitOf(703);
    }
    for (const int op : {99, 100}) {
        classes[static_cast<std::size_t>(op)] = kEndsRun;
    }
    for (const int op : {90, 95, 96, 97, 105}) {
        classes[static_cast<std::size_t>(op)] = kNotGrouping;
    }
    return classes;
}();

std::uint32_t OpClass(int op) {
    return op >= 0 && op < kOpCodesInTable ? kOpClasses[static_cast<std::size_t>(op)] : 0u;
}

// A row the tree can hold: it loads the seat once, ends with a count, and in between only
// groups.
bool IsGroupingRow(const OpList& row) {
    if (row.empty() || row.front() != 95) {
        return false;
    }
    for (auto op = row.begin() + 1; op != row.end(); ++op) {
        const std::uint32_t opClass = OpClass(*op);
        if ((opClass & (kEndsRun | kNotGrouping)) != 0) {
            return (opClass & kEndsRun) != 0;
        }
    }
    return false;
}

// Rows 1..rowCount from their load to their end, each without the prunable ops outside
// `keptOps`. The tree is a trie in one flat vector, with room reserved once for a node per op: a
// row follows the nodes of the rows before it while its ops match them, and adds a node for each
// op after.
RowTree BuildTree(const StrategyTable& rows, int rowCount, unsigned keptOps) {
    RowTree tree;
    std::size_t mostNodes = 1;
    for (int i = 1; i <= rowCount; ++i) {
        mostNodes += rows[i].size();
    }
    tree.nodes.reserve(mostNodes);
    tree.nodes.push_back({95, -1, -1, -1});
    RowTree::Node* const nodes = tree.nodes.data();  // stays valid: no push_back goes past room
    const std::uint32_t leftOut = ~keptOps & ((1u << kPrunableOps.size()) - 1);
    for (int i = 1; i <= rowCount; ++i) {
        const OpList& row = rows[i];
        int node = 0;
        bool shared = true;  // the path so far is one an earlier row made: look for the op there
        for (auto at = row.begin() + 1; at != row.end(); ++at) {
            const int op = *at;
            const std::uint32_t opClass = OpClass(op);
            if ((opClass & leftOut) != 0) {
                continue;
            }
            int child = shared ? nodes[node].firstChild : -1;
            while (child >= 0 && nodes[child].op != op) {
                child = nodes[child].nextSibling;
            }
            if (child < 0) {
                child = static_cast<int>(tree.nodes.size());
                tree.nodes.push_back({op, -1, nodes[node].firstChild, -1});
                nodes[node].firstChild = child;
                shared = false;
            }
            node = child;
            if ((opClass & kEndsRun) != 0) {
                break;
            }
        }
        int& leaf = nodes[node].leaf;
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
