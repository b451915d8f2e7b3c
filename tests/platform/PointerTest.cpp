// The pointer's display count and confinement, on the plain model and on Qt.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

#include "platform/DisplayMode.h"
#include "platform/Pointer.h"
#include "platform/qt/QtPointer.h"

namespace korvel {
namespace {

// Notes each visibility change in order instead of touching a real cursor.
struct RecordingPointer : Pointer {
    std::vector<bool> applied;
    void applyVisibility(bool visible) override { applied.push_back(visible); }
};

TEST(Pointer, DisplayCountNeedNotPairUp) {
    // The count starts at 0, each show(true) adds one and each show(false) takes one off, and the
    // pointer is visible from 0 upwards. After two hides a single show only reaches -1, so the
    // pointer stays hidden.
    const struct {
        bool show;
        int count;
        bool visible;
    } steps[] = {{false, -1, false}, {false, -2, false}, {true, -1, false}, {true, 0, true},
                 {true, 1, true},    {false, 0, true},   {false, -1, false}};
    RecordingPointer pointer;
    EXPECT_TRUE(pointer.visible());
    for (const auto& step : steps) {
        EXPECT_EQ(pointer.show(step.show), step.count);
        EXPECT_EQ(pointer.visible(), step.visible) << "count " << step.count;
    }
    // The real pointer changes only when visibility does.
    EXPECT_EQ(pointer.applied, (std::vector<bool>{false, true, false}));
}

TEST(Pointer, ConfineAndRelease) {
    Pointer pointer;
    pointer.confine({10, 20, 300, 400});
    EXPECT_EQ(pointer.confinement(), (PixelRect{10, 20, 300, 400}));
    pointer.release();
    EXPECT_FALSE(pointer.confinement().has_value());
}

TEST(QtPointer, HiddenPointerIsABlankOverrideCursor) {
    QtPointer pointer;
    pointer.show(false);
    pointer.show(false);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    pointer.show(true);
    // The count is -1 after two hides and one show, so the blank cursor must still be there.
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    pointer.show(true);
    // Qt stacks its override cursors, so an empty stack here also shows that the second hide left
    // no extra one behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtPointer, DestroyedWhileHiddenGivesThePointerBack) {
    {
        QtPointer pointer;
        pointer.show(false);
    }
    // The override cursor belongs to the application and outlives the QtPointer, so the destructor
    // has to take it back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

class MoveProbe : public QWidget {
  public:
    // Without tracking, a widget gets no moves while no button is held, and moveTo sends its moves
    // with no button.
    MoveProbe() { setMouseTracking(true); }
    std::vector<QPoint> seen;

  protected:
    void mouseMoveEvent(QMouseEvent* e) override { seen.push_back(e->globalPosition().toPoint()); }
};

void moveTo(QWidget& w, QPoint global) {
    QMouseEvent move(QEvent::MouseMove, w.mapFromGlobal(QPointF(global)), QPointF(global),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent returns after delivery, so seen is up to date when moveTo returns.
    QCoreApplication::sendEvent(&w, &move);
}

TEST(QtPointer, ConfinementKeepsMovesInsideTheGameScreenRectangle) {
    // A 1024 x 768 desktop with the 800 x 600 game screen centred: it starts at (112, 84).
    DisplayMode mode(1024, 768);
    mode.set(800, 600);
    QtPointer pointer(mode);
    MoveProbe probe;
    probe.setGeometry(0, 0, 1024, 768);
    pointer.confine({100, 50, 300, 250});

    moveTo(probe, {250, 200});
    moveTo(probe, {900, 10});
    moveTo(probe, {0, 500});
    // The rectangle is left, top, right, bottom in game pixels, with right and bottom outside it.
    // On the desktop it covers x from 112 + 100 = 212 to 112 + 299 = 411 and y from 84 + 50 = 134
    // to 84 + 249 = 333. So (900, 10) becomes (411, 134) and (0, 500) becomes (212, 333).
    EXPECT_EQ(probe.seen, (std::vector<QPoint>{{250, 200}, {411, 134}, {212, 333}}));
    EXPECT_EQ(QCursor::pos(), QPoint(212, 333));

    pointer.release();
    moveTo(probe, {900, 10});
    EXPECT_EQ(probe.seen.back(), QPoint(900, 10));
}

}  // namespace
}  // namespace korvel
