#include "table/ResultText.h"

#include "platform/Numeric.h"

namespace korvel {

namespace {
std::string tun(int value) {
    return signedText(value) + "囤";
}
}  // namespace

ResultTexts FormatResultTexts(const GameState& s) {
    ResultTexts t;
    t.winText = s.胡牌类型;
    t.hands = signedText(s.牌局数);
    t.wins = signedText(s.胡牌数);
    t.handScore = {tun(s.南家得分数), tun(s.东家得分数), tun(s.西家得分数)};
    t.total = {tun(s.南家总分数), tun(s.东家总分数), tun(s.西家总分数)};
    t.player = signedText(s.玩家得分数);
    // The sheet has room for one digit only: round 12 shows as 第2轮.
    const std::string round = signedText(s.总轮数);
    t.round = "第" + round.substr(round.size() - 1) + "轮";
    return t;
}

}  // namespace korvel
