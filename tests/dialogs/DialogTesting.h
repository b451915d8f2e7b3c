#pragma once
// Helpers for the dialog tests: finding a control by its design name, running a dialog's modal
// loop under a script of real events, and writing a screenshot for review.
#include <QDialog>
#include <QDir>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ProgramPaths.h"
#include "tests/support/ScreenshotFolder.h"

namespace korvel::testing {

template <class T>
T* control(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromUtf8(name));
    if (found == nullptr) {
        ADD_FAILURE() << "no control " << name;
    }
    return found;
}

inline std::string text(const QString& s) {
    return s.toStdString();
}

// Runs `dialog.exec()` while `script` sends its events from inside the modal loop. A script
// that fails to close the dialog is a test failure, not a hang.
inline int runModal(QDialog& dialog, const std::function<void()>& script) {
    bool stuck = false;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        script();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        stuck = true;
        dialog.done(-1);
    });
    guard.start(10000);
    const int result = dialog.exec();
    EXPECT_FALSE(stuck) << "the dialog did not close";
    return result;
}

inline void showAndWait(QWidget& widget) {
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

// Writes screenshots/dialogs/<name>.png beside the test binary (bin/ in the build), wherever
// the test is started from; the whole program's screenshots lie one folder up.
inline void saveScreenshot(QWidget& widget, const char* name) {
    const QString folder = QString::fromStdString((screenshotFolder() / "dialogs").string());
    QDir().mkpath(folder);
    const QString file = QStringLiteral("%1/%2.png").arg(folder, QString::fromUtf8(name));
    EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
}

// How bright an option button's circle is at its centre, as drawn on screen (0..255): the dot of
// the chosen one against the open circle of the others.
inline int indicatorCentreBrightness(QRadioButton& option) {
    QStyleOptionButton look;
    look.initFrom(&option);
    const QRect circle =
        option.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, &option);
    const QImage shot = option.grab().toImage();
    // The picture has the screen's device pixels; the circle is in the widget's own.
    const QPoint centre = (QPointF(circle.center()) * shot.devicePixelRatio()).toPoint();
    int sum = 0, n = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb c = shot.pixel(centre + QPoint(dx, dy));
            sum += (qRed(c) + qGreen(c) + qBlue(c)) / 3;
            ++n;
        }
    }
    return sum / n;
}

}  // namespace korvel::testing
