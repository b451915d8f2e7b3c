/*
 * Drives the splash window on a virtual clock with recorded sound. Loading runs in timer ticks
 * that widen a strip and fetch pictures, and it ends in one of two callbacks, for the menu or for
 * a failure. The tests either let the pump serve the ticks or call the tick handler directly to
 * see the state after each one. Pictures are found through the program folder, a setting for the
 * whole process that one test changes and puts back.
 */
#include "startup/ui/SplashWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ProgramPaths.h"
#include "platform/RecordingSound.h"
#include "platform/VirtualPump.h"

namespace korvel {
namespace {

struct SplashFixture : ::testing::Test {
    ModuleState module;
    // Larger than the game's 800 x 600, so the game screen is centred at (112, 84), half of the
    // spare 224 and 168.
    DisplayMode display{1024, 768};
    VirtualPump pump;
    RecordingWavePlayer waves;
    int menus = 0;
    QString failure;
    // Declared last and so destroyed first, while the objects it was given still exist.
    std::unique_ptr<SplashWindow> splash;

    void SetUp() override {
        InitModuleState(module, 1024, 768);
        splash = std::make_unique<SplashWindow>(
            module, display, pump, waves,
            SplashWindow::Actions{[this] { ++menus; }, [this](const QString& m) { failure = m; }});
    }
    void runLoading() {
        splash->show();
        splash->Form_Load();
        // Loading must end on failure too, or the test with a missing picture would never leave
        // this loop.
        while (splash->loading()) {
            pump.serveOnce(EventPump::noDeadline);
        }
    }
};

TEST_F(SplashFixture, LoadsEveryPictureAndEndsOnTickSixteen) {
    runLoading();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(splash->loadTick(), 16);
    EXPECT_EQ(splash->stripWidth(), 10 + 434 * 16);
    // The even ticks from 2 to 14 add one picture each, which makes seven. The twelve button
    // pictures come with tick 16.
    EXPECT_EQ(splash->GameImageList().count(), 7);
    EXPECT_EQ(splash->ButtonImageList().count(), 12);
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(splash->isVisible());
    ASSERT_EQ(waves.calls.size(), 1u);
    EXPECT_EQ(waves.calls[0].what, "async");
    EXPECT_TRUE(waves.calls[0].path.ends_with("start0.WAV"));
    // The game screen was switched, since the desktop was not 800 x 600.
    EXPECT_EQ(display.screen(), (ScreenRect{112, 84, 800, 600}));
    // No tick after the last.
    pump.serveOnce(pump.now() + 1);
    EXPECT_EQ(splash->loadTick(), 16);
}

TEST_F(SplashFixture, OddTicksOnlyWidenTheStrip) {
    splash->Form_Load();
    for (int tick = 1; tick <= 15; ++tick) {
        splash->TmrProgram_Timer();
        // Integer division gives the even ticks so far: after tick 5 two pictures are loaded, from
        // ticks 2 and 4.
        EXPECT_EQ(splash->GameImageList().count(), tick / 2) << tick;
        EXPECT_EQ(splash->stripWidth(), 10 + 434 * tick);
    }
    EXPECT_EQ(splash->ButtonImageList().count(), 0);
    EXPECT_EQ(menus, 0);
}

TEST_F(SplashFixture, AnEightHundredDesktopIsNotSwitched) {
    DisplayMode small{800, 600};
    // The module's size is changed along with the display, so both describe the same desktop.
    module.ScreenWidthPx = 800;
    module.ScreenHeightPx = 600;
    SplashWindow other(module, small, pump, waves, {});
    other.Form_Load();
    EXPECT_FALSE(small.switched());
}

TEST_F(SplashFixture, AMissingPictureEndsWithAMessageNamingIt) {
    const auto folder = std::filesystem::temp_directory_path() / "korvel-splash-missing";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "image");
    // Copied while the program folder still points to the real pictures. This one loads first, so
    // the count ends at 1 and back.bmp is the first one missing.
    std::filesystem::copy_file(programPath("\\image\\card.bmp"), folder / "image" / "card.bmp");
    const auto saved = programFolder();
    setProgramFolder(folder);
    runLoading();
    // Put back before the checks, so that later tests find their pictures whatever the outcome
    // here.
    setProgramFolder(saved);
    EXPECT_NE(failure.indexOf("back.bmp"), -1) << failure.toStdString();
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(splash->GameImageList().count(), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvel
