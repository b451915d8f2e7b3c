/*
 * Drives the music buttons, the tips and the status-bar ticker by writing to the table's controls.
 * A click on a button goes through ImgFuncMenu_MouseUp to ApplyMusicAndTicker, which sets the
 * ticker, settles the music file and restarts the sound. Two timer handlers keep the rest moving:
 * one steps the running light and the tips together, the other shifts the text window that utf8Mid
 * cuts out.
 */
#include "table/MusicTicker.h"

#include <array>
#include <utility>

#include "engine/Engine.h"
#include "platform/ProgramPaths.h"
#include "table/TickerText.h"

namespace korvel {

namespace {
// Tip-cycle step and the tip shown from it on; the steps that once showed an address show nothing.
const std::array<std::pair<int, const char*>, 11> kTips = {{
    {5, "   /--------- 音乐选择按钮 ---------\\"},
    {8, "       鼠标右键 -- 看被挡住或偎的牌"},
    {11, "           F1 -- 程序说明"},
    {13, "     单击鼠标右键 -- 取消吃碰"},
    {15, "    点击[出牌]框  -- 自动出牌"},
    {18, "    鼠标右键+拖曳 -- 移动牌张"},
    {26, "        A键 -- 电脑托管（落叫）"},
    {29, "        S键 -- 语音打开/关闭"},
    {32, "         ESC键 -- 退出游戏"},
    {40, "     鼠标移动到底部 -- 游戏菜单"},
    {42, "     双击头像 -- 隐藏窗口（最小化）"},
}};

bool isContinuation(unsigned char c) {
    // UTF-8 bytes after the first of a character have the form 10xxxxxx.
    return (c & 0xC0) == 0x80;
}
}  // namespace

// Walks whole characters, so none is cut in half: from "a牌b", character 2 with count 1 gives the
// three bytes of 牌. A range past the end gives a shorter or empty string.
std::string utf8Mid(const std::string& text, int from, int count) {
    std::string out;
    int index = 0;  // 1-based character number of the character starting at i
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        while (end < text.size() && isContinuation(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        ++index;
        if (index >= from && index < from + count) {
            out.append(text, i, end - i);
        }
        i = end;
    }
    return out;
}

MusicTicker::MusicTicker(Game& table, ChooseMidi chooseMidi)
    : t_(table), chooseMidi_(std::move(chooseMidi)) {}

void MusicTicker::ApplyMusicAndTicker(const std::string& music) {
    GameState& s = t_.s;
    // Done before the music, so the status-bar setting takes effect even when the file choice is
    // cancelled.
    if (t_.module.StatusBarOn == 1) {
        s.controls.StatusBar.Visible = true;
        s.TickerPos = 1;
        s.TickerText = kTickerParagraph;
        t_.timers.tmrFlyword->setEnabled(true);
    } else {
        s.controls.StatusBar.Visible = false;
        t_.timers.tmrFlyword->setEnabled(false);
    }
    if (music != "7") {
        s.MusicFile = programPath("\\sound\\音乐" + music + ".mid").string();
    } else {
        // A cancelled choice ends here: the music that plays goes on.
        std::optional<std::string> chosen = chooseMidi_ ? chooseMidi_() : std::nullopt;
        if (!chosen) {
            return;
        }
        t_.module.MusicOn = 1;
        s.MusicFile = *chosen;
    }
    // The stop comes first and is sent even with music off, which is how switching it off silences
    // the track.
    PlayEventSound(t_, kSoundMusicStop);
    if (t_.module.MusicOn == 1) {
        PlayEventSound(t_, kSoundMusicStart);
    }
}

void MusicTicker::ImgFuncMenu_MouseDown(int index) {
    t_.svc.waves.playAsync(programPath("\\sound\\click2.WAV").string());
    t_.s.controls.ImgFuncMenuBorder = index;
}

void MusicTicker::ImgFuncMenu_MouseMove(int index) {
    TableControls& c = t_.s.controls;
    // Pictures 1 to 7 are the plain buttons and 8 to 14 the lit ones; resetting all first leaves
    // just the pointed one lit.
    for (int i = 1; i <= 7; ++i) {
        c.ImgFuncMenuPicture[i] = i;
    }
    c.ImgFuncMenuPicture[index] = index + 7;
    c.lblMusictip.Caption = index == 7 ? "自选音乐" : "音乐" + std::to_string(index);
    c.lblMusictip.Visible = true;
    c.lblMusictip.Left = c.PicMenubox.Left + (index - 1) * 600;
    c.lblMusictip.Top = c.PicMenubox.Top - c.lblMusictip.Height;
}

void MusicTicker::ImgFuncMenu_MouseUp(int index) {
    t_.s.controls.ImgFuncMenuBorder = 0;
    t_.module.MusicOn = 1;
    ApplyMusicAndTicker(std::to_string(index));
}

void MusicTicker::tmrFlashMusic_Timer() {
    TableControls& c = t_.s.controls;
    // Steps run from 1 to 14, two for each button: step 5 lights button 3 with picture 10, and
    // step 6 puts picture 3 back.
    musicLightStep_ = musicLightStep_ + 1 > 14 ? 1 : musicLightStep_ + 1;
    const int k = (musicLightStep_ + 1) / 2;
    c.ImgFuncMenuPicture[k] = musicLightStep_ % 2 == 1 ? k + 7 : k;

    ++tipStep_;
    if (tipStep_ == 45) {
        tipStep_ = 1;
        return;
    }
    // A tip stays until the next listed step: the one from 42 remains through the wrap at 45 until
    // step 5.
    for (const auto& [step, tip] : kTips) {
        if (step == tipStep_) {
            c.Label2.Caption = tip;
        }
    }
}

void MusicTicker::tmrFlyword_Timer() {
    GameState& s = t_.s;
    s.controls.StatusBarText = utf8Mid(s.TickerText, s.TickerPos, 60);
    // The first pass starts at character 1; after the wrap, 0 + 2 makes later passes start at 2.
    if (s.TickerPos > 260) {
        s.TickerPos = 0;
    }
    s.TickerPos += 2;
}

}  // namespace korvel
