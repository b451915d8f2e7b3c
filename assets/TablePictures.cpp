// Pictures of the table window: the action panel and its three buttons (normal and dark), the
// frames of the draw and play prompts, the toolbar pictures, the seven music buttons (normal and
// lit) and the program's icon.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "assets/AssetFiles.h"
#include "assets/Cards.h"
#include "assets/Jobs.h"
#include "assets/Output.h"
#include "assets/Paint.h"

namespace korvel::assetgen {

namespace {
// Shared by the action panel's frame and the ring round each of its buttons, so a change here
// recolours both together.
const QColor kGold(236, 196, 98);

// The panel is painted from back to front: frame, wells, then the caption, whose box starts at y
// 58.5, just where the wells end at y 59. Each well is 65 by 53, which leaves two pixels on each
// side of a 61 by 49 action button.
QImage actionPanel() {
    QImage picture = blankPicture(199, 70, QColor(0, 100, 0));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawBevelPanel(p, QRectF(0, 0, 199, 70), 7, QColor(92, 52, 24), QColor(52, 26, 10), kGold);
    for (int i = 0; i < 3; ++i) {  // the wells the buttons sit in
        // The step of 60 is less than the width of 65, so the wells start at x 6, 66 and 126 and
        // each later one covers the last five pixels of its neighbour. The third ends at 191,
        // inside the panel's 199.
        const QRectF well(6 + i * 60, 6, 65, 53);
        p.setPen(QPen(QColor(30, 14, 4), 1));
        p.setBrush(QColor(0, 90, 30));
        p.drawRoundedRect(well, 5, 5);
    }
    drawCentred(p, QRectF(0, 58.5, 199, 11), QString::fromUtf8("右键：过"), kaiFont(9),
                QColor(255, 226, 170));
    return picture;
}

// Only the character and the disc colour differ between buttons; the green ground, gold ring and
// sizes are fixed here so that the three match. The disc, the inner ring and the character's box
// all share the centre (30.5, 24.5), so moving one means moving the others.
QImage actionButton(const QString& character, const QColor& colour) {
    QImage picture = blankPicture(61, 49, QColor(0, 128, 0));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(QPointF(0, 0), QPointF(0, 49));
    base.setColorAt(0, QColor(20, 150, 60));
    base.setColorAt(1, QColor(0, 96, 30));
    p.fillRect(QRectF(0, 0, 61, 49), base);
    const QPointF centre(30.5, 24.5);
    // The gradient starts up and to the left of the disc's centre, which makes the disc look
    // domed. The far rim lies about 9.2 + 21.5 = 30.7 away from that point, so the radius of 30
    // brings the darkest tone almost exactly to the lower right edge.
    QRadialGradient disc(centre + QPointF(-6, -7), 30);
    disc.setColorAt(0, colour.lighter(150));
    disc.setColorAt(1, colour.darker(130));
    p.setPen(QPen(kGold, 2.4));
    p.setBrush(disc);
    p.drawEllipse(centre, 21.5, 21.5);
    p.setPen(QPen(QColor(255, 240, 200, 140), 1));
    // Without clearing the brush, the inner ring would be filled with the radial gradient again
    // instead of being a thin translucent line over the disc.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 18, 18);
    drawShadowed(p, QRectF(9, 3, 43, 43), character, kaiFont(30, true), QColor(255, 250, 236),
                 QColor(0, 0, 0, 150), 1.2);
    return picture;
}

// Frame f of 12 of a prompt: a button that breathes, with a sheen sweeping across it and a small
// card beside the caption that bobs (the draw) or slides out (the play).
QImage promptFrame(int width, int height, const QString& caption, const QColor& top,
                   const QColor& bottom, const QImage& card, bool slide, int frame) {
    QImage picture = blankPicture(width, height, QColor(0, 128, 0));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The phase runs from 0 to 11/12 and never reaches 1, because frame 12 would equal frame 0.
    // Played in a loop, the prompt therefore moves on without a doubled frame.
    const double phase = frame / 12.0;
    // The sine is shifted into 0 to 1, so it can drive colours and widths directly: frame 0 gives
    // 0.5, frame 3 the peak of 1 and frame 9 the low of 0.
    const double pulse = 0.5 + 0.5 * std::sin(phase * 2 * M_PI);
    const QRectF box(1, 1, width - 2, height - 2);
    // With the pulse between 0 and 1, green stays within 0.8 to 1.0 and blue within 0.3 to 0.9,
    // inside the 0 to 1 range that fromRgbF needs.
    const QColor rim = QColor::fromRgbF(1.0, 0.8 + 0.2 * pulse, 0.3 + 0.6 * pulse);
    // A factor of 100 leaves a colour as it is in QColor::lighter, so the button brightens by up
    // to 18 percent and is never darker than the colours passed in.
    const int lift = 100 + static_cast<int>(18 * pulse);
    drawBevelPanel(p, box, 8, top.lighter(lift), bottom.lighter(lift), rim);
    // The clip keeps the sheen inside the rounded corners. It has to be undone by the matching
    // restore, or it would also cut the card and the caption painted later.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(box, 8, 8);
    p.setClipPath(clip);
    // The sheen's middle goes from 8 pixels left of the picture towards 8 pixels right of it. For
    // a width of 80 it moves 96 / 12 = 8 pixels a frame, from -8 in frame 0 to 80 in frame 11.
    const double x = -8 + phase * (width + 16);
    QLinearGradient sheen(QPointF(x - 12, 0), QPointF(x + 12, 0));
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 120));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    // The whole box can be filled because the gradient's end colours are fully transparent and
    // extend beyond its stops, so only the 24 pixel band shows.
    p.fillRect(box, sheen);
    p.restore();
    p.setPen(QPen(rim, 1.5 + pulse));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(2, 2, -2, -2), 6, 6);
    const double cardH = height - 12;
    // The card is drawn at a fixed ratio of 41 to 109, whatever the size of the image passed in. A
    // height of 44 gives a card 32 high and about 12 wide, which from x 9 ends at 21, just short
    // of the caption's box at 22.
    const double cardW = cardH * 41 / 109;
    const double bob = 3.5 * std::sin(phase * 2 * M_PI);
    // The draw card moves up and down by 3.5 * 0.8 = 2.8 pixels. The play card barely bobs, but
    // shifts up to 3 pixels to the right while its tilt below eases from -12 to -2 degrees, both
    // following the same pulse.
    const QPointF at = slide ? QPointF(8 + 3 * pulse, 6 + bob * 0.3) : QPointF(9, 6 + bob * 0.8);
    p.save();
    // The origin is moved to the card's middle and the card is drawn from minus half its size, so
    // the rotation turns it about its own centre and not about the picture's corner.
    p.translate(at + QPointF(cardW / 2, cardH / 2));
    p.rotate(slide ? -12 + 10 * pulse : 0);
    p.drawImage(QRectF(-cardW / 2, -cardH / 2, cardW, cardH), card);
    p.restore();
    drawShadowed(p, QRectF(22, 1, width - 24, height - 2), caption, kaiFont(height * 0.5, true),
                 QColor(255, 255, 240), QColor(0, 0, 0, 160), 1.3);
    return picture;
}

// Toolbar pictures ---------------------------------------------------------------------------

QImage exitIcon() {
    QImage picture = blankPicture(32, 32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 30, 10), 1.2));
    p.setBrush(QColor(170, 100, 50));
    p.drawRect(QRectF(5, 3, 14, 26));
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QPointF(16, 16), 1.4, 1.4);
    // The shaft begins at x 14, inside the door that spans 5 to 19, and the tip reaches 30.
    // Painted after the door, the arrow crosses its right edge and reads as leaving.
    QPainterPath arrow;
    arrow.moveTo(14, 13);
    arrow.lineTo(22, 13);
    arrow.lineTo(22, 8);
    arrow.lineTo(30, 16);
    arrow.lineTo(22, 24);
    arrow.lineTo(22, 19);
    arrow.lineTo(14, 19);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(120, 10, 10), 1.2));
    p.setBrush(QColor(230, 40, 40));
    p.drawPath(arrow);
    return picture;
}

// The outline is built as one path from teeth, body and hole, and painted once at the end. That
// way the gradient runs across the whole wheel and the pen follows only the outer edge and the
// hole.
QImage gearIcon() {
    QImage picture = blankPicture(32, 32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        p.save();
        QPainterPath tooth;
        // The tooth is laid out around the origin, pointing up from y -15 to -7. Its foot reaches
        // 3 units inside the body's radius of 10, so no gap opens where the straight tooth meets
        // the round body.
        tooth.addRoundedRect(QRectF(-3.5, -15, 7, 8), 1.5, 1.5);
        QTransform t;
        // Qt applies the later call to the points first, so each tooth is turned about the origin
        // and only then moved to the centre (16, 16). In the other order the teeth would swing
        // round the picture's corner.
        t.translate(16, 16);
        t.rotate(i * 45);
        gear.addPath(t.map(tooth));
        p.restore();
    }
    QPainterPath body;
    body.addEllipse(QPointF(16, 16), 10, 10);
    // A real union is needed: merely adding the circle would leave the overlaps with the teeth
    // unfilled under the path's default odd-even rule, and would stroke lines across the wheel.
    gear = gear.united(body);
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4, 4);
    // Subtracting the hole leaves the picture's ground visible through it, which painting a disc
    // on top would not.
    gear = gear.subtracted(hole);
    QLinearGradient steel(QPointF(0, 0), QPointF(32, 32));
    steel.setColorAt(0, QColor(230, 230, 240));
    steel.setColorAt(1, QColor(110, 120, 140));
    p.setPen(QPen(QColor(50, 55, 70), 1));
    p.setBrush(steel);
    p.drawPath(gear);
    return picture;
}

QImage trophyIcon() {
    QImage picture = blankPicture(32, 32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(QPointF(6, 0), QPointF(26, 0));
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(190, 130, 20));
    p.setPen(QPen(QColor(120, 80, 10), 1.1));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. From 90
    // over 180 degrees gives the left half of an oval, and from 270 the right half, so the handles
    // meet the cup's rim corners at x 7 and 25.
    p.drawArc(QRectF(2, 5, 10, 11), 90 * 16, 180 * 16);
    p.drawArc(QRectF(20, 5, 10, 11), 270 * 16, 180 * 16);
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(7, 3);
    cup.lineTo(25, 3);
    cup.cubicTo(25, 15, 20, 19, 16, 19);
    cup.cubicTo(12, 19, 7, 15, 7, 3);
    p.drawPath(cup);
    p.drawRect(QRectF(14, 19, 4, 5));
    p.drawRoundedRect(QRectF(9, 24, 14, 5), 1.5, 1.5);
    drawCentred(p, QRectF(7, 4, 18, 13), "1", latinFont(10), QColor(150, 40, 10));
    return picture;
}

// The save and load pictures are 37 by 38, not 32 by 32 like most of the toolbar, so their
// coordinates cannot be swapped with those of the other icons.
QImage diskIcon() {
    QImage picture = blankPicture(37, 38);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(4, 4);
    body.lineTo(28, 4);
    body.lineTo(33, 9);
    body.lineTo(33, 34);
    body.lineTo(4, 34);
    body.closeSubpath();
    p.setPen(QPen(QColor(20, 30, 70), 1.2));
    p.setBrush(QColor(50, 80, 170));
    p.drawPath(body);
    p.setBrush(QColor(210, 215, 225));
    p.drawRect(QRectF(10, 4, 16, 10));
    // The slot in the metal shutter is painted in the body's own blue, so it looks like an
    // opening. Change both colours together.
    p.setBrush(QColor(50, 80, 170));
    p.drawRect(QRectF(20, 6, 4, 6));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(8, 19, 21, 15));
    p.setPen(QPen(QColor(160, 60, 60), 1));
    p.drawLine(QPointF(11, 24), QPointF(26, 24));
    p.drawLine(QPointF(11, 28), QPointF(26, 28));
    return picture;
}

// Depth comes from the painting order: back, sheet of paper, then front. The sheet starts at y 13
// and the front at y 18, so a strip of five pixels of paper stays visible.
QImage folderIcon() {
    QImage picture = blankPicture(37, 38);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 80, 10), 1.2));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(13, 8);
    back.lineTo(16, 11);
    back.lineTo(32, 11);
    back.lineTo(32, 32);
    back.lineTo(3, 32);
    back.closeSubpath();
    p.setBrush(QColor(220, 170, 60));
    p.drawPath(back);
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(7, 13, 20, 12));
    QPainterPath front;
    front.moveTo(3, 32);
    front.lineTo(8, 18);
    front.lineTo(36, 18);
    front.lineTo(32, 32);
    front.closeSubpath();
    QLinearGradient g(QPointF(0, 18), QPointF(0, 32));
    g.setColorAt(0, QColor(255, 220, 110));
    g.setColorAt(1, QColor(230, 170, 50));
    p.setBrush(g);
    p.drawPath(front);
    return picture;
}

QImage autoIcon() {
    QImage picture = blankPicture(32, 32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 40), 1.2));
    p.setBrush(QColor(80, 90, 110));
    p.drawRoundedRect(QRectF(2, 3, 28, 20), 2, 2);
    p.setBrush(QColor(20, 110, 50));
    p.drawRect(QRectF(5, 6, 22, 14));
    p.setBrush(QColor(80, 90, 110));
    p.drawRect(QRectF(13, 23, 6, 4));
    p.drawRoundedRect(QRectF(8, 27, 16, 3), 1, 1);
    // Ignoring the aspect ratio forces exactly 7 by 13 pixels. Two such cards at x 9 and 16 touch
    // without overlapping and fit inside the screen, which spans x 5 to 27 and y 6 to 20.
    const QImage card = cardFace(17).scaled(7, 13, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPointF(9, 6.5), card);
    p.drawImage(QPointF(16, 6.5),
                cardFace(4).scaled(7, 13, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

QImage aboutPicture() {
    QImage picture = blankPicture(75, 50);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawBevelPanel(p, QRectF(2, 4, 71, 42), 9, QColor(60, 120, 200), QColor(20, 50, 120),
                   QColor(200, 220, 255));
    p.setPen(QPen(Qt::white, 1.5));
    // The low alpha lets the blue panel show through the disc, so the white letter on it stays
    // readable.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(20, 25), 11, 11);
    drawCentred(p, QRectF(9, 14, 22, 22), "i", latinFont(17), Qt::white);
    drawShadowed(p, QRectF(32, 8, 40, 34), QString::fromUtf8("关于"), kaiFont(17, true), Qt::white,
                 QColor(0, 0, 0, 140), 1);
    return picture;
}

// Music buttons: seven colours, a note and the track number (7: a file of one's own).
const std::array<QColor, 7> kRainbow = {
    QColor(220, 40, 40),  QColor(240, 130, 20), QColor(220, 190, 20), QColor(40, 160, 60),
    QColor(20, 160, 180), QColor(40, 80, 200),  QColor(140, 50, 180)};

// The number must be 1 to 7, since it indexes the colour table without a check; 0 would turn into
// a huge index. Both states share the layout and differ only in panel colours, the extra inner
// ring and the ink.
QImage musicButton(int number, bool lit) {
    QImage picture = blankPicture(56, 21, QColor(233, 242, 245));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = kRainbow[static_cast<size_t>(number - 1)];
    const QRectF box(1, 1, 54, 19);
    if (lit) {
        drawBevelPanel(p, box, 9, colour.lighter(175), colour.lighter(115), QColor(255, 255, 255));
        p.setPen(QPen(QColor(255, 250, 200), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
    } else {
        drawBevelPanel(p, box, 9, colour.lighter(118), colour.darker(135), colour.darker(170));
    }
    // The lit panel is pale, so its note and label are dark; the normal one is deeper in colour
    // and takes white.
    const QColor ink = lit ? QColor(60, 20, 0) : QColor(255, 255, 255);
    // An eighth note drawn, so it does not depend on a symbol font.
    p.setPen(QPen(ink, 1.3));
    // The lit branch leaves the brush empty, so it has to be set again here or the note's head
    // would be a hollow oval.
    p.setBrush(ink);
    p.drawEllipse(QPointF(11, 14), 3, 2.3);
    p.drawLine(QPointF(13.8, 14), QPointF(13.8, 5));
    p.drawLine(QPointF(13.8, 5), QPointF(17.5, 8));
    // The seventh label is Chinese and takes the kai font; the digits take the Latin one. The
    // label's box starts at x 19, clear of the note's flag, which ends at 17.5.
    const QString label = number == 7 ? QString::fromUtf8("自选") : QString::number(number);
    const QFont font = number == 7 ? kaiFont(13, true) : latinFont(13);
    drawCentred(p, QRectF(19, 1, 34, 19), label, font, ink);
    return picture;
}

// The two cards fan out: the back leans 16 degrees left and is painted first, the face leans 12
// degrees right and overlaps it. Each is drawn from minus half its scaled size, so it turns about
// its own middle.
QImage icon() {
    QImage picture = blankPicture(32, 32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage back = cardBack().scaled(13, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage front =
        cardFace(20).scaled(14, 31, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.save();
    p.translate(11, 16);
    p.rotate(-16);
    p.drawImage(QPointF(-6.5, -15), back);
    // Restoring before the second card matters, because otherwise its move and turn would be added
    // to those of the first.
    p.restore();
    p.save();
    p.translate(20, 16);
    p.rotate(12);
    p.drawImage(QPointF(-7, -15.5), front);
    p.restore();
    return picture;
}
}  // namespace

// Draws each picture and saves it under its name from the asset list. The groups do not depend on
// each other, but within a group the position in the array decides which file a picture ends up
// in.
void makeTablePictures() {
    savePicture(actionPanel(), assetfile::kActionPanel);
    struct Action {
        const char* character;
        QColor colour;
        const char* normal;
        const char* dark;
    };
    const std::array<Action, 3> actions = {{
        {"吃", QColor(30, 150, 70), assetfile::kChiButton, assetfile::kChiButtonDark},
        {"碰", QColor(30, 90, 190), assetfile::kPengButton, assetfile::kPengButtonDark},
        {"胡", QColor(210, 30, 30), assetfile::kHuButton, assetfile::kHuButtonDark},
    }};
    for (const Action& a : actions) {
        // The button is drawn once and the dark picture is derived from it, so the two line up
        // exactly when one replaces the other.
        const QImage normal = actionButton(QString::fromUtf8(a.character), a.colour);
        savePicture(normal, a.normal);
        savePicture(dimmed(normal, 0.5, 0.75), a.dark);
    }
    // The count of 12 must agree with the divisor in promptFrame; fewer frames would leave a jump
    // where the loop starts again.
    for (int f = 0; f < 12; ++f) {
        savePicture(promptFrame(80, 44, QString::fromUtf8("摸牌"), QColor(60, 170, 230),
                                QColor(20, 70, 160), cardBack(), false, f),
                    assetfile::kDrawPromptFrames[static_cast<size_t>(f)]);
        savePicture(promptFrame(80, 40, QString::fromUtf8("出牌"), QColor(250, 150, 40),
                                QColor(190, 50, 20), cardFace(7), true, f),
                    assetfile::kPlayPromptFrames[static_cast<size_t>(f)]);
    }
    // The order has to match kToolbarIcons entry by entry, because the loop below pairs them by
    // index alone.
    const std::array<QImage, 7> tools = {exitIcon(),   gearIcon(), trophyIcon(),  diskIcon(),
                                         folderIcon(), autoIcon(), aboutPicture()};
    for (size_t i = 0; i < tools.size(); ++i) {
        savePicture(tools[i], assetfile::kToolbarIcons[i]);
    }
    // Tracks count from 1, as the buttons show them, while the file arrays count from 0, hence the
    // n - 1.
    for (int n = 1; n <= 7; ++n) {
        savePicture(musicButton(n, false), assetfile::kMusicButtons[static_cast<size_t>(n - 1)]);
        savePicture(musicButton(n, true), assetfile::kMusicButtonsLit[static_cast<size_t>(n - 1)]);
    }
    savePicture(icon(), assetfile::kIcon);
}

}  // namespace korvel::assetgen
