#pragma once
// The table's whole state: cards, hands, the current card, seats, phase strings, flags, counters,
// the public score members, the geometry and the model of the controls. One object, created when
// the table first opens and kept for the rest of the run (it outlives the table window).
#include <optional>
#include <string>

#include "engine/CardModel.h"
#include "engine/Geometry.h"
#include "engine/TableControls.h"
#include "engine/TablePhase.h"

namespace korvel {

// The human's answer on the action panel. When two answers reach one question (a click during
// the 0.2 s pause of another button), the later rank stands: a take over a pass, 碰 over 吃.
enum class PanelAnswer { Pass, Win, Chi, Peng };

struct GameState {
    // Deck and draw position.
    DeckArray Deck;
    int DrawPos = 0;

    // Every copy each seat holds, has laid, played or discarded; and the arrangement copies.
    AllHands Hand;
    SeatHand WorkHand;
    SeatHand WorkHand2;

    // The card in play.
    int CurCard = 0;
    int CurCode = 0;
    // The state an entry of the card in play takes: Empty for the dealer's 21st card, Laid once
    // it is placed in a group, SelfDrawn, Played or Offered.
    CardState CurSource = CardState::Empty;

    // Seats.
    int CurSeat = 0;
    int NextSeat = 0;
    int PrevSeat = 0;
    int DealerSeat = 0;
    int DealStart = 0;

    // Phase.
    TableStatus StatusText = TableStatus::新游戏;
    TableStep StepText = TableStep::新游戏;
    LastMeld LastMeldText = LastMeld::None;

    // Counters and skip states.
    IndexedArray<int, 1, 3> PaoCount;
    IndexedArray<IndexedArray<bool, 1, 20>, 1, 3> ChouFlags;
    int HandXi = 0;
    int HandTun = 0;

    // Flags.
    bool AbortFlag = false;
    bool AutoPlay = false;
    bool WaitDiscard = false;
    bool AutoDiscard = false;
    std::optional<PanelAnswer> Answer;  // set by the panel's handlers, spent by each question
    bool DrawPressed = false;           // the draw prompt was pressed
    bool CanChi = false;
    bool CardRaised = false;

    // Fields of the human's card handling, animation, music and ticker.
    int ChiStep = 0;
    int RaisedSlot = 0;
    int RaisedCard = 0;
    int HiddenKeyMode = 0;
    float AnimDelay = 0;
    int TickerPos = 0;
    std::string TickerText;
    std::string MusicFile;

    // The eleven public score members, in the order the result dialog and saved games use.
    int 玩家得分数 = 0;
    int 南家得分数 = 0;
    int 南家总分数 = 0;
    int 东家得分数 = 0;
    int 东家总分数 = 0;
    int 西家得分数 = 0;
    int 西家总分数 = 0;
    int 牌局数 = 0;
    int 总轮数 = 0;
    int 胡牌数 = 0;
    std::string 胡牌类型;

    // Geometry (twips; ChoiceClipRect in pixels).
    SlotTableArray SlotTable;
    SeatSpots MeldCursor;
    SeatSpots DiscardCursor;
    CardSpot WinRow;
    int CardStepX = 0;
    int CardStepY = 0;
    PixelRect ChoiceClipRect;

    // The window's size as the model holds it: 800 x 600 pixels.
    int TableW = 12000;
    int TableH = 9000;

    TableControls controls;

    // Checked views for code that takes seat and kind as data.
    CardSlot& slot(int seat, int kind, int copy) { return Hand[seat][kind][copy]; }
    int& seatTotal(int seat);
    int& seatScore(int seat);
};

}  // namespace korvel
