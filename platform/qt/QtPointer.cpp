#include "platform/qt/QtPointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "platform/DisplayMode.h"
#include "platform/qt/GameScreen.h"

namespace korvel {

// Keeps the pointer inside a rectangle of global pixels: a move that leaves it is replaced by
// the same move at the nearest point inside, and the cursor is put there.
class QtPointer::Fence : public QObject {
  public:
    explicit Fence(const QRect& inside) : inside_(inside) {
        QCoreApplication::instance()->installEventFilter(this);
        const QPoint now = QCursor::pos();
        if (clamp(now) != now) {
            QCursor::setPos(clamp(now));
        }
    }
    ~Fence() override {
        if (QCoreApplication::instance()) {
            QCoreApplication::instance()->removeEventFilter(this);
        }
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) {
            return false;
        }
        auto* move = static_cast<QMouseEvent*>(event);
        const QPoint global = move->globalPosition().toPoint();
        const QPoint kept = clamp(global);
        if (kept == global) {
            return false;
        }
        QCursor::setPos(kept);
        resend(receiver, *move, kept);
        return true;
    }

  private:
    QPoint clamp(const QPoint& p) const {
        return {std::clamp(p.x(), inside_.left(), inside_.right()),
                std::clamp(p.y(), inside_.top(), inside_.bottom())};
    }

    static void resend(QObject* receiver, const QMouseEvent& move, const QPoint& global) {
        // The receiver's own coordinates lie as far from the global ones as in the real move.
        const QPointF local = move.position() + (QPointF(global) - move.globalPosition());
        QMouseEvent kept(QEvent::MouseMove, local, QPointF(global), move.button(), move.buttons(),
                         move.modifiers(), move.pointingDevice());
        QCoreApplication::sendEvent(receiver, &kept);
    }

    QRect inside_;
};

QtPointer::QtPointer() = default;

QtPointer::QtPointer(const DisplayMode& mode) : mode_(&mode) {}

QtPointer::~QtPointer() {
    if (blanked_ && QCoreApplication::instance()) {
        QGuiApplication::restoreOverrideCursor();
    }
}

QPoint QtPointer::origin() const {
    if (mode_) {
        return gameScreenRect(*mode_).topLeft();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint(0, 0);
}

void QtPointer::applyVisibility(bool visible) {
    if (!visible && !blanked_) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        blanked_ = true;
    } else if (visible && blanked_) {
        QGuiApplication::restoreOverrideCursor();
        blanked_ = false;
    }
}

void QtPointer::applyConfinement(const std::optional<PixelRect>& clip) {
    fence_.reset();
    if (!clip) {
        return;
    }
    // The right and bottom edges lie outside, as with the desktop's own clip rectangles; an
    // empty rectangle holds the pointer at its top-left corner.
    const QPoint topLeft = origin() + QPoint(clip->left, clip->top);
    const int width = std::max(1, clip->right - clip->left);
    const int height = std::max(1, clip->bottom - clip->top);
    fence_ = std::make_unique<Fence>(QRect(topLeft, QSize(width, height)));
}

}  // namespace korvel
