#pragma once
// A model of every control of the table that the engine touches: the 81 card sprites and the
// labels, prompts, panel and win record. Positions are twips; the table window only draws this.
#include <string>
#include <vector>

#include "platform/IndexedArray.h"

namespace korvel {

// What a card control shows: nothing (a plain button of its back colour), a face, a greyed face
// or the back.
struct CardPicture {
    enum class Kind { None, Face, GreyFace, Back };
    Kind kind = Kind::None;
    int cardKind = 0;  // 1..20 for Face and GreyFace

    static CardPicture none() { return {}; }
    static CardPicture face(int k) { return {Kind::Face, k}; }
    static CardPicture greyFace(int k) { return {Kind::GreyFace, k}; }
    static CardPicture back() { return {Kind::Back, 0}; }
    bool operator==(const CardPicture&) const = default;
};

// moc reads this header through the window's headers and cannot parse an enumerator that begins
// with a Han character; it needs none of these declarations.
#ifndef Q_MOC_RUN
// What a card control is marked as: nothing yet, a card of a row (Normal), laid in a shown group
// (亮出), accepted to be played (出牌), or the n-th card of the human's 吃 pick.
enum class CardTag {
    None,
    Normal,
    亮出,
    出牌,
    Pick1,
    Pick2,
    Pick3,
    Pick4,
    Pick5,
    Pick6,
    Pick7,
    Pick8
};

// The mark of the card picked at step 1..8 of the 吃 pick.
constexpr CardTag PickTag(int step) {
    return static_cast<CardTag>(static_cast<int>(CardTag::Pick1) + step - 1);
}
constexpr bool IsPickTag(CardTag tag) {
    return tag >= CardTag::Pick1 && tag <= CardTag::Pick8;
}
#endif

struct CardSprite {
    int Left = 0;
    int Top = 0;
    int Width = 615;
    int Height = 1635;
    bool Visible = false;
    bool Enabled = true;
    CardPicture Picture;
    CardPicture DisabledPicture;
    CardTag Tag = CardTag::None;
    std::string Caption;  // shown over the card when it has no picture
    long ZOrder = 0;      // larger is in front

    // What the control shows now: a disabled control shows its disabled-state picture.
    const CardPicture& shown() const { return Enabled ? Picture : DisabledPicture; }
};

// A label, picture box, frame or button of the table.
struct Control {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string Caption;
};

struct ComboControl : Control {
    std::vector<std::string> Items;
    int ListIndex = -1;
};

struct TableControls {
    IndexedArray<CardSprite, 0, 80> cmdCARD;
    long zCounter = 0;
    void bringToFront(int card) { cmdCARD[card].ZOrder = ++zCounter; }

    IndexedArray<Control, 1, 3> picPhoto;
    IndexedArray<int, 1, 3> picPhotoAvatar;  // avatar 0..23 each portrait shows
    IndexedArray<Control, 1, 3> lbl玩家;
    IndexedArray<Control, 1, 3> lbl玩家分数;
    Control Pic吃碰胡;
    Control 吃牌按钮, 碰牌按钮, 胡牌按钮;
    Control txt吃牌信息;
    Control Command1, Command2;
    Control 摸牌按钮;
    Control 自动出牌按钮;
    // The CuMopaiImageList item each prompt shows (1..12 draw prompt, 13..24 play prompt, 0 none
    // yet); tmrCumopai_Timer sets both.
    int 摸牌按钮Picture = 0;
    int 自动出牌按钮Picture = 0;
    Control 剩余牌数;
    ComboControl Cbo胡牌记录;
    Control Lbl胡牌记录;
    Control Funcbar;
    Control StatusBar;
    Control PicMenubox;
    Control Pic碰;
    // The music buttons: the MenuImageList item each shows (1..7 normal, 8..14 lit) and the one
    // with the pressed border (0 none); the music tip, the tip line, the ticker panel.
    IndexedArray<int, 1, 7> ImgFuncMenuPicture;
    int ImgFuncMenuBorder = 0;
    Control lblMusictip;
    Control Label2;
    std::string StatusBarText;

    // The controls as designed.
    TableControls();
};

}  // namespace korvel
