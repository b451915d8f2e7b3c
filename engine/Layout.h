#pragma once
// The sizes every layout of the table starts from, taken afresh from the window and the
// template card at each deal.
#include "engine/GameState.h"

namespace korvel {

struct TableMetrics {
    int CardW = 0;
    int CardH = 0;
    int TableW = 0;
    int TableH = 0;
    int DealStep = 0;  // vertical offset between two cards of the deal stack or the stock
    int StackLeft = 0;
    int StackTop = 0;
    int StockTop = 0;
};

TableMetrics MeasureTable(const GameState& s);

}  // namespace korvel
