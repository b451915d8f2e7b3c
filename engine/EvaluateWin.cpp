// The win test of the kept arrangement: 息, 囤, the red-card pattern and the text of the win.
#include "engine/Evaluation.h"
#include "engine/Scoring.h"
#include "platform/Numeric.h"

namespace korvel::evaluate {

namespace {

struct HandCount {
    int xiUnits = 0;  // twelfths of a 息
    int sentenceCards = 0;
    int redCards = 0;
};

// In-hand, laid and in-play cards; played and discarded entries do not count.
HandCount CountHand(const SeatHand& kept) {
    HandCount n;
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (const CardSlot& c : kept[kind]) {
            if (c.State == CardState::Empty || c.State == CardState::Discarded ||
                c.State == CardState::Played) {
                continue;
            }
            n.xiUnits += GroupXi(c.Code);
            n.sentenceCards += IsSentenceCode(c.Code) ? 1 : 0;
            n.redCards += IsRedKind(kind) ? 1 : 0;
        }
    }
    return n;
}

const char* SeatName(int seat) {
    switch (seat) {
        case 1:
            return "南家 ";
        case 2:
            return "东家 ";
        default:
            return "西家 ";
    }
}

}  // namespace

std::string WinText(int seat, int handXi, bool selfDrawn, const std::string& pattern, int tun) {
    std::string text = SeatName(seat);
    text += signedText(handXi);
    text += "胡息  ";
    if (selfDrawn) {
        text += "自摸!  ";
    }
    text += pattern;
    text += signedText(tun);
    text += "囤";
    return text;
}

void TestWin(Game& t, int seat, const LeftOver& left) {
    GameState& s = t.s;
    if (s.StepText == TableStep::出手中牌 || !left.complete()) {
        return;
    }
    const HandCount n = CountHand(s.WorkHand2);
    s.HandXi = 3 * (n.xiUnits / 36);  // rounded down to a multiple of 3
    const int selfDrawBonus = s.StepText == TableStep::摸牌 ? 3 : 0;
    if (s.HandXi < 15) {
        return;
    }
    s.StatusText = TableStatus::胡牌;
    s.DealerSeat = seat;
    const bool d = t.module.RuleVariant == 2 && n.sentenceCards == 0;
    const RedPatternRow row = RedPattern(n.redCards, d);
    s.HandTun = (s.HandXi + selfDrawBonus - 12) / 3 * row.multiplier;
    s.胡牌类型 = WinText(seat, s.HandXi, selfDrawBonus == 3, row.text, s.HandTun);
}

}  // namespace korvel::evaluate
