#pragma once
// The action panel and the two prompts: the handlers that turn the human's clicks into the
// answer flags the engine waits on. Mouse arguments: Button 1 left, 2 right, 4 middle; Shift
// the sum of 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips from the control's top-left corner.
#include "engine/Game.h"

namespace korvel {

struct PanelMouse {
    int Button = 1;
    int Shift = 0;
    int X = 0;
    int Y = 0;
};

// Every handler of the panel gives its answer through this.
void AnswerPanel(GameState& s, PanelAnswer answer);

void Pic吃碰胡_MouseDown(Game& t, const PanelMouse& m);
void 胡牌按钮_MouseDown(Game& t, const PanelMouse& m);
void 吃牌按钮_MouseDown(Game& t, const PanelMouse& m);
void 碰牌按钮_MouseDown(Game& t, const PanelMouse& m);
void 自动出牌按钮_Click(Game& t);
void 摸牌按钮_Click(Game& t);
// Every 60 ms: the next frame of both prompts.
void tmrCumopai_Timer(Game& t);

}  // namespace korvel
