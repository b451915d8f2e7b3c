/*
 * Runs PlayEventSound against a headless table whose wave and MIDI devices only record what they
 * are asked to do. Each test sets the seat, the status and the voice switch, sends a code through
 * play, then compares the recorded calls and the caption. The recordings build up until a test
 * clears them, and the caption keeps its last text and visibility, so loops reset whichever of
 * these they check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Calls.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"
#include "platform/ProgramPaths.h"

namespace korvel {
namespace {

// Looks up the program folder at the time of the call, so the expected path is only right while
// that folder is unchanged.
std::string sound(const std::string& name) {
    return programPath("\\sound\\" + name).string();
}

struct CallsFixture : ::testing::Test {
    HeadlessTable tt;
    // s and caption refer into tt, so tt must stay declared before them.
    GameState& s = tt.s;
    Control& caption = s.controls.Pic碰;

    CallsFixture() {
        tt.module.VoiceOn = 1;
        s.CurSeat = 2;
        s.StatusText = TableStatus::闲;
        s.MusicFile = "/music/tune.mid";
    }

    void play(int code) { PlayEventSound(tt.table, code); }
};

// Seat 1 speaks with the player's sex, seat 2 with the opposite one and seat 3 as a child either
// way: kind 10 at seat 2 with a 男 player gives 女声10.WAV.
TEST_F(CallsFixture, EachSeatSpeaksItsVoiceForThePlayersSex) {
    struct Case {
        int seat;
        const char* sex;
        int kind;
        const char* file;
    };
    for (const Case c : {Case{1, "男", 7, "男声7.WAV"}, Case{1, "女", 7, "女声7.WAV"},
                         Case{2, "男", 10, "女声10.WAV"}, Case{2, "女", 20, "男声20.WAV"},
                         Case{3, "男", 1, "童声1.WAV"}, Case{3, "女", 11, "童声11.WAV"}}) {
        tt.module.PlayerSex = c.sex;
        s.CurSeat = c.seat;
        tt.waves.calls.clear();
        play(c.kind);
        const std::vector<SoundCall> expected{{"async", sound(c.file)}};
        EXPECT_EQ(tt.waves.calls, expected) << c.seat << " " << c.sex << " " << c.kind;
    }
    EXPECT_FALSE(caption.Visible) << "a kind is spoken without a caption";
}

TEST_F(CallsFixture, TheVoicesFollowTheProgramFolder) {
    tt.module.PlayerSex = "男";
    const std::filesystem::path saved = programFolder();
    // Written out in full because sound() would follow the folder switches below. Going back to
    // the first folder shows that a path is built anew for each call.
    const std::vector<SoundCall> expected{{"async", "/opt/one/sound/女声7.WAV"},
                                          {"async", "/opt/two/sound/女声7.WAV"},
                                          {"async", "/opt/one/sound/女声7.WAV"}};
    for (const char* folder : {"/opt/one", "/opt/two", "/opt/one"}) {
        setProgramFolder(folder);
        play(7);
    }
    // The folder outlives the fixture, so it is put back for the tests that follow.
    setProgramFolder(saved);
    EXPECT_EQ(tt.waves.calls, expected);
}

// From a PaoCount of 2 the codes 101 to 104 change to 重: 103 with a count of 1 still says 提, with
// 10 it says 重. The count leaves 碰 and 偎 alone. 重 waits for 102 and 104 but not for 101 and 103.
TEST_F(CallsFixture, TheCallsTheirCaptionsAndWhetherTheyWait) {
    struct Case {
        int code;
        int paoCount;
        const char* caption;
        const char* wave;
        const char* mode;
    };
    for (const Case c :
         {Case{101, 0, "提", "提.WAV", "wait"}, Case{103, 1, "提", "提.WAV", "wait"},
          Case{101, 2, "重", "粑块.WAV", "async"}, Case{103, 10, "重", "粑块.WAV", "async"},
          Case{102, 0, "跑", "跑.WAV", "wait"}, Case{104, 1, "跑", "跑.WAV", "wait"},
          Case{102, 2, "重", "粑块.WAV", "wait"}, Case{104, 11, "重", "粑块.WAV", "wait"},
          Case{202, 0, "碰", "碰.WAV", "wait"}, Case{206, 3, "碰", "碰.WAV", "wait"},
          Case{203, 0, "偎", "偎.WAV", "async"}, Case{204, 2, "偎", "偎.WAV", "async"}}) {
        for (int seat = 1; seat <= 3; ++seat) {
            s.CurSeat = seat;
            s.PaoCount[seat] = c.paoCount;
            // Wipes the text and position left by the previous seat, so a call that sets nothing
            // cannot pass on old values.
            caption = Control{};
            caption.Visible = false;
            tt.waves.calls.clear();
            play(c.code);
            const std::string where = std::to_string(c.code) + " at seat " + std::to_string(seat);
            EXPECT_EQ(caption.Caption, c.caption) << where;
            EXPECT_TRUE(caption.Visible) << where;
            EXPECT_EQ(caption.Left, s.controls.picPhoto[seat].Left) << where;
            EXPECT_EQ(caption.Top, s.controls.picPhoto[seat].Top) << where;
            // The fixture leaves PlayerSex alone, so this relies on its starting value selecting
            // the same voices as 男.
            const std::vector<SoundCall> expected{{c.mode, VoiceWavePath(seat, "男", c.wave)}};
            EXPECT_EQ(tt.waves.calls, expected) << where;
        }
    }
}

TEST_F(CallsFixture, VoicesOffStillShowTheCaptionAndNothingWaits) {
    // Only 1 turns the voices on; 2 counts as off just like 0.
    for (int voiceOn : {0, 2}) {
        tt.module.VoiceOn = voiceOn;
        caption.Visible = false;
        play(202);
        // A bare kind has no caption of its own, so the 碰 from the call before must still be
        // showing.
        play(7);
        EXPECT_TRUE(caption.Visible);
        EXPECT_EQ(caption.Caption, "碰");
        EXPECT_TRUE(tt.waves.calls.empty()) << voiceOn;
    }
}

TEST_F(CallsFixture, OtherGroupsBringNeitherCaptionNorVoice) {
    for (int code : {0,   201, 205, 301, 302, 303, 304, 401, 402, 501,
                     502, 504, 505, 601, 602, 701, 702, 801, 21,  -1}) {
        play(code);
        EXPECT_FALSE(caption.Visible) << code;
    }
    EXPECT_TRUE(tt.waves.calls.empty());
    EXPECT_TRUE(tt.midi.calls.empty());
}

TEST_F(CallsFixture, MusicOnAndOffBeforeAnyDeal) {
    s.CurSeat = 0;  // the table plays its music before the first card is dealt
    play(94);
    play(92);
    play(94);
    play(92);
    // The first close has an empty name because no tune has been opened yet; the second names the
    // tune the first round opened.
    const std::vector<SoundCall> midi{{"close", ""},
                                      {"open", "/music/tune.mid"},
                                      {"play", "/music/tune.mid"},
                                      {"close", "/music/tune.mid"},
                                      {"open", "/music/tune.mid"},
                                      {"play", "/music/tune.mid"}};
    EXPECT_EQ(tt.midi.calls, midi);
    const std::vector<SoundCall> waves{{"stop", ""}, {"stop", ""}};
    EXPECT_EQ(tt.waves.calls, waves);
    EXPECT_FALSE(caption.Visible);
}

TEST_F(CallsFixture, AWonHandEndsEveryCodeWithTheWinCall) {
    s.StatusText = TableStatus::胡牌;
    s.CurSeat = 3;
    play(202);
    // 碰 waits, so it is heard out before 胡 starts, and 胡 then replaces its caption.
    const std::vector<SoundCall> after碰{{"wait", sound("童声碰.WAV")},
                                         {"async", sound("童声胡.WAV")}};
    EXPECT_EQ(tt.waves.calls, after碰);
    EXPECT_EQ(caption.Caption, "胡");
    EXPECT_EQ(caption.Left, s.controls.picPhoto[3].Left);

    for (int code : {501, 92, 5}) {
        caption = Control{};
        caption.Visible = false;
        tt.waves.calls.clear();
        play(code);
        EXPECT_EQ(caption.Caption, "胡") << code;
        EXPECT_TRUE(caption.Visible) << code;
        // Only the last call is compared, since a code may make its own sound before the win call.
        EXPECT_EQ(tt.waves.calls.back(), (SoundCall{"async", sound("童声胡.WAV")})) << code;
    }
}

}  // namespace
}  // namespace korvel
