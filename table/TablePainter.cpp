/*
 * Paints the table from the game state in one pass, back to front: background, portraits with
 * their labels, counter and tip, music box, cards, the call label, then the action panel and the
 * prompts. The order of the calls in paintTable is the stacking order, so moving one changes what
 * covers what. The helpers skip a thing that lies outside the repainted region. Nothing is kept
 * here between paints: stretched pictures and pictures of texts are held by TablePictures, which
 * is asked for them at the pixel ratio of the device being painted.
 */
#include "table/TablePainter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

#include "table/DevicePixels.h"
#include "table/TableAreas.h"
#include "table/TablePictures.h"

namespace korvel {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A label's font as plain values: the QFont (a family look-up) is made only for a label that
// is drawn.
struct FontLook {
    const char* family;
    double points;
    bool bold = false;
    bool italic = false;
};

QFont font(const FontLook& look) {
    QFont f(QString::fromUtf8(look.family));
    f.setPointSizeF(look.points);
    f.setBold(look.bold);
    f.setItalic(look.italic);
    return f;
}

// `picture` drawn `size` big, stretched for the device once.
void drawForDevice(QPainter& p, QPoint at, const QPixmap& picture, QSize size,
                   const TablePictures& pictures) {
    // `size` is in window pixels and the device's ratio turns it into device pixels: 800 x 600 at
    // a ratio of 1.5 is fetched as 1200 x 900.
    drawDevicePixels(p, at, pictures.forDevice(picture, size, p.device()->devicePixelRatioF()));
}

// An auto-size label: its text drawn from its top-left corner, from the picture of the text
// made when the text last changed. A label outside the repainted part is not drawn at all.
void drawLabel(QPainter& p, const QRegion& dirty, const Control& c, QSize room, const FontLook& f,
               const QColor& colour, const TablePictures& pictures) {
    if (!c.Visible || c.Caption.empty() || !dirty.intersects(labelArea(c, room))) {
        return;
    }
    const QPixmap& text = pictures.texts().picture(&c, qs(c.Caption), font(f), colour,
                                                   p.device()->devicePixelRatioF());
    // The picture of a text has a margin around it, so it is placed that much further up and left
    // for the text itself to begin at the label's corner.
    drawDevicePixels(
        p, labelArea(c, room).topLeft() - QPoint(TextPictures::kMargin, TextPictures::kMargin),
        text);
}

// Picks one of three looks: the card's own picture, the back when it has neither picture nor
// caption, or a drawn button when it has only a caption. A caption is written over whichever was
// drawn.
void drawCard(QPainter& p, const CardSprite& card, const TablePictures& pictures) {
    const QRect r = rectOf(card);
    QPixmap picture = pictures.card(card.shown());
    if (picture.isNull() && card.Caption.empty()) {
        // A card without a picture lies face down: the stock and the cards drawn from it.
        picture = pictures.card(CardPicture::back());
    }
    if (picture.isNull()) {
        // A caption and no picture: a plain raised button of the card's back colour.
        const QColor face(192, 64, 0);
        p.fillRect(r, face);
        // Light edges at the top and left and dark ones at the bottom and right make the button
        // look raised. The dark lines come last and so take the corners they share with the light
        // ones.
        p.setPen(face.lighter(150));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(face.darker(200));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    } else {
        // Stretched by the painter to the sprite's present size, past the forDevice cache, so this
        // relies on the smooth hint that paintTable sets.
        p.drawPixmap(r, picture);
    }
    if (!card.Caption.empty()) {
        p.setFont(font({"SimSun", 12}));
        p.setPen(Qt::white);
        p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, qs(card.Caption));
    }
}

// An avatar number outside 0..23 leaves the portrait out, because TablePictures::avatar reports
// such a number through failProgram. The name and the score have their own Visible flags and are
// drawn whether or not the portrait is.
void drawPortraits(QPainter& p, const QRegion& dirty, const GameState& s,
                   const TablePictures& pictures) {
    const TableControls& c = s.controls;
    for (int seat = 1; seat <= 3; ++seat) {
        const int avatar = c.picPhotoAvatar[seat];
        if (c.picPhoto[seat].Visible && avatar >= 0 && avatar < 24 &&
            dirty.intersects(rectOf(c.picPhoto[seat]))) {
            const QRect photo = rectOf(c.picPhoto[seat]);
            drawForDevice(p, photo.topLeft(), pictures.avatar(avatar), photo.size(), pictures);
        }
        drawLabel(p, dirty, c.lbl玩家[seat], kNameRoom, {"KaiTi", 12, true}, Qt::yellow, pictures);
        drawLabel(p, dirty, c.lbl玩家分数[seat], kNameRoom, {"System", 12, true, true},
                  QColor(192, 255, 255), pictures);
    }
}

void drawMusicBox(QPainter& p, const QRegion& dirty, const GameState& s,
                  const TablePictures& pictures) {
    const TableControls& c = s.controls;
    // musicArea has to cover the tip as well as the box, since this one test decides for both.
    if (!c.PicMenubox.Visible || !dirty.intersects(musicArea(c))) {
        return;
    }
    const QRect box = rectOf(c.PicMenubox);
    p.fillRect(box, QColor(233, 242, 245));
    for (int i = 1; i <= 7; ++i) {
        // At 15 twips to the pixel the buttons start 40 pixels apart and are 41 wide and 21 high,
        // so neighbours share one column. Button 3 starts 80 pixels from the box's left edge.
        const QRect button(box.left() + (i - 1) * 600 / kTwipsPerPixel, box.top(),
                           615 / kTwipsPerPixel, 315 / kTwipsPerPixel);
        drawForDevice(p, button.topLeft(), pictures.musicButton(c.ImgFuncMenuPicture[i]),
                      button.size(), pictures);
        if (c.ImgFuncMenuBorder == i) {
            p.setPen(Qt::black);
            // drawRect with a thin pen reaches one pixel beyond the width and height it is given;
            // taking one off each keeps the border inside the button.
            p.drawRect(button.adjusted(0, 0, -1, -1));
        }
    }
    if (c.lblMusictip.Visible) {
        const QFont f = font({"SimSun", 9});
        p.setFont(f);
        const QRect tip =
            p.fontMetrics().boundingRect(qs(c.lblMusictip.Caption)).adjusted(-2, 0, 2, 0);
        // Only the measured width and height are used. The tip takes its left edge from its own
        // control and stands with its bottom on the top edge of the music box.
        const QRect at(c.lblMusictip.Left / kTwipsPerPixel,
                       c.PicMenubox.Top / kTwipsPerPixel - tip.height(), tip.width(), tip.height());
        p.fillRect(at, QColor(255, 255, 192));
        p.setPen(Qt::black);
        p.drawText(at, Qt::AlignCenter, qs(c.lblMusictip.Caption));
    }
}

void drawPanelAndPrompts(QPainter& p, const QRegion& dirty, const GameState& s,
                         const TablePictures& pictures) {
    const TableControls& c = s.controls;
    if (c.Pic吃碰胡.Visible && dirty.intersects(rectOf(c.Pic吃碰胡))) {
        const QRect panel = rectOf(c.Pic吃碰胡);
        drawForDevice(p, panel.topLeft(), pictures.panel(), pictures.panel().size(), pictures);
        const Control* buttons[] = {&c.吃牌按钮, &c.碰牌按钮, &c.胡牌按钮};
        for (int i = 0; i < 3; ++i) {
            // The three buttons hold positions relative to the panel, so they are moved by its
            // corner. hitAt in the window does the same sum, and both must agree for a click to
            // land on the button that is seen.
            const QRect r = rectOf(*buttons[i]).translated(panel.topLeft());
            drawForDevice(p, r.topLeft(), pictures.actionButton(i, buttons[i]->Enabled), r.size(),
                          pictures);
        }
    }
    if (c.摸牌按钮.Visible && dirty.intersects(rectOf(c.摸牌按钮))) {
        const QRect r = rectOf(c.摸牌按钮);
        p.fillRect(r, QColor(128, 255, 128));
        const QPixmap frame = pictures.promptFrame(c.摸牌按钮Picture);
        if (!frame.isNull()) {
            drawForDevice(p, r.center() - QPoint(frame.width() / 2, frame.height() / 2), frame,
                          frame.size(), pictures);
        }
    }
    // Unlike the prompt above, this one has no coloured ground and its frame is drawn at its own
    // size from the control's corner. Its area therefore comes from playPromptArea and not from
    // the control's rectangle.
    if (c.自动出牌按钮.Visible && dirty.intersects(playPromptArea(c.自动出牌按钮))) {
        const QPixmap frame = pictures.promptFrame(c.自动出牌按钮Picture);
        if (!frame.isNull()) {
            drawForDevice(
                p,
                QPoint(c.自动出牌按钮.Left / kTwipsPerPixel, c.自动出牌按钮.Top / kTwipsPerPixel),
                frame, frame.size(), pictures);
        }
    }
}
}  // namespace

void paintTable(QPainter& p, const GameState& s, const TablePictures& pictures,
                const QRegion& dirty) {
    // The helpers draw a thing whole as soon as it touches the region. Without the clip, a card at
    // the back that touches it would also paint over a card in front that does not, and that one
    // would not be drawn again.
    p.setClipRegion(dirty);
    // The pictures are stretched smoothly when the game screen is scaled to the desktop.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn without a test against the region: it is what wipes away the old place of a thing that
    // moved or was hidden.
    drawForDevice(p, QPoint(0, 0), pictures.background(), QSize(800, 600), pictures);
    const TableControls& c = s.controls;
    drawPortraits(p, dirty, s, pictures);
    drawLabel(p, dirty, c.剩余牌数, kCounterRoom, {"SimSun", 14.25, true, true}, Qt::white,
              pictures);
    drawLabel(p, dirty, c.Label2, kTipRoom, {"宋体", 12}, QColor(128, 255, 255), pictures);
    drawMusicBox(p, dirty, s, pictures);

    // The cards the repaint crosses, back to front (in control order where they stand level).
    std::array<int, 81> order{};
    std::size_t crossed = 0;
    for (int i = 0; i <= 80; ++i) {
        const CardSprite& card = c.cmdCARD[i];
        if (card.Visible && dirty.intersects(rectOf(card))) {
            order[crossed++] = i;
        }
    }
    // Sorts indices, not sprites, and only the filled front of the array. Cards 5, 9 and 12 with
    // ZOrder 3, 1 and 3 are drawn as 9, 5, 12.
    std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(crossed),
                     [&c](int a, int b) { return c.cmdCARD[a].ZOrder < c.cmdCARD[b].ZOrder; });
    for (std::size_t k = 0; k < crossed; ++k) {
        drawCard(p, c.cmdCARD[order[k]], pictures);
    }
    drawLabel(p, dirty, c.Pic碰, kCallRoom, {"KaiTi", 72, true}, QColor(255, 220, 40), pictures);
    drawPanelAndPrompts(p, dirty, s, pictures);
}

}  // namespace korvel
