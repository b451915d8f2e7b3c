#pragma once
// The table's phase: its status, which gates the play timer and the handlers, the step of the
// turn in progress, and the family of the group laid last. The enumerators are the game's own
// words; the names are written out only where a phase is shown or traced.
#include <string_view>

// moc reads this header through the window's headers and cannot parse an enumerator that begins
// with a Han character; it needs none of these declarations.
#ifndef Q_MOC_RUN
namespace korvel {

enum class TableStatus { 新游戏, 开局, 闲, 忙, 胡牌, 退出 };

enum class TableStep { 新游戏, 发牌, 开牌, 出手中牌, 出摸进牌, 摸牌, 摸起粑块, 臭庄 };

// 跑提偎 after a 跑, 提 or 偎 (the seat may still win before it plays), 吃牌 after a 吃 or 碰.
enum class LastMeld { None, 跑提偎, 吃牌 };

std::string_view StatusName(TableStatus status);
std::string_view StepName(TableStep step);

}  // namespace korvel
#endif
