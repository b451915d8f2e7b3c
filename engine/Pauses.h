#pragma once
// Every pause of the game and the beat of its timers, in one place. Pauses are in seconds of
// the table's clock (the virtual pump in tests), timer intervals in milliseconds.
namespace korvel::pause {

// A card moving across the table: one of its steps, and a step on the won-hand display.
constexpr float kAnimationStep = 0.03f;
constexpr double kWonHandStep = 0.08;
// Each half of a card's blink.
constexpr double kBlink = 0.5;
// The deal: after each card flies, and after the whole stack is laid out.
constexpr double kAfterDealtCard = 0.01;
constexpr double kAfterDealStack = 1.0;
// A drawn card turning face up; a button of the action panel going down.
constexpr double kTurnUp = 0.2;
constexpr double kPanelPress = 0.2;
// Before a seat takes a drawn card, lays a 跑 or 提 of it, or takes its win.
constexpr double kBeforeTake = 0.8;
// The stock shown face up at the end of a won hand; the result shown while the computer plays
// for the human; between the end of a hand and the next deal.
constexpr double kStockShown = 2.0;
constexpr double kResultShown = 1.0;
constexpr double kBetweenHands = 0.5;

// The table's timers.
constexpr int kStartGameMs = 100;
constexpr int kPlayMs = 200;
constexpr int kPromptAnimationMs = 60;
constexpr int kMusicLightMs = 800;
constexpr int kTickerMs = 600;

}  // namespace korvel::pause
