/*
 * Checks the about box in two layers: first the texts it shows, as plain strings, then the live
 * dialog. The text tests split the key help into lines and measure the key column in cells, where
 * a Chinese character takes two. The dialog tests find controls by name and send real clicks and
 * keys, from inside the modal loop where closing matters. The box opens 226 pixels high with the
 * help below its edge, and the help button enlarges it.
 */
#include "dialogs/AboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "dialogs/AboutText.h"
#include "tests/dialogs/DialogTesting.h"

namespace korvel {
namespace {

using testing::control;
using testing::text;

// Returns only lines closed by CR LF, without those two characters. Text left after the last one
// is not returned but fails the expectation, so a missing final line end is noticed.
std::vector<std::string> lines(const std::string& help) {
    std::vector<std::string> result;
    std::size_t from = 0;
    for (std::size_t end; (end = help.find("\r\n", from)) != std::string::npos; from = end + 2) {
        result.push_back(help.substr(from, end - from));
    }
    EXPECT_EQ(from, help.size()) << "the last line ends with CR LF too";
    return result;
}

TEST(AboutText, ThirteenHelpLinesWithTheKeyPaddedToTwentyThreeCells) {
    const std::vector<std::string> help = lines(AboutKeyHelp());
    ASSERT_EQ(help.size(), 13u);
    // The key takes 3 + 2 = 5 cells, and 18 blanks bring it to 23.
    EXPECT_EQ(help[0], "ESC键" + std::string(18, ' ') + "退出游戏");
    EXPECT_EQ(help[1], "七色按钮（正上方）" + std::string(5, ' ') + "选择背景音乐（第七个为自选）");
    EXPECT_EQ(help[4], "点击[出牌]框" + std::string(11, ' ') + "自动出牌");
    EXPECT_EQ(help[5], "鼠标右键+拖曳" + std::string(10, ' ') + "移动牌张");
    EXPECT_EQ(help[6], "F1" + std::string(21, ' ') + "程序说明" + std::string(20, ' '));
    EXPECT_EQ(help[7], "F4" + std::string(21, ' ') + "查看得分" + std::string(20, ' '));
    EXPECT_EQ(help[12], "鼠标移动到顶部" + std::string(9, ' ') + "查看胡牌记录");
    for (const std::string& line : help) {
        // Keys and descriptions hold no blank: the description begins after the first run.
        const std::size_t description = line.find_first_not_of(' ', line.find(' '));
        EXPECT_EQ(TextCells(line.substr(0, description)), 23) << line;
    }
}

TEST(AboutText, CellsCountTwoForChineseAndOneForAscii) {
    EXPECT_EQ(TextCells("A键"), 3);
    EXPECT_EQ(TextCells("（）"), 4);
    EXPECT_EQ(TextCells("[出牌]"), 6);
    EXPECT_EQ(TextCells(""), 0);
}

TEST(AboutText, VersionInPlainDecimals) {
    EXPECT_EQ(VersionCaption(1, 0, 0), "版本 1.0.0");
    EXPECT_EQ(VersionCaption(2, 10, 7), "版本 2.10.7");
    EXPECT_EQ(ProgramVersionCaption(), std::string("版本 ") + KORVEL_VERSION);
}

TEST(AboutBox, LoadsTitleVersionAndHidesTheHelp) {
    AboutBox box;
    testing::showAndWait(box);
    EXPECT_EQ(text(box.windowTitle()), "关于 Korvel");
    EXPECT_EQ(text(control<QLabel>(box, "lblTitle")->text()), "Korvel");
    EXPECT_EQ(text(control<QLabel>(box, "lblVersion")->text()), ProgramVersionCaption());
    EXPECT_EQ(box.size(), QSize(377, 226));
    QTextEdit* help = control<QTextEdit>(box, "Text1");
    EXPECT_GE(help->geometry().top(), box.height()) << "the help lies below the client area";
    // A line end at the close of the text would give a fourteenth, empty entry here.
    const QStringList shown = help->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 13);
    EXPECT_EQ(text(shown[6]), "F1" + std::string(21, ' ') + "程序说明" + std::string(20, ' '));
    testing::saveScreenshot(box, "about");
}

TEST(AboutBox, HelpEnlargesTheBoxOnceAndOkCloses) {
    AboutBox box;
    int closed = 0;
    box.onClosed = [&] { ++closed; };
    int enlarged = 0;
    const int result = testing::runModal(box, [&] {
        QPushButton* helpButton = control<QPushButton>(box, "cmdHelp");
        QTest::mouseClick(helpButton, Qt::LeftButton);
        enlarged = box.height();
        // QRect's bottom() is the last row inside the rectangle, so one more is the height needed
        // to show it all.
        EXPECT_GE(enlarged, control<QTextEdit>(box, "Text1")->geometry().bottom() + 1);
        // At 15 twips a pixel, 6438 twips are 429.2 pixels, rounded up to 430.
        EXPECT_LE(box.frameGeometry().height(), 430) << "outer height 6438 twips";
        QTest::mouseClick(helpButton, Qt::LeftButton);
        EXPECT_EQ(box.height(), enlarged) << "a second click changes nothing";
        testing::saveScreenshot(box, "about-help");
        QTest::mouseClick(control<QPushButton>(box, "cmdOK"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(closed, 1);
    EXPECT_GT(enlarged, 226);

    AboutBox again;
    EXPECT_EQ(again.size(), QSize(377, 226)) << "each showing opens small";
}

TEST(AboutBox, EscAndEnterClose) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        AboutBox box;
        bool closedByKey = false;
        testing::runModal(box, [&] {
            QTest::keyClick(&box, key);
            // Read inside the script, because the guard in runModal also closes a stuck box and
            // would hide the difference afterwards.
            closedByKey = !box.isVisible();
        });
        EXPECT_TRUE(closedByKey) << key;
    }
}

TEST(AboutBox, EnterOnTheFocusedHelpButtonShowsTheHelpInstead) {
    AboutBox box;
    testing::showAndWait(box);
    QPushButton* help = control<QPushButton>(box, "cmdHelp");
    // With the focus on this button, Return presses it instead of reaching the box's default
    // action.
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());
    EXPECT_GT(box.height(), 226);
}

}  // namespace
}  // namespace korvel
