/*
 * Lays the cards of one group for the current seat, with one function for each family that can be
 * laid. Each function takes the kind from KindInPlay and passes cards through the same steps:
 * prepare the sprite, place it, mark the copy Laid, close up the hand row; the group's gap on the
 * cursor comes last. A fourth card joining a laid group skips the cursor and goes beside the third
 * card instead. The returned card numbers, in laying order, are what the observer is told.
 */
#include "engine/Engine.h"
#include "engine/GroupLaying.h"
#include "engine/TurnState.h"
#include "platform/Numeric.h"

namespace korvel::showgroup {

namespace {

// All four copies of the kind go down together: a 提 face down but the current card, a 跑
// face up.
std::vector<int> LayWholeKind(Game& t, int k, bool won) {
    GameState& s = t.s;
    const int seat = s.CurSeat;
    std::vector<int> laid;
    for (int copy = 1; copy <= kCopies; ++copy) {
        const int card = s.Hand[seat][k][copy].Card;
        if (card == 0) {
            continue;
        }
        // With a 提 whose card in play is copy 4, copies 1 to 3 show their backs and copy 4 its
        // face; if no copy is the card in play, all go face down.
        const bool faceDown = IsTiCode(s.CurCode) && card != s.CurCard;
        PrepareLaidCard(t, card, faceDown ? CardPicture::back() : CardPicture::greyFace(k));
        PlaceLaidCard(t, seat, card, won);
        s.Hand[seat][k][copy].State = CardState::Laid;
        // The card in play is placed without closing up the row; the other cards leave their
        // slots, and the cards left of them move up.
        if (card != s.CurCard) {
            CloseUpRow(t, seat, card, true, false);
        }
        laid.push_back(card);
    }
    ApplyGroupGap(s, seat, GroupFamily::PaoTi);
    return laid;
}

// The fourth card joins the seat's 碰 or 偎 already on the table, beside its third card. A 跑
// turns a face-down 偎 face up; a 提 leaves it as it lies.
std::vector<int> LayFourthCard(Game& t, int k) {
    GameState& s = t.s;
    KindCopies& copies = s.Hand[s.CurSeat][k];
    if (IsPaoCode(s.CurCode)) {
        for (int copy = 1; copy <= 3; ++copy) {
            if (copies[copy].Card != 0) {
                Sprite(t, copies[copy].Card).Picture = CardPicture::greyFace(k);
            }
        }
    }
    const CardSprite& third =
        copies[3].Card != 0 ? Sprite(t, copies[3].Card) : Sprite(t, s.CurCard);
    // The place comes from the third card, not from MeldCursor, which has already moved on past
    // this group. It is read before MoveCard because `third` may be the sprite of the card in play
    // itself, when copy slot 3 is empty.
    const int left = nearest(third.Left + 0.6 * s.CardStepX);
    const int top = third.Top;
    CardSprite& card = Sprite(t, s.CurCard);
    card.Picture = CardPicture::greyFace(k);
    card.Enabled = true;
    MoveCard(t, CardMotion::动画, s.CurCard, left, top);
    s.controls.bringToFront(s.CurCard);
    card.Tag = CardTag::亮出;
    // The copy slot holding the card in play is searched for, since it need not be the last one;
    // kCopies stands when no slot matches.
    int fourth = kCopies;
    for (int copy = 1; copy <= kCopies; ++copy) {
        fourth = copies[copy].Card == s.CurCard ? copy : fourth;
    }
    copies[fourth].State = CardState::Laid;
    return {s.CurCard};
}

}  // namespace

std::vector<int> LayPaoTi(Game& t, bool won) {
    GameState& s = t.s;
    s.LastMeldText = LastMeld::跑提偎;
    const int k = KindInPlay(s);
    CheckSeat(s.CurSeat);
    // Copy 1 tells the two cases apart: if it is already Laid, the group is on the table and just
    // the fourth card is added. This has to be read before laying, as LayWholeKind marks the
    // copies Laid.
    std::vector<int> laid = s.Hand[s.CurSeat][k][1].State != CardState::Laid
                                ? LayWholeKind(t, k, won)
                                : LayFourthCard(t, k);
    // A win keeps its CurCode; otherwise the code is spent here, so a caller that still needs it
    // must save it before the call.
    if (s.StatusText != TableStatus::胡牌) {
        s.CurCode = 0;
    }
    return laid;
}

std::vector<int> LayPengWei(Game& t, bool won) {
    GameState& s = t.s;
    const int k = KindInPlay(s);
    const int seat = s.CurSeat;
    CheckSeat(seat);
    const bool wei = IsWeiCode(s.CurCode);
    const bool seen = wei && WeiKindSeen(s, k);
    KindCopies& copies = s.Hand[seat][k];
    std::vector<int> laid;
    for (int copy = 1; copy <= kCopies; ++copy) {
        const int card = copies[copy].Card;
        // Only copies marked with the current code belong to this group; a copy already on the
        // table or an empty slot is passed over.
        if (copies[copy].Code != s.CurCode || copies[copy].State == CardState::Laid || card == 0) {
            continue;
        }
        s.LastMeldText = wei ? LastMeld::跑提偎 : LastMeld::吃牌;
        PrepareLaidCard(t, card, wei ? CardPicture::back() : CardPicture::greyFace(k));
        // A seen 偎 always shows the card of copy slot 3, whichever copy is being laid.
        if (seen && copies[3].Card != 0) {
            // Done after PrepareLaidCard, which gives a 偎 card its back: on copy 3's own pass the
            // face would otherwise be covered again.
            Sprite(t, copies[3].Card).Picture = CardPicture::greyFace(k);
        }
        PlaceLaidCard(t, seat, card, won);
        copies[copy].State = CardState::Laid;
        if (card != s.CurCard) {
            CloseUpRow(t, seat, card, false, false);
        }
        laid.push_back(card);
    }
    ApplyGroupGap(s, seat, GroupFamily::PengWei);
    return laid;
}

std::vector<int> LayChi(Game& t, bool won) {
    GameState& s = t.s;
    s.LastMeldText = LastMeld::吃牌;
    const int k = KindInPlay(s);
    const int seat = s.CurSeat;
    CheckSeat(seat);
    std::vector<int> laid;
    // A mixed group names one kind twice, as in 13, 13, 3. The first pass marks a copy of 13 Laid,
    // so the second pass skips it and takes another copy.
    for (int v : ChiLayOrder(s.CurCode, k)) {
        KindCopies& copies = s.Hand[seat][v];
        for (int copy = 1; copy <= kCopies; ++copy) {
            const int card = copies[copy].Card;
            if (copies[copy].Code != s.CurCode || copies[copy].State == CardState::Laid ||
                card == 0) {
                continue;
            }
            PrepareLaidCard(t, card, CardPicture::greyFace(v));
            PlaceLaidCard(t, seat, card, won);
            copies[copy].State = CardState::Laid;
            if (card != s.CurCard) {
                CloseUpRow(t, seat, card, false, false);
            }
            laid.push_back(card);
            // One card for each entry of the order; without this, every copy of the kind carrying
            // the code would go down at once.
            break;
        }
    }
    ApplyGroupGap(s, seat, GroupFamily::Chi);
    return laid;
}

}  // namespace korvel::showgroup
