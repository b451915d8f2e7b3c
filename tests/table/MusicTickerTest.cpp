/*
 * Checks the music buttons, the running text in the status bar and the two timers that animate
 * them. Timer handlers are called directly, one call for one tick, so no test waits for real time.
 * Sound goes to recording players, whose call lists and open path show what was played. The file
 * chooser is a callback answering with whatever the fixture holds at that moment.
 */
#include "table/MusicTicker.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessTable.h"
#include "platform/ProgramPaths.h"
#include "table/TickerText.h"

namespace korvel {
namespace {

struct MusicFixture : ::testing::Test {
    HeadlessTable tt;
    std::optional<std::string> chosen;
    int asked = 0;
    // The callback reads `chosen` when it is called, so a test can change the answer between
    // clicks. An empty optional stands for a cancelled choice.
    MusicTicker music{tt.table, [this] {
                          ++asked;
                          return chosen;
                      }};
    TableControls& c = tt.s.controls;

    std::string track(int n) {
        return programPath("\\sound\\音乐" + std::to_string(n) + ".mid").string();
    }
};

// Positions count characters from 1. Position 291 still gives one and 292 gives none, so the
// paragraph is 291 characters long; it opens with 11 blanks.
TEST(TickerText, IsTheLengthTheTickerSteps) {
    const std::string text = kTickerParagraph;
    EXPECT_EQ(utf8Mid(text, 1, 1000), text);
    EXPECT_EQ(utf8Mid(text, 1, 11), std::string(11, ' '));
    EXPECT_EQ(utf8Mid(text, 292, 5), "");
    EXPECT_NE(utf8Mid(text, 291, 1), "");
}

TEST_F(MusicFixture, StatusBarSettingDrivesTheTicker) {
    tt.module.StatusBarOn = 0;
    music.ApplyMusicAndTicker("1");
    EXPECT_FALSE(c.StatusBar.Visible);
    EXPECT_FALSE(tt.table.timers.tmrFlyword->enabled());
    tt.module.StatusBarOn = 1;
    music.ApplyMusicAndTicker("1");
    EXPECT_TRUE(c.StatusBar.Visible);
    EXPECT_TRUE(tt.table.timers.tmrFlyword->enabled());
    EXPECT_EQ(tt.s.TickerPos, 1);
}

TEST_F(MusicFixture, TickerMovesTwoCharactersATickAndWraps) {
    music.ApplyMusicAndTicker("1");
    const std::string text = kTickerParagraph;
    std::vector<int> starts;
    for (int tick = 0; tick < 133; ++tick) {
        // The position is read before the tick, because the tick shows the text from there and
        // then moves on. Start n is 1 + 2n, so n = 130 gives 261, and the tick after that wraps.
        const int pos = tt.s.TickerPos;
        music.tmrFlyword_Timer();
        EXPECT_EQ(c.StatusBarText, utf8Mid(text, pos, 60));
        starts.push_back(pos);
    }
    EXPECT_EQ(starts[0], 1);
    EXPECT_EQ(starts[130], 261);
    EXPECT_EQ(starts[131], 2);  // the second pass starts at 2
    EXPECT_EQ(starts[132], 4);
}

TEST_F(MusicFixture, MusicButtonThreeSwitchesMusicOnAndPlaysItsTrack) {
    tt.module.MusicOn = 0;
    music.ApplyMusicAndTicker("1");
    // With music off, either nothing was sent to the player or the last call closed it.
    EXPECT_TRUE(tt.midi.calls.empty() || tt.midi.calls.back().what == "close");
    music.ImgFuncMenu_MouseDown(3);
    EXPECT_EQ(c.ImgFuncMenuBorder, 3);
    EXPECT_EQ(tt.waves.calls.back(),
              (SoundCall{"async", programPath("\\sound\\click2.WAV").string()}));
    // The press only draws the border and clicks; the music changes on release.
    music.ImgFuncMenu_MouseUp(3);
    EXPECT_EQ(c.ImgFuncMenuBorder, 0);
    EXPECT_EQ(tt.module.MusicOn, 1);
    EXPECT_EQ(tt.s.MusicFile, track(3));
    EXPECT_EQ(tt.midi.openPath, track(3));
    EXPECT_EQ(tt.midi.calls.back().what, "play");
}

TEST_F(MusicFixture, CancelledChoiceKeepsTheMusicButSwitchesItOn) {
    music.ApplyMusicAndTicker("2");
    // Counted after track 2 has started, so that any further call made by the cancelled choice
    // would show.
    const auto callsBefore = tt.midi.calls.size();
    tt.module.MusicOn = 0;
    music.ImgFuncMenu_MouseUp(7);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(tt.module.MusicOn, 1);
    EXPECT_EQ(tt.s.MusicFile, track(2));
    EXPECT_EQ(tt.midi.calls.size(), callsBefore);
    chosen = "/tmp/mine.mid";
    music.ImgFuncMenu_MouseUp(7);
    EXPECT_EQ(tt.midi.openPath, "/tmp/mine.mid");
}

TEST_F(MusicFixture, HoverLightsOneButtonAndPlacesTheTip) {
    music.ImgFuncMenu_MouseMove(2);
    music.ImgFuncMenu_MouseMove(5);
    for (int i = 1; i <= 7; ++i) {
        // A lit button shows picture i + 7, here 12 for button 5. Button 2 has to fall back to its
        // plain picture when the pointer moves on.
        EXPECT_EQ(c.ImgFuncMenuPicture[i], i == 5 ? 12 : i) << i;
    }
    EXPECT_EQ(c.lblMusictip.Caption, "音乐5");
    EXPECT_EQ(c.lblMusictip.Left, 3880 + 2400);
    // The tip's lower edge touches the top of the menu box.
    EXPECT_EQ(c.lblMusictip.Top + c.lblMusictip.Height, c.PicMenubox.Top);
    music.ImgFuncMenu_MouseMove(7);
    EXPECT_EQ(c.lblMusictip.Caption, "自选音乐");
}

TEST_F(MusicFixture, RunningLightAndTipCycle) {
    std::vector<std::string> captions;
    // The checks fit a light that reaches button n at tick 2n - 1: button 1 at tick 1, button 7 at
    // tick 13, and button 1 again at tick 15.
    for (int tick = 1; tick <= 50; ++tick) {
        music.tmrFlashMusic_Timer();
        // The entry for a tick is at index tick - 1, so captions[4] belongs to step 5. The same
        // caption returns at tick 49, which is 44 ticks later.
        captions.push_back(c.Label2.Caption);
        if (tick == 1) {
            EXPECT_EQ(c.ImgFuncMenuPicture[1], 8);
        }
        if (tick == 2) {
            EXPECT_EQ(c.ImgFuncMenuPicture[1], 1);
        }
        if (tick == 13) {
            EXPECT_EQ(c.ImgFuncMenuPicture[7], 14);
        }
        if (tick == 15) {
            EXPECT_EQ(c.ImgFuncMenuPicture[1], 8);  // the light starts again
        }
    }
    EXPECT_EQ(captions[3], "");  // nothing before step 5
    EXPECT_EQ(captions[4], "   /--------- 音乐选择按钮 ---------\\");
    EXPECT_EQ(captions[14], "    点击[出牌]框  -- 自动出牌");
    EXPECT_EQ(captions[19], captions[18]);  // the address tip shows nothing new
    EXPECT_EQ(captions[44], "     双击头像 -- 隐藏窗口（最小化）");     // step 45 keeps 42's tip
    EXPECT_EQ(captions[48], "   /--------- 音乐选择按钮 ---------\\");  // step 5 again
}

}  // namespace
}  // namespace korvel
