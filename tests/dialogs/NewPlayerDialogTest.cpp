/*
 * Works the new-player dialog through its named controls by mouse and keyboard, then compares what
 * it shows and what it leaves in the shared ModuleState. The avatar frame is checked pixel by
 * pixel against a generated sheet in which no two cells look alike. A click on a rule option
 * writes to the state at once, while name, sex, age, years of play and avatar are stored with OK.
 * Tests that need the dialog's result run it modally and click from inside that run.
 */
#include "dialogs/NewPlayerDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "dialogs/AvatarNick.h"
#include "dialogs/DialogLook.h"
#include "dialogs/Spinner.h"
#include "platform/ProgramError.h"
#include "tests/dialogs/DialogTesting.h"

namespace korvel {
namespace {

using testing::control;
using testing::text;

// A sheet of 4 x 6 avatars, each cell a colour of its own with its number on it.
QPixmap numberedSheet() {
    QPixmap sheet(6 * 60, 4 * 70);
    QPainter p(&sheet);
    for (int n = 0; n < 24; ++n) {
        // Six cells to a row: avatar 13 lies in column 1 and row 2, at x 60 and y 140.
        const QRect cell((n % 6) * 60, (n / 6) * 70, 60, 70);
        // The hues step by 15 from 0 to 345, so all 24 are different and stay within the circle of
        // 360.
        p.fillRect(cell, QColor::fromHsv(n * 15, 160, 230));
        p.drawText(cell, Qt::AlignCenter, QString::number(n));
    }
    return sheet;
}

struct NewPlayerFixture : ::testing::Test {
    ModuleState state;
    QPixmap sheet = numberedSheet();
    NewPlayerDialog dialog{state, sheet};
    int accepted = 0;
    int back = 0;

    void SetUp() override {
        // Set after the dialog is built, and unlike what it shows: OK must overwrite the name but
        // leave rule 3 alone, although option 1 is the one checked.
        state.RuleVariant = 3;
        state.PlayerName = "earlier";
        dialog.onAccepted = [this] { ++accepted; };
        dialog.onBack = [this] { ++back; };
    }

    template <class T>
    T* get(const char* name) {
        return control<T>(dialog, name);
    }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void clickTimes(QAbstractButton* button, int times) {
        for (int i = 0; i < times; ++i) {
            click(button);
        }
    }
    QToolButton* arrow(const char* spinner, const char* which) {
        return get<Spinner>(spinner)->findChild<QToolButton*>(QString::fromUtf8(which));
    }
    QString name() { return get<QLineEdit>("TxtName")->text(); }
    // The avatar frame shows exactly cell `n` of the sheet.
    bool showsAvatar(int n) {
        const QImage shown = get<QLabel>("PhotoImage")->pixmap().toImage();
        const QImage cell = PictureClip(sheet, 4, 6).cell(n).toImage();
        // Two null images compare equal, so an empty frame has to be ruled out first.
        return !shown.isNull() && shown == cell;
    }
};

TEST_F(NewPlayerFixture, OkUntouchedStoresTheDesignProfileAndKeepsTheRule) {
    EXPECT_EQ(text(name()), "寻找");
    EXPECT_TRUE(get<QRadioButton>("OptBoy")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("Opt规则1")->isChecked());
    EXPECT_EQ(text(get<QLabel>("lblAge")->text()), "1");
    EXPECT_TRUE(showsAvatar(0));
    EXPECT_EQ(dialog.size(), QSize(456, 293));
    EXPECT_EQ(get<QLineEdit>("TxtName")->geometry(), QRect(125, 53, 89, 18));

    const int result = testing::runModal(dialog, [&] {
        EXPECT_EQ(accepted, 0) << "the table opens only once the dialog has closed";
        click(get<QPushButton>("cmd确定"));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(state.PlayerName, "寻找");
    EXPECT_EQ(state.PlayerSex, "男");
    EXPECT_EQ(state.PlayerAge, 1);
    EXPECT_EQ(state.PlayerPaiage, 1);
    EXPECT_EQ(state.PlayerPhoto, 0);
    EXPECT_EQ(state.RuleVariant, 3);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(back, 0);
}

TEST_F(NewPlayerFixture, SexSwitchesTheAvatarRangeAndItsNickname) {
    testing::showAndWait(dialog);
    click(get<QRadioButton>("OptGirl"));
    EXPECT_TRUE(showsAvatar(12));
    EXPECT_EQ(text(name()), AvatarNick(12));
    EXPECT_EQ(get<Spinner>("UpdnPhoto")->minimum(), 12);
    EXPECT_EQ(get<Spinner>("UpdnPhoto")->maximum(), 23);
    testing::saveScreenshot(dialog, "new-player");

    click(arrow("UpdnPhoto", "up"));
    EXPECT_TRUE(showsAvatar(13));
    EXPECT_EQ(text(name()), AvatarNick(13));
    // From 13 the upper end is reached after 10 of the 15 clicks; the other 5 must change nothing.
    clickTimes(arrow("UpdnPhoto", "up"), 15);
    EXPECT_TRUE(showsAvatar(23)) << "the female faces end at 23";

    click(get<QRadioButton>("OptBoy"));
    // A change of sex goes to the first face of the new range and does not bring back an earlier
    // choice, so choosing the girl again below gives 12 and not 23.
    EXPECT_TRUE(showsAvatar(0));
    EXPECT_EQ(text(name()), AvatarNick(0));
    click(arrow("UpdnPhoto", "down"));
    EXPECT_TRUE(showsAvatar(0)) << "the male faces begin at 0";

    click(get<QRadioButton>("OptGirl"));
    click(get<QPushButton>("cmd确定"));
    EXPECT_EQ(state.PlayerSex, "女");
    EXPECT_EQ(state.PlayerPhoto, 12);
    EXPECT_EQ(state.PlayerName, AvatarNick(12));
    EXPECT_EQ(accepted, 1);
}

TEST_F(NewPlayerFixture, AChosenAvatarReplacesATypedNameButANameTypedLastIsKept) {
    testing::showAndWait(dialog);
    QLineEdit* box = get<QLineEdit>("TxtName");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "Wren");
    EXPECT_EQ(text(name()), "Wren");
    // The avatar change writes its nickname over whatever is in the box, so the order decides:
    // whichever came last, typing or choosing, gives the stored name.
    click(arrow("UpdnPhoto", "up"));
    EXPECT_EQ(text(name()), AvatarNick(1));

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "Wren the Patient");
    EXPECT_EQ(text(name()), "Wren the") << "the box holds 8 characters";
    click(get<QPushButton>("cmd确定"));
    EXPECT_EQ(state.PlayerName, "Wren the");
    EXPECT_EQ(state.PlayerPhoto, 1);
}

TEST_F(NewPlayerFixture, TheAgeBoundsTheYearsOfPlay) {
    testing::showAndWait(dialog);
    clickTimes(arrow("UpDnAge", "up"), 9);
    EXPECT_EQ(text(get<QLabel>("lblAge")->text()), "10");
    // The years of play can go up to the age less 2. At age 10 that is 8, reached from 1 with 7
    // clicks, and the other 13 do nothing.
    clickTimes(arrow("UpDnPaiage", "up"), 20);
    EXPECT_EQ(get<Spinner>("UpDnPaiage")->value(), 8);
    EXPECT_EQ(text(get<QLabel>("lblPaiage")->text()), "8");

    // Lowering the age pulls the years of play down with their bound.
    clickTimes(arrow("UpDnAge", "down"), 3);
    // Age 7 puts the bound at 5, and the value of 8 has to follow it, in the label as well.
    EXPECT_EQ(get<Spinner>("UpDnPaiage")->value(), 5);
    EXPECT_EQ(text(get<QLabel>("lblPaiage")->text()), "5");

    // Below age 3 the bound lies under the minimum: the years of play stay at 1.
    clickTimes(arrow("UpDnAge", "down"), 5);
    EXPECT_EQ(get<Spinner>("UpDnAge")->value(), 2);
    // At age 2 the bound works out as 0, so even the up arrow must not move the value.
    clickTimes(arrow("UpDnPaiage", "up"), 2);
    EXPECT_EQ(get<Spinner>("UpDnPaiage")->value(), 1);

    clickTimes(arrow("UpDnAge", "up"), 8);
    clickTimes(arrow("UpDnPaiage", "up"), 20);
    click(get<QPushButton>("cmd确定"));
    EXPECT_EQ(state.PlayerAge, 10);
    EXPECT_EQ(state.PlayerPaiage, 8);
}

TEST_F(NewPlayerFixture, ARuleOptionClickedIsKeptAfterBack) {
    const int result = testing::runModal(dialog, [&] {
        click(get<QRadioButton>("Opt规则2"));
        EXPECT_EQ(state.RuleVariant, 2) << "stored at the click";
        // Esc rejects a plain QDialog, so this one has to swallow the key for the run to get as
        // far as the return button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << "only the buttons close the dialog";
        click(get<QPushButton>("cmd返回"));
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(state.RuleVariant, 2);
    EXPECT_EQ(state.PlayerName, "earlier") << "back stores no profile";
    EXPECT_EQ(back, 1);
    EXPECT_EQ(accepted, 0);
}

TEST(NewPlayerDialog, WithoutAnAvatarSheetTheFrameStaysEmpty) {
    ModuleState state;
    // A null sheet leaves no picture to cut, but the choice of sex must still move the avatar
    // number: the nickname is that of 12.
    NewPlayerDialog dialog(state, QPixmap());
    testing::showAndWait(dialog);
    QTest::mouseClick(control<QRadioButton>(dialog, "OptGirl"), Qt::LeftButton);
    EXPECT_EQ(text(control<QLineEdit>(dialog, "TxtName")->text()), AvatarNick(12));
    EXPECT_TRUE(control<QLabel>(dialog, "PhotoImage")->pixmap().isNull());
}

TEST(AvatarNick, TwentyFourNamesThatFitTheNameBox) {
    for (int n = 0; n < kAvatarCount; ++n) {
        const QString nick = QString::fromStdString(AvatarNick(n));
        EXPECT_FALSE(nick.isEmpty()) << n;
        // Eight is the length the name box accepts, so no nickname is cut off. It is measured on
        // the QString, because a Chinese name has more UTF-8 bytes than characters.
        EXPECT_LE(nick.size(), 8) << n;
    }
    EXPECT_THROW(AvatarNick(24), ProgramError);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The chosen option of each group shows a bright dot; the others are open dark circles.
TEST_F(NewPlayerFixture, TheChosenOptionsStandOut) {
    testing::showAndWait(dialog);
    click(get<QRadioButton>("OptGirl"));
    click(get<QRadioButton>("Opt规则2"));
    const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
        {"OptGirl", {"OptBoy"}}, {"Opt规则2", {"Opt规则1", "Opt规则3"}}};
    for (const auto& [chosen, others] : groups) {
        const int dot = testing::indicatorCentreBrightness(*get<QRadioButton>(chosen));
        for (const char* other : others) {
            const int open = testing::indicatorCentreBrightness(*get<QRadioButton>(other));
            // Compares the two brightnesses with each other and not with fixed values, so the
            // colours may change as long as the gap stays above 120.
            EXPECT_GT(dot - open, 120) << chosen << " against " << other;
        }
    }
    testing::saveScreenshot(dialog, "new-player-options");
}

}  // namespace
}  // namespace korvel
