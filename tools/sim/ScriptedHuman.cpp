#include "tools/sim/ScriptedHuman.h"

#include "engine/GroupCodes.h"
#include "engine/Prompts.h"

namespace korvel::sim {

namespace {

// Inside the card, well clear of its edges.
constexpr CardMouse kLeftClick{1, 0, 300, 800};

bool isPickRefusal(const std::string& text) {
    return text == "你怎么了!不能这样吃!" || text == "你在搞么得，乱来！" ||
           text == "有三张不能吃!";
}

}  // namespace

ScriptedHuman::ScriptedHuman(Game& table, VirtualPump& pump, Mode mode, const AnsweringHost& host)
    : t_(table), pump_(pump), mode_(mode), host_(host), cards_(table) {}

void ScriptedHuman::install() {
    pump_.setIdleHandler([this] { onIdle(); });
}

bool ScriptedHuman::questionWaits() const {
    return t_.s.controls.Pic吃碰胡.Visible && !t_.s.Answer && t_.s.ChiStep == 0;
}

bool ScriptedHuman::drawWaits() const {
    return t_.s.controls.摸牌按钮.Visible && !t_.s.DrawPressed;
}

bool ScriptedHuman::playWaits() const {
    return t_.s.WaitDiscard && t_.s.controls.自动出牌按钮.Visible;
}

bool ScriptedHuman::pickWaits() const {
    return t_.s.ChiStep >= 1 && t_.s.ChiStep <= 8 && t_.s.controls.txt吃牌信息.Visible;
}

void ScriptedHuman::onIdle() {
    if (busy_) {
        return;
    }
    if (pickWaits()) {
        answer(pick_ ? &ScriptedHuman::clickNextCard : &ScriptedHuman::cancelPick);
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
    const GameState& s = t_.s;
    const TableControls& c = s.controls;
    const bool pengOffered = GroupCodeOf(s.CurCode).call == GroupCall::碰;
    if (c.胡牌按钮.Enabled) {
        ++counts_.winsTaken;
        胡牌按钮_MouseDown(t_, PanelMouse{1, 0, 450, 360});
    } else if (c.碰牌按钮.Enabled && pengOffered) {
        ++counts_.pengsTaken;
        碰牌按钮_MouseDown(t_, PanelMouse{1, 0, 450, 360});
    } else if (chiOffered()) {
        startChi();
    } else {
        ++counts_.passes;
        Pic吃碰胡_MouseDown(t_, PanelMouse{2, 0, 60, 60});
    }
}

bool ScriptedHuman::chiOffered() const {
    const GameState& s = t_.s;
    return s.controls.吃牌按钮.Enabled && s.CanChi && IsChiCode(s.CurCode);
}

// The pick is read off the arrangement now: the 吃 button leaves it as it is, and the pick's
// own check rewrites only the trial arrangement.
void ScriptedHuman::startChi() {
    pick_ = PlanChiPick(t_.s);
    if (!pick_) {
        ++counts_.chiUnplanned;
        Pic吃碰胡_MouseDown(t_, PanelMouse{2, 0, 60, 60});
        return;
    }
    if (spoilPicks_) {
        SpoilChiPlan(t_.s, *pick_);
    }
    nextClick_ = 0;
    ++counts_.chiPicks;
    counts_.chiForced += pick_->forcedGroups > 0 ? 1 : 0;
    吃牌按钮_MouseDown(t_, PanelMouse{1, 0, 450, 360});
}

void ScriptedHuman::clickNextCard() {
    if (nextClick_ >= pick_->cards.size()) {
        cancelPick();  // the handlers want more cards than the plan has
        return;
    }
    const int card = pick_->cards[nextClick_++];
    const CardSprite& sprite = t_.s.controls.cmdCARD[card];
    if (!sprite.Enabled || !sprite.Visible) {
        cancelPick();  // a player cannot click it
        return;
    }
    const std::size_t before = host_.boxes.size();
    cards_.cmdCARD_MouseDown(card, kLeftClick);
    if (host_.boxes.size() != before && isPickRefusal(host_.boxes.back().text)) {
        ++counts_.chiFailed;
        cancelPick();
        return;
    }
    if (t_.s.ChiStep == 0) {
        ++counts_.chiMade;
        counts_.chiForcedMade += pick_->forcedGroups > 0 ? 1 : 0;
        pick_.reset();
    }
}

void ScriptedHuman::cancelPick() {
    ++counts_.chiCancelled;
    cards_.Command1_Click();
    pick_.reset();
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
