/*
 * Drives ShowGroup on a headless table and checks how it takes a group of cards out of a seat's
 * hand and puts it on the table. A test enters cards through HandFixture, spreads them into slots
 * with RowLayout, adds the card in play where one is needed and calls ShowGroup; the assertions
 * then read hand slots, sprites, cursors and the lays collected by LayRecorder. These helpers
 * share the one GameState inside the table. StatusText picks the path, 忙 for ordinary melds, 开局
 * for the opening reveal and 胡牌 for a win, so it must be set before the call.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/TurnState.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/engine/ShowGroupTestTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;
using testing::RowLayout;

// The defaulted comparison covers seat, code and the card list in order, so an expected Lay also
// fixes the order in which a group's cards go down.
struct Lay {
    int seat, code;
    std::vector<int> cards;
    bool operator==(const Lay&) const = default;
};

struct LayRecorder : Observer {
    std::vector<Lay> lays;
    void onLay(const GameState&, int seat, int code, const std::vector<int>& cards) override {
        lays.push_back({seat, code, cards});
    }
};

// Members are built in the order written. tt must come first because s refers into it, and hands
// and rows take s in turn.
struct ShowGroupFixture : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};
    RowLayout rows{s};
    LayRecorder recorder;

    void SetUp() override {
        testing::SetTableGeometry(s);
        tt.table.observer = &recorder;
        s.StatusText = TableStatus::忙;
        seatToAct(1);
    }
    void seatToAct(int seat) { SetCurSeat(s, seat); }
    // The card in play, entered in the seat's hand with the group's code.
    int current(int seat, int kind, int code, CardState state) {
        // The card is entered in the seat's hand so that ShowGroup can find it as part of the
        // group, and its sprite goes to the spot of slot 21. CurCode is overwritten here, so a
        // test that needs another code sets it afterwards. The seat to act is not changed.
        const int card = hands.setCurrent(kind, state);
        hands.addCard(seat, card, code, state);
        rows.at(card, s.SlotTable[seat][21].Left, s.SlotTable[seat][21].Top);
        s.CurCode = code;
        return card;
    }
    const CardSprite& card(int c) const { return s.controls.cmdCARD[c]; }
    int left(int c) const { return card(c).Left; }
    void expectLaid(int seat, int kind, int copy) {
        const CardSlot& slot = s.Hand[seat][kind][copy];
        EXPECT_EQ(slot.State, CardState::Laid) << kind << "/" << copy;
        EXPECT_EQ(card(slot.Card).Tag, CardTag::亮出) << slot.Card;
        EXPECT_TRUE(card(slot.Card).Enabled) << slot.Card;
    }
};

// --- The opening reveal --------------------------------------------------------------------

TEST_F(ShowGroupFixture, RevealLaysADealtTiFaceDownButTheFourthCard) {
    s.StatusText = TableStatus::开局;
    s.LastMeldText = LastMeld::吃牌;
    s.CurCode = 0;
    hands.set(2, "1 2 5x4:103 9");
    rows.layRow(2);
    ShowGroup(tt.table, ShowGroupMode::吃牌);

    EXPECT_EQ(s.PaoCount[2], 1);
    // Cards are numbered four to a kind, so kind 5 owns 4 * 4 + 1 = 17 up to 20, and kind 9 starts
    // at 33.
    const std::vector<int> fives{17, 18, 19, 20};
    EXPECT_EQ(recorder.lays, (std::vector<Lay>{{2, 103, fives}}));
    const int lefts[] = {10703, 10984, 11265, 11546};
    for (int copy = 1; copy <= 4; ++copy) {
        expectLaid(2, 5, copy);
        const CardSprite& c = card(fives[copy - 1]);
        EXPECT_EQ(c.Picture, copy < 4 ? CardPicture::back() : CardPicture::greyFace(5));
        EXPECT_EQ(c.Left, lefts[copy - 1]);
        EXPECT_EQ(c.Top, 6057);
    }
    // Seat 2's groups climb from the bottom. Each takes two steps of 318, so the next one starts
    // at 5421, while Left is back at 10703.
    EXPECT_EQ(s.MeldCursor[2].Top, 6057 - 2 * 318);
    EXPECT_EQ(s.MeldCursor[2].Left, 10703);
    // row() starts at slot 1, so index 17 is slot 18. Three of the seven cards are left and close
    // up to the right end of the row.
    std::vector<int> expectedRow(21, 0);
    expectedRow[17] = 1;   // slot 18
    expectedRow[18] = 5;   // slot 19
    expectedRow[19] = 33;  // slot 20
    EXPECT_EQ(rows.row(2), expectedRow);
    EXPECT_TRUE(rows.rowInPlace(2));
    EXPECT_TRUE(tt.waves.calls.empty());
    EXPECT_EQ(s.CurSource, CardState::Laid);
    EXPECT_EQ(s.LastMeldText, LastMeld::吃牌);
}

TEST_F(ShowGroupFixture, RevealCountsOneTwoAndThreeTi) {
    s.StatusText = TableStatus::开局;
    hands.set(1, "3x4:103 6");
    hands.set(2, "2x4:103 12x4:101 7");
    hands.set(3, "4x4:103 14x4:101 15x4:101");
    for (int seat = 1; seat <= 3; ++seat) {
        rows.layRow(seat);
    }
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    // Groups coded 101 and 103 both count. One group gives 1, two give 10 and a third leaves it at
    // 10, so PaoCount is no plain tally; the six lays are 1 + 2 + 3.
    EXPECT_EQ(s.PaoCount[1], 1);
    EXPECT_EQ(s.PaoCount[2], 10);
    EXPECT_EQ(s.PaoCount[3], 10);
    EXPECT_EQ(recorder.lays.size(), 6U);
    // Seat 3's lines run downwards, one per group.
    EXPECT_EQ(s.MeldCursor[3].Top, 3 * 2 * 318);
    EXPECT_EQ(card(s.Hand[3][15][4].Card).Top, 2 * 2 * 318);
    EXPECT_EQ(card(s.Hand[3][15][4].Card).Picture, CardPicture::greyFace(15));
    EXPECT_EQ(card(s.Hand[3][15][1].Card).Picture, CardPicture::back());
    EXPECT_EQ(rows.row(3), std::vector<int>(21, 0));
}

TEST_F(ShowGroupFixture, RevealOfTheDealersTwentyFirstCardShiftsTheRowOntoTheSpot) {
    s.StatusText = TableStatus::开局;
    // Card 61 is the dealer's 21st card and the last copy of kind 16 it was dealt.
    for (int c : {62, 63, 64, 61}) {
        // Adding 61 last puts it in copy slot 4, whose card is shown face up, although its number
        // is the lowest of the kind. The picture checks thus tell slot order from card-number
        // order.
        hands.addCard(1, c, 101, CardState::InHand);
    }
    hands.add(1, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 17 18");
    rows.layRow(1, 61);
    s.CurCard = 61;
    ShowGroup(tt.table, ShowGroupMode::吃牌);

    EXPECT_EQ(card(61).Picture, CardPicture::greyFace(16));
    EXPECT_EQ(card(62).Picture, CardPicture::back());
    EXPECT_EQ(left(61), 1950);  // the fourth place: 1107, 1388, 1669, 1950
    EXPECT_EQ(s.MeldCursor[1].Left, 2653);
    // Seventeen cards remain. With slot 21 filled they run from slot 5 to slot 21, where an
    // ordinary row would end at slot 20.
    const std::vector<int> row = rows.row(1);
    EXPECT_EQ(row[3], 0);  // slot 4
    EXPECT_EQ(row[4], 1);  // slot 5: the first card of the row
    EXPECT_EQ(row[19], s.Hand[1][17][1].Card);
    EXPECT_EQ(row[20], s.Hand[1][18][1].Card);  // slot 21, the current-card spot
    EXPECT_TRUE(rows.rowInPlace(1));
    EXPECT_EQ(s.CurCard, 61);
}

// --- Restore ("复原") -----------------------------------------------------------------------

TEST_F(ShowGroupFixture, RestorePutsTheRowBackAndClearsTheCode) {
    hands.set(1, "2 7 10");
    rows.layRow(1);
    // Card 5 is pulled off its slot and cards 5 and 37 wear pick tags, as in a half-made choice.
    // One restore must undo both.
    rows.at(5, 100, 100);
    s.controls.cmdCARD[5].Tag = PickTag(1);
    s.controls.cmdCARD[37].Tag = PickTag(2);
    s.controls.cmdCARD[25].Picture = CardPicture::face(7);
    s.CurCode = 301;
    ShowGroup(tt.table, ShowGroupMode::复原);
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_TRUE(rows.rowInPlace(1));
    for (int c : {5, 25, 37}) {
        EXPECT_EQ(card(c).Tag, CardTag::Normal);
    }
    EXPECT_EQ(card(25).Picture, CardPicture::face(7));
}

TEST_F(ShowGroupFixture, RestoreOfAnEmptyRowOnlyClearsTheCode) {
    // Seat 1 is to act and holds nothing. The filled row is seat 2's, so its displaced card 9 must
    // stay at 10, which shows that the restore keeps to the acting seat.
    hands.set(2, "3 4");
    rows.layRow(2);
    rows.at(9, 10, 10);
    s.CurCode = 202;
    ShowGroup(tt.table, ShowGroupMode::复原);
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_EQ(left(9), 10);
    EXPECT_EQ(card(9).Tag, CardTag::Normal);
}

// --- The 吃 family ---------------------------------------------------------------------------

TEST_F(ShowGroupFixture, ChiOfErQiShiWithTheSevenLaysTwoTenSeven) {
    hands.set(1, "2:301 4 10:301");
    rows.layRow(1);
    const int seven = current(1, 7, 301, CardState::Offered);
    s.LastMeldText = LastMeld::跑提偎;
    ShowGroup(tt.table, ShowGroupMode::吃牌);

    // The 2 and the 10 go down before the card in play, at 1107, 1388 and 1669. The cursor then
    // skips a full CardStepX, 1950 + 469 = 2419.
    EXPECT_EQ(recorder.lays, (std::vector<Lay>{{1, 301, {5, 37, seven}}}));
    EXPECT_EQ(left(5), 1107);
    EXPECT_EQ(left(37), 1388);
    EXPECT_EQ(left(seven), 1669);
    EXPECT_EQ(card(37).Top, 6875);
    EXPECT_EQ(card(seven).Picture, CardPicture::greyFace(7));
    expectLaid(1, 2, 1);
    expectLaid(1, 10, 1);
    expectLaid(1, 7, 1);
    EXPECT_EQ(s.MeldCursor[1].Left, 1950 + 469);
    EXPECT_EQ(s.CurCode, 301);
    EXPECT_EQ(s.LastMeldText, LastMeld::吃牌);
    EXPECT_EQ(s.CurSource, CardState::Laid);
    std::vector<int> expectedRow(21, 0);
    expectedRow[19] = 13;  // the 四 closes up into slot 20
    EXPECT_EQ(rows.row(1), expectedRow);
    EXPECT_TRUE(rows.rowInPlace(1));
}

TEST_F(ShowGroupFixture, MixedGroupFindsTheOtherCopyTheSecondTime) {
    // Two of the three 14s carry the group's code and the third carries 0. After laying 53 the
    // search must go on to 54, and it must leave 55 in the hand even though its kind fits.
    hands.set(3, "14x2:601 14:0");
    rows.layRow(3);
    seatToAct(3);
    const int four = current(3, 4, 601, CardState::Offered);
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    EXPECT_EQ(recorder.lays, (std::vector<Lay>{{3, 601, {53, 54, four}}}));
    EXPECT_EQ(s.Hand[3][14][3].State, CardState::InHand);
    EXPECT_EQ(s.MeldCursor[3].Top, 2 * 318);
    EXPECT_EQ(s.MeldCursor[3].Left, -67);
    EXPECT_EQ(rows.row(3)[19], 55);
}

TEST_F(ShowGroupFixture, FurtherGroupOfTheSameKindIsLaidBySettingTheCodeAgain) {
    // The two groups share kind 4. Code 502 takes the 6, the 5 and the card in play; code 602
    // takes the 14 and both 4s from the hand. Matching by kind alone would mix them up.
    hands.set(2, "4x2:602 5:502 6:502 14:602");
    rows.layRow(2);
    seatToAct(2);
    const int four = current(2, 4, 502, CardState::Offered);
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    EXPECT_EQ(recorder.lays.back(), (Lay{2, 502, {21, 17, four}}));
    // The taker's other group holding the kind: the caller sets its code and lays it too.
    s.CurCode = 602;
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    EXPECT_EQ(recorder.lays.back(), (Lay{2, 602, {53, 13, 14}}));
    EXPECT_EQ(s.MeldCursor[2].Top, 6057 - 4 * 318);
    EXPECT_EQ(rows.row(2), std::vector<int>(21, 0));
}

// --- The 碰/偎 family ------------------------------------------------------------------------

TEST_F(ShowGroupFixture, PengShowsItsFacesAndKeepsTheCode) {
    hands.set(1, "1 6x2:206 8");
    rows.layRow(1);
    const int six = current(1, 6, 206, CardState::Offered);
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    for (int c : {21, 22, six}) {
        EXPECT_EQ(card(c).Picture, CardPicture::greyFace(6)) << c;
    }
    // The code survives a 碰, as it does a 吃, whereas the 跑/提 tests below expect it cleared to 0.
    EXPECT_EQ(s.CurCode, 206);
    EXPECT_EQ(s.LastMeldText, LastMeld::吃牌);
    EXPECT_EQ(s.MeldCursor[1].Left, 2654);  // 1950 + 703.5, to the even neighbour
    ASSERT_EQ(tt.waves.calls.size(), 1U);
    EXPECT_NE(tt.waves.calls[0].path.find("碰.WAV"), std::string::npos);
    std::vector<int> expectedRow(21, 0);
    expectedRow[18] = 1;
    expectedRow[19] = 29;
    EXPECT_EQ(rows.row(1), expectedRow);
}

struct SeenWeiCase {
    const char* prevSeatHolds;
    const char* nextSeatHolds;
    bool shown;
};

class WeiShowingTest : public ShowGroupFixture,
                       public ::testing::WithParamInterface<SeenWeiCase> {};

TEST_P(WeiShowingTest, ASeenWeiShowsTheCardOfCopySlotThreeOnly) {
    // Seat 1 draws the third 9. Seat 3 gets prevSeatHolds and seat 2 nextSeatHolds, because the
    // same state can count at one neighbour and not at the other.
    const SeenWeiCase& c = GetParam();
    hands.set(1, "9x2:204");
    hands.set(3, c.prevSeatHolds);
    hands.set(2, c.nextSeatHolds);
    rows.layRow(1);
    const int drawn = current(1, 9, 204, CardState::SelfDrawn);
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    EXPECT_EQ(card(33).Picture, CardPicture::back());
    EXPECT_EQ(card(34).Picture, CardPicture::back());
    EXPECT_EQ(card(drawn).Picture, c.shown ? CardPicture::greyFace(9) : CardPicture::back());
    EXPECT_EQ(s.LastMeldText, LastMeld::跑提偎);
    EXPECT_EQ(s.CurCode, 204);
}

// A 9 entered with state 5 opens the group from either neighbour, and one with state 6 only from
// seat 2. With state 1 at seat 2 the group stays closed.
INSTANTIATE_TEST_SUITE_P(WhoHasSeenTheKind, WeiShowingTest,
                         ::testing::Values(SeenWeiCase{"9@5", "", true},
                                           SeenWeiCase{"9@6", "", false},
                                           SeenWeiCase{"", "9@6", true},
                                           SeenWeiCase{"", "9@5", true},
                                           SeenWeiCase{"3", "9:0@1", false}));

// --- The 跑/提 family ------------------------------------------------------------------------

TEST_F(ShowGroupFixture, TiFromTheSeatsOwnDrawShowsOnlyTheDrawnCard) {
    hands.set(2, "8x3:103 11");
    rows.layRow(2);
    seatToAct(2);
    const int drawn = current(2, 8, 103, CardState::SelfDrawn);
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    for (int copy = 1; copy <= 3; ++copy) {
        EXPECT_EQ(card(s.Hand[2][8][copy].Card).Picture, CardPicture::back());
        expectLaid(2, 8, copy);
    }
    EXPECT_EQ(card(drawn).Picture, CardPicture::greyFace(8));
    expectLaid(2, 8, 4);
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_EQ(s.LastMeldText, LastMeld::跑提偎);
    EXPECT_EQ(s.MeldCursor[2].Top, 6057 - 2 * 318);
    EXPECT_EQ(rows.row(2)[19], 41);
}

TEST_F(ShowGroupFixture, PaoOfAPlayedCardShowsAllFour) {
    hands.set(3, "8x3:104");
    rows.layRow(3);
    seatToAct(3);
    const int played = current(3, 8, 104, CardState::Offered);
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    for (int copy = 1; copy <= 4; ++copy) {
        EXPECT_EQ(card(s.Hand[3][8][copy].Card).Picture, CardPicture::greyFace(8));
    }
    EXPECT_EQ(recorder.lays, (std::vector<Lay>{{3, 104, {29, 30, 31, played}}}));
    EXPECT_EQ(s.CurCode, 0);
}

struct FourthCardCase {
    int code;
    bool faceUp;
};

class FourthCardTest : public ShowGroupFixture,
                       public ::testing::WithParamInterface<FourthCardCase> {};

TEST_P(FourthCardTest, JoinsTheLaidWeiBesideItsThirdCard) {
    const FourthCardCase& c = GetParam();
    hands.set(1, "9x3:204@1 3");
    rows.layRow(1);
    for (int copy = 1; copy <= 3; ++copy) {
        rows.at(32 + copy, 1107 + (copy - 1) * 281, 6875);
        s.controls.cmdCARD[32 + copy].Picture = CardPicture::back();
    }
    // The cursor is put at 2000, away from the 1950 where the group ends, so a card placed beside
    // the third one can be told from a card placed at the cursor. It must still be 2000
    // afterwards, as no new group is opened.
    s.MeldCursor[1].Left = 2000;
    const int fourth = current(1, 9, c.code, CardState::Offered);
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    for (int copy = 1; copy <= 3; ++copy) {
        EXPECT_EQ(card(32 + copy).Picture,
                  c.faceUp ? CardPicture::greyFace(9) : CardPicture::back());
    }
    EXPECT_EQ(card(fourth).Picture, CardPicture::greyFace(9));
    EXPECT_EQ(left(fourth), 1669 + 281);  // 1669 + 281.4
    EXPECT_EQ(card(fourth).Top, 6875);
    expectLaid(1, 9, 4);
    EXPECT_EQ(s.MeldCursor[1].Left, 2000);
    EXPECT_EQ(recorder.lays, (std::vector<Lay>{{1, c.code, {fourth}}}));
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_EQ(rows.row(1)[19], 9);
}

// Code 104 turns the three laid cards face up along with the fourth; code 103 leaves them face
// down and shows the fourth alone.
INSTANTIATE_TEST_SUITE_P(PaoOrTi, FourthCardTest,
                         ::testing::Values(FourthCardCase{104, true}, FourthCardCase{103, false}));

// --- A won hand ------------------------------------------------------------------------------

TEST_F(ShowGroupFixture, AWonPengGoesIntoTheWinRowAfterTheWinIsSettled) {
    hands.set(2, "6x2:206 9");
    rows.layRow(2);
    seatToAct(2);
    const int six = current(2, 6, 206, CardState::Offered);
    s.StatusText = TableStatus::胡牌;
    s.DealerSeat = 2;
    s.HandTun = 2;
    s.南家总分数 = s.东家总分数 = s.西家总分数 = 30;
    int totalSeenByDialog = 0;
    // The callback runs inside ShowGroup and reads the total at that moment. With HandTun 2 the
    // winner gains 2 * 2, so 34 proves that the settlement came before the dialog and not merely
    // before the return.
    tt.host.onResultDialog = [&](const GameState& shown) { totalSeenByDialog = shown.东家总分数; };
    const CardSpot meld = s.MeldCursor[2];
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    EXPECT_EQ(s.胡牌数, 1);
    EXPECT_EQ(totalSeenByDialog, 34);
    EXPECT_EQ(tt.host.resultDialogs, 1);
    EXPECT_EQ(recorder.lays.front(), (Lay{2, 206, {21, 22, six}}));
    EXPECT_EQ(left(21), 4893);
    EXPECT_EQ(left(22), 4893 + 738);
    EXPECT_EQ(card(21).Top, 2048);
    for (int copy = 1; copy <= 3; ++copy) {
        EXPECT_EQ(s.Hand[2][6][copy].State, CardState::Laid);
    }
    EXPECT_EQ(s.MeldCursor[2].Left, meld.Left);  // only the group's gap moves it
    EXPECT_EQ(s.CurCode, 206);
    EXPECT_EQ(rows.row(2)[19], 33);
}

TEST_F(ShowGroupFixture, AnAbortedWinIsSettledButNotShown) {
    hands.set(1, "6x2:206");
    rows.layRow(1);
    current(1, 6, 206, CardState::Offered);
    s.StatusText = TableStatus::胡牌;
    s.DealerSeat = 1;
    s.HandTun = 1;
    s.AbortFlag = true;
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    EXPECT_EQ(s.胡牌数, 1);
    // The abort stops the laying and the dialog but not the accounts: with HandTun 1 the winner
    // still scores 2 * 1.
    EXPECT_EQ(s.南家得分数, 2);
    EXPECT_EQ(tt.host.resultDialogs, 0);
    EXPECT_EQ(s.Hand[1][6][1].State, CardState::InHand);
}

// --- Failure paths -------------------------------------------------------------------------

TEST_F(ShowGroupFixture, AbortLaysNothingAndSoundsNothing) {
    hands.set(1, "6x2:206");
    rows.layRow(1);
    current(1, 6, 206, CardState::Offered);
    s.AbortFlag = true;
    // Offered and the visible picture are set so that their reset can be seen. Both are reset even
    // on an abort, while hand, sounds and lays stay untouched.
    s.CurSource = CardState::Offered;
    s.controls.Pic吃碰胡.Visible = true;
    const AllHands before = s.Hand;
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    EXPECT_EQ(s.Hand, before);
    EXPECT_EQ(s.CurSource, CardState::Laid);
    EXPECT_FALSE(s.controls.Pic吃碰胡.Visible);
    EXPECT_TRUE(tt.waves.calls.empty());
    EXPECT_TRUE(recorder.lays.empty());
}

TEST_F(ShowGroupFixture, ACodeOfNoFamilyLaysNothing) {
    hands.set(1, "12:701");
    rows.layRow(1);
    current(1, 12, 701, CardState::Offered);
    s.LastMeldText = LastMeld::跑提偎;
    // The whole hand is copied and compared, so a change to one slot would fail. 701 matches none
    // of the 吃, 碰/偎 or 跑/提 paths, and the cursor, the code and LastMeldText must not move either.
    const AllHands before = s.Hand;
    const CardSpot cursor = s.MeldCursor[1];
    ShowGroup(tt.table, ShowGroupMode::吃牌);
    EXPECT_EQ(s.Hand, before);
    EXPECT_EQ(s.MeldCursor[1], cursor);
    EXPECT_EQ(s.CurCode, 701);
    EXPECT_EQ(s.LastMeldText, LastMeld::跑提偎);
}

}  // namespace
}  // namespace korvel
