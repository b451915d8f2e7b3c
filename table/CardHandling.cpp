/*
 * Turns mouse events on cards into changes of the table state, which carries the result back to
 * the code that waits for it. A press picks one action from the button, the modifier keys and the
 * state: WaitDiscard opens the choice of a card to play, ChiStep 1 to 8 the 吃 pick. A right press
 * on a card in the human's row raises it and records its slot in RaisedSlot; moves then swap it
 * along the row, and the release lowers it. A failed pick puts the cards back and starts again at
 * step 1.
 */
#include "table/CardHandling.h"

#include <string>

#include "engine/Engine.h"
#include "platform/Numeric.h"

namespace korvel {

namespace {
constexpr int kRaiseTwips = 200;
constexpr const char* kGreeting = "牌桌上好运常在，祝您玩得开心";
}  // namespace

// Holding a kind three times: exactly three of its four copies are in the human's hand.
bool CardHandling::holdsThree(int kind) const {
    // A kind with all four copies in hand gives 4 and so does not count as held three times.
    int inHand = 0;
    for (int copy = 1; copy <= 4; ++copy) {
        if (t_.s.Hand[1][kind][copy].State == CardState::InHand) {
            ++inHand;
        }
    }
    return inHand == 3;
}

void CardHandling::setCaption(const char* caption) {
    t_.s.controls.txt吃牌信息.Caption = caption;
}

void CardHandling::cmdCARD_MouseDown(int index, const CardMouse& m) {
    CheckCard(index);
    t_.svc.pointer.release();
    GameState& s = t_.s;
    // Shift 5 is Shift+Alt and 6 is Ctrl+Alt. HiddenKeyMode decides which of the two works, so
    // they exclude each other.
    if (m.Button == 2 && m.Shift == 5 && s.HiddenKeyMode != 0) {
        greet(index);
    } else if (m.Button == 2 && m.Shift == 6 && s.HiddenKeyMode == 0) {
        revealFace(index);
    } else if (m.Button == 2 && m.Shift == 0 && s.StepText != TableStep::发牌) {
        raiseOrPreview(index);
    } else if (m.Button == 1 && m.Shift == 0 && s.WaitDiscard) {
        // Tested before the 吃 pick: while a discard is awaited, a left click is taken as the card
        // to play whatever ChiStep holds.
        chooseCardToPlay(index);
    } else if (m.Button == 1 && m.Shift == 0 && s.controls.cmdCARD[index].Tag == CardTag::Normal &&
               s.ChiStep >= 1 && s.ChiStep <= 8) {
        chiPick(index, s.ChiStep);
    }
}

void CardHandling::greet(int index) {
    CardSprite& card = t_.s.controls.cmdCARD[index];
    card.Picture = CardPicture::none();
    card.Caption = kGreeting;
}

void CardHandling::revealFace(int index) {
    CardSprite& card = t_.s.controls.cmdCARD[index];
    // Clearing the caption also removes a greeting that greet put on this card.
    card.Caption.clear();
    card.Picture = CardPicture::face(t_.s.Deck[index]);
}

void CardHandling::raiseOrPreview(int index) {
    GameState& s = t_.s;
    // Zero means the card is not in the human's row. MouseMove then ignores the drag, and a slot
    // left from an earlier press cannot be used.
    s.RaisedSlot = 0;
    s.RaisedCard = index;
    for (int slot = 1; slot <= 20; ++slot) {
        if (s.SlotTable[1][slot].Card == index) {
            s.RaisedSlot = slot;
        }
    }
    CardSprite& card = s.controls.cmdCARD[index];
    if (s.RaisedSlot != 0) {
        card.Top -= kRaiseTwips;
        s.CardRaised = true;
        return;
    }
    // A card outside the row stays where it is; sprite 0 is laid over it with the face and is
    // hidden again on release. It is disabled because the face is set as its DisabledPicture.
    CardSprite& preview = s.controls.cmdCARD[0];
    preview.DisabledPicture = CardPicture::face(s.Deck[index]);
    s.controls.bringToFront(0);
    preview.Enabled = false;
    preview.Left = card.Left;
    preview.Top = card.Top;
    preview.Visible = true;
}

void CardHandling::chooseCardToPlay(int index) {
    GameState& s = t_.s;
    bool inRow = false;
    // Looks in the row of the seat whose turn it is, up to slot 21, one more than raising and
    // dragging use.
    for (int slot = 1; slot <= 21; ++slot) {
        if (s.SlotTable[s.CurSeat][slot].Card == index) {
            inRow = true;
        }
    }
    if (!inRow) {
        return;
    }
    CardSprite& card = s.controls.cmdCARD[index];
    // A refusal leaves WaitDiscard set, so the player can click another card at once.
    if (holdsThree(s.Deck[index])) {
        t_.svc.host.messageBox("有三张不能出!", "出牌", Host::Buttons::Ok);
        card.Tag = CardTag::Normal;
        return;
    }
    s.WaitDiscard = false;
    card.Tag = CardTag::出牌;
}

void CardHandling::chiPick(int index, int step) {
    GameState& s = t_.s;
    const int kind = s.Deck[index];
    // The first pick counts the offered kind's copies still in hand. Each restart comes back
    // through step 1, so the count needs no reset elsewhere.
    if (step == 1) {
        pick_.OfferedKind = s.Deck[s.CurCard];
        pick_.ForcedLeft = 0;
        for (int copy = 1; copy <= 4; ++copy) {
            if (s.Hand[1][pick_.OfferedKind][copy].State == CardState::InHand) {
                ++pick_.ForcedLeft;
            }
        }
    }
    CardSprite& card = s.controls.cmdCARD[index];
    // Refused before the step moves on or ForcedLeft drops, so the same step waits for another
    // card.
    if (holdsThree(kind)) {
        t_.svc.host.messageBox("有三张不能吃!", "吃牌", Host::Buttons::Ok);
        card.Tag = CardTag::Normal;
        return;
    }
    // Lifts the card by a fifth of its height to mark it as picked: 200 twips for a height of
    // 1000.
    card.Top = nearest(card.Top - 0.2 * card.Height);
    card.Tag = PickTag(step);
    if (kind == pick_.OfferedKind) {
        --pick_.ForcedLeft;
    }
    // The pick can end after 2, 5 or 8 cards, which with the offered card make 3, 6 or 9, or one
    // to three groups of three. It ends at the first of these points where ForcedLeft is 0. With
    // one more copy in hand that is not picked by step 2, steps 3 to 5 ask for three more cards.
    switch (step) {
        case 1:
            s.ChiStep = 2;
            setCaption("请再选1张牌");
            break;
        case 2:
            if (pick_.ForcedLeft == 0) {
                checkPick("请选2张牌/取消吃牌");
            } else {
                s.ChiStep = 3;
                setCaption("逼牌！请再选3张牌");
            }
            break;
        case 5:
            if (pick_.ForcedLeft == 0) {
                checkPick("请选2张牌");
            } else {
                s.ChiStep = 6;
                setCaption("逼牌！请再选3张牌");
            }
            break;
        case 3:
        case 6:
            s.ChiStep = step + 1;
            setCaption("逼牌！请再选2张牌");
            break;
        case 4:
        case 7:
            s.ChiStep = step + 1;
            setCaption("逼牌！请再选1张牌");
            break;
        case 8:
            // No further group can be added after step 8, so copies still unused cancel the whole
            // pick.
            if (pick_.ForcedLeft != 0) {
                t_.svc.host.messageBox("你在搞么得，乱来！", "吃牌", Host::Buttons::Ok);
                ShowGroup(t_, ShowGroupMode::复原);
                s.ChiStep = 1;
                setCaption("请再选1张牌");
                s.CurCode = 0;
            } else {
                checkPick("请选2张牌");
            }
            break;
        default:
            break;
    }
}

// The picked cards and the card on offer must form complete groups (strategy row 30).
void CardHandling::checkPick(const char* failCaption) {
    GameState& s = t_.s;
    // The result is the number of cards that fit no group; 0 accepts the pick, and ChiStep 0 ends
    // it.
    const int left = 整理牌列(t_, 1, t_.module.Strategies[30]);
    if (left == 0) {
        s.ChiStep = 0;
        s.controls.txt吃牌信息.Visible = false;
        return;
    }
    t_.svc.host.messageBox("你怎么了!不能这样吃!", "吃牌", Host::Buttons::Ok);
    ShowGroup(t_, ShowGroupMode::复原);
    s.CurCode = 0;
    s.ChiStep = 1;
    setCaption(failCaption);
}

void CardHandling::cmdCARD_MouseMove(int index, const CardMouse& m) {
    CheckCard(index);
    GameState& s = t_.s;
    if (s.StepText == TableStep::发牌 || s.RaisedSlot == 0 || m.Button != 2 || m.Shift != 0) {
        return;
    }
    const int slot = s.RaisedSlot;
    CardSprite& raised = s.controls.cmdCARD[index];
    if (m.X < 0) {
        const int neighbour = s.SlotTable[1][slot - 1].Card;
        // To the left the card stops at an empty slot, while to the right it may move into one, up
        // to slot 20. One event moves it one slot at most.
        if (neighbour == 0) {
            return;
        }
        raised.Left -= s.CardStepX;
        s.controls.cmdCARD[neighbour].Left += s.CardStepX;
        std::swap(s.SlotTable[1][slot].Card, s.SlotTable[1][slot - 1].Card);
        // The record follows the card, so the next move event goes on from its new slot.
        s.RaisedSlot = slot - 1;
    } else if (m.X > raised.Width && slot < 20) {
        const int neighbour = s.SlotTable[1][slot + 1].Card;
        raised.Left += s.CardStepX;
        if (neighbour != 0) {
            s.controls.cmdCARD[neighbour].Left -= s.CardStepX;
        }
        std::swap(s.SlotTable[1][slot].Card, s.SlotTable[1][slot + 1].Card);
        s.RaisedSlot = slot + 1;
    }
}

void CardHandling::cmdCARD_MouseUp(int index, const CardMouse& m) {
    CheckCard(index);
    GameState& s = t_.s;
    if (s.StepText != TableStep::发牌 && m.Button == 2) {
        s.controls.cmdCARD[0].Visible = false;
    }
    // CardRaised makes sure a card is lowered just once for each time it was raised.
    if (s.RaisedSlot != 0 && m.Button == 2 && m.Shift == 0 && s.CardRaised) {
        s.controls.cmdCARD[index].Top += kRaiseTwips;
        // Raising them in slot order restores the overlap after a drag: each card ends up above
        // the ones in lower slots.
        for (int slot = 1; slot <= 20; ++slot) {
            const int card = s.SlotTable[1][slot].Card;
            if (card != 0) {
                s.controls.bringToFront(card);
            }
        }
        s.CardRaised = false;
    }
}

void CardHandling::Command2_Click() {
    ShowGroup(t_, ShowGroupMode::复原);
    t_.s.ChiStep = 1;
}

void CardHandling::Command1_Click() {
    ShowGroup(t_, ShowGroupMode::复原);
    // With ChiStep at 0, left clicks no longer reach chiPick.
    t_.s.ChiStep = 0;
    t_.s.controls.txt吃牌信息.Visible = false;
}

}  // namespace korvel
