#include "table/TablePainter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/Twips.h"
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

QRect rectOf(const Control& c) {
    return twipsToPixels(c.Left, c.Top, c.Width, c.Height);
}

// The room an auto-size label may cover from its corner: generous, so that the window never
// needs to lay out a text to know what a change of it covers.
constexpr QSize kNameRoom(160, 28);
constexpr QSize kCounterRoom(220, 30);
constexpr QSize kTipRoom(460, 26);
constexpr QSize kCallRoom(140, 130);

QRect labelArea(const Control& c, QSize room) {
    return QRect(QPoint(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel), room);
}

// The music box with the tip that stands above it and may reach past its right end.
QRect musicArea(const TableControls& c) {
    return rectOf(c.PicMenubox).adjusted(0, -30, 80, 0);
}

QRect playPromptArea(const Control& c) {
    return QRect(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel, 90, 50);
}

// An auto-size label: its text drawn from its top-left corner. Laying out a text is the dearest
// step of a paint, so a label outside the repainted part is not drawn at all.
void drawLabel(QPainter& p, const QRect& dirty, const Control& c, QSize room, const FontLook& f,
               const QColor& colour) {
    if (!c.Visible || c.Caption.empty() || !dirty.intersects(labelArea(c, room))) {
        return;
    }
    p.setFont(font(f));
    p.setPen(colour);
    const QPoint at(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel);
    p.drawText(QRect(at, QSize(800, 200)), Qt::AlignLeft | Qt::AlignTop, qs(c.Caption));
}

void drawCard(QPainter& p, const CardSprite& card, const TablePictures& pictures) {
    const QRect r = twipsToPixels(card.Left, card.Top, card.Width, card.Height);
    QPixmap picture = pictures.card(card.shown());
    if (picture.isNull() && card.Caption.empty()) {
        // A card without a picture lies face down: the stock and the cards drawn from it.
        picture = pictures.card(CardPicture::back());
    }
    if (picture.isNull()) {
        // A caption and no picture: a plain raised button of the card's back colour.
        const QColor face(192, 64, 0);
        p.fillRect(r, face);
        p.setPen(face.lighter(150));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(face.darker(200));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    } else {
        p.drawPixmap(r, picture);
    }
    if (!card.Caption.empty()) {
        p.setFont(font({"SimSun", 12}));
        p.setPen(Qt::white);
        p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, qs(card.Caption));
    }
}

void drawPortraits(QPainter& p, const QRect& dirty, const GameState& s,
                   const TablePictures& pictures) {
    const TableControls& c = s.controls;
    for (int seat = 1; seat <= 3; ++seat) {
        const int avatar = c.picPhotoAvatar[seat];
        if (c.picPhoto[seat].Visible && avatar >= 0 && avatar < 24 &&
            dirty.intersects(rectOf(c.picPhoto[seat]))) {
            p.drawPixmap(rectOf(c.picPhoto[seat]), pictures.avatar(avatar));
        }
        drawLabel(p, dirty, c.lbl玩家[seat], kNameRoom, {"KaiTi", 12, true}, Qt::yellow);
        drawLabel(p, dirty, c.lbl玩家分数[seat], kNameRoom, {"System", 12, true, true},
                  QColor(192, 255, 255));
    }
}

void drawMusicBox(QPainter& p, const QRect& dirty, const GameState& s,
                  const TablePictures& pictures) {
    const TableControls& c = s.controls;
    if (!c.PicMenubox.Visible || !dirty.intersects(musicArea(c))) {
        return;
    }
    const QRect box = rectOf(c.PicMenubox);
    p.fillRect(box, QColor(233, 242, 245));
    for (int i = 1; i <= 7; ++i) {
        const QRect button(box.left() + (i - 1) * 600 / kTwipsPerPixel, box.top(),
                           615 / kTwipsPerPixel, 315 / kTwipsPerPixel);
        p.drawPixmap(button, pictures.musicButton(c.ImgFuncMenuPicture[i]));
        if (c.ImgFuncMenuBorder == i) {
            p.setPen(Qt::black);
            p.drawRect(button.adjusted(0, 0, -1, -1));
        }
    }
    if (c.lblMusictip.Visible) {
        const QFont f = font({"SimSun", 9});
        p.setFont(f);
        const QRect tip =
            p.fontMetrics().boundingRect(qs(c.lblMusictip.Caption)).adjusted(-2, 0, 2, 0);
        const QRect at(c.lblMusictip.Left / kTwipsPerPixel,
                       c.PicMenubox.Top / kTwipsPerPixel - tip.height(), tip.width(), tip.height());
        p.fillRect(at, QColor(255, 255, 192));
        p.setPen(Qt::black);
        p.drawText(at, Qt::AlignCenter, qs(c.lblMusictip.Caption));
    }
}

void drawPanelAndPrompts(QPainter& p, const QRect& dirty, const GameState& s,
                         const TablePictures& pictures) {
    const TableControls& c = s.controls;
    if (c.Pic吃碰胡.Visible && dirty.intersects(rectOf(c.Pic吃碰胡))) {
        const QRect panel = rectOf(c.Pic吃碰胡);
        p.drawPixmap(panel.topLeft(), pictures.panel());
        const Control* buttons[] = {&c.吃牌按钮, &c.碰牌按钮, &c.胡牌按钮};
        for (int i = 0; i < 3; ++i) {
            const QRect r = rectOf(*buttons[i]).translated(panel.topLeft());
            p.drawPixmap(r, pictures.actionButton(i, buttons[i]->Enabled));
        }
    }
    if (c.摸牌按钮.Visible && dirty.intersects(rectOf(c.摸牌按钮))) {
        const QRect r = rectOf(c.摸牌按钮);
        p.fillRect(r, QColor(128, 255, 128));
        const QPixmap frame = pictures.promptFrame(c.摸牌按钮Picture);
        if (!frame.isNull()) {
            p.drawPixmap(r.center() - QPoint(frame.width() / 2, frame.height() / 2),
                         pictures.forDevice(frame, frame.size(), p.device()->devicePixelRatioF()));
        }
    }
    if (c.自动出牌按钮.Visible && dirty.intersects(playPromptArea(c.自动出牌按钮))) {
        const QPixmap frame = pictures.promptFrame(c.自动出牌按钮Picture);
        if (!frame.isNull()) {
            p.drawPixmap(c.自动出牌按钮.Left / kTwipsPerPixel, c.自动出牌按钮.Top / kTwipsPerPixel,
                         pictures.forDevice(frame, frame.size(), p.device()->devicePixelRatioF()));
        }
    }
}
}  // namespace

QRect twipsToPixels(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

TableSnapshot TableSnapshot::of(const GameState& s) {
    TableSnapshot snap;
    for (int i = 0; i <= 80; ++i) {
        const CardSprite& card = s.controls.cmdCARD[i];
        snap.sprites[static_cast<std::size_t>(i)] = {
            twipsToPixels(card.Left, card.Top, card.Width, card.Height), card.Visible, card.shown(),
            card.Caption, card.ZOrder};
    }
    const TableControls& c = s.controls;
    auto look = [](const Control& k) {
        return std::to_string(k.Left) + ',' + std::to_string(k.Top) + ',' +
               (k.Visible ? 'v' : '-') + (k.Enabled ? 'e' : '-') + k.Caption;
    };
    // A hidden control's picture is not drawn: its frames may run on without a repaint.
    auto picture = [](const Control& k, int item) {
        return k.Visible ? std::to_string(item) : std::string();
    };
    auto label = [&](const Control& k, QSize room) {
        snap.parts.push_back({labelArea(k, room), look(k)});
    };
    snap.parts.reserve(16);
    for (int seat = 1; seat <= 3; ++seat) {
        snap.parts.push_back({rectOf(c.picPhoto[seat]),
                              look(c.picPhoto[seat]) + std::to_string(c.picPhotoAvatar[seat])});
        label(c.lbl玩家[seat], kNameRoom);
        label(c.lbl玩家分数[seat], kNameRoom);
    }
    label(c.剩余牌数, kCounterRoom);
    label(c.Label2, kTipRoom);
    label(c.Pic碰, kCallRoom);
    snap.parts.push_back({rectOf(c.Pic吃碰胡), look(c.Pic吃碰胡) + look(c.吃牌按钮) +
                                                   look(c.碰牌按钮) + look(c.胡牌按钮)});
    snap.parts.push_back(
        {rectOf(c.摸牌按钮), look(c.摸牌按钮) + picture(c.摸牌按钮, c.摸牌按钮Picture)});
    snap.parts.push_back({playPromptArea(c.自动出牌按钮),
                          look(c.自动出牌按钮) + picture(c.自动出牌按钮, c.自动出牌按钮Picture)});
    std::string music =
        look(c.PicMenubox) + look(c.lblMusictip) + std::to_string(c.ImgFuncMenuBorder);
    for (int i = 1; i <= 7; ++i) {
        music += ',' + std::to_string(c.ImgFuncMenuPicture[i]);
    }
    snap.parts.push_back({musicArea(c), std::move(music)});
    return snap;
}

void paintTable(QPainter& p, const GameState& s, const TablePictures& pictures,
                const QRect& dirty) {
    p.setClipRect(dirty);
    // The pictures are stretched smoothly when the game screen is scaled to the desktop.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QPoint(0, 0), pictures.forDevice(pictures.background(), QSize(800, 600),
                                                  p.device()->devicePixelRatioF()));
    const TableControls& c = s.controls;
    drawPortraits(p, dirty, s, pictures);
    drawLabel(p, dirty, c.剩余牌数, kCounterRoom, {"SimSun", 14.25, true, true}, Qt::white);
    drawLabel(p, dirty, c.Label2, kTipRoom, {"宋体", 12}, QColor(128, 255, 255));
    drawMusicBox(p, dirty, s, pictures);

    std::vector<int> order(81);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&c](int a, int b) { return c.cmdCARD[a].ZOrder < c.cmdCARD[b].ZOrder; });
    for (int i : order) {
        const CardSprite& card = c.cmdCARD[i];
        if (card.Visible &&
            dirty.intersects(twipsToPixels(card.Left, card.Top, card.Width, card.Height))) {
            drawCard(p, card, pictures);
        }
    }
    drawLabel(p, dirty, c.Pic碰, kCallRoom, {"KaiTi", 72, true}, QColor(255, 220, 40));
    drawPanelAndPrompts(p, dirty, s, pictures);
}

}  // namespace korvel
