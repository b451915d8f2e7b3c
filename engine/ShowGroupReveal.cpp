/*
 * Lays each kind of which a seat holds a fourth copy at the opening, seat by seat and kind by
 * kind. It works from Hand, not from CurCode and CurCard, and puts the cards at each seat's own
 * MeldCursor. It reports each group to the observer itself, since LayGroup returns right after it.
 */
#include "engine/Engine.h"
#include "engine/GroupLaying.h"

namespace korvel::showgroup {

// The opening reveal counts each dealt 提 in PaoCount; a second one puts the seat into the
// skip state 10 (a third keeps it there).
void OpeningReveal(Game& t) {
    GameState& s = t.s;
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int kind = 1; kind <= kKinds; ++kind) {
            KindCopies& copies = s.Hand[seat][kind];
            if (copies[4].Card == 0) {
                continue;
            }
            s.PaoCount[seat] += 1;
            // The count goes from 0 to 1, then from 2 straight to 10; a third group makes 11,
            // which is set back to 10.
            if (s.PaoCount[seat] >= 2) {
                s.PaoCount[seat] = 10;
            }
            std::vector<int> laid;
            for (int copy = 1; copy <= kCopies; ++copy) {
                const int card = copies[copy].Card;
                if (card == 0) {
                    continue;
                }
                PrepareLaidCard(t, card,
                                copy < 4 ? CardPicture::back() : CardPicture::greyFace(kind));
                MoveCard(t, CardMotion::动画, card, s.MeldCursor[seat].Left,
                         s.MeldCursor[seat].Top);
                copies[copy].State = CardState::Laid;
                AdvanceMeldCursor(s, seat);
                // No card is exempt here, and fromSpot is set, so a card lying in slot 21 is also
                // taken out and the row moves up onto the spot.
                CloseUpRow(t, seat, card, true, true);
                laid.push_back(card);
            }
            ApplyGroupGap(s, seat, GroupFamily::PaoTi);
            t.observer->onLay(s, seat, copies[1].Code, laid);
        }
    }
}

}  // namespace korvel::showgroup
