#pragma once
// The table's geometry records, in twips (ChoiceClipRect in pixels).
#include "platform/IndexedArray.h"
#include "platform/Pointer.h"

namespace korvel {

struct CardSpot {
    int Card = 0;  // card lying there, 0 none
    int Top = 0;
    int Left = 0;
    bool operator==(const CardSpot&) const = default;
};

// (seat, slot): slots 1..20 the hand row, 21 the current-card spot, 0 unused.
using SlotRow = IndexedArray<CardSpot, 0, 21>;
using SlotTableArray = IndexedArray<SlotRow, 1, 3>;
using SeatSpots = IndexedArray<CardSpot, 1, 3>;

}  // namespace korvel
