#pragma once
// Where the game's screen is on the real desktop. The full-screen windows are borderless and
// fill the game screen (800 x 600 once SetDisplayMode has switched it), centred on the desktop.
#include <QRect>

#include "platform/DisplayMode.h"

class QWidget;

namespace korvel {

// A display mode for the primary screen's desktop as it is now.
DisplayMode desktopDisplayMode();
// The game screen in global pixel coordinates.
QRect gameScreenRect(const DisplayMode& mode);
// Shows `window` borderless over the whole game screen.
void showOnGameScreen(QWidget& window, const DisplayMode& mode);

}  // namespace korvel
