#pragma once
// The engine's procedures, one file each, all on the Game. Names are the game's own.
#include <string>
#include <string_view>

#include "engine/Game.h"

namespace korvel {

// Arrange.cpp: runs an op list over one seat's cards; returns the op 99 count (or the result
// of ops 105/100).
int 整理牌列(Game& t, int seat, const OpList& ops);
// Evaluate.cpp: the best arrangement of a seat with the card in play; the take in CurCode,
// CanChi for seat 1, and the win.
void EvaluateHand(Game& t, int seat);
// Chou.cpp: true when the seat may not take the card in play by "碰" or "吃".
bool 臭牌(Game& t, int seat, const std::string& mode);

// Layout.cpp: the table geometry and the deal stack ("发牌"), the stock ("底牌").
void DealAnimation(Game& t, const std::string& mode);
// MoveCard.cpp: moves card control `card` to (left, top) in the manner of `mode`.
void MoveCard(Game& t, std::string_view mode, int card, int left, int top);
// Calls.cpp: the spoken call or card name, its caption, and the music codes 92 and 94.
void PlayEventSound(Game& t, int code);
// Deal.cpp.
void ShuffleDeck(Game& t);
void DealHand(Game& t);
void StartNewGame(Game& t);

// ShowGroup.cpp: lays the group of CurCode for CurSeat ("吃牌"), or restores the row ("复原").
void ShowGroup(Game& t, const std::string& mode);
// PlayCard.cpp: "出手中牌" (a card from CurSeat's hand) or "出摸进牌" (the drawn card stays).
void PlayCard(Game& t, const std::string& action);

// PlayStep.cpp: one step of the turn engine.
void PlayStep(Game& t);
// PlayTimer.cpp: the tick of the 200 ms play timer.
void tmrPlay_Timer(Game& t);

// Prompts.cpp: the action panel's question to the human ("是否胡牌", "吃碰", "碰牌").
int AskHuman(Game& t, const std::string& question);

}  // namespace korvel
