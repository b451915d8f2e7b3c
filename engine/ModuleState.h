#pragma once
// The state every window shares for one run: the settings, the player's profile, the desktop
// size and the arrangement strategies. Nothing of it is read from or written to disk.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/IndexedArray.h"

namespace korvel {

// A list of arrangement op codes, element 0 first.
using OpList = std::vector<int>;

// The 30 strategy rows. Rows are read freely; a change goes through set(), which gives the table
// a new revision, so that the evaluation prepares its rows again only after a change.
class StrategyTable {
  public:
    static constexpr int lower = 1;
    static constexpr int upper = 30;
    static bool inRange(int row) { return row >= lower && row <= upper; }

    const OpList& operator[](int row) const { return rows_[row]; }
    void set(int row, OpList ops);
    // Equal for copies of one table; new after every change and for every table built.
    std::uint64_t revision() const { return revision_; }

  private:
    IndexedArray<OpList, lower, upper> rows_;
    std::uint64_t revision_ = newRevision();
    static std::uint64_t newRevision();
};

struct ModuleState {
    float ScreenWidthPx = 0;
    float ScreenHeightPx = 0;
    // Settings: 1 on, 0 off.
    int StatusBarOn = 0;
    int MusicOn = 0;
    int VoiceOn = 0;
    int FastSpeed = 0;
    int Stake = 0;
    int RuleVariant = 0;  // 1 Lindao, 2 汉寿, 3 衡阳
    int StrategyCount = 0;
    StrategyTable Strategies;
    // The profile.
    std::string PlayerName;
    std::string PlayerSex;  // "男" or "女"
    int PlayerAge = 0;
    int PlayerPaiage = 0;
    int PlayerPhoto = 0;  // avatar 0..23
};

// The 30 strategy rows, in order.
StrategyTable BuildStrategies();

// Steps 1 to 3 of start-up: the desktop size, the defaults and the strategy table.
void InitModuleState(ModuleState& state, float desktopWidthPx, float desktopHeightPx);

}  // namespace korvel
