/*
 * Turns a phase value into its display name by using the enumerator's number as an index into a
 * fixed table, so a new or moved enumerator needs the same change in its table.
 */
#include "engine/TablePhase.h"

#include <array>
#include <cstddef>

namespace korvel {

namespace {

// In the order of the enumerators.
constexpr std::array<std::string_view, 6> kStatusNames{"新游戏", "开局", "闲",
                                                       "忙",     "胡牌", "退出"};
constexpr std::array<std::string_view, 8> kStepNames{"新游戏",   "发牌", "开牌",     "出手中牌",
                                                     "出摸进牌", "摸牌", "摸起粑块", "臭庄"};

template <std::size_t N, typename E>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto i = static_cast<std::size_t>(value);
    // A value outside the table gives an empty name; a negative one converts to a huge index and
    // ends here too.
    return i < N ? names[i] : std::string_view{};
}

}  // namespace

std::string_view StatusName(TableStatus status) {
    return NameOf(kStatusNames, status);
}

std::string_view StepName(TableStep step) {
    return NameOf(kStepNames, step);
}

}  // namespace korvel
