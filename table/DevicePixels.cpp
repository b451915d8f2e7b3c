/*
 * Copies pixels one to one by cancelling the device's scale while it draws.
 */
#include "table/DevicePixels.h"

namespace korvel {

void drawDevicePixels(QPainter& p, QPoint at, const QPixmap& pixels, const QRect& source) {
    const QRect part = source.isNull() ? pixels.rect() : source;
    const qreal ratio = p.device()->devicePixelRatioF();
    if (ratio == 1.0) {
        p.drawPixmap(at, pixels, part);
        return;
    }
    const QTransform logical = p.worldTransform();
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    // At ratio 1.25 a position of 10 gives 12.5, rounded to device pixel 13.
    p.drawPixmap(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)), pixels, part);
    p.setWorldTransform(logical);
}

}  // namespace korvel
