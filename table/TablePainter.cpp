#include "table/TablePainter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <numeric>
#include <sstream>
#include <vector>

#include "table/TablePictures.h"

namespace korvel {

namespace {
constexpr int kTwips = 15;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QFont font(const char* family, double points, bool bold = false, bool italic = false) {
    QFont f(QString::fromUtf8(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QRect rectOf(const Control& c) {
    return twipsToPixels(c.Left, c.Top, c.Width, c.Height);
}

// An auto-size label: its text drawn from its top-left corner.
void drawLabel(QPainter& p, const Control& c, const QFont& f, const QColor& colour) {
    if (!c.Visible || c.Caption.empty()) {
        return;
    }
    p.setFont(f);
    p.setPen(colour);
    const QPoint at(c.Left / kTwips, c.Top / kTwips);
    p.drawText(QRect(at, QSize(800, 200)), Qt::AlignLeft | Qt::AlignTop, qs(c.Caption));
}

void drawCard(QPainter& p, const CardSprite& card, const TablePictures& pictures) {
    const QRect r = twipsToPixels(card.Left, card.Top, card.Width, card.Height);
    const QPixmap picture = pictures.card(card.shown());
    if (picture.isNull()) {
        // No picture: a plain raised button of the card's back colour.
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
        p.setFont(font("SimSun", 12));
        p.setPen(Qt::white);
        p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, qs(card.Caption));
    }
}

void drawPortraits(QPainter& p, const GameState& s, const TablePictures& pictures) {
    const TableControls& c = s.controls;
    for (int seat = 1; seat <= 3; ++seat) {
        const int avatar = c.picPhotoAvatar[seat];
        if (c.picPhoto[seat].Visible && avatar >= 0 && avatar < 24) {
            p.drawPixmap(rectOf(c.picPhoto[seat]), pictures.avatar(avatar));
        }
        drawLabel(p, c.lbl玩家[seat], font("KaiTi", 12, true), Qt::yellow);
        drawLabel(p, c.lbl玩家分数[seat], font("System", 12, true, true), QColor(192, 255, 255));
    }
}

void drawMusicBox(QPainter& p, const GameState& s, const TablePictures& pictures) {
    const TableControls& c = s.controls;
    if (!c.PicMenubox.Visible) {
        return;
    }
    const QRect box = rectOf(c.PicMenubox);
    p.fillRect(box, QColor(233, 242, 245));
    for (int i = 1; i <= 7; ++i) {
        const QRect button(box.left() + (i - 1) * 600 / kTwips, box.top(), 615 / kTwips,
                           315 / kTwips);
        p.drawPixmap(button, pictures.musicButton(c.ImgFuncMenuPicture[i]));
        if (c.ImgFuncMenuBorder == i) {
            p.setPen(Qt::black);
            p.drawRect(button.adjusted(0, 0, -1, -1));
        }
    }
    if (c.lblMusictip.Visible) {
        const QFont f = font("SimSun", 9);
        p.setFont(f);
        const QRect tip =
            p.fontMetrics().boundingRect(qs(c.lblMusictip.Caption)).adjusted(-2, 0, 2, 0);
        const QRect at(c.lblMusictip.Left / kTwips, c.PicMenubox.Top / kTwips - tip.height(),
                       tip.width(), tip.height());
        p.fillRect(at, QColor(255, 255, 192));
        p.setPen(Qt::black);
        p.drawText(at, Qt::AlignCenter, qs(c.lblMusictip.Caption));
    }
}

void drawPanelAndPrompts(QPainter& p, const GameState& s, const TablePictures& pictures) {
    const TableControls& c = s.controls;
    if (c.Pic吃碰胡.Visible) {
        const QRect panel = rectOf(c.Pic吃碰胡);
        p.drawPixmap(panel.topLeft(), pictures.panel());
        const Control* buttons[] = {&c.吃牌按钮, &c.碰牌按钮, &c.胡牌按钮};
        for (int i = 0; i < 3; ++i) {
            const QRect r = rectOf(*buttons[i]).translated(panel.topLeft());
            p.drawPixmap(r, pictures.actionButton(i, buttons[i]->Enabled));
        }
    }
    if (c.摸牌按钮.Visible) {
        const QRect r = rectOf(c.摸牌按钮);
        p.fillRect(r, QColor(128, 255, 128));
        const QPixmap frame = pictures.promptFrame(c.摸牌按钮Picture);
        if (!frame.isNull()) {
            p.drawPixmap(r.center() - QPoint(frame.width() / 2, frame.height() / 2), frame);
        }
    }
    if (c.自动出牌按钮.Visible) {
        const QPixmap frame = pictures.promptFrame(c.自动出牌按钮Picture);
        if (!frame.isNull()) {
            p.drawPixmap(c.自动出牌按钮.Left / kTwips, c.自动出牌按钮.Top / kTwips, frame);
        }
    }
}
}  // namespace

QRect twipsToPixels(int left, int top, int width, int height) {
    return QRect(left / kTwips, top / kTwips, width / kTwips, height / kTwips);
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
        std::ostringstream out;
        out << k.Left << ',' << k.Top << ',' << k.Visible << k.Enabled << k.Caption;
        return out.str();
    };
    // A label is auto-sized: the area is generous room from its corner.
    auto label = [&](const Control& k, int w, int h) {
        snap.parts.push_back({QRect(k.Left / kTwips, k.Top / kTwips, w, h), look(k)});
    };
    for (int seat = 1; seat <= 3; ++seat) {
        snap.parts.push_back({rectOf(c.picPhoto[seat]),
                              look(c.picPhoto[seat]) + std::to_string(c.picPhotoAvatar[seat])});
        label(c.lbl玩家[seat], 160, 28);
        label(c.lbl玩家分数[seat], 160, 28);
    }
    label(c.剩余牌数, 220, 30);
    label(c.Label2, 460, 26);
    label(c.Pic碰, 140, 130);
    std::ostringstream panel;
    panel << look(c.Pic吃碰胡) << look(c.吃牌按钮) << look(c.碰牌按钮) << look(c.胡牌按钮);
    snap.parts.push_back({rectOf(c.Pic吃碰胡), panel.str()});
    snap.parts.push_back(
        {rectOf(c.摸牌按钮), look(c.摸牌按钮) + std::to_string(c.摸牌按钮Picture)});
    snap.parts.push_back({QRect(c.自动出牌按钮.Left / kTwips, c.自动出牌按钮.Top / kTwips, 90, 50),
                          look(c.自动出牌按钮) + std::to_string(c.自动出牌按钮Picture)});
    std::ostringstream music;
    music << look(c.PicMenubox) << look(c.lblMusictip) << c.ImgFuncMenuBorder;
    for (int i = 1; i <= 7; ++i) {
        music << ',' << c.ImgFuncMenuPicture[i];
    }
    // The music tip stands above the box and may reach past its right end.
    snap.parts.push_back({rectOf(c.PicMenubox).adjusted(0, -30, 80, 0), music.str()});
    return snap;
}

void paintTable(QPainter& p, const GameState& s, const TablePictures& pictures,
                const QRect& dirty) {
    p.setClipRect(dirty);
    p.drawPixmap(QRect(0, 0, 800, 600), pictures.background());
    const TableControls& c = s.controls;
    drawPortraits(p, s, pictures);
    drawLabel(p, c.剩余牌数, font("SimSun", 14.25, true, true), Qt::white);
    drawLabel(p, c.Label2, font("宋体", 12), QColor(128, 255, 255));
    drawMusicBox(p, s, pictures);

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
    drawLabel(p, c.Pic碰, font("KaiTi", 72, true), QColor(255, 220, 40));
    drawPanelAndPrompts(p, s, pictures);
}

}  // namespace korvel
