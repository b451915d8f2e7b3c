/*
 * Keeps one rendered text picture per label and redraws it only when text, font, colour or pixel
 * ratio changes.
 */
#include "table/TextPictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace korvel {

namespace {
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop;
}

const QPixmap& TextPictures::picture(const void* place, const QString& text, const QFont& font,
                                     const QColor& colour, qreal ratio) {
    // Rehashing leaves the entry in place, so the returned reference lasts until this place's text
    // is redrawn.
    Entry& e = entries_[place];
    if (e.ratio == ratio && e.text == text && e.colour == colour && e.font == font &&
        !e.picture.isNull()) {
        return e.picture;
    }
    e = Entry{text, font, colour, ratio, {}};
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, 800, 200), kFlags, text);
    // A text 50 wide from x 0 has right() 49, giving 58 with both margins, or 87 device pixels at
    // ratio 1.5.
    const QSize size(bounds.right() + 1 + 2 * kMargin, bounds.bottom() + 1 + 2 * kMargin);
    e.picture = QPixmap(static_cast<int>(std::ceil(size.width() * ratio)),
                        static_cast<int>(std::ceil(size.height() * ratio)));
    // A new pixmap's pixels are uninitialised.
    e.picture.fill(Qt::transparent);
    QPainter p(&e.picture);
    p.scale(ratio, ratio);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(QPoint(kMargin, kMargin), QSize(800, 200)), kFlags, text);
    return e.picture;
}

}  // namespace korvel
