/*
 * Runs the menu window with a pump, pointer, sound player and display that the tests can read,
 * from the slide-in to the buttons, the instructions and the way out. The fixture shows and loads
 * the window; a test then serves events one at a time until the state it needs is reached. What
 * happens inside a timer's tick is watched from the pump's idle handler. Requests for other
 * dialogs are kept as words in `opened` and sounds as calls in `waves`.
 */
#include "dialogs/MenuWindow.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "assets/AssetFiles.h"
#include "platform/ProgramPaths.h"
#include "platform/RecordingSound.h"
#include "platform/VirtualPump.h"

namespace korvel {
namespace {

// Image lists as the splash fills them, from the generated pictures.
struct Lists {
    ImageList game, buttons;
    Lists() {
        for (const char* f : {assetfile::kCardFaces, assetfile::kCardBack, assetfile::kCardFacesDim,
                              assetfile::kTableBackground, assetfile::kAvatarSheet,
                              assetfile::kTitleUpper, assetfile::kTitleLower}) {
            game.appendFile(programPath(f));
        }
        for (const char* f : assetfile::kMenuButtons) {
            buttons.appendFile(programPath(f));
        }
        // The lit pictures must follow the plain ones, since a picture is addressed by its place
        // in the list. The hover test counts on it: button 2 shows picture 2 when plain and 8 when
        // lit, and button 5 shows 11 when lit.
        for (const char* f : assetfile::kMenuButtonsLit) {
            buttons.appendFile(programPath(f));
        }
    }
};

struct MenuFixture : ::testing::Test {
    Lists lists;
    ModuleState module;
    VirtualPump pump;
    Pointer pointer;
    RecordingWavePlayer waves;
    DisplayMode display{1024, 768};
    std::vector<std::string> opened;
    // Declared last so that it is destroyed first, while the lists, pump and pointer handed to it
    // still exist.
    std::unique_ptr<MenuWindow> menu;

    void SetUp() override {
        InitModuleState(module, 1024, 768);
        menu = std::make_unique<MenuWindow>(
            MenuWindow::Services{pump, pointer, waves, display, module, lists.game, lists.buttons},
            MenuWindow::Actions{
                [this] { opened.push_back("newuser"); }, [this] { opened.push_back("options"); },
                [this] { opened.push_back("about"); }, [this] { opened.push_back("end"); },
                [this](const QString& text, const QString&) {
                    opened.push_back("message:" + text.toStdString());
                }});
        menu->show();
        menu->Form_Load();
    }
    int countWaves(const char* name) {
        int n = 0;
        for (const SoundCall& c : waves.calls) {
            n += c.path.ends_with(name) ? 1 : 0;
        }
        return n;
    }
    // Serves events until the menu is ready (buttons shown, pointer freed).
    void runToReady() {
        // Both conditions are needed. Esc frees the pointer before the buttons have come, so the
        // pointer alone would end the wait too early; button 6 is the last of the six to appear.
        while (!menu->buttonVisible(6) || !pointer.visible()) {
            pump.serveOnce(EventPump::noDeadline);
        }
    }
};

TEST_F(MenuFixture, SlideInHoldsThePointerThenRevealsButtonsApart) {
    EXPECT_FALSE(pointer.visible());
    EXPECT_EQ(pointer.confinement(), (PixelRect{400, 300, 402, 300}));
    EXPECT_EQ(menu->titleTop(), -4200);
    EXPECT_EQ(menu->lowerTop(), 9000);
    // The reveal waits inside the timer's tick, so look from within the waits.
    std::vector<double> shownAt(7, -1);
    pump.setIdleHandler([&] {
        for (int i = 1; i <= 6; ++i) {
            if (shownAt[i] < 0 && menu->buttonVisible(i)) {
                shownAt[i] = pump.now();
            }
        }
    });
    while (!pointer.visible()) {
        pump.serveOnce(EventPump::noDeadline);
    }
    EXPECT_EQ(menu->titleTop(), 0);
    EXPECT_LT(menu->lowerTop(), 4500);
    EXPECT_TRUE(menu->logoVisible());
    // Starts at 2 because each button is compared with the one before it. A button that was not
    // seen keeps its -1 and fails here too.
    for (int i = 2; i <= 6; ++i) {
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.2, 1e-6) << shownAt[i] << " " << shownAt[i - 1];
    }
    EXPECT_FALSE(pointer.confinement().has_value());
    EXPECT_FALSE(menu->videoTimer().enabled());
}

TEST_F(MenuFixture, ClickOnTheUpperPictureSkipsTheRise) {
    QTest::mouseClick(menu->titlePicture(), Qt::LeftButton);
    // The click puts the lower picture at 4500 at once. The events served below take it 58 units
    // further, to 4442, and the upper picture still has to come down by itself.
    EXPECT_EQ(menu->lowerTop(), 4500);
    EXPECT_LT(menu->titleTop(), 0);  // still descending
    runToReady();
    EXPECT_EQ(menu->lowerTop(), 4442);
}

TEST_F(MenuFixture, EscOpensTheNewPlayerDialogAndTheRevealFollows) {
    menu->setKeyPreview(true);
    QTest::keyClick(menu.get(), Qt::Key_Escape);
    EXPECT_EQ(opened, std::vector<std::string>{"newuser"});
    EXPECT_TRUE(pointer.visible());
    runToReady();
    EXPECT_EQ(menu->lowerTop(), 4442);
}

TEST_F(MenuFixture, EscWithoutKeyPreviewDoesNothing) {
    QTest::keyClick(menu.get(), Qt::Key_Escape);
    EXPECT_TRUE(opened.empty());
}

TEST_F(MenuFixture, HoverPlaysOncePerNewlyEnteredButton) {
    QTest::mouseMove(menu->menuButton(2));  // during the slide-in: nothing
    EXPECT_EQ(countWaves("Menu.WAV"), 0);
    runToReady();
    // This must count as a new entry, so the move during the slide-in may not have been remembered
    // as the current button. The second move stays inside button 2 and adds no sound.
    QTest::mouseMove(menu->menuButton(2));
    QTest::mouseMove(menu->menuButton(2), QPoint(5, 5));
    EXPECT_EQ(countWaves("Menu.WAV"), 1);
    EXPECT_EQ(menu->buttonPicture(2), 8);
    QTest::mouseMove(menu->menuButton(5));
    EXPECT_EQ(countWaves("Menu.WAV"), 2);
    EXPECT_EQ(menu->buttonPicture(2), 2);
    EXPECT_EQ(menu->buttonPicture(5), 11);
    EXPECT_EQ(menu->lastHover(), 5);
}

TEST_F(MenuFixture, ButtonsTwoAndFiveOnlyClick) {
    runToReady();
    QTest::mouseClick(menu->menuButton(2), Qt::LeftButton);
    QTest::mouseClick(menu->menuButton(5), Qt::LeftButton);
    EXPECT_EQ(countWaves("click.WAV"), 2);
    EXPECT_TRUE(opened.empty());
}

TEST_F(MenuFixture, InstructionsScrollToTheirEndThenCloseAfterThreeSeconds) {
    runToReady();
    QTest::mouseClick(menu->menuButton(3), Qt::LeftButton);
    ASSERT_TRUE(menu->introVisible());
    EXPECT_FALSE(menu->logoVisible());
    // Scroll positions are in units of 15 to a pixel: the text starts at 3615, which is 241 pixels
    // down.
    EXPECT_EQ(menu->scrollTop(), 3615);
    const int height = menu->introTextHeight();
    ASSERT_GT(height, 0);
    // The end pause waits inside the scroller's tick, so look from within the waits.
    double endedAt = -1;
    pump.setIdleHandler([&] {
        // scrollTop has passed the end mark of 3615 - 200 = 3415 here, while the text itself still
        // stands where it was last put. Its bottom must then lie between 3415 and 3441, which is
        // 174 to 200 units above the starting position.
        if (endedAt < 0 && menu->scrollTop() + height < 3615 - 200) {
            endedAt = pump.now();
            const int bottom = menu->introTextTop() + height;
            EXPECT_GE(3615 - bottom, 174);
            EXPECT_LE(3615 - bottom, 200);
        }
    });
    while (menu->introVisible()) {
        pump.serveOnce(EventPump::noDeadline);
    }
    EXPECT_NEAR(pump.now() - endedAt, 3.0, 0.05);
    EXPECT_TRUE(menu->logoVisible());
}

// The scroll shows the instructions to their last line: the text box holds all the lines the
// text needs in its font, and the scroll ends with the last of them inside the frame.
TEST_F(MenuFixture, TheInstructionsScrollToTheirLastLine) {
    runToReady();
    QTest::mouseClick(menu->menuButton(3), Qt::LeftButton);
    auto* text = menu->findChild<QLabel*>("IntroText");
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(text->text().isEmpty());
    // The height the whole text takes when it is laid out in the box's font.
    QLabel laidOut;
    laidOut.setFont(text->font());
    laidOut.setText(text->text());
    const int needed = laidOut.sizeHint().height();
    EXPECT_GE(text->height(), needed);
    // A start value far above any real position lets the first wait replace it. If the handler did
    // not run at all, the final check would fail.
    int lastBottom = 1 << 30;
    pump.setIdleHandler([&] {
        if (menu->introVisible()) {
            // Uses the height the text needs, since the box may be taller and its lower edge would
            // then say nothing about the last line.
            lastBottom = std::min(lastBottom, text->y() + needed);
        }
    });
    while (menu->introVisible()) {
        pump.serveOnce(EventPump::noDeadline);
    }
    EXPECT_LE(lastBottom, 3615 / 15);
}

TEST_F(MenuFixture, ExitRestoresTheDesktop) {
    // Changes the mode first, so that the check for an unswitched display has something to undo.
    display.set(800, 600);
    runToReady();
    QTest::mouseClick(menu->menuButton(6), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<std::string>{"end"});
    EXPECT_FALSE(display.switched());
}

TEST_F(MenuFixture, AMissingInstructionsFileShowsAMessageAndTheMenuGoesOn) {
    runToReady();
    const auto saved = programFolder();
    setProgramFolder(std::filesystem::temp_directory_path() / "korvel-no-doc");
    QTest::mouseClick(menu->menuButton(3), Qt::LeftButton);
    // The program folder is shared by the whole process. It goes back right after the click and
    // before the first ASSERT, since a failed ASSERT leaves the test at once and would hand later
    // tests the wrong folder.
    setProgramFolder(saved);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("message:"));
    EXPECT_FALSE(menu->introVisible());
    QTest::mouseClick(menu->menuButton(4), Qt::LeftButton);
    EXPECT_EQ(opened.back(), "options");
}

}  // namespace
}  // namespace korvel
