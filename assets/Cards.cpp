// Card faces: an ivory card with the kind's character at the top, the same character upside down
// at the bottom and a small medallion between them; red kinds in cinnabar, the others in ink.
#include "assets/Cards.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Output.h"
#include "assets/Paint.h"

namespace korvel::assetgen {

namespace {
// Draws the card pictures in code and saves four of them: the sheet of 20 faces, its dimmed twin,
// the card back and the card-design board. The kind number 1..20 drives a face: it selects the
// character, the colour, the number of rings and the cell in the sheet. cardFace builds a face
// from ivory, frame, two characters and medallion, and faceSheet places the results in two rows of
// ten.
const QColor kCinnabar(196, 22, 28);
const QColor kInk(22, 22, 26);
const QColor kEdge(96, 64, 36);

QColor kindColour(int kind) {
    return IsRedKind(kind) ? kCinnabar : kInk;
}

// Shrinks a glyph that is too wide for the box and centres it, but never enlarges it. Only the
// width is tested, so the font size has to keep the height within the box. A glyph 40 wide in a
// box of 35 is scaled by 0.875 in both directions.
QPainterPath fittedGlyph(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Flat characters (一, 二) keep their own height instead of being stretched.
    const double scale = std::min(box.width() / bounds.width(), 1.0);
    QTransform t;
    // Each QTransform call applies before those already made, so points are first moved to the
    // origin, then scaled, then moved to the middle of the box.
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

void drawGlyph(QPainter& p, const QPainterPath& glyph, const QColor& colour) {
    // The outline has the fill's colour and thickens the strokes by 0.45 on each side.
    p.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(glyph);
}

void drawIvory(QPainter& p, const QRectF& card) {
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0, QColor(252, 247, 232));
    paper.setColorAt(1, QColor(238, 226, 196));
    p.setPen(QPen(kEdge, 1.0));
    p.setBrush(paper);
    // The inset of half a unit keeps the whole border line inside the card.
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
}

void drawMedallion(QPainter& p, int kind, const QPointF& centre) {
    const QColor colour = kindColour(kind);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.0));
    // Small kinds carry one ring, big kinds two, so the sizes read apart at a glance.
    p.drawEllipse(centre, 7.0, 7.0);
    if (kind > 10) {
        p.drawEllipse(centre, 9.5, 9.5);
    }
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -4.5));
    diamond.lineTo(centre + QPointF(4.5, 0));
    diamond.lineTo(centre + QPointF(0, 4.5));
    diamond.lineTo(centre + QPointF(-4.5, 0));
    diamond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(diamond);
    p.setBrush(QColor(252, 247, 232));
    p.drawEllipse(centre, 1.4, 1.4);
    // Fine rules above and below the medallion.
    p.setPen(QPen(colour, 0.8));
    // On a card 109 high the rules lie at y = 42 and y = 67, in the gap between the upper
    // character's box, ending at 40, and the lower one's, starting at 69.
    p.drawLine(QPointF(6, centre.y() - 12.5), QPointF(35, centre.y() - 12.5));
    p.drawLine(QPointF(6, centre.y() + 12.5), QPointF(35, centre.y() + 12.5));
}

// Both sheets use the same layout, so a kind has the same cell in each. Kind 12 is cell 11, which
// is column 1 of the second row, at (41, 109).
QImage faceSheet(bool dim) {
    QImage sheet = blankPicture(10 * kCardWidth, 2 * kCardHeight, QColor(24, 84, 44));
    QPainter p(&sheet);
    for (int kind = 1; kind <= 20; ++kind) {
        const int cell = kind - 1;
        QImage face = cardFace(kind);
        if (dim) {
            face = dimmed(face, 0.58, 0.45);
        }
        p.drawImage((cell % 10) * kCardWidth, (cell / 10) * kCardHeight, face);
    }
    return sheet;
}

// The disabled card-design button: a plain brown board with a faint grain.
QImage cardDesignPicture() {
    QImage picture = blankPicture(40, 110, QColor(128, 82, 44));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 14; ++i) {
        // The sine shifts each line by up to 0.8, so the spacing looks uneven yet comes out the
        // same on every run.
        const double x = 3 + i * 2.6 + std::sin(i * 1.7) * 0.8;
        p.setPen(QPen(QColor(104, 64, 32, 90), 1.0));
        QPainterPath grain;
        grain.moveTo(x, 0);
        grain.cubicTo(x + 2, 35, x - 2, 75, x + 1, 110);
        p.drawPath(grain);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(72, 44, 22), 2.0));
    p.drawRect(QRectF(1, 1, 38, 108));
    return picture;
}
}  // namespace

// The red kinds are 2, 7 and 10 in both sizes, the big ones being numbered 10 higher. Other
// numbers give false.
bool IsRedKind(int kind) {
    static constexpr std::array<int, 6> red = {2, 7, 10, 12, 17, 20};
    return std::find(red.begin(), red.end(), kind) != red.end();
}

// Each character is a single QChar, so a kind's position is its index: 13 takes position 2 of the
// big row, 叁. A kind above 20 gives an empty string.
QString kindCharacter(int kind) {
    static const QString small = QString::fromUtf8("一二三四五六七八九十");
    static const QString big = QString::fromUtf8("壹贰叁肆伍陆柒捌玖拾");
    return kind <= 10 ? small.mid(kind - 1, 1) : big.mid(kind - 11, 1);
}

QImage cardFace(int kind) {
    QImage face = blankPicture(kCardWidth, kCardHeight, QColor(24, 84, 44));
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0, 0, kCardWidth, kCardHeight);
    drawIvory(p, card);
    const QColor colour = kindColour(kind);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 110), 0.8));
    p.drawRoundedRect(card.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);

    const QFont font = kaiFont(kind > 10 ? 33 : 35);
    const QString character = kindCharacter(kind);
    drawGlyph(p, fittedGlyph(character, font, QRectF(3, 4, 35, 36)), colour);
    p.save();
    // Shifting to the far corner and turning by 180 degrees sends (x, y) to (41 - x, 109 - y), so
    // the same box lands at the bottom, upside down. The restore afterwards puts the medallion
    // back into normal coordinates.
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    drawGlyph(p, fittedGlyph(character, font, QRectF(3, 4, 35, 36)), colour);
    p.restore();
    drawMedallion(p, kind, QPointF(kCardWidth / 2.0, kCardHeight / 2.0));
    return face;
}

QImage cardBack() {
    QImage back = blankPicture(kCardWidth, kCardHeight, QColor(24, 84, 44));
    QPainter p(&back);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0, 0, kCardWidth, kCardHeight);
    p.setPen(QPen(kEdge, 1.0));
    p.setBrush(QColor(246, 238, 214));
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    const QRectF field = card.adjusted(3, 3, -3, -3);
    QLinearGradient body(field.topLeft(), field.bottomRight());
    body.setColorAt(0, QColor(22, 92, 96));
    body.setColorAt(1, QColor(10, 56, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(field, 2, 2);
    // Lattice of gold diamonds.
    p.save();
    p.setClipRect(field.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(214, 180, 96, 170), 0.8));
    // Each step draws two 45-degree lines, one falling to the right and one to the left. The range
    // of d starts far left so that lines entering through the sides also cover the lower part of
    // the field; the clip cuts off what sticks out.
    for (double d = -120; d < 160; d += 7) {
        p.drawLine(QPointF(field.left() + d, field.top()),
                   QPointF(field.left() + d + 110, field.top() + 110));
        p.drawLine(QPointF(field.left() + d + 110, field.top()),
                   QPointF(field.left() + d, field.top() + 110));
    }
    p.restore();
    // Central medallion with a cloud.
    const QPointF centre = card.center();
    QRadialGradient glow(centre, 12);
    glow.setColorAt(0, QColor(250, 232, 170));
    glow.setColorAt(1, QColor(200, 150, 60));
    p.setPen(QPen(QColor(120, 70, 20), 1.0));
    p.setBrush(glow);
    p.drawEllipse(centre, 12.5, 16.5);
    drawCloud(p, centre.x(), centre.y() - 2, 7, QColor(150, 40, 30));
    p.setPen(QPen(QColor(214, 180, 96), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(field.adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
    return back;
}

// The faces are rendered afresh for each sheet, so a change in cardFace reaches both the normal
// and the dimmed pictures.
void makeCards() {
    savePicture(faceSheet(false), assetfile::kCardFaces);
    savePicture(faceSheet(true), assetfile::kCardFacesDim);
    savePicture(cardBack(), assetfile::kCardBack);
    savePicture(cardDesignPicture(), assetfile::kCardDesign);
}

}  // namespace korvel::assetgen
