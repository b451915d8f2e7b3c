#include "engine/TablePhase.h"

namespace korvel {

std::string_view StatusName(TableStatus status) {
    switch (status) {
        case TableStatus::新游戏:
            return "新游戏";
        case TableStatus::开局:
            return "开局";
        case TableStatus::闲:
            return "闲";
        case TableStatus::忙:
            return "忙";
        case TableStatus::胡牌:
            return "胡牌";
        case TableStatus::退出:
            return "退出";
    }
    return "";
}

std::string_view StepName(TableStep step) {
    switch (step) {
        case TableStep::新游戏:
            return "新游戏";
        case TableStep::发牌:
            return "发牌";
        case TableStep::开牌:
            return "开牌";
        case TableStep::出手中牌:
            return "出手中牌";
        case TableStep::出摸进牌:
            return "出摸进牌";
        case TableStep::摸牌:
            return "摸牌";
        case TableStep::摸起粑块:
            return "摸起粑块";
        case TableStep::臭庄:
            return "臭庄";
    }
    return "";
}

}  // namespace korvel
