/*
 * Builds fonts and paints text, panels, ornaments and backgrounds onto a painter the caller
 * supplies. Text is first turned into an outline path and moved to the middle of its box, so
 * plain, shadowed, outlined and vertical text share the same placement. Helpers that change the
 * painter save and restore its state, so pens, brushes and hints don't leak into the caller's next
 * step. The cloud scroll also serves as the scattered pattern of the lacquer background.
 */
#include "assets/Paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

#include "assets/Random.h"

namespace korvel::assetgen {

namespace {
QFont face(const char* family, double pixelSize, bool bold) {
    QFont font(QString::fromUtf8(family));
    // Qt needs a pixel size above zero, so a request such as 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath textPath(const QRectF& box, const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring uses the bounds of the drawn shapes, not the font's ascent and advance, so a flat
    // or low glyph still sits in the exact middle of the box.
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    return path;
}
}  // namespace

QFont kaiFont(double pixelSize, bool bold) {
    return face(kKaiFamily, pixelSize, bold);
}

QFont songFont(double pixelSize, bool bold) {
    return face(kSongFamily, pixelSize, bold);
}

QFont latinFont(double pixelSize, bool bold) {
    return face("DejaVu Serif", pixelSize, bold);
}

QImage blankPicture(int width, int height, QColor fill) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    return picture;
}

void drawCentred(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(textPath(box, text, font));
    p.restore();
}

void drawShadowed(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& shadow, double offset) {
    // The shadow goes down first so that the text covers it where the two overlap.
    drawCentred(p, box.translated(offset, offset), text, font, shadow);
    drawCentred(p, box, text, font, colour);
}

void drawOutlined(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, double width) {
    const QPainterPath path = textPath(box, text, font);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The stroke straddles the glyph edge, and the fill painted next hides its inner half. A width
    // of 4 therefore shows about 2 pixels of outline, and the letter keeps its full shape.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void drawVertical(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour) {
    const int count = static_cast<int>(text.size());
    // Empty text would otherwise divide the height by zero.
    if (count == 0) {
        return;
    }
    // Each character gets an equal slot: four characters in a box 120 high are centred in slots of
    // 30.
    const double step = box.height() / count;
    for (int i = 0; i < count; ++i) {
        drawCentred(p, QRectF(box.left(), box.top() + i * step, box.width(), step), text.mid(i, 1),
                    font, colour);
    }
}

void drawBevelPanel(QPainter& p, const QRectF& box, double radius, const QColor& top,
                    const QColor& bottom, const QColor& rim) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, top);
    body.setColorAt(1, bottom);
    p.setPen(QPen(rim, 1.0));
    p.setBrush(body);
    // The half-pixel inset puts the one-pixel rim on whole pixels and keeps it inside the box.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QColor light(255, 255, 255, 90);
    p.setPen(QPen(light, 1.0));
    p.setBrush(Qt::NoBrush);
    // One pixel further in with a radius one smaller, so the highlight runs parallel to the rim.
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    p.restore();
}

void drawCloud(QPainter& p, double x, double y, double size, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the scroll, about 2.4 for size 22, but stays at 1 for sizes below 9.
    p.setPen(QPen(colour, std::max(1.0, size / 9), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Three scrolls: a spiral in the middle and two smaller ones beside it.
    auto spiral = [&](double cx, double cy, double r, int dir) {
        QPainterPath path;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            // Over 60 segments the angle covers 1.1 turns while the radius shrinks to a quarter of
            // r. A dir of -1 winds the other way.
            const double angle = dir * t * 2.2 * M_PI;
            const double rad = r * (1.0 - 0.75 * t);
            const QPointF pt(cx + rad * std::cos(angle), cy + rad * std::sin(angle));
            if (i == 0) {
                path.moveTo(pt);
            } else {
                path.lineTo(pt);
            }
        }
        p.drawPath(path);
    };
    spiral(x, y, size * 0.5, 1);
    spiral(x - size * 0.75, y + size * 0.2, size * 0.32, -1);
    spiral(x + size * 0.75, y + size * 0.2, size * 0.32, 1);
    p.drawLine(QPointF(x - size * 1.2, y + size * 0.55), QPointF(x + size * 1.2, y + size * 0.55));
    p.restore();
}

void drawLacquer(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom,
                 unsigned seed) {
    p.save();
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, top);
    body.setColorAt(1, bottom);
    p.fillRect(box, body);
    Random random(seed);
    // One cloud per 9000 square pixels plus two, so a 300 x 90 box gets five and a tiny one still
    // gets two.
    const int clouds = static_cast<int>(box.width() * box.height() / 9000) + 2;
    for (int i = 0; i < clouds; ++i) {
        // Position and size are drawn in separate statements to fix their order; swapping them
        // would change the pattern a seed gives.
        const double x = box.left() + random.unit() * box.width();
        const double y = box.top() + random.unit() * box.height();
        const double size = random.between(10, 22);
        drawCloud(p, x, y, size, QColor(255, 220, 150, 22));
    }
    p.restore();
}

void drawGoldFrame(QPainter& p, const QRectF& box, double inset) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 176, 84), 2.0));
    p.drawRect(box.adjusted(inset, inset, -inset, -inset));
    p.setPen(QPen(QColor(150, 112, 40), 1.0));
    // The outer line reaches 1 pixel inwards and the inner one starts at 3, which leaves a gap of
    // 2.
    p.drawRect(box.adjusted(inset + 3.5, inset + 3.5, -inset - 3.5, -inset - 3.5));
    p.restore();
}

QImage dimmed(const QImage& picture, double factor, double greyAmount) {
    // Straight, unpremultiplied 32-bit pixels are needed for the QRgb access and the colour sums
    // below. The result is a separate image; the source stays unchanged.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const double grey = 0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c);
            auto mix = [&](int v) {
                // Grey is mixed in before the factor is applied. For (200, 100, 50) grey is 124.5;
                // with amount 0.5 and factor 0.8, red becomes 162.25 and then 130. The clamp
                // matters for factors above 1.
                const double blended = v + (grey - v) * greyAmount;
                return std::clamp(static_cast<int>(std::lround(blended * factor)), 0, 255);
            };
            line[x] = qRgba(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)), qAlpha(c));
        }
    }
    return out;
}

}  // namespace korvel::assetgen
