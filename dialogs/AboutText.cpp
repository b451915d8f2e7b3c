/*
 * Builds the version caption and the key help as UTF-8 text. The key help comes from one static
 * table: AboutKeyHelp measures a key with TextCells, pads it to the column, then adds the
 * description and the line end. Nothing is kept between calls.
 */
#include "dialogs/AboutText.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr int kKeyCells = 23;
// The F1 and F4 lines carry this many blanks after their description.
constexpr int kTrailingBlanks = 20;

struct KeyLine {
    const char* key;
    const char* description;
    bool trailing;
};

const KeyLine kKeyLines[] = {
    {"ESC键", "退出游戏", false},
    {"七色按钮（正上方）", "选择背景音乐（第七个为自选）", false},
    {"鼠标右键", "看偎的牌或被挡住的牌", false},
    {"单击鼠标右键", "取消吃碰牌或胡牌", false},
    {"点击[出牌]框", "自动出牌", false},
    {"鼠标右键+拖曳", "移动牌张", false},
    {"F1", "程序说明", true},
    {"F4", "查看得分", true},
    {"A键", "电脑托管（可用于落叫）", false},
    {"S键", "语音打开/关闭", false},
    {"双击头像", "隐藏窗口（最小化）", false},
    {"鼠标移动到底部", "游戏菜单", false},
    {"鼠标移动到顶部", "查看胡牌记录", false},
};
}  // namespace

std::string VersionCaption(int major, int minor, int revision) {
    return "版本 " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(revision);
}

std::string ProgramVersionCaption() {
    return VersionCaption(KORVEL_VERSION_MAJOR, KORVEL_VERSION_MINOR, KORVEL_VERSION_PATCH);
}

int TextCells(std::string_view utf8) {
    int cells = 0;
    for (unsigned char byte : utf8) {
        if (byte < 0x80) {
            cells += 1;
        } else if ((byte & 0xC0) != 0x80) {
            cells += 2;  // the lead byte of a multi-byte character
        }
    }
    return cells;
}

std::string AboutKeyHelp() {
    std::string text;
    for (const KeyLine& line : kKeyLines) {
        text += line.key;
        // F1 is 2 cells and gets 21 blanks; ESC键 is 3 + 2 = 5 cells and gets 18. The max keeps a
        // key wider than the column from turning into a huge unsigned count; such a key would run
        // straight into its description.
        text.append(static_cast<std::size_t>(std::max(0, kKeyCells - TextCells(line.key))), ' ');
        text += line.description;
        if (line.trailing) {
            text.append(kTrailingBlanks, ' ');
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace korvel
