// The table window on a real X server: docking, focus, hover and tooltips as the platform
// delivers them. Presses, releases and keys go through the platform's window (QWindow), so a
// modal box blocks them as it blocks the player's; hover is the real pointer moved.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "tests/support/HandFixture.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/X11.h"
#include "tests/table/WindowFixture.h"

namespace korvel {
namespace {

struct TableOnX11 : testing::WindowFixture {
    void SetUp() override {
        KORVEL_REQUIRE_X11();
        WindowFixture::SetUp();
        window->move(0, 0);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        pointAt({400, 300});
    }
    QWindow* handle() { return window->windowHandle(); }
    // The pointer put at a window point as the player moves it; the server reports the move.
    void pointAt(QPoint p) {
        QCursor::setPos(window->mapToGlobal(p));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == window->mapToGlobal(p); }, 500));
        QTest::qWait(20);
        window->sync();
    }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(handle(), b, Qt::NoModifier, p);
    }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(handle(), b, Qt::NoModifier, p);
    }
    void dragTo(QPoint p) { QTest::mouseMove(handle(), p); }
    void key(Qt::Key k) {
        QTest::keyClick(handle(), k);
        window->sync();
    }
    QWidget* widgetAt(QPoint p) { return QApplication::widgetAt(window->mapToGlobal(p)); }
    QPoint musicButton(int index) {
        return TableWindow::pixels(s.controls.PicMenubox).topLeft() +
               QPoint((index - 1) * 40 + 15, 10);
    }
    void screenshot(const char* name) {
        const auto folder = testing::screenshotFolder();
        std::filesystem::create_directories(folder);
        window->grab().save(QString::fromStdString((folder / name).string()));
    }
};

TEST_F(TableOnX11, TheStatusBarDocksAtTheBottomAndTheToolbarStandsOnIt) {
    auto* bar = window->findChild<QWidget*>("StatusBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, 578, 800, 22));
    // Panel 1 carries the window's icon beside the clock.
    auto* icon = window->findChild<QLabel*>("StatusBarIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_LE(icon->mapTo(bar, QPoint(icon->width(), 0)).x(), 80);

    EXPECT_FALSE(s.controls.Funcbar.Visible);
    pointAt({400, 598});  // over the status bar, at the bottom edge
    ASSERT_TRUE(s.controls.Funcbar.Visible);
    auto* toolbar = window->findChild<QWidget*>("Funcbar");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_LE(toolbar->geometry().bottom(), bar->geometry().top() - 1);
    screenshot("x11-toolbar-over-status-bar.png");
    for (int index : {1, 2, 3, 4, 5, 6, 8}) {
        auto* button = window->findChild<QWidget*>(QString("Funcbar%1").arg(index));
        ASSERT_NE(button, nullptr);
        const QRect r(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(r)) << index;
        EXPECT_EQ(widgetAt(r.center()), button) << index;
        EXPECT_EQ(widgetAt(r.bottomLeft() + QPoint(2, -2)), button) << index;
    }
    // A click on the score sheet's button, where the player sees it.
    auto* score = window->findChild<QWidget*>("Funcbar3");
    const QPoint at = score->mapTo(window.get(), score->rect().center() + QPoint(0, 20));
    press(at);
    release(at);
    EXPECT_EQ(actions, std::vector<std::string>{"score"});
    // Up over the toolbar it stays; above it, it goes.
    pointAt({400, 530});
    EXPECT_TRUE(s.controls.Funcbar.Visible);
    pointAt({400, 480});
    EXPECT_FALSE(s.controls.Funcbar.Visible);
}

TEST_F(TableOnX11, TheTableSeesItsKeysWhileTheRecordHasTheFocus) {
    pointAt({400, 10});
    ASSERT_TRUE(s.controls.Cbo胡牌记录.Visible);
    auto* record = window->findChild<QComboBox*>();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->isVisible());
    const QPoint at = record->geometry().center();
    press(at);
    release(at);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    ASSERT_EQ(QApplication::focusWidget(), record);

    key(Qt::Key_F4);
    EXPECT_EQ(actions, std::vector<std::string>{"score"});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    key(Qt::Key_A);
    EXPECT_TRUE(s.AutoPlay);
    key(Qt::Key_S);
    EXPECT_EQ(tt.module.VoiceOn, 0);
}

// The pointer over a music button lights it and shows its name, also after a press on a card
// that the human holds three times opened a message box, which took the release.
TEST_F(TableOnX11, MusicButtonsLightUpUnderThePointerAfterABoxTookTheRelease) {
    testing::HandFixture hands(s);
    hands.set(1, "4x3 8");
    layOutRow();
    s.CurSeat = 1;
    s.WaitDiscard = true;
    const QPoint card = on(cardOfKind(4, 2));
    tt.host.onBox = [&](const auto&) {
        QMessageBox box(window.get());
        box.setText(QString::fromUtf8("有三张不能出!"));
        QTimer::singleShot(50, &box, [&] {
            release(card);  // blocked by the box, as the player's own release is
            box.accept();
        });
        box.exec();
    };
    press(card);
    ASSERT_EQ(tt.host.boxes.size(), 1u);

    pointAt(musicButton(3));
    EXPECT_TRUE(s.controls.lblMusictip.Visible);
    EXPECT_EQ(s.controls.lblMusictip.Caption, "音乐3");
    EXPECT_EQ(s.controls.ImgFuncMenuPicture[3], 10);
    screenshot("x11-music-hover.png");
    pointAt(musicButton(7));
    EXPECT_EQ(s.controls.lblMusictip.Caption, "自选音乐");
    EXPECT_EQ(s.controls.ImgFuncMenuPicture[3], 3);
    EXPECT_EQ(s.controls.ImgFuncMenuPicture[7], 14);
    pointAt({400, 300});
    EXPECT_FALSE(s.controls.lblMusictip.Visible);
}

// The release belongs to the button that took the press, wherever the pointer is then.
TEST_F(TableOnX11, AReleaseBelongsToThePressedMusicButton) {
    pointAt(musicButton(2));
    press(musicButton(2));
    EXPECT_EQ(s.controls.ImgFuncMenuBorder, 2);
    dragTo(musicButton(5));
    release(musicButton(5));
    EXPECT_EQ(s.controls.ImgFuncMenuBorder, 0);
    EXPECT_EQ(tt.midi.openPath, programPath("\\sound\\音乐2.mid").string());

    // A press on the table surface released over a music button chooses no music.
    tt.midi.openPath.clear();
    press({400, 300});
    dragTo(musicButton(4));
    release(musicButton(4));
    EXPECT_EQ(tt.midi.openPath, "");
}

// Tips of the toolbar buttons stay inside the 800 x 600 game screen.
TEST_F(TableOnX11, ToolbarTipsStayOnTheGameScreen) {
    pointAt({400, 598});
    ASSERT_TRUE(s.controls.Funcbar.Visible);
    for (int index : {1, 8}) {
        auto* button = window->findChild<QWidget*>(QString("Funcbar%1").arg(index));
        ASSERT_NE(button, nullptr);
        QToolTip::hideText();
        QTest::qWait(50);
        pointAt(button->mapTo(window.get(), QPoint(button->width() - 4, button->height() - 3)));
        QWidget* tip = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (w->inherits("QTipLabel") && w->isVisible()) {
                        tip = w;
                    }
                }
                return tip != nullptr;
            },
            3000);
        ASSERT_NE(tip, nullptr) << index;
        const QRect screen(window->mapToGlobal(QPoint(0, 0)), QSize(800, 600));
        EXPECT_TRUE(screen.contains(tip->frameGeometry()))
            << index << " tip at " << tip->frameGeometry().y() << "+"
            << tip->frameGeometry().height();
    }
}

}  // namespace
}  // namespace korvel
