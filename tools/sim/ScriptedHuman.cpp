#include "tools/sim/ScriptedHuman.h"

#include "engine/Prompts.h"

namespace korvel::sim {

ScriptedHuman::ScriptedHuman(Table& table, VirtualPump& pump, Mode mode)
    : t_(table), pump_(pump), mode_(mode) {}

void ScriptedHuman::install() {
    pump_.setIdleHandler([this] { onIdle(); });
}

bool ScriptedHuman::questionWaits() const {
    return t_.s.controls.Pic吃碰胡.Visible && !t_.s.PromptAnswered && t_.s.ChiStep == 0;
}

bool ScriptedHuman::drawWaits() const {
    return t_.s.controls.摸牌按钮.Visible && !t_.s.ContinueFlag;
}

bool ScriptedHuman::playWaits() const {
    return t_.s.WaitDiscard && t_.s.controls.自动出牌按钮.Visible;
}

void ScriptedHuman::onIdle() {
    if (busy_) {
        return;
    }
    const bool question = questionWaits();
    const bool playing = playWaits();
    const bool drawing = drawWaits();
    if (!question && !playing && !drawing) {
        return;
    }
    if (mode_ == Mode::Auto) {
        if (!t_.s.AutoPlay) {
            answer(&ScriptedHuman::playForMe);
        }
        return;
    }
    if (question) {
        answer(&ScriptedHuman::answerQuestion);
    } else if (playing) {
        answer(&ScriptedHuman::play);
    } else {
        answer(&ScriptedHuman::draw);
    }
}

// The answer arrives as an input event of its own; a handler that waits (the buttons pause
// 0.2 s) serves events meanwhile, and no second answer is given until it is done.
void ScriptedHuman::answer(void (ScriptedHuman::*act)()) {
    busy_ = true;
    pump_.post([this, act] {
        (this->*act)();
        busy_ = false;
    });
}

void ScriptedHuman::answerQuestion() {
    const TableState& s = t_.s;
    const TableControls& c = s.controls;
    const bool pengOffered = s.CurCode == 202 || s.CurCode == 206;
    if (c.胡牌按钮.Enabled) {
        ++counts_.winsTaken;
        胡牌按钮_MouseDown(t_, PanelMouse{1, 0, 450, 360});
    } else if (c.碰牌按钮.Enabled && pengOffered) {
        ++counts_.pengsTaken;
        碰牌按钮_MouseDown(t_, PanelMouse{1, 0, 450, 360});
    } else {
        ++counts_.passes;
        Pic吃碰胡_MouseDown(t_, PanelMouse{2, 0, 60, 60});
    }
}

void ScriptedHuman::draw() {
    ++counts_.draws;
    摸牌按钮_Click(t_);
}

void ScriptedHuman::play() {
    ++counts_.plays;
    自动出牌按钮_Click(t_);
}

void ScriptedHuman::playForMe() {
    ++counts_.autoPlays;
    t_.s.AutoPlay = true;
}

}  // namespace korvel::sim
