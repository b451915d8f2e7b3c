#pragma once
// The engine's procedures, one file each, all on the Game. Names are the game's own.
#include "engine/Game.h"

namespace korvel {

// Arrange.cpp: runs an op list over one seat's cards; returns the op 99 count (or the result
// of ops 105/100).
int 整理牌列(Game& t, int seat, const OpList& ops);
// Evaluate.cpp: the best arrangement of a seat with the card in play; the take in CurCode,
// CanChi for seat 1, and the win.
void EvaluateHand(Game& t, int seat);
// Chou.cpp: true when the seat may not take the card in play by 碰 or by 吃.
enum class ChouTake { 碰, 吃 };
bool 臭牌(Game& t, int seat, ChouTake take);

// Layout.cpp: the table geometry and the deal stack (发牌), or the stock (底牌).
enum class DealStage { 发牌, 底牌 };
void DealAnimation(Game& t, DealStage stage);
// MoveCard.cpp: moves card control `card` to (left, top): at once (快速, 出摸进牌), in ten steps
// that slow down on a won hand (动画), in eight steps (摸牌, 出手中牌, 亮底牌), or blinks it
// where it lies (闪烁).
enum class CardMotion { 快速, 动画, 摸牌, 出手中牌, 出摸进牌, 亮底牌, 闪烁 };
void MoveCard(Game& t, CardMotion motion, int card, int left, int top);
// Calls.cpp: the spoken name of a card kind (1..20), the call and caption of a group code, and
// the music. A seat that passes its play after a second 跑 or 提 calls "重" as a 提 does.
constexpr int kSoundAgain = 103;
constexpr int kSoundMusicStart = 92;
constexpr int kSoundMusicStop = 94;
void PlayEventSound(Game& t, int code);
// Deal.cpp.
void ShuffleDeck(Game& t);
void DealHand(Game& t);
void StartNewGame(Game& t);

// ShowGroup.cpp: lays the group of CurCode for CurSeat (吃牌), or restores the row (复原).
enum class ShowGroupMode { 吃牌, 复原 };
void ShowGroup(Game& t, ShowGroupMode mode);
// PlayCard.cpp: a card from CurSeat's hand (出手中牌), or the drawn card stays (出摸进牌).
enum class PlayCardAction { 出手中牌, 出摸进牌 };
void PlayCard(Game& t, PlayCardAction action);

// PlayStep.cpp: one step of the turn engine.
void PlayStep(Game& t);
// PlayTimer.cpp: the tick of the play timer.
void tmrPlay_Timer(Game& t);

// Prompts.cpp: the action panel's question to the human: the win, a 吃 or 碰, a 碰 only. A win
// taken answers kHuAnswer; a take answers the group code it makes, a pass 0.
enum class HumanQuestion { 是否胡牌, 吃碰, 碰牌 };
constexpr int kHuAnswer = 98;
int AskHuman(Game& t, HumanQuestion question);

}  // namespace korvel
