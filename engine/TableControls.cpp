/*
 * Fills the control model with its starting positions, captions and visibility. A small helper
 * builds each plain control, and the constructor then adjusts what the helper does not take.
 * Controls tied to a moment of play, such as the draw and play prompts, start hidden.
 */
#include "engine/TableControls.h"

namespace korvel {

namespace {
Control make(int left, int top, int width, int height, bool visible, std::string caption = {}) {
    Control c;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.Visible = visible;
    c.Caption = std::move(caption);
    return c;
}
}  // namespace

TableControls::TableControls() {
    // A fresh sprite is hidden, enabled and without picture or mark, so no card shows until its
    // Visible is set.
    for (auto& card : cmdCARD) {
        card = CardSprite{};
    }
    picPhoto[1] = make(2320, 4400, 1515, 1680, true);
    picPhoto[2] = make(8220, 525, 1515, 1695, true);
    picPhoto[3] = make(2300, 540, 1515, 1695, true);
    lbl玩家[1] = make(2340, 6120, 0, 0, true);
    lbl玩家[2] = make(8220, 2280, 0, 0, true);
    lbl玩家[3] = make(2340, 2280, 0, 0, true);
    lbl玩家分数[1] = make(3120, 6120, 0, 0, true, "￥30");
    lbl玩家分数[2] = make(9000, 2280, 0, 0, true, "￥30");
    lbl玩家分数[3] = make(3060, 2280, 0, 0, true, "￥30");
    Pic吃碰胡 = make(7080, 5400, 2985, 1065, false);
    吃牌按钮 = make(120, 120, 915, 735, true);
    碰牌按钮 = make(1020, 120, 915, 735, true);
    胡牌按钮 = make(1920, 120, 915, 735, true);
    // The helper leaves Enabled at true, so this must come after the three assignments above,
    // which would otherwise switch the buttons on again.
    吃牌按钮.Enabled = 碰牌按钮.Enabled = 胡牌按钮.Enabled = false;
    txt吃牌信息 = make(4800, 5520, 3075, 735, false, "请选择2张牌");
    Command2 = make(180, 360, 1275, 300, true, "重新选择");
    Command1 = make(1740, 360, 1215, 300, true, "取消吃牌");
    摸牌按钮 = make(8280, 5760, 1260, 720, false);
    自动出牌按钮 = make(8400, 5760, 1395, 735, false);
    剩余牌数 = make(5700, 3420, 525, 285, false, " 19");
    // Only the Control part is assigned; Items stays empty and ListIndex stays -1.
    static_cast<Control&>(Cbo胡牌记录) = make(3660, 60, 5955, 405, false);
    Lbl胡牌记录 = make(2400, 120, 0, 0, false, "胡牌记录");
    Funcbar = make(0, 7920, 11985, 900, false);
    StatusBar = make(0, 8265, 11880, 330, false);
    PicMenubox = make(3880, 510, 4215, 350, true);
    Pic碰 = make(2460, 780, 0, 0, false);
    // Button i starts with item i, its unlit picture.
    for (int i = 1; i <= 7; ++i) {
        ImgFuncMenuPicture[i] = i;
    }
    lblMusictip = make(0, 0, 0, 240, false, "音乐");
    Label2 = make(3660, 120, 0, 0, true);
}

}  // namespace korvel
