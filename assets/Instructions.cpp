// \doc\说明.txt: the rules and keys in Chinese, stored as GBK with CRLF line ends, short enough
// for the menu's scroller (well under a hundred lines at 15 points).
#include <stdexcept>
#include <string>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Output.h"
#include "platform/Gbk.h"

namespace korvel::assetgen {

namespace {
// Each entry becomes one line of the text file. The commas matter: C++ joins adjacent literals, so
// a missing one would merge two lines without an error. The columns are aligned with full-width
// spaces, and each character used here must exist in GBK, or makeInstructions() throws. The
// compiler has to store these literals as UTF-8, since they are converted from that below.
const char* const kText[] = {
    "　　　　　　　Korvel 字牌 游戏说明",
    "",
    "【牌　张】",
    "　全副牌共八十张：小字一至十，大字壹至拾，",
    "每种四张。二、七、十与贰、柒、拾为红字，",
    "其余为黑字。",
    "　三家同桌，庄家起手二十一张，闲家各二十张，",
    "余下十九张为底牌，依次翻摸。",
    "",
    "【行　牌】",
    "　轮流出牌与摸牌。别家打出或翻出的牌，",
    "可以吃、碰或跑进手中组成一组，摊在桌面；",
    "无人要的牌放入弃牌区。",
    "手中的牌全部成组，胡息够数即可胡牌。",
    "",
    "【各组与胡息】　　　　　　　大字　　小字",
    "　提：起手或自摸凑齐四张　　12息　　 9息",
    "　跑：四张，第四张来自别家　 9息　　 6息",
    "　坎：起手三张相同　　　　　 6息　　 3息",
    "　偎：手中一对自摸成三张　　 6息　　 3息",
    "　碰：手中一对碰别家的牌　　 3息　　 1息",
    "　贰柒拾、壹贰叁　　　　　　 6息",
    "　二七十、一二三　　　　　　　　　　 3息",
    "　顺子（如四五六）、大小搭（如",
    "“八八捌”）与一对将牌　　　　 不计息",
    "",
    "【胡　牌】",
    "　所有牌都已成组（至多留一对），胡息",
    "合计满十五息即可胡牌；胡息按三的倍数",
    "向下取整。自摸胡另加三息。",
    "　囤数 ＝（胡息 ＋ 自摸三息 － 12）÷ 3，",
    "十五息为一囤，每多三息加一囤。",
    "　胡牌者向另两家各收与囤数相同的分，",
    "某家分数输光即结束一轮，重新开始。",
    "",
    "【红字番型】　按胡牌时手中及桌面红字张数：",
    "　红字十三张以上　红乌　　囤数×4",
    "　红字十至十二张　红胡　　囤数×2",
    "　只有一张红字　　一点红　囤数×3",
    "　一张红字也没有　黑乌　　囤数×5",
    "",
    "【规　则】　可在新玩家或游戏设定中选择：",
    "　Lindao：基本规则。",
    "　汉寿：全手没有一句（吃成的句子）时",
    "按对子胡计番：红字十三张以上加红对×8，",
    "十至十二张红对×4，二至九张碰碰胡×4，",
    "一张一点红×3，没有红字乌对×8。",
    "　衡阳：另可组“一五十”（3息）",
    "与“壹伍拾”（6息）。",
    "",
    "【其　他】",
    "　能碰而不碰的牌，本局不能再碰（臭牌）。",
    "　起手两提的一家，要过一轮出牌（称“重”）；",
    "第二次跑或提后不再出牌。",
    "",
    "【操　作】",
    "　单击手中的牌：出牌；点击[出牌]框：自动出牌",
    "　鼠标右键：看偎的牌或被挡住的牌",
    "　单击鼠标右键：取消吃碰牌或胡牌",
    "　鼠标右键＋拖曳：移动牌张",
    "　鼠标移到底部：游戏菜单；移到顶部：胡牌记录",
    "　七色按钮（正上方）：背景音乐，第七个自选",
    "　A键：电脑托管　　　　S键：语音打开/关闭",
    "　F1：程序说明　　　　 F4：查看得分",
    "　Ctrl或Alt：放开鼠标　ESC键：退出游戏",
    "",
    "　　　　　　　祝您玩得开心！",
};
}  // namespace

void makeInstructions() {
    std::string utf8;
    for (const char* line : kText) {
        utf8 += line;
        // Added after each entry, so the last line is closed with a line end too.
        utf8 += "\r\n";
    }
    // The whole text is converted in one go and tested before it is used. A failed conversion
    // throws before saveBytes() is reached, so no partly converted text gets written.
    const auto gbk = utf8ToGbk(utf8);
    if (!gbk) {
        throw std::runtime_error("the instructions hold a character without a GBK form");
    }
    saveBytes(*gbk, assetfile::kInstructions);
}

}  // namespace korvel::assetgen
