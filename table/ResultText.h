#pragma once
// The texts of the hand-result dialog, made from the table's public score members. Kept apart
// from the window so the number forms can be checked without one.
#include <array>
#include <string>

#include "engine/GameState.h"

namespace korvel {

struct ResultTexts {
    std::string winText;                   // 胡牌信息: the last win, "" before the first
    std::string hands;                     // L牌局总数
    std::string wins;                      // L胡牌次数
    std::array<std::string, 3> handScore;  // 本局得分(1..3): " 12囤", "-6囤"
    std::array<std::string, 3> total;      // 总分(1..3)
    std::string player;                    // Label9
    std::string round;                     // Label10: "第" + last digit + "轮"
};

ResultTexts FormatResultTexts(const GameState& s);

}  // namespace korvel
