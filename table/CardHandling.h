#pragma once
// The human's card handling at the table: the card to play, the 吃 pick with its forced extra
// groups (逼牌), raising, previewing and dragging cards, and the two hidden key combinations.
// Plain logic on the table state: the window turns mouse events into these calls.
#include "engine/Game.h"

namespace korvel {

// Mouse arguments as the window hands them over: Button 1 left, 2 right, 4 middle; Shift the
// sum of 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips from the card's top-left corner.
struct CardMouse {
    int Button = 1;
    int Shift = 0;
    int X = 0;
    int Y = 0;
};

// The pick's memory between clicks: the kind on offer and how many of its copies in the
// human's hand the pick has still to use.
struct ChiPickState {
    int OfferedKind = 0;
    int ForcedLeft = 0;
};

class CardHandling {
  public:
    explicit CardHandling(Game& table) : t_(table) {}

    void cmdCARD_MouseDown(int index, const CardMouse& m);
    void cmdCARD_MouseMove(int index, const CardMouse& m);
    void cmdCARD_MouseUp(int index, const CardMouse& m);
    // "重新选择": pick again.
    void Command2_Click();
    // "取消吃牌": give up the 吃.
    void Command1_Click();

    const ChiPickState& pick() const { return pick_; }

  private:
    void greet(int index);
    void revealFace(int index);
    void raiseOrPreview(int index);
    void chooseCardToPlay(int index);
    void chiPick(int index, int step);
    void checkPick(const char* failCaption);
    bool holdsThree(int kind) const;
    void setCaption(const char* caption);

    Game& t_;
    ChiPickState pick_;
};

}  // namespace korvel
