// Backgrounds of the result, new-player and options dialogs. The labels and grid are drawn where
// the dialogs place their controls (twips / 15 = pixels), so the live values sit in the cells.
#include <QLinearGradient>
#include <QPainterPath>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Output.h"
#include "assets/Paint.h"

namespace korvel::assetgen {

namespace {
// The titles and the opaque rules take this gold. The translucent rules and clouds further down
// repeat its three numbers with an alpha of 120, so a new shade has to be entered there as well.
const QColor kGold(236, 196, 98);
const QColor kParchment(250, 240, 212);

void drawTitle(QPainter& p, const QString& title) {
    drawShadowed(p, QRectF(14, 8, 150, 32), title, kaiFont(24, true), kGold, QColor(0, 0, 0, 180),
                 1.6);
    p.setPen(QPen(kGold, 1));
    // At y 40.5 the one-pixel pen covers pixel row 40 exactly. At a whole number the antialiasing,
    // which both callers switch on first, would spread the rule over two rows.
    p.drawLine(QPointF(18, 40.5), QPointF(150, 40.5));
}

void drawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& colour) {
    drawShadowed(p, box, text, kaiFont(18, true), colour, QColor(0, 0, 0, 170), 1.2);
}

QImage resultBackground() {
    QImage picture = blankPicture(377, 238, Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawLacquer(p, QRectF(0, 0, 377, 238), QColor(20, 58, 90), QColor(8, 26, 48), 31);
    drawGoldFrame(p, QRectF(0, 0, 377, 238), 2);
    // Heading of the win text.
    drawLabel(p, QRectF(14, 14, 86, 24), QString::fromUtf8("胡牌："), kGold);
    // The grid: light body cells for the scores, dark heading cells.
    p.fillRect(QRectF(96, 70, 193, 100), kParchment);
    // The heading row reaches from x 31 to 289, the light body only from 96. The strip between 31
    // and 96 below y 70 therefore stays lacquer and carries the seat names.
    p.fillRect(QRectF(31, 42, 258, 28), QColor(10, 30, 56));
    p.setPen(QPen(QColor(120, 90, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(31, 42, 258, 128));
    const double rows[] = {70, 104, 136};
    for (double y : rows) {
        p.drawLine(QPointF(32, y), QPointF(288, y));
    }
    p.drawLine(QPointF(96, 43), QPointF(96, 169));
    p.drawLine(QPointF(188, 43), QPointF(188, 169));
    drawLabel(p, QRectF(96, 42, 92, 28), QString::fromUtf8("本局得分"), kGold);
    drawLabel(p, QRectF(188, 42, 101, 28), QString::fromUtf8("总　分"), kGold);
    const char* seats[] = {"南　家", "东　家", "西　家"};
    // A row lies between one top and the next, so the fourth entry, 170, is only the bottom edge
    // of the last row. The heights come out as 34, 32 and 34, and the first three tops must match
    // the rules drawn above.
    const double tops[] = {70, 104, 136, 170};
    for (int i = 0; i < 3; ++i) {
        drawLabel(p, QRectF(31, tops[i], 65, tops[i + 1] - tops[i]), QString::fromUtf8(seats[i]),
                  QColor(255, 230, 180));
    }
    // Captions of the counts; the two black counts get a light box each.
    drawLabel(p, QRectF(26, 192, 46, 24), QString::fromUtf8("局数"), kGold);
    drawLabel(p, QRectF(108, 192, 45, 24), QString::fromUtf8("胡数"), kGold);
    drawLabel(p, QRectF(193, 192, 46, 24), QString::fromUtf8("得分"), kGold);
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    // Each box starts at the right end of its caption: 26 + 46 = 72 and 108 + 45 = 153.
    p.drawRoundedRect(QRectF(72, 193, 33, 22), 3, 3);
    p.drawRoundedRect(QRectF(153, 193, 33, 24), 3, 3);
    // The program's name down the right edge.
    p.save();
    // After the move and the quarter turn, the painter's x axis points down the picture and its y
    // axis to the left. The text box from (0, -16), 200 by 32, thus covers x 340 to 372 and y 18
    // to 218.
    p.translate(356, 18);
    p.rotate(90);
    drawShadowed(p, QRectF(0, -16, 200, 32), "Korvel", latinFont(26), kGold, QColor(0, 0, 0, 160),
                 1.5);
    // Without this the rule below would be shifted and turned as well.
    p.restore();
    p.setPen(QPen(kGold, 1));
    p.drawLine(QPointF(335.5, 14), QPointF(335.5, 184));
    return picture;
}

QImage newPlayerBackground() {
    QImage picture = blankPicture(462, 302, Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawLacquer(p, QRectF(0, 0, 462, 302), QColor(78, 72, 70), QColor(40, 36, 36), 47);
    drawGoldFrame(p, QRectF(0, 0, 462, 302), 2);
    drawTitle(p, QString::fromUtf8("新 玩 家"));
    const QColor text(255, 192, 128);
    drawLabel(p, QRectF(36, 50, 80, 24), QString::fromUtf8("姓　名"), text);
    drawLabel(p, QRectF(36, 89, 80, 24), QString::fromUtf8("性　别"), text);
    drawLabel(p, QRectF(36, 128, 80, 24), QString::fromUtf8("年　龄"), text);
    drawLabel(p, QRectF(36, 170, 80, 24), QString::fromUtf8("牌　龄"), text);
    // The two units share the rows at y 128 and 170 with the captions above, so a row that moves
    // has to take its unit along.
    drawLabel(p, QRectF(174, 128, 24, 24), QString::fromUtf8("岁"), text);
    drawLabel(p, QRectF(174, 170, 24, 24), QString::fromUtf8("年"), text);
    // The portrait's frame and its caption.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 2));
    p.drawRoundedRect(QRectF(284, 45, 109, 125), 4, 4);
    drawLabel(p, QRectF(284, 21, 109, 22), QString::fromUtf8("选择头像"), text);
    p.setPen(QPen(QColor(236, 196, 98, 120), 1));
    p.drawLine(QPointF(30, 200.5), QPointF(270, 200.5));
    p.drawLine(QPointF(30, 232.5), QPointF(432, 232.5));
    drawCloud(p, 420, 26, 12, QColor(236, 196, 98, 120));
    return picture;
}

QImage optionsBackground() {
    QImage picture = blankPicture(489, 326, Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawLacquer(p, QRectF(0, 0, 489, 326), QColor(96, 24, 20), QColor(40, 8, 8), 53);
    drawGoldFrame(p, QRectF(0, 0, 489, 326), 2);
    drawTitle(p, QString::fromUtf8("游戏设定"));
    const QColor text(255, 214, 150);
    const char* labels[] = {"背景音乐", "语　音", "速　度", "状态栏"};
    const double tops[] = {65, 97, 129, 161};
    // Labels and tops are read in step, and the bound of 4 is written out, so a further label
    // needs a further top and a new bound. The boxes are 33 high at a spacing of 32 and overlap by
    // one pixel.
    for (int i = 0; i < 4; ++i) {
        drawLabel(p, QRectF(22, tops[i], 92, 33), QString::fromUtf8(labels[i]), text);
    }
    drawLabel(p, QRectF(22, 207, 84, 26), QString::fromUtf8("筹　码"), text);
    // Caption and frame share the centre x 324.5: 212 + 225 / 2 and 208 + 233 / 2. Change one and
    // the other has to follow.
    drawLabel(p, QRectF(212, 44, 225, 22), QString::fromUtf8("牌面图案"), text);
    // A frame around the card-design buttons.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.5));
    p.drawRoundedRect(QRectF(208, 65, 233, 117), 4, 4);
    p.setPen(QPen(QColor(236, 196, 98, 120), 1));
    p.drawLine(QPointF(22, 198.5), QPointF(466, 198.5));
    p.drawLine(QPointF(22, 258.5), QPointF(466, 258.5));
    drawCloud(p, 450, 26, 12, QColor(236, 196, 98, 120));
    return picture;
}
}  // namespace

// Qt needs a QGuiApplication before it can draw text, so one must exist when this is called. The
// three pictures don't depend on each other.
void makeDialogPictures() {
    savePicture(resultBackground(), assetfile::kResultBackground);
    savePicture(newPlayerBackground(), assetfile::kNewPlayerBackground);
    savePicture(optionsBackground(), assetfile::kOptionsBackground);
}

}  // namespace korvel::assetgen
