// The 24 portraits of the avatar sheet (4 rows x 6 cells of 101 x 113): 0..11 men, 12..23
// women, each with its own face, hair, age, clothes and background.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Output.h"
#include "assets/Paint.h"

namespace korvel::assetgen {

namespace {
// Paints 24 portraits from a table of looks and packs them into one sheet, six to a row, saved as
// a single picture. makeAvatars asks portrait for each cell; portrait picks the table entry and
// runs the drawing helpers from back to front on one painter, so later layers cover parts of
// earlier ones. The helpers share fixed cell coordinates with the face centred on x = 50.5, so
// moving a feature in one of them can mean adjusting others. Eye height, gaze, brow tilt and smile
// come from the index instead of the table, and nothing is random, so a given index keeps its
// face.
constexpr int kCellW = assetfile::kAvatarCellWidth;
constexpr int kCellH = assetfile::kAvatarCellHeight;

// Long, Bob, Curls, Braids and Ponytail are drawn in two layers, one by drawHairBehind and one by
// drawHairFront; the other styles have a front layer only. A new style needs a case in
// drawHairFront, or no hair appears over the forehead.
enum class Hair {
    Crop,
    SidePart,
    Crew,
    Receding,
    Cap,
    Topknot,
    Long,
    Bun,
    Bob,
    Braids,
    Ponytail,
    Curls
};
enum class Beard { None, Moustache, Full, Goatee };

// The ornament flag has an effect only on a cap, where drawHairFront paints the badge, and on the
// women, where drawOrnament paints the flower. On a man with another hair style it changes
// nothing.
struct Look {
    Hair hair;
    QColor hairColour;
    QColor skin;
    QColor background;
    QColor clothes;
    int age;  // 0 young, 1 middle, 2 old
    bool glasses;
    Beard beard;
    bool ornament;  // a flower in the hair or a badge on the cap
};

// These colours stand above kLooks because the table copies them, and objects at namespace scope
// in one file are initialised in the order of their definitions.
const QColor kBlack(28, 24, 22), kBrown(78, 48, 26), kChestnut(112, 62, 30), kGrey(168, 166, 160),
    kWhite(226, 224, 218);
const QColor kLight(250, 218, 188), kFair(240, 200, 165), kTan(214, 164, 120), kDeep(176, 122, 82);

// The position of an entry is its avatar number: it fixes the cell in the sheet, the index-driven
// details of the face and, from entry 12 on, the female drawing. Inserting or swapping entries
// therefore changes more than the order.
const std::array<Look, 24> kLooks = {{
    // men
    {Hair::Crop, kBlack, kFair, QColor(120, 160, 210), QColor(40, 70, 140), 0, false, Beard::None,
     false},
    {Hair::SidePart, kBrown, kLight, QColor(230, 190, 110), QColor(150, 40, 40), 1, true,
     Beard::None, false},
    {Hair::Crew, kBlack, kTan, QColor(140, 200, 150), QColor(60, 60, 60), 0, false,
     Beard::Moustache, false},
    {Hair::Receding, kGrey, kFair, QColor(200, 170, 210), QColor(90, 60, 30), 2, true, Beard::Full,
     false},
    {Hair::Cap, kBlack, kTan, QColor(240, 150, 110), QColor(30, 100, 90), 1, false, Beard::None,
     true},
    {Hair::Topknot, kBlack, kLight, QColor(170, 210, 230), QColor(120, 30, 90), 1, false,
     Beard::Goatee, false},
    {Hair::SidePart, kChestnut, kDeep, QColor(250, 220, 140), QColor(30, 30, 90), 0, false,
     Beard::None, false},
    {Hair::Crop, kGrey, kTan, QColor(150, 190, 160), QColor(110, 80, 40), 2, false,
     Beard::Moustache, false},
    {Hair::Crew, kBrown, kFair, QColor(210, 140, 140), QColor(20, 90, 150), 0, true, Beard::None,
     false},
    {Hair::Cap, kGrey, kFair, QColor(160, 170, 220), QColor(70, 90, 50), 2, true, Beard::Full,
     false},
    {Hair::Receding, kBlack, kDeep, QColor(230, 200, 160), QColor(140, 90, 30), 1, false,
     Beard::Goatee, false},
    {Hair::Topknot, kWhite, kLight, QColor(190, 220, 200), QColor(40, 40, 40), 2, false,
     Beard::Full, false},
    // women
    {Hair::Long, kBlack, kLight, QColor(250, 190, 200), QColor(200, 40, 70), 0, false, Beard::None,
     true},
    {Hair::Bun, kBlack, kFair, QColor(170, 210, 240), QColor(30, 110, 120), 1, false, Beard::None,
     true},
    {Hair::Bob, kBrown, kLight, QColor(240, 220, 140), QColor(90, 50, 140), 0, true, Beard::None,
     false},
    {Hair::Braids, kBlack, kTan, QColor(160, 220, 170), QColor(210, 90, 30), 0, false, Beard::None,
     false},
    {Hair::Ponytail, kChestnut, kFair, QColor(220, 170, 230), QColor(30, 60, 130), 0, false,
     Beard::None, false},
    {Hair::Curls, kGrey, kFair, QColor(230, 200, 170), QColor(120, 40, 40), 2, true, Beard::None,
     false},
    {Hair::Bun, kGrey, kTan, QColor(200, 200, 160), QColor(60, 90, 60), 2, false, Beard::None,
     false},
    {Hair::Long, kBrown, kDeep, QColor(150, 200, 230), QColor(230, 180, 40), 1, false, Beard::None,
     false},
    {Hair::Bob, kBlack, kTan, QColor(250, 170, 130), QColor(20, 20, 60), 1, false, Beard::None,
     true},
    {Hair::Braids, kChestnut, kLight, QColor(190, 230, 230), QColor(170, 30, 110), 0, false,
     Beard::None, true},
    {Hair::Ponytail, kBlack, kLight, QColor(240, 230, 200), QColor(40, 130, 70), 1, true,
     Beard::None, false},
    {Hair::Curls, kBrown, kTan, QColor(210, 180, 220), QColor(150, 60, 20), 1, false, Beard::None,
     true},
}};

// The limit repeats the split of kLooks into 12 men and 12 women and has to move with it.
bool isFemale(int index) {
    return index >= 12;
}

void drawBackground(QPainter& p, const Look& look) {
    // The light sits behind the head. The lower corners are about 89 units from its centre, beyond
    // the radius of 80, and there the gradient simply holds its darker end colour.
    QRadialGradient glow(QPointF(50, 40), 80);
    glow.setColorAt(0, look.background.lighter(125));
    glow.setColorAt(1, look.background.darker(125));
    p.fillRect(QRectF(0, 0, kCellW, kCellH), glow);
}

// The neck goes over the cloth and the collar over the neck, so that the collar hides the neck's
// lower edge. drawHead comes later and its chin, reaching down to y = 76, covers the neck's top at
// y = 72.
void drawBody(QPainter& p, const Look& look, bool female) {
    QPainterPath body;
    body.moveTo(8, kCellH);
    body.cubicTo(10, 92, 26, 86, 40, 84);
    body.lineTo(61, 84);
    body.cubicTo(75, 86, 91, 92, 93, kCellH);
    body.closeSubpath();
    QLinearGradient cloth(QPointF(0, 84), QPointF(0, kCellH));
    cloth.setColorAt(0, look.clothes.lighter(120));
    cloth.setColorAt(1, look.clothes.darker(120));
    p.setPen(QPen(look.clothes.darker(160), 1));
    p.setBrush(cloth);
    p.drawPath(body);
    // Neck.
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin.darker(108));
    p.drawRoundedRect(QRectF(42, 72, 17, 16), 4, 4);
    // A mandarin collar for the men, a round neckline with a trim for the women.
    p.setPen(QPen(look.clothes.darker(170), 1.2));
    if (female) {
        p.setBrush(look.skin.darker(108));
        // Qt counts these angles in sixteenths of a degree. Starting at 180 degrees and spanning
        // 180 more gives the lower half of the ellipse, which is the neckline; the trim's box is
        // one unit larger on each side and so follows its rim.
        p.drawChord(QRectF(38, 76, 25, 18), 180 * 16, 180 * 16);
        p.setPen(QPen(QColor(250, 220, 120), 1.4));
        p.drawArc(QRectF(37, 75, 27, 20), 180 * 16, 180 * 16);
    } else {
        p.setBrush(look.clothes.lighter(135));
        p.drawRect(QRectF(39, 84, 23, 5));
        p.drawLine(QPointF(50.5, 89), QPointF(50.5, kCellH));
        p.setBrush(QColor(240, 210, 120));
        p.drawEllipse(QPointF(50.5, 96), 1.4, 1.4);
        p.drawEllipse(QPointF(50.5, 104), 1.4, 1.4);
    }
}

// Has to run before drawBody and drawHead, which then hide the middle of these shapes and leave
// hair showing around the face. Styles without a back layer fall through to the default and paint
// nothing.
void drawHairBehind(QPainter& p, const Look& look) {
    p.setPen(Qt::NoPen);
    p.setBrush(look.hairColour);
    switch (look.hair) {
        case Hair::Long: {
            QPainterPath back;
            back.moveTo(26, 40);
            back.cubicTo(20, 70, 22, 92, 30, 98);
            back.lineTo(71, 98);
            back.cubicTo(79, 92, 81, 70, 75, 40);
            back.closeSubpath();
            p.drawPath(back);
            break;
        }
        case Hair::Bob:
            p.drawRoundedRect(QRectF(24, 22, 53, 54), 18, 18);
            break;
        case Hair::Curls:
            // Nine circles in a 3 x 3 grid: i = 5 gives column 2 and row 1, so its centre is (75,
            // 48).
            for (int i = 0; i < 9; ++i) {
                p.drawEllipse(QPointF(26 + (i % 3) * 24.5, 30 + (i / 3) * 18), 10, 10);
            }
            break;
        case Hair::Braids:
            for (double x : {27.0, 74.0}) {
                for (int i = 0; i < 5; ++i) {
                    p.drawEllipse(QPointF(x, 58 + i * 7.5), 5.5, 4.5);
                }
                p.setBrush(QColor(220, 40, 60));
                p.drawEllipse(QPointF(x, 95), 3, 2.5);
                // The hair colour has to come back after the red band, or the second braid would
                // be painted red.
                p.setBrush(look.hairColour);
            }
            break;
        case Hair::Ponytail: {
            QPainterPath tail;
            tail.moveTo(70, 30);
            tail.cubicTo(92, 34, 90, 66, 80, 80);
            tail.cubicTo(84, 60, 80, 44, 66, 38);
            tail.closeSubpath();
            p.drawPath(tail);
            break;
        }
        default:
            break;
    }
}

void drawHead(QPainter& p, const Look& look) {
    p.setPen(QPen(look.skin.darker(135), 0.8));
    p.setBrush(look.skin);
    // The ears come before the face so that the face outline covers their inner halves.
    p.drawEllipse(QPointF(29, 48), 4.5, 7);  // ears
    p.drawEllipse(QPointF(72, 48), 4.5, 7);
    QRadialGradient shade(QPointF(46, 40), 34);
    shade.setColorAt(0, look.skin.lighter(106));
    shade.setColorAt(1, look.skin.darker(112));
    p.setBrush(shade);
    QPainterPath face;
    face.moveTo(29, 40);
    face.cubicTo(29, 18, 72, 18, 72, 40);
    face.cubicTo(72, 62, 62, 76, 50.5, 76);
    face.cubicTo(39, 76, 29, 62, 29, 40);
    p.drawPath(face);
}

// The index varies the face in cycles of 3 and 4, so the pattern repeats after 12: portraits 3 and
// 15 share eye height, gaze, brow tilt and mouth curve and differ through their table entries and
// the female drawing.
void drawFeatures(QPainter& p, const Look& look, bool female, int index) {
    const QColor ink(40, 28, 22);
    // Gives 47, 47.8 or 48.6. portrait computes the same value for the beard and the glasses, so
    // both formulas have to change together.
    const double eyeY = 47 + (index % 3) * 0.8;
    // Brows.
    p.setBrush(Qt::NoBrush);
    // Old people get grey brows whatever their hair colour, so entry 11 has white hair and darker
    // grey brows.
    const QColor brow = look.age == 2 ? kGrey.darker(130) : look.hairColour.darker(120);
    p.setPen(QPen(brow, female ? 1.4 : 2.2, Qt::SolidLine, Qt::RoundCap));
    // Runs from -1.5 to 1.5 and moves only the outer ends of the brows. For index 3 the outer end
    // lies at eyeY - 6.4 against eyeY - 8 at the inner end.
    const double tilt = (index % 4) - 1.5;
    p.drawLine(QPointF(35, eyeY - 7 + tilt * 0.4), QPointF(45, eyeY - 8));
    p.drawLine(QPointF(56, eyeY - 8), QPointF(66, eyeY - 7 + tilt * 0.4));
    // Eyes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 250, 246));
    p.drawEllipse(QPointF(40.5, eyeY), 4.2, 2.8);
    p.drawEllipse(QPointF(60.5, eyeY), 4.2, 2.8);
    p.setBrush(ink);
    // Shifts the pupils and their highlights by -0.8, 0 or 0.8. For index 5, 35 % 3 is 2, so that
    // portrait looks to the right of the picture.
    const double look_x = ((index * 7) % 3 - 1) * 0.8;
    p.drawEllipse(QPointF(40.5 + look_x, eyeY), 2.2, 2.4);
    p.drawEllipse(QPointF(60.5 + look_x, eyeY), 2.2, 2.4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(41.3 + look_x, eyeY - 0.9), 0.7, 0.7);
    p.drawEllipse(QPointF(61.3 + look_x, eyeY - 0.9), 0.7, 0.7);
    if (female) {
        p.setPen(QPen(ink, 1.1));
        p.drawLine(QPointF(36, eyeY - 2), QPointF(34.5, eyeY - 3.5));
        p.drawLine(QPointF(65, eyeY - 2), QPointF(66.5, eyeY - 3.5));
    }
    // Nose and mouth.
    p.setPen(QPen(look.skin.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50.5, eyeY + 3), QPointF(49, eyeY + 11));
    p.drawLine(QPointF(49, eyeY + 11), QPointF(52, eyeY + 11.5));
    const QColor lips = female ? QColor(200, 50, 70) : look.skin.darker(160);
    p.setPen(QPen(lips, female ? 2.0 : 1.5, Qt::SolidLine, Qt::RoundCap));
    // This is the depth of the curve's control point, and the curve itself sinks half as far: a
    // value of 4 lowers the middle of the mouth by 2.
    const double smile = 2.0 + (index % 3);
    QPainterPath mouth;
    mouth.moveTo(44, eyeY + 16);
    mouth.quadTo(50.5, eyeY + 16 + smile, 57, eyeY + 16);
    p.drawPath(mouth);
    // Cheeks for the women and the young.
    if (female || look.age == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 110, 110, female ? 70 : 40));
        p.drawEllipse(QPointF(36, eyeY + 10), 4.5, 3);
        p.drawEllipse(QPointF(65, eyeY + 10), 4.5, 3);
    }
    // The forehead lines stay at a fixed height while those at the eye corners follow eyeY. Old
    // women get these lines as well as the cheeks.
    if (look.age == 2) {
        p.setPen(QPen(look.skin.darker(135), 0.8));
        p.drawLine(QPointF(42, 33), QPointF(59, 33));
        p.drawLine(QPointF(44, 36), QPointF(57, 36));
        p.drawLine(QPointF(33.5, eyeY + 1), QPointF(31.5, eyeY + 3));
        p.drawLine(QPointF(67.5, eyeY + 1), QPointF(69.5, eyeY + 3));
    }
}

// Runs after drawFeatures and takes the same eyeY, which keeps the moustache between nose and
// mouth and the goatee just under the lips.
void drawBeard(QPainter& p, const Look& look, double eyeY) {
    p.setPen(Qt::NoPen);
    p.setBrush(look.hairColour);
    switch (look.beard) {
        case Beard::Moustache: {
            QPainterPath m;
            m.moveTo(43, eyeY + 14.5);
            m.quadTo(50.5, eyeY + 10, 58, eyeY + 14.5);
            m.quadTo(50.5, eyeY + 12.8, 43, eyeY + 14.5);
            p.drawPath(m);
            break;
        }
        case Beard::Full: {
            QPainterPath b;
            b.moveTo(30, 50);
            b.cubicTo(31, 70, 40, 84, 50.5, 86);
            b.cubicTo(61, 84, 70, 70, 71, 50);
            b.cubicTo(66, 62, 60, 60, 50.5, 59.5);
            b.cubicTo(41, 60, 35, 62, 30, 50);
            p.drawPath(b);
            // The full beard has covered the mouth that drawFeatures painted, so a new one is set
            // into it here.
            p.setBrush(look.skin.darker(130));
            p.drawEllipse(QPointF(50.5, eyeY + 16.5), 4.5, 2);
            break;
        }
        case Beard::Goatee: {
            QPainterPath tuft;  // a pointed tuft from below the lip over the chin
            tuft.moveTo(46.5, eyeY + 19.5);
            tuft.quadTo(50.5, eyeY + 18.5, 54.5, eyeY + 19.5);
            tuft.quadTo(53, 78, 50.5, 82);
            tuft.quadTo(48, 78, 46.5, eyeY + 19.5);
            p.drawPath(tuft);
            break;
        }
        case Beard::None:
            break;
    }
}

// Most styles build one closed crescent: an outer arc over the skull, then a lower edge running
// back as the hairline. The shared drawPath at the end paints it with the brush and pen current at
// that point.
void drawHairFront(QPainter& p, const Look& look) {
    p.setPen(QPen(look.hairColour.darker(140), 0.8));
    p.setBrush(look.hairColour);
    QPainterPath hair;
    switch (look.hair) {
        case Hair::Crop:
            hair.moveTo(28, 42);
            hair.cubicTo(24, 14, 77, 14, 73, 42);
            hair.cubicTo(70, 32, 60, 28, 50, 29);
            hair.cubicTo(40, 28, 31, 32, 28, 42);
            break;
        case Hair::SidePart:
            hair.moveTo(28, 44);
            hair.cubicTo(22, 12, 80, 12, 73, 44);
            hair.cubicTo(70, 30, 62, 28, 56, 27);
            hair.cubicTo(44, 34, 34, 30, 28, 44);
            break;
        case Hair::Crew:
            hair.moveTo(30, 38);
            hair.cubicTo(29, 18, 72, 18, 71, 38);
            hair.cubicTo(64, 30, 37, 30, 30, 38);
            break;
        case Hair::Receding:
            // Two separate patches at the temples leave the crown bare.
            hair.moveTo(28, 50);
            hair.cubicTo(26, 40, 29, 34, 33, 32);
            hair.lineTo(34, 46);
            hair.closeSubpath();
            hair.moveTo(73, 50);
            hair.cubicTo(75, 40, 72, 34, 68, 32);
            hair.lineTo(67, 46);
            hair.closeSubpath();
            break;
        case Hair::Cap: {
            hair.moveTo(27, 38);
            hair.cubicTo(26, 12, 75, 12, 74, 38);
            hair.closeSubpath();
            p.setBrush(look.clothes.lighter(115));
            p.setPen(QPen(look.clothes.darker(150), 1));
            p.drawPath(hair);
            p.drawRoundedRect(QRectF(24, 34, 53, 6), 3, 3);
            if (look.ornament) {
                p.setBrush(QColor(230, 40, 40));
                p.drawEllipse(QPointF(50.5, 27), 3.5, 3.5);
            }
            // The cap is already painted in the colours of the clothes. Going on to the shared
            // drawPath would paint it again over its band and badge.
            return;
        }
        case Hair::Topknot:
            p.drawEllipse(QPointF(50.5, 16), 8, 7);
            p.setBrush(QColor(200, 160, 60));
            p.drawRect(QRectF(46, 20, 9, 3));
            // The gold of the band must not remain in the brush, as the shared drawPath would fill
            // the hair with it.
            p.setBrush(look.hairColour);
            hair.moveTo(28, 42);
            hair.cubicTo(25, 16, 76, 16, 73, 42);
            hair.cubicTo(66, 28, 35, 28, 28, 42);
            break;
        case Hair::Long:
        case Hair::Bob:
        case Hair::Ponytail:
            // These three share one fringe; what tells them apart is the shape from
            // drawHairBehind.
            hair.moveTo(27, 52);
            hair.cubicTo(20, 14, 81, 14, 74, 52);
            hair.cubicTo(72, 36, 64, 30, 52, 30);
            hair.cubicTo(44, 36, 34, 38, 27, 52);
            break;
        case Hair::Bun:
            p.drawEllipse(QPointF(50.5, 17), 11, 9);
            hair.moveTo(28, 44);
            hair.cubicTo(24, 16, 77, 16, 73, 44);
            hair.cubicTo(68, 30, 33, 30, 28, 44);
            break;
        case Hair::Braids:
            hair.moveTo(27, 56);
            hair.cubicTo(20, 14, 81, 14, 74, 56);
            hair.cubicTo(72, 36, 60, 30, 50.5, 34);
            hair.cubicTo(41, 30, 29, 36, 27, 56);
            break;
        case Hair::Curls:
            // Seven circles form the fringe: odd ones sit 3 higher, and the two at the ends drop
            // by 8 to reach the temples, so i = 0 lies at y = 36 and i = 1 at y = 25.
            for (int i = 0; i < 7; ++i) {
                p.drawEllipse(
                    QPointF(30 + i * 6.8, 28 - (i % 2) * 3 + ((i == 0 || i == 6) ? 8 : 0)), 7, 7);
            }
            return;
    }
    p.drawPath(hair);
}

// Paints the flower only; the badge of a cap belongs to drawHairFront.
void drawOrnament(QPainter& p, const Look& look, bool female) {
    if (!look.ornament || !female) {
        return;
    }
    const QPointF centre(69, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 80, 110));
    for (int i = 0; i < 5; ++i) {
        // Saving and restoring keeps the rotations from adding up, so the petals stand at 0, 72,
        // 144, 216 and 288 degrees around the centre.
        p.save();
        p.translate(centre);
        p.rotate(i * 72);
        p.drawEllipse(QPointF(0, -3.2), 2.4, 3.2);
        p.restore();
    }
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(centre, 1.8, 1.8);
}

void drawGlasses(QPainter& p, double eyeY) {
    p.setBrush(QColor(255, 255, 255, 30));
    p.setPen(QPen(QColor(40, 30, 30), 1.3));
    p.drawEllipse(QPointF(40.5, eyeY), 7, 6);
    p.drawEllipse(QPointF(60.5, eyeY), 7, 6);
    p.drawLine(QPointF(47.5, eyeY - 1), QPointF(53.5, eyeY - 1));
    p.drawLine(QPointF(33.5, eyeY - 1), QPointF(29, eyeY - 3));
    p.drawLine(QPointF(67.5, eyeY - 1), QPointF(72, eyeY - 3));
}

// The index has to lie in 0..23, since the table access does not check it. The order of the calls
// is the layering: hair behind before body and head, beard over the mouth, fringe over the
// forehead, glasses last.
QImage portrait(int index) {
    const Look& look = kLooks[static_cast<size_t>(index)];
    const bool female = isFemale(index);
    QImage cell = blankPicture(kCellW, kCellH, Qt::black);
    QPainter p(&cell);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackground(p, look);
    drawHairBehind(p, look);
    drawBody(p, look, female);
    drawHead(p, look);
    const double eyeY = 47 + (index % 3) * 0.8;
    drawFeatures(p, look, female, index);
    drawBeard(p, look, eyeY);
    drawHairFront(p, look);
    drawOrnament(p, look, female);
    if (look.glasses) {
        drawGlasses(p, eyeY);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    // The half-unit offset centres the one-unit pen on the outermost pixels, so the frame stays
    // within the cell.
    p.drawRect(QRectF(0.5, 0.5, kCellW - 1, kCellH - 1));
    return cell;
}
}  // namespace

void makeAvatars() {
    QImage sheet = blankPicture(6 * kCellW, 4 * kCellH, Qt::black);
    QPainter p(&sheet);
    for (int n = 0; n < 24; ++n) {
        // Cells fill row by row: n = 13 goes to column 1, row 2, at (101, 226). The men thus take
        // the upper two rows and the women the lower two.
        p.drawImage((n % 6) * kCellW, (n / 6) * kCellH, portrait(n));
    }
    // Painting has to be finished before the sheet is handed on for saving.
    p.end();
    savePicture(sheet, assetfile::kAvatarSheet);
}

}  // namespace korvel::assetgen
