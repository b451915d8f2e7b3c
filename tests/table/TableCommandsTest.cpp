/*
 * Drives the table's toolbar buttons, keys, screen edges and form load on a headless table. The
 * fixture hands the commands eight callbacks that do nothing but add their name to one list, so a
 * test reads from it which actions ran and in what order. Everything else is read from the game
 * state, the module settings, the pointer and the display mode that the commands change.
 */
#include "table/TableCommands.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessTable.h"
#include "table/MusicTicker.h"
#include "table/TableLoad.h"

namespace korvel {
namespace {

struct CommandsFixture : ::testing::Test {
    HeadlessTable tt;
    MusicTicker music{tt.table, [] { return std::optional<std::string>{}; }};
    DisplayMode display{1024, 768};
    std::vector<std::string> done;
    // Built from the members above, so it has to stay below them: members are constructed in the
    // order they are declared.
    TableCommands commands{tt.table, music, display, actions()};
    GameState& s = tt.s;

    TableActions actions() {
        auto note = [this](const char* what) { return [this, what] { done.push_back(what); }; };
        // The names go in by position, so their order has to follow the callbacks' order in
        // TableActions.
        return {note("options"), note("score"), note("about"), note("menu"),
                note("save"),    note("open"),  note("dump"),  note("end")};
    }
};

TEST_F(CommandsFixture, ToolbarButtonsAndTheirGates) {
    struct Case {
        int button;
        TableStatus status;
        TableStep step;
        bool drawPrompt;
        std::vector<std::string> expected;
    };
    // Saving is refused in 开局/开牌 and runs in 闲/摸牌. Opening is refused in 忙/出手中牌, and in 忙/发牌 even
    // with the draw prompt up, but runs in 忙/摸牌. Button 7 calls none of the callbacks.
    const Case cases[] = {
        {3, TableStatus::闲, TableStep::摸牌, false, {"score"}},
        {4, TableStatus::开局, TableStep::开牌, false, {}},
        {4, TableStatus::闲, TableStep::摸牌, false, {"save"}},
        {5, TableStatus::忙, TableStep::出手中牌, false, {}},
        {5, TableStatus::忙, TableStep::发牌, true, {}},
        {5, TableStatus::忙, TableStep::摸牌, true, {"open"}},
        {7, TableStatus::闲, TableStep::摸牌, true, {}},
        {8, TableStatus::闲, TableStep::摸牌, true, {"about"}},
    };
    for (const Case& c : cases) {
        // All rows share one fixture, so the names noted by the row before have to go first.
        done.clear();
        s.StatusText = c.status;
        s.StepText = c.step;
        s.controls.摸牌按钮.Visible = c.drawPrompt;
        commands.Funcbar_ButtonClick(c.button);
        EXPECT_EQ(done, c.expected)
            << "button " << c.button << " " << StatusName(c.status) << StepName(c.step);
        EXPECT_EQ(tt.waves.calls.back().what, "async");
        // Compares just the end of the path, so the test does not depend on the folder the sounds
        // lie in.
        EXPECT_TRUE(tt.waves.calls.back().path.ends_with("click2.WAV"));
    }
}

TEST_F(CommandsFixture, ExitButtonStopsThePlayAndReturnsToTheMenu) {
    s.StatusText = TableStatus::闲;
    commands.Funcbar_ButtonClick(1);
    EXPECT_EQ(s.StatusText, TableStatus::退出);
    EXPECT_EQ(done, std::vector<std::string>{"menu"});
}

TEST_F(CommandsFixture, KeysAAndSAndHiddenModes) {
    commands.Form_KeyDown(KeyA);
    EXPECT_TRUE(s.AutoPlay);
    // Stays at 2 for the rest of the test, so S, H, U, F1 and F4 are also shown to work during a
    // pick.
    s.ChiStep = 2;
    commands.Form_KeyDown(KeyA);
    EXPECT_TRUE(s.AutoPlay);  // not while a 吃 is being picked
    commands.Form_KeyDown(KeyS);
    EXPECT_EQ(tt.module.VoiceOn, 0);
    commands.Form_KeyDown(KeyS);
    EXPECT_EQ(tt.module.VoiceOn, 1);
    commands.Form_KeyDown(KeyH);
    EXPECT_NE(s.HiddenKeyMode, 0);
    commands.Form_KeyDown(KeyU);
    EXPECT_EQ(s.HiddenKeyMode, 0);
    commands.Form_KeyDown(KeyF1);
    commands.Form_KeyDown(KeyF4);
    EXPECT_EQ(done, (std::vector<std::string>{"about", "score"}));
}

TEST_F(CommandsFixture, CtrlFreesThePointer) {
    // Hidden and confined first, so that the key has both to undo.
    tt.pointer.show(false);
    tt.pointer.confine({472, 360, 671, 431});
    commands.Form_KeyDown(KeyCtrl);
    EXPECT_FALSE(tt.pointer.confinement().has_value());
    EXPECT_TRUE(tt.pointer.visible());
}

TEST_F(CommandsFixture, EscDumpsRestoresTheDesktopAndEnds) {
    tt.module.ScreenWidthPx = 1024;
    tt.module.ScreenHeightPx = 768;
    // Leaves the 1024 x 768 mode that the module holds as the desktop's, so Esc has a mode to
    // restore.
    display.set(800, 600);
    commands.Form_KeyDown(KeyEsc);
    EXPECT_EQ(done, (std::vector<std::string>{"dump", "end"}));
    EXPECT_FALSE(display.switched());
}

TEST_F(CommandsFixture, EscOnAnEightHundredDesktopLeavesTheDisplay) {
    DisplayMode small{800, 600};
    // A second set of commands on its own display; the desktop is 800 x 600 from the start, so Esc
    // has no mode to switch back.
    TableCommands esc{tt.table, music, small, actions()};
    esc.Form_KeyDown(KeyEsc);
    EXPECT_FALSE(small.switched());
    EXPECT_EQ(small.screen(), (ScreenRect{0, 0, 800, 600}));
}

TEST_F(CommandsFixture, ScreenEdges) {
    TableControls& c = s.controls;
    // The edges are exact: 200 still opens the record and 201 closes it, while the toolbar needs
    // 8200 and 8199 is not enough.
    commands.Form_MouseMove(200);
    EXPECT_TRUE(c.Cbo胡牌记录.Visible);
    commands.Form_MouseMove(201);
    EXPECT_FALSE(c.Cbo胡牌记录.Visible);
    commands.Form_MouseMove(100);
    s.StatusText = TableStatus::胡牌;
    commands.Form_MouseMove(5000);
    EXPECT_TRUE(c.Cbo胡牌记录.Visible);  // stays open while a win is shown
    EXPECT_FALSE(commands.Form_MouseMove(8199));
    EXPECT_TRUE(commands.Form_MouseMove(8200));
    EXPECT_TRUE(c.Funcbar.Visible);
    c.lblMusictip.Visible = true;
    commands.Form_MouseMove(4000);
    EXPECT_FALSE(c.Funcbar.Visible);
    EXPECT_FALSE(c.lblMusictip.Visible);
}

TEST_F(CommandsFixture, LoadSetsSeatsScoresAndTheRecordHeading) {
    tt.module.PlayerSex = "女";
    tt.module.PlayerPhoto = 14;
    tt.module.PlayerName = "小芳";
    // Set before the load to show that it keeps a running score and 牌局数, while the seat totals
    // come out at 30.
    s.玩家得分数 = 7;
    s.牌局数 = 4;
    TableForm_Load(tt.table, music);
    const TableControls& c = s.controls;
    EXPECT_EQ(c.picPhotoAvatar[1], 14);
    EXPECT_EQ(c.picPhotoAvatar[2], 2);
    EXPECT_EQ(c.picPhotoAvatar[3], 20);
    EXPECT_EQ(c.lbl玩家[1].Caption, "小芳");
    EXPECT_EQ(c.lbl玩家[2].Caption, kSeat2NameForFemale);
    EXPECT_EQ(s.南家总分数, 30);
    EXPECT_EQ(s.西家总分数, 30);
    EXPECT_EQ(s.玩家得分数, 7);
    EXPECT_EQ(s.牌局数, 4);
    ASSERT_EQ(c.Cbo胡牌记录.Items.size(), 1u);
    EXPECT_EQ(c.Cbo胡牌记录.Items[0], "========== 第 1 轮 ==========");
    EXPECT_EQ(s.StatusText, TableStatus::新游戏);
    EXPECT_EQ(s.DealerSeat, 1);
    EXPECT_FLOAT_EQ(s.AnimDelay, 0.03f);
    EXPECT_TRUE(tt.table.timers.tmrStartGame->enabled());
    // A click on the photo straight after the load must not turn automatic play on.
    s.AutoPlay = false;
    picPhoto_Click(tt.table);
    EXPECT_FALSE(s.AutoPlay);
}

}  // namespace
}  // namespace korvel
