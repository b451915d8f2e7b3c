// The main menu's pictures: the two title pictures, the six menu buttons (normal and lit), the
// logo and the pointer.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "assets/AssetFiles.h"
#include "assets/Cards.h"
#include "assets/Jobs.h"
#include "assets/Output.h"
#include "assets/Paint.h"

namespace korvel::assetgen {

namespace {
const QColor kGold(236, 196, 98);
const QColor kDeepGold(150, 100, 30);

// Draws a soft shadow first, shifted by 3 and 4 pixels, then the letters as a path, because a path
// can take both an outline pen and a gradient fill. The box only centres the word: nothing shrinks
// or clips it, so too large a size spills over.
void drawTitleWord(QPainter& p, const QRectF& box, double size) {
    const QFont font = latinFont(size, true);
    drawCentred(p, box.translated(3, 4), "Korvel", font, QColor(0, 0, 0, 140));
    QPainterPath path;
    path.addText(0, 0, font, "Korvel");
    const QRectF bounds = path.boundingRect();
    // Text added at the origin stands on its baseline, so its bounds lie mostly above y 0. Moving
    // by the difference of the two centres puts the visible letters in the middle of the box.
    path.translate(box.center() - bounds.center());
    // The bounds are taken again after the move, because the gradient's end points must match
    // where the letters now stand.
    QLinearGradient gold(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
    gold.setColorAt(0, QColor(255, 240, 180));
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1, QColor(176, 118, 36));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline grows with the letters: size 118 gives about 4.2 and size 25 about 0.9.
    p.setPen(QPen(QColor(90, 40, 10), size / 28));
    p.setBrush(gold);
    p.drawPath(path);
    p.restore();
}

void drawSeal(QPainter& p, const QRectF& box, const QString& text) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 230, 200), 2));
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(box, 6, 6);
    p.restore();
    // Only the width of the box sets the character size, 56 * 0.62 or about 35 in the upper title,
    // so a longer text needs a taller box.
    drawVertical(p, box.adjusted(4, 4, -4, -4), text, kaiFont(box.width() * 0.62, true),
                 QColor(255, 236, 210));
}

QImage upperTitle() {
    QImage picture = blankPicture(804, 280, Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawLacquer(p, QRectF(0, 0, 804, 280), QColor(120, 14, 18), QColor(52, 6, 10), 5);
    // A band of linked diamonds along the bottom edge.
    p.fillRect(QRectF(0, 258, 804, 22), QColor(40, 4, 6));
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 258.5), QPointF(804, 258.5));
    p.drawLine(QPointF(0, 279.5), QPointF(804, 279.5));
    // The diamonds repeat every 16 pixels and are 12 wide. The link from x + 14 to x + 18 ends at
    // the left tip of the next one, 16 + 2. The last starts at 800 and is cut off by the picture's
    // edge.
    for (int x = 0; x < 804; x += 16) {
        QPainterPath diamond;
        diamond.moveTo(x + 8, 263);
        diamond.lineTo(x + 14, 269);
        diamond.lineTo(x + 8, 275);
        diamond.lineTo(x + 2, 269);
        diamond.closeSubpath();
        p.drawPath(diamond);
        p.drawLine(QPointF(x + 14, 269), QPointF(x + 18, 269));
    }
    drawTitleWord(p, QRectF(150, 36, 500, 150), 118);
    drawSeal(p, QRectF(642, 40, 56, 122), QString::fromUtf8("字牌"));
    drawShadowed(p, QRectF(100, 190, 600, 48),
                 QString::fromUtf8("三人字牌　·　八十张　·　十五息起胡"), kaiFont(30),
                 QColor(255, 226, 160), QColor(0, 0, 0, 150), 2);
    for (int i = 0; i < 2; ++i) {
        drawCloud(p, 56 + i * 700, 120, 26, QColor(236, 196, 98, 150));
    }
    return picture;
}

QImage lowerTitle() {
    QImage picture = blankPicture(305, 177, Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The upper corners lie about 214 from the centre, beyond the radius of 190, and there the
    // gradient stays at its last colour.
    QRadialGradient felt(QPointF(152, 150), 190);
    felt.setColorAt(0, QColor(24, 130, 62));
    felt.setColorAt(1, QColor(6, 50, 24));
    p.fillRect(QRectF(0, 0, 305, 177), felt);
    // A fanned hand of cards, as held.
    const std::array<int, 7> kinds = {12, 7, 3, 20, 15, 2, 10};
    const QImage back = cardBack();
    for (size_t i = 0; i < kinds.size(); ++i) {
        p.save();
        // The pivot lies below the picture, which is only 177 high, so the cards spread like a
        // hand held from under the edge. The angles run from -42 to 42 in steps of 14, with the
        // fourth card upright.
        p.translate(152, 200);
        p.rotate(-42 + static_cast<double>(i) * 14);
        const QImage face =
            cardFace(kinds[i]).scaled(52, 138, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // The shadow sits 2 right and 4 down of the face, along the card's own turned axes. It is
        // drawn with its card and not beforehand, so that it falls on the card already lying
        // there.
        p.drawRoundedRect(QRectF(-24, -178, 52, 138), 4, 4);
        p.drawImage(QPointF(-26, -182), face);
        p.restore();
    }
    p.save();
    p.translate(262, 150);
    p.rotate(18);
    p.drawImage(QPointF(-20, -54), back);
    p.restore();
    p.setPen(QPen(kGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 303, 175));
    return picture;
}

// When lit is set, quiet has no effect: the duller text colour shows only in the unlit picture.
QImage menuButton(const QString& caption, bool lit, bool quiet) {
    QImage picture = blankPicture(153, 45, Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, 151, 43);
    if (lit) {
        drawBevelPanel(p, box, 8, QColor(250, 170, 60), QColor(190, 50, 20), QColor(255, 236, 160));
    } else {
        drawBevelPanel(p, box, 8, QColor(150, 26, 26), QColor(76, 10, 12), kDeepGold);
    }
    p.setPen(QPen(lit ? QColor(255, 250, 210) : kGold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(4, 4, -4, -4), 5, 5);
    const QColor text = lit ? QColor(255, 255, 235) : (quiet ? QColor(214, 170, 110) : kGold);
    drawShadowed(p, box, caption, kaiFont(25), text, QColor(40, 0, 0, 170), 1.5);
    return picture;
}

QImage logo() {
    QImage picture = blankPicture(145, 69, QColor(20, 10, 10));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawBevelPanel(p, QRectF(1, 1, 143, 67), 9, QColor(130, 20, 22), QColor(60, 6, 8), kGold);
    const QImage face =
        cardFace(20).scaled(20, 54, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.save();
    // Moves to the card's centre before turning it; drawing the 20 by 54 face from (-10, -27) then
    // makes it tilt about its middle.
    p.translate(20, 36);
    p.rotate(-10);
    p.drawImage(QPointF(-10, -27), face);
    p.restore();
    drawTitleWord(p, QRectF(40, 8, 100, 38), 25);
    drawCentred(p, QRectF(40, 44, 100, 18), QString::fromUtf8("关　于"), kaiFont(14),
                QColor(255, 226, 170));
    return picture;
}

// Two colours and transparency only, with no smoothing: the pointer stays crisp.
QImage pointer() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before the arrow is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QPainterPath arrow;
    // The tip is at (1, 1), which keeps its outline inside the picture.
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 23);
    arrow.lineTo(6, 18);
    arrow.lineTo(10, 27);
    arrow.lineTo(14, 25);
    arrow.lineTo(10, 17);
    arrow.lineTo(17, 17);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return picture;
}
}  // namespace

void makeMenuPictures() {
    savePicture(upperTitle(), assetfile::kTitleUpper);
    savePicture(lowerTitle(), assetfile::kTitleLower);
    // The position of a caption picks its files in kMenuButtons and kMenuButtonsLit, so the order
    // here must be the order of those lists.
    const std::array<const char*, 6> captions = {"新 玩 家", "品　茶", "游戏说明",
                                                 "游戏设定", "赏　月", "退出游戏"};
    for (size_t i = 0; i < captions.size(); ++i) {
        const bool quiet = i == 1 || i == 4;  // the two buttons without an action
        const QString caption = QString::fromUtf8(captions[i]);
        savePicture(menuButton(caption, false, quiet), assetfile::kMenuButtons[i]);
        savePicture(menuButton(caption, true, quiet), assetfile::kMenuButtonsLit[i]);
    }
    savePicture(logo(), assetfile::kLogo);
    savePicture(pointer(), assetfile::kPointer);
}

}  // namespace korvel::assetgen
