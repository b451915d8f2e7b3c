#pragma once
// Where the table's drawn things lie on the 800 x 600 screen: what the painter draws into and
// what the window repaints when one of them changes.
#include <QRect>

#include "engine/TableControls.h"
#include "platform/Twips.h"

namespace korvel {

inline QRect twipsToPixels(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

inline QRect rectOf(const Control& c) {
    return twipsToPixels(c.Left, c.Top, c.Width, c.Height);
}
inline QRect rectOf(const CardSprite& c) {
    return twipsToPixels(c.Left, c.Top, c.Width, c.Height);
}

// The room an auto-size label may cover from its corner: generous, so that the window never
// needs to lay out a text to know what a change of it covers.
inline constexpr QSize kNameRoom(160, 28);
inline constexpr QSize kCounterRoom(220, 30);
inline constexpr QSize kTipRoom(460, 26);
inline constexpr QSize kCallRoom(140, 130);

inline QRect labelArea(const Control& c, QSize room) {
    return QRect(QPoint(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel), room);
}

// The music box with the tip that stands above it and may reach past its right end.
inline QRect musicArea(const TableControls& c) {
    return rectOf(c.PicMenubox).adjusted(0, -30, 80, 0);
}

inline QRect playPromptArea(const Control& c) {
    return QRect(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel, 90, 50);
}

}  // namespace korvel
