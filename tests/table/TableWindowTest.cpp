/*
 * Plays the table window through Qt mouse and key events, then checks the game state, the recorded
 * boxes and actions, and the painted pixels. The hand tests deal cards with HandFixture, lay them
 * out as a row and set the few state fields that the step under test reads. Where the engine
 * blocks in AskHuman, the clicks come from the pump's idle handler, which runs during the wait.
 * Controls changed directly reach the widgets through window->sync().
 */
#include "table/TableWindow.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <filesystem>
#include <functional>

#include "engine/Engine.h"
#include "engine/Prompts.h"
#include "platform/ProgramPaths.h"
#include "tests/support/HandFixture.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/table/WindowFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;
using testing::WindowFixture;

TEST_F(WindowFixture, ChiPickWithForcedCardsThroughClicks) {
    HandFixture hands(s);
    // Cards 1 and 2 complete a run with the offered 3. The hand holds a 3 of its own, so the pick
    // goes on and asks for three more cards, which 3, 4 and 5 supply.
    hands.set(1, "1 2 3 4 5 9 9");
    layOutRow();
    s.CurSeat = 1;
    hands.setCurrent(3, CardState::Offered);
    s.ChiStep = 1;
    s.controls.txt吃牌信息.Visible = true;
    s.controls.txt吃牌信息.Caption = "请选择2张牌";
    click(cardOfKind(1));
    click(cardOfKind(2));
    EXPECT_EQ(s.controls.txt吃牌信息.Caption, "逼牌！请再选3张牌");
    // A picked card stands 327 twips above the row, at 6221.
    EXPECT_EQ(s.controls.cmdCARD[cardOfKind(1)].Top, 6548 - 327);
    click(cardOfKind(3));
    click(cardOfKind(4));
    click(cardOfKind(5));
    EXPECT_EQ(s.ChiStep, 0);
    EXPECT_FALSE(s.controls.txt吃牌信息.Visible);
    // No box means that neither of the two picks was refused.
    EXPECT_TRUE(tt.host.boxes.empty());
    EXPECT_NE(s.CurCode, 0);
}

TEST_F(WindowFixture, AFailedPickSaysSoAndStartsAgain) {
    HandFixture hands(s);
    // The picks will be 1 and 15, which make no set with the offered 3.
    hands.set(1, "1 6 9 9 15");
    layOutRow();
    s.CurSeat = 1;
    hands.setCurrent(3, CardState::Offered);
    s.ChiStep = 1;
    s.controls.txt吃牌信息.Visible = true;
    click(cardOfKind(1));
    click(cardOfKind(15));
    ASSERT_EQ(tt.host.boxes.size(), 1u);
    EXPECT_EQ(tt.host.boxes[0].text, "你怎么了!不能这样吃!");
    EXPECT_EQ(tt.host.boxes[0].title, "吃牌");
    EXPECT_EQ(s.controls.txt吃牌信息.Caption, "请选2张牌/取消吃牌");
    // Back at the first step with the card lowered and its tag reset, so the next pick starts from
    // a clean row.
    EXPECT_EQ(s.ChiStep, 1);
    EXPECT_EQ(s.controls.cmdCARD[cardOfKind(1)].Top, 6548);
    EXPECT_EQ(s.controls.cmdCARD[cardOfKind(1)].Tag, CardTag::Normal);
}

TEST_F(WindowFixture, RaisePreviewAndDragWithTheRightButton) {
    HandFixture hands(s);
    hands.set(1, "1 2 3 4");
    layOutRow();
    s.StepText = TableStep::出手中牌;
    const int third = cardOfKind(3);
    const QPoint at = on(third);
    QTest::mousePress(window.get(), Qt::RightButton, Qt::NoModifier, at);
    // The right button lifts the card by 200 twips, from 6548 to 6348, less than a picked card
    // rises.
    EXPECT_EQ(s.controls.cmdCARD[third].Top, 6348);
    // Out of the card on its left: it changes place with its neighbour.
    QMouseEvent move(QEvent::MouseMove, QPointF(at - QPoint(30, 0)), QPointF(), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    // The event names no changed button but the right one as held, which is what a drag looks
    // like. sendEvent delivers it at once, so the state can be read on the next line.
    QCoreApplication::sendEvent(window.get(), &move);
    // The card went from slot 3 to slot 2, and the raised slot has to follow it, or the release
    // would lower the wrong card.
    EXPECT_EQ(s.SlotTable[1][2].Card, third);
    EXPECT_EQ(s.RaisedSlot, 2);
    QTest::mouseRelease(window.get(), Qt::RightButton, Qt::NoModifier, at - QPoint(30, 0));
    EXPECT_EQ(s.controls.cmdCARD[third].Top, 6548);
    EXPECT_FALSE(s.CardRaised);

    // A card outside the row shows its face in the preview while the button is held.
    CardSprite& far = s.controls.cmdCARD[60];
    // Card 60 is placed clear of the row at the bottom, then shown, enabled and brought to the
    // front so that the press lands on it.
    far.Left = 6000;
    far.Top = 1500;
    far.Visible = true;
    far.Enabled = true;
    s.controls.bringToFront(60);
    window->sync();
    QTest::mousePress(window.get(), Qt::RightButton, Qt::NoModifier, on(60));
    EXPECT_TRUE(s.controls.cmdCARD[0].Visible);
    // Sprite 0 serves as the preview; it shows the face of the kind that the deck holds at
    // position 60.
    EXPECT_EQ(s.controls.cmdCARD[0].shown(), CardPicture::face(s.Deck[60]));
    QTest::mouseRelease(window.get(), Qt::RightButton, Qt::NoModifier, on(60));
    EXPECT_FALSE(s.controls.cmdCARD[0].Visible);
}

TEST_F(WindowFixture, ADisabledCardTakesNoClick) {
    HandFixture hands(s);
    hands.set(1, "1 2");
    layOutRow();
    s.WaitDiscard = true;
    s.CurSeat = 1;
    // The disabled card is tried first. The same click on the enabled card 1 then ends the wait,
    // which shows that the window was ready to take a discard.
    s.controls.cmdCARD[cardOfKind(2)].Enabled = false;
    window->sync();
    click(cardOfKind(2));
    EXPECT_TRUE(s.WaitDiscard);
    click(cardOfKind(1));
    EXPECT_FALSE(s.WaitDiscard);
    EXPECT_EQ(s.controls.cmdCARD[cardOfKind(1)].Tag, CardTag::出牌);
}

TEST_F(WindowFixture, ARightClickOnThePanelPasses) {
    HandFixture hands(s);
    hands.set(1, "5x2 9");
    layOutRow();
    hands.setCurrent(5, CardState::Offered);
    int answer = -1;
    // AskHuman does not return until it has an answer, so the click has to come from here, while
    // it waits.
    tt.pump.setIdleHandler([&] {
        if (s.controls.Pic吃碰胡.Visible) {
            const QRect panel = TableWindow::pixels(s.controls.Pic吃碰胡);
            // A point just inside the panel's lower right corner, on its own background and not on
            // a button.
            QTest::mouseClick(window.get(), Qt::RightButton, Qt::NoModifier,
                              panel.bottomRight() - QPoint(8, 4));
        }
    });
    s.CurCode = 206;
    answer = AskHuman(tt.table, HumanQuestion::碰牌);
    // A pass is answered with 0, and the question also closes its panel and lets the pointer go.
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(s.controls.Pic吃碰胡.Visible);
    EXPECT_FALSE(tt.pointer.confinement().has_value());
}

TEST_F(WindowFixture, KeysOfTheTable) {
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_TRUE(s.AutoPlay);
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_FALSE(s.AutoPlay);
    QTest::keyClick(window.get(), Qt::Key_S);
    EXPECT_EQ(tt.module.VoiceOn, 0);
    QTest::keyClick(window.get(), Qt::Key_H);
    EXPECT_NE(s.HiddenKeyMode, 0);
    QTest::keyClick(window.get(), Qt::Key_U);
    EXPECT_EQ(s.HiddenKeyMode, 0);
    QTest::keyClick(window.get(), Qt::Key_F4);
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // F4 is pressed before F1, so score stands before about; Esc adds two actions, the dump before
    // the end.
    EXPECT_EQ(actions, (std::vector<std::string>{"score", "about", "dump", "end"}));
}

TEST_F(WindowFixture, ScreenEdgesShowTheRecordAndTheToolbar) {
    QTest::mouseMove(window.get(), QPoint(400, 13));  // 195 twips
    EXPECT_TRUE(s.controls.Cbo胡牌记录.Visible);
    QTest::mouseMove(window.get(), QPoint(400, 300));
    EXPECT_FALSE(s.controls.Cbo胡牌记录.Visible);
    // At 15 twips to the pixel, 590 is 8850 twips, past the 8200 where the toolbar opens.
    QTest::mouseMove(window.get(), QPoint(400, 590));
    EXPECT_TRUE(s.controls.Funcbar.Visible);
    // The toolbar is visible in the state already; the sync brings its button widgets into line
    // before one is looked up and clicked.
    window->sync();
    auto* exit = window->findChild<QWidget*>("Funcbar1");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible());
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_EQ(actions, std::vector<std::string>{"menu"});
    EXPECT_EQ(s.StatusText, TableStatus::退出);
}

TEST_F(WindowFixture, AMusicButtonPlaysItsTrack) {
    const QRect box = TableWindow::pixels(s.controls.PicMenubox);
    // The buttons are 40 pixels apart, so the third starts at 80 and the point lies at 90, 10
    // pixels into it.
    const QPoint third = box.topLeft() + QPoint(2 * 40 + 10, 10);
    QTest::mouseMove(window.get(), third);
    EXPECT_EQ(s.controls.lblMusictip.Caption, "音乐3");
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_EQ(tt.midi.openPath, programPath("\\sound\\音乐3.mid").string());
}

TEST_F(WindowFixture, TheFirstDealAndThePlayOfTheCardUnderThePointer) {
    // Beside the test binary (bin/screenshots in the build), wherever the test is started from.
    const std::filesystem::path screenshot = testing::screenshotFolder() / "table-after-deal.png";
    // A fixed seed gives the same deal on each run, so the choice of card and the draw position
    // can be checked.
    tt.random.reseed(7);
    tt.table.timers.tmrStartGame->setEnabled(true);
    // The dealer (the human) plays its first card: click a card it does not hold three times.
    bool played = false;
    tt.pump.setIdleHandler([&] {
        if (!played && s.WaitDiscard) {
            for (int slot = 1; slot <= 21 && !played; ++slot) {
                const int card = s.SlotTable[1][slot].Card;
                // Card number 0 marks an empty slot.
                if (card == 0) {
                    continue;
                }
                // Counts the copies of this card's kind that are still in the hand. With three of
                // them the click would open a box and the discard would go on waiting.
                int held = 0;
                for (int copy = 1; copy <= 4; ++copy) {
                    held += s.Hand[1][s.Deck[card]][copy].State == CardState::InHand ? 1 : 0;
                }
                if (held != 3 && s.controls.cmdCARD[card].Enabled) {
                    window->sync();
                    QCoreApplication::processEvents();
                    // Grabbed before the click, so the picture shows the table with the full deal
                    // and nothing played.
                    const QImage grab = window->grab().toImage();
                    std::filesystem::create_directories(screenshot.parent_path());
                    grab.save(QString::fromStdString(screenshot.string()));
                    click(card);
                    // Ends the search through the slots and keeps later idle calls from playing a
                    // second card.
                    played = true;
                }
            }
        }
    });
    // Serves events until the card has been clicked and the table has come back to 闲; the deal and
    // the play both run inside this loop.
    while (!played || s.StatusText != TableStatus::闲) {
        tt.pump.serveOnce(EventPump::noDeadline);
    }
    EXPECT_EQ(s.DrawPos, 61);
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST_F(WindowFixture, AKindHeldThreeTimesCannotBePlayed) {
    HandFixture hands(s);
    hands.set(1, "4x3 8");
    layOutRow();
    s.CurSeat = 1;
    s.WaitDiscard = true;
    // The second copy is clicked, not the first: the rule goes by the kind, whichever copy is
    // chosen.
    click(cardOfKind(4, 2));
    ASSERT_EQ(tt.host.boxes.size(), 1u);
    EXPECT_EQ(tt.host.boxes[0].text, "有三张不能出!");
    EXPECT_EQ(tt.host.boxes[0].title, "出牌");
    // The refusal leaves the discard open, so the 8 can still be played.
    EXPECT_TRUE(s.WaitDiscard);
    click(cardOfKind(8));
    EXPECT_FALSE(s.WaitDiscard);
}

// The exit button while the engine waits for the human: the waiting step ends where it waits
// and nothing of it runs on.
TEST_F(WindowFixture, ClosingTheTableEndsAWaitingStepCleanly) {
    HandFixture hands(s);
    hands.set(1, "5x2 9");
    layOutRow();
    hands.setCurrent(5, CardState::Offered);
    bool returned = false;
    tt.pump.setIdleHandler([&] {
        // The status check stops a second click on the exit button while the panel may still be
        // up.
        if (s.controls.Pic吃碰胡.Visible && s.StatusText != TableStatus::退出) {
            s.controls.Funcbar.Visible = true;
            window->sync();
            auto* exit = window->findChild<QWidget*>("Funcbar1");
            QTest::mouseClick(exit, Qt::LeftButton);
        }
    });
    // An empty tick keeps the play timer from moving the game on during the test.
    tt.table.timers.tmrPlay->onTick(nullptr);
    // Posted, so that the wait begins inside the pump's own serving, as a step of the game does.
    tt.pump.post([&] {
        try {
            AskHuman(tt.table, HumanQuestion::碰牌);
            // Reached only if AskHuman returns normally. Leaving the table has to throw
            // WaitAbandoned out of it, so this stays false.
            returned = true;
        } catch (const WaitAbandoned&) {
        }
    });
    actions.clear();
    // The loop below sets no deadline of its own, so this limit bounds it if the exit never comes.
    tt.pump.setTimeLimit(tt.pump.now() + 30);
    while (actions.empty()) {
        tt.pump.serveOnce(EventPump::noDeadline);
    }
    EXPECT_EQ(actions, std::vector<std::string>{"menu"});
    EXPECT_FALSE(returned);
    EXPECT_EQ(s.StatusText, TableStatus::退出);
}

// Notes what the table window repaints; its children paint themselves.
struct RepaintRecorder : QObject {
    QRegion painted;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // False lets the event go on to the window, which still paints itself.
        return false;
    }
};

// While the table waits, its timers run on: a repaint takes only the part that changed, and
// nothing at all for a prompt that is hidden.
TEST_F(WindowFixture, TheTickingTableRepaintsOnlyWhatChanged) {
    // A window that is not exposed gets no paint events, and the empty regions expected below
    // would then prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    RepaintRecorder recorder;
    window->installEventFilter(&recorder);
    TableControls& c = s.controls;
    auto paintedBy = [&](const std::function<void()>& tick) {
        // Paints still due from earlier changes are served first and then dropped, so the region
        // holds those of the three ticks alone.
        QCoreApplication::processEvents();
        recorder.painted = QRegion();
        for (int i = 0; i < 3; ++i) {
            tick();
            window->sync();
            QCoreApplication::processEvents();
        }
        return recorder.painted;
    };
    auto promptFrame = [&] { tmrCumopai_Timer(tt.table); };

    EXPECT_TRUE(paintedBy(promptFrame).isEmpty()) << "both prompts hidden";

    c.自动出牌按钮.Visible = true;
    const QRect playPrompt = TableWindow::pixels(c.自动出牌按钮);
    const QRegion played = paintedBy(promptFrame);
    EXPECT_FALSE(played.isEmpty());
    // The frames may reach up to 4 pixels past the prompt's rectangle on each side.
    EXPECT_TRUE(playPrompt.adjusted(-4, -4, 4, 4).contains(played.boundingRect()))
        << "the play prompt's frames paint " << played.boundingRect().width() << " x "
        << played.boundingRect().height() << " pixels";

    // With the bar hidden the ticker would have nothing to paint, and the empty region below would
    // say nothing.
    ASSERT_TRUE(c.StatusBar.Visible);
    c.自动出牌按钮.Visible = false;
    window->sync();
    // The status bar is a child widget with its own paint events, which do not pass through a
    // filter set on the window.
    EXPECT_TRUE(paintedBy([&] { window->music().tmrFlyword_Timer(); }).isEmpty())
        << "the ticker repaints the status bar alone";
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

using testing::HandFixture;
using testing::WindowFixture;

// The mean of the three channels, 0 to 255. The ground of RGB(192,0,0) gives 64, far below the 230
// that counts as white.
int brightness(QRgb c) {
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

// The stock and a card drawn from it carry no picture: they lie face down, with the back.
TEST_F(WindowFixture, TheStockShowsTheCardBack) {
    DealAnimation(tt.table, DealStage::底牌);
    window->sync();
    // The grab holds the desktop's pixels: as many per game pixel as the game screen's scale.
    const QImage shot = window->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QRect top = window->cardRect(62);
    // Scaled to the card's exact size without keeping the aspect, so a point has the same
    // coordinates in both pictures.
    const QImage back =
        pictures.card(CardPicture::back()).scaled(top.size(), Qt::IgnoreAspectRatio).toImage();
    int same = 0;
    for (int y = 0; y < top.height(); y += 7) {
        for (int x = 0; x < top.width(); x += 5) {
            // Game pixels are turned into grab pixels: at a scale of 2, the point (10, 7) is read
            // at (20, 14).
            const QRgb is = shot.pixel((QPointF(top.topLeft() + QPoint(x, y)) * scale).toPoint());
            const QRgb want = back.pixel(x, y);
            // The three channel differences are summed before the comparison, so 19 in each
            // channel, 57 in all, still matches and 20 in each does not.
            same += std::abs(qRed(is) - qRed(want)) + std::abs(qGreen(is) - qGreen(want)) +
                                std::abs(qBlue(is) - qBlue(want)) <
                            60
                        ? 1
                        : 0;
        }
    }
    // Rounds up as the loops do: a height of 8 gives (8 + 6) / 7 = 2 rows, at 0 and 7.
    const int samples = ((top.height() + 6) / 7) * ((top.width() + 4) / 5);
    // Up to a tenth of the samples may differ, which leaves room for scaling and for the card's
    // edges.
    EXPECT_GT(same, samples * 9 / 10) << same << " of " << samples << " like the back";
}

// The win record and its opened list: white bold text on RGB(192,0,0).
TEST_F(WindowFixture, TheWinRecordReadsWhiteOnRed) {
    s.controls.Cbo胡牌记录.Items = {"========== 第 1 轮 ==========", "寻找 胡 12 息",
                                    "巧姑 胡 15 息", "春妹 胡 10 息"};
    s.controls.Cbo胡牌记录.Visible = true;
    window->sync();
    auto* record = window->findChild<QComboBox*>();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->font().bold());
    EXPECT_DOUBLE_EQ(record->font().pointSizeF(), 14.25);
    // The click opens the list, whose view is a widget of its own with its own font and colours.
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(record->view()->isVisible());
    QWidget* list = record->view()->viewport();
    EXPECT_TRUE(record->view()->font().bold());
    const QImage shot = list->grab().toImage();
    std::filesystem::create_directories(testing::screenshotFolder());
    shot.save(QString::fromStdString((testing::screenshotFolder() / "record-list.png").string()));
    // Every row that is not the current one: red ground, white text.
    for (int row = 1; row < 4; ++row) {
        const QRect r = record->view()->visualRect(record->model()->index(row, 0));
        ASSERT_FALSE(r.isEmpty());
        // A row may reach past the grabbed picture, so the right edge is held to its last column.
        const int right = std::min(r.right(), shot.width() - 1);
        // Read near the right end at half height, where the short texts leave the ground bare.
        EXPECT_EQ(QColor(shot.pixel(right - 3, r.center().y())), QColor(192, 0, 0)) << row;
        int white = 0;
        for (int x = r.left(); x < right; ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                white += brightness(shot.pixel(x, y)) > 230 ? 1 : 0;
            }
        }
        EXPECT_GT(white, 20) << row;
    }
    // Closes the list so that its popup does not stay open when the test ends.
    record->hidePopup();
}

// A right click on the play prompt leaves the choice to the human; on a dark action button it
// is no answer; the panel's own background takes the pass. The clicks come through the
// platform's window, as the player's do.
TEST_F(WindowFixture, RightClicksOnThePromptAndOnADarkButton) {
    HandFixture hands(s);
    hands.set(1, "5x2 9");
    layOutRow();
    s.controls.自动出牌按钮.Visible = true;
    s.WaitDiscard = true;
    window->sync();
    const QPoint prompt = TableWindow::pixels(s.controls.自动出牌按钮).center();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, prompt);
    // The right click must neither start automatic discarding nor take the prompt away, so the
    // left click after it still finds the prompt.
    EXPECT_FALSE(s.AutoDiscard);
    EXPECT_TRUE(s.controls.自动出牌按钮.Visible);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, prompt);
    EXPECT_TRUE(s.AutoDiscard);
    // Ends the discard by hand, so that the question below is the only thing waiting for an
    // answer.
    s.WaitDiscard = false;

    hands.setCurrent(5, CardState::Offered);
    bool askedAfterDarkClick = false;
    int clicks = 0;
    tt.pump.setIdleHandler([&] {
        if (!s.controls.Pic吃碰胡.Visible) {
            return;
        }
        const QRect panel = TableWindow::pixels(s.controls.Pic吃碰胡);
        // The first idle call with the panel up clicks the dark button, the next one the
        // background.
        if (clicks++ == 0) {
            ASSERT_FALSE(s.controls.吃牌按钮.Enabled);
            // The button's rectangle is relative to the panel: with the panel at (100, 200), a
            // button at (10, 5) lies at (110, 205) in the window.
            const QPoint dark =
                TableWindow::pixels(s.controls.吃牌按钮).translated(panel.topLeft()).center();
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, dark);
            // Noted here because the panel is closed again by the time AskHuman returns.
            askedAfterDarkClick = s.controls.Pic吃碰胡.Visible && !s.Answer;
        } else {
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              panel.bottomRight() - QPoint(8, 4));
        }
    });
    s.CurCode = 206;
    EXPECT_EQ(AskHuman(tt.table, HumanQuestion::碰牌), 0);
    EXPECT_TRUE(askedAfterDarkClick);
    // Two clicks exactly: the first left the question open and the second answered it.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace korvel
