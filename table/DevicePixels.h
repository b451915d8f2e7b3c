#pragma once
// Pictures made in device pixels, copied onto the device as they are.
#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace korvel {

// Copies `source` of `pixels` (all of it when `source` is null) from the device pixel nearest
// `at`: stretching the picture again at every paint would cost several times the copy and blur
// it where the game screen's scale puts it between two device pixels.
void drawDevicePixels(QPainter& p, QPoint at, const QPixmap& pixels, const QRect& source = {});

}  // namespace korvel
