#pragma once
// Where the tests write their screenshots for review: screenshots/ beside the test binary
// (bin/screenshots in the build) on the offscreen platform with the game screen at its own
// size; screenshots/x<scale>/ when the desktop scales it, and screenshots/<platform>/... on
// another platform (xcb under Xvfb).
#include <QGuiApplication>
#include <QString>
#include <filesystem>

#include "platform/ProgramPaths.h"
#include "platform/qt/GameScreen.h"

namespace korvel::testing {

inline std::filesystem::path screenshotFolder() {
    std::filesystem::path folder = programFolder() / "screenshots";
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        folder /= QGuiApplication::platformName().toStdString();
    }
    const double scale = gameScreenScaleNow();
    if (scale != 1.0) {
        folder /= "x" + QString::number(scale).toStdString();
    }
    return folder;
}

}  // namespace korvel::testing
