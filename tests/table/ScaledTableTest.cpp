// The table on the game screen at the scale of the desktop the tests run on (1 on the offscreen
// platform's 800 x 800 and on 800 x 600 under X, 1.8 on 1920 x 1080): mouse events that come
// through the window system, in the desktop's pixels, land on the card or the button under them
// in game pixels, to the pixel.
#include <gtest/gtest.h>
#include <QTest>
#include <QToolButton>

#include "platform/qt/GameScreen.h"
#include "tests/table/WindowFixture.h"

namespace korvel {
namespace {

// The fixture's window moved onto the game screen of the desktop the tests run on.
struct ScaledTable : testing::WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        DisplayMode screen = desktopDisplayMode();
        screen.set(800, 600);
        showOnGameScreen(*window, screen);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Card `card` face up at (left, top) twips, above the cards placed before it.
    void place(int card, int left, int top) {
        CardSprite& c = s.controls.cmdCARD[card];
        c.Left = left;
        c.Top = top;
        c.Visible = true;
        c.Enabled = true;
        c.Picture = CardPicture::face(s.Deck[card]);
        s.controls.bringToFront(card);
        window->sync();
    }
    // The card a right press at `at` (game pixels of the window) previews.
    int previewedAt(QPoint at) {
        QWindow* w = window->windowHandle();
        QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, at);
        const CardPicture shown = s.controls.cmdCARD[0].shown();
        const bool up = s.controls.cmdCARD[0].Visible;
        QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, at);
        for (int card = 1; card <= 80 && up; ++card) {
            if (s.controls.cmdCARD[card].Visible && CardPicture::face(s.Deck[card]) == shown) {
                return card;
            }
        }
        return 0;
    }
};

TEST_F(ScaledTable, EachPressLandsOnTheCardUnderItToThePixel) {
    s.StepText = TableStep::出手中牌;
    // Two cards of other kinds side by side as in a row: the right one covers the left one
    // from pixel 231 (3465 twips) on.
    const int left = 11, right = 12;
    s.Deck[left] = 3;
    s.Deck[right] = 17;
    place(left, 3000, 1500);
    place(right, 3465, 1500);
    ASSERT_EQ(window->cardRect(right).left(), 231);
    const struct {
        QPoint at;
        int card;
    } cases[] = {
        {{200, 150}, left},   // the left card's first pixel
        {{230, 150}, left},   // its last uncovered pixel
        {{231, 150}, right},  // the right card's first pixel
        {{271, 150}, right},  // its last pixel
        {{272, 150}, 0},      // the felt beside it
        {{231, 100}, right},  // the top row of both
        {{199, 150}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(previewedAt(c.at), c.card) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(ScaledTable, TheToolbarButtonUnderTheClickRunsItsCommand) {
    // The pointer at the bottom edge brings up the toolbar; then a click on 得分榜.
    QTest::mouseMove(window->windowHandle(), QPoint(400, 595));
    ASSERT_TRUE(s.controls.Funcbar.Visible);
    window->sync();
    QCoreApplication::processEvents();  // the toolbar lays out its buttons once shown
    auto* score = window->findChild<QToolButton*>("Funcbar3");
    ASSERT_NE(score, nullptr);
    ASSERT_TRUE(score->isVisible());
    // Near the buttons' top edge, which nothing else on the table covers.
    const QPoint top = score->mapTo(window.get(), QPoint(score->width() / 2, 3));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, top);
    EXPECT_EQ(actions, std::vector<std::string>{"score"});
    // The last pixel of its left neighbour belongs to that one.
    auto* options = window->findChild<QToolButton*>("Funcbar2");
    ASSERT_NE(options, nullptr);
    const QPoint edge = options->mapTo(window.get(), QPoint(options->width() - 1, 3));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, edge);
    EXPECT_EQ(actions, (std::vector<std::string>{"score", "options"}));
}

}  // namespace
}  // namespace korvel
