/*
 * Opens the options dialog on a prepared ModuleState and checks its captions, the values it stores
 * and, through the recorded sounds, whether its change handlers ran. A click is played for a
 * switch or stake that loading has to move off the design, and later for a box, a stake step or a
 * closing button, so the number of clicks tells which events took place. Switches and stake reach
 * the state with OK, while a rule does so as soon as it is clicked. Loading reads the state, so a
 * test sets its fields before it calls open().
 */
#include "dialogs/OptionsDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "dialogs/Spinner.h"
#include "platform/RecordingSound.h"
#include "tests/dialogs/DialogTesting.h"

namespace korvel {
namespace {

using testing::control;
using testing::text;

struct OptionsFixture : ::testing::Test {
    ModuleState state;
    RecordingWavePlayer waves;

    // Everything starts switched on, with a stake of 30, which differs from the design's 15; a
    // test changes just the fields it is about.
    OptionsFixture() {
        state.StatusBarOn = 1;
        state.MusicOn = 1;
        state.VoiceOn = 1;
        state.FastSpeed = 1;
        state.Stake = 30;
        state.RuleVariant = 1;
    }

    std::unique_ptr<OptionsDialog> open() {
        auto dialog = std::make_unique<OptionsDialog>(state, waves);
        testing::showAndWait(*dialog);
        return dialog;
    }
    int clicks() const {
        int n = 0;
        for (const SoundCall& call : waves.calls) {
            // This is a check as well as a count: another sound, or another way of playing it,
            // fails the test that asks.
            EXPECT_EQ(call.what, "async");
            EXPECT_TRUE(call.path.ends_with("click1.WAV")) << call.path;
            n += call.path.ends_with("click1.WAV") ? 1 : 0;
        }
        return n;
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static QPushButton* box(OptionsDialog& d, int i) {
        // The temporary byte array lives to the end of the full expression, so the pointer is
        // valid for the whole call.
        return control<QPushButton>(d, QStringLiteral("OptCheck%1").arg(i).toUtf8().constData());
    }
    static QToolButton* stakeArrow(OptionsDialog& d, const char* which) {
        return control<Spinner>(d, "UpDown1")->findChild<QToolButton*>(QString::fromUtf8(which));
    }
    static std::string stakeLabel(OptionsDialog& d) {
        return text(control<QLabel>(d, "lblChouma")->text());
    }
};

TEST_F(OptionsFixture, DefaultsPlayOneClickFromTheStake) {
    auto dialog = open();
    // The one click comes from the stake moving from 15 to 30 during loading; switches that are on
    // match the design and stay silent.
    EXPECT_EQ(clicks(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(box(*dialog, i)->text()), "打开") << i;
        EXPECT_TRUE(box(*dialog, i)->isChecked()) << i;
    }
    EXPECT_EQ(text(box(*dialog, 3)->text()), "快");
    EXPECT_EQ(stakeLabel(*dialog), " 30");
    EXPECT_TRUE(control<QRadioButton>(*dialog, "Opt规则1")->isChecked());
    EXPECT_EQ(dialog->size(), QSize(488, 326));
    EXPECT_EQ(box(*dialog, 0)->geometry(), QRect(120, 161, 61, 33));
    testing::saveScreenshot(*dialog, "options");
}

TEST_F(OptionsFixture, SettingsOffAtLoadRunTheClickHandler) {
    state.MusicOn = 0;
    state.FastSpeed = 0;
    state.Stake = 15;
    auto dialog = open();
    // Music and speed each run the handler once. The stake of 15 equals the design value and adds
    // nothing, so the sum is 2.
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(text(box(*dialog, 1)->text()), "关闭");
    EXPECT_FALSE(box(*dialog, 1)->isChecked());
    EXPECT_EQ(text(box(*dialog, 3)->text()), "慢");
    EXPECT_EQ(text(box(*dialog, 0)->text()), "打开");
}

TEST_F(OptionsFixture, ReturnDropsTheSwitchesAndOkStoresThem) {
    {
        auto dialog = open();
        int returned = 0;
        dialog->onReturn = [&] { ++returned; };
        const int result = testing::runModal(*dialog, [&] {
            click(box(*dialog, 1));
            EXPECT_EQ(text(box(*dialog, 1)->text()), "关闭");
            click(stakeArrow(*dialog, "up"));
            click(control<QPushButton>(*dialog, "cmdOptionReturn"));
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(returned, 1);
        EXPECT_EQ(state.MusicOn, 1);
        EXPECT_EQ(state.Stake, 30);
        EXPECT_EQ(clicks(), 4) << "load, box, stake, return";
    }
    {
        waves.calls.clear();
        auto dialog = open();
        int stored = 0;
        dialog->onOk = [&] { ++stored; };
        const int result = testing::runModal(*dialog, [&] {
            click(box(*dialog, 1));
            click(box(*dialog, 0));
            click(box(*dialog, 3));
            click(stakeArrow(*dialog, "up"));
            EXPECT_EQ(stakeLabel(*dialog), " 35");
            click(control<QPushButton>(*dialog, "cmdOptionOk"));
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(stored, 1);
        // Boxes 0, 1 and 3 stand for status bar, music and speed. Box 2 was not touched, so the
        // voice stays on.
        EXPECT_EQ(state.MusicOn, 0);
        EXPECT_EQ(state.StatusBarOn, 0);
        EXPECT_EQ(state.FastSpeed, 0);
        EXPECT_EQ(state.VoiceOn, 1);
        EXPECT_EQ(state.Stake, 35);
        // One from loading, three from the boxes, one from the stake and one from OK.
        EXPECT_EQ(clicks(), 6);
    }
}

TEST_F(OptionsFixture, AStakeOfFifteenShowsTheDesignCaptionOnTheNextOpening) {
    {
        auto dialog = open();
        // Three steps of 5 lead from 30 down to 15.
        for (int i = 0; i < 3; ++i) {
            click(stakeArrow(*dialog, "down"));
        }
        EXPECT_EQ(stakeLabel(*dialog), " 15");
        click(control<QPushButton>(*dialog, "cmdOptionOk"));
        EXPECT_EQ(state.Stake, 15);
    }
    waves.calls.clear();
    {
        auto dialog = open();
        // The label is written by the stake's change event, with a space where a minus sign would
        // stand. At 15 nothing changes on loading, so the design caption without the space remains
        // and no click is heard.
        EXPECT_EQ(stakeLabel(*dialog), "15") << "no change event writes the label";
        EXPECT_EQ(clicks(), 0);
        click(control<QPushButton>(*dialog, "cmdOptionReturn"));
    }
    const std::pair<int, const char*> others[] = {{10, " 10"}, {100, " 100"}, {55, " 55"}};
    for (const auto& [stake, shown] : others) {
        state.Stake = stake;
        auto dialog = open();
        EXPECT_EQ(stakeLabel(*dialog), shown);
    }
}

TEST_F(OptionsFixture, TheStakeStaysBetweenTenAndAHundred) {
    state.Stake = 100;
    auto dialog = open();
    // Removes the click from loading a stake of 100, which would hide whether the arrow plays one.
    waves.calls.clear();
    click(stakeArrow(*dialog, "up"));
    EXPECT_EQ(clicks(), 0) << "no change at the top";
    EXPECT_EQ(stakeLabel(*dialog), " 100");
    for (int i = 0; i < 20; ++i) {
        click(stakeArrow(*dialog, "down"));
    }
    EXPECT_EQ(stakeLabel(*dialog), " 10");
    // From 100 to 10 there are 90 / 5 = 18 steps; the last 2 of the 20 clicks change nothing and
    // stay silent.
    EXPECT_EQ(clicks(), 18);
}

TEST_F(OptionsFixture, ARuleChosenIsKeptAfterReturn) {
    state.RuleVariant = 2;
    auto dialog = open();
    EXPECT_TRUE(control<QRadioButton>(*dialog, "Opt规则2")->isChecked());
    click(control<QRadioButton>(*dialog, "Opt规则3"));
    EXPECT_EQ(state.RuleVariant, 3);
    click(control<QPushButton>(*dialog, "cmdOptionReturn"));
    EXPECT_EQ(state.RuleVariant, 3);
}

TEST_F(OptionsFixture, ACardDesignButtonSelectsAndChangesNothingElse) {
    const ModuleState before = state;
    {
        auto dialog = open();
        waves.calls.clear();
        QPushButton* third = control<QPushButton>(*dialog, "Opt牌面图案3");
        click(third);
        EXPECT_TRUE(third->isChecked());
        EXPECT_FALSE(control<QPushButton>(*dialog, "Opt牌面图案1")->isChecked());
        EXPECT_EQ(clicks(), 0);
        click(control<QPushButton>(*dialog, "cmdOptionOk"));
    }
    EXPECT_EQ(state.Stake, before.Stake);
    EXPECT_EQ(state.RuleVariant, before.RuleVariant);
    // A new dialog shows design 1 again, so the choice lives in the dialog and is lost with it,
    // even after OK.
    auto again = open();
    EXPECT_TRUE(control<QPushButton>(*again, "Opt牌面图案1")->isChecked());
    EXPECT_FALSE(control<QPushButton>(*again, "Opt牌面图案3")->isChecked());
}

TEST_F(OptionsFixture, EscAndEnterDoNotCloseIt) {
    auto dialog = open();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // A QDialog closes on Esc and lets Enter press its default button, so both keys have to be
    // held back.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The chosen rule shows a bright dot; the others are open dark circles.
TEST_F(OptionsFixture, TheChosenRuleStandsOut) {
    auto dialog = open();
    click(control<QRadioButton>(*dialog, "Opt规则2"));
    const int dot = testing::indicatorCentreBrightness(*control<QRadioButton>(*dialog, "Opt规则2"));
    for (const char* other : {"Opt规则1", "Opt规则3"}) {
        const int open = testing::indicatorCentreBrightness(*control<QRadioButton>(*dialog, other));
        EXPECT_GT(dot - open, 120) << other;
    }
    testing::saveScreenshot(*dialog, "options-rule");
}

}  // namespace
}  // namespace korvel
