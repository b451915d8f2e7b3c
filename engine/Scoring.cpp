/*
 * Reads a group code's weight, class, 息 and sentence flag through GroupCodeOf, and picks a win's
 * multiplier and text from its number of red cards.
 */
#include "engine/Scoring.h"

namespace korvel {

// The shape of curCode, not of code, picks the column, so a mixed CurCode changes which weight is
// read for each card scored with it.
int GroupWeight(int code, int curCode) {
    const GroupCode& g = GroupCodeOf(code);
    return GroupCodeOf(curCode).shape == GroupShape::Mixed ? g.weightMixedTake : g.weight;
}

WeightClass weightClass(int code) {
    return GroupCodeOf(code).weightClass;
}

int GroupXi(int code) {
    return GroupCodeOf(code).xi;
}

bool IsSentenceCode(int code) {
    return GroupCodeOf(code).sentence;
}

// The bands are tested from the highest down, so each test needs only its lower bound: 11 red
// cards fail 13, pass 10 and give multiplier 2, or 4 with the flag set.
RedPatternRow RedPattern(int redCards, bool noSentenceUnderRule2) {
    const bool d = noSentenceUnderRule2;
    if (redCards >= 13) {
        return d ? RedPatternRow{8, "加红对Ｘ８ ="} : RedPatternRow{4, "红乌Ｘ４ ="};
    }
    if (redCards >= 10) {
        return d ? RedPatternRow{4, "红对Ｘ４ ="} : RedPatternRow{2, "红胡Ｘ２ ="};
    }
    if (redCards >= 2) {
        return d ? RedPatternRow{4, "碰碰胡Ｘ４ ="} : RedPatternRow{1, ""};
    }
    if (redCards == 1) {
        return {3, "一点红Ｘ３ ="};
    }
    return d ? RedPatternRow{8, "乌对Ｘ８ ="} : RedPatternRow{5, "黑乌Ｘ５ ="};
}

}  // namespace korvel
