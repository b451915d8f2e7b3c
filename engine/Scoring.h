#pragma once
// The scoring of a hand: the weight that ranks trial arrangements, the 息 of a complete hand and
// the sentence groups, read from the group codes' table, and the red-card patterns of a win.
#include <string>

#include "engine/GroupCodes.h"

namespace korvel {

// Score of one card of a trial arrangement by its group code, in 1/120 of a 息. `curCode` is
// the trial's CurCode (a mixed group that takes the card in play weighs less).
int GroupWeight(int code, int curCode);
// How a card of a trial counts besides its weight.
WeightClass weightClass(int code);

// 息 of one card of a complete hand by its group code, in 1/12 of a 息.
int GroupXi(int code);

// 二七十, 贰柒拾, 壹伍拾, 一五十, 壹贰叁, 一二三, the runs and the mixed groups.
bool IsSentenceCode(int code);

struct RedPatternRow {
    int multiplier;
    std::string text;  // empty when the row has no pattern text
};
// `noSentenceUnderRule2`: RuleVariant is 2 and the hand holds no sentence-group card.
RedPatternRow RedPattern(int redCards, bool noSentenceUnderRule2);

}  // namespace korvel
