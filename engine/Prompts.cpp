#include "engine/Prompts.h"

#include "engine/Engine.h"
#include "engine/GroupCodes.h"
#include "engine/Pauses.h"
#include "engine/TurnState.h"

namespace korvel {

namespace {

int PengCodeOf(int kind) {
    return kPeng.of(IsBigKind(kind));
}

// Copies of `kind` the human holds in hand.
int HeldInHand(const GameState& s, int kind) {
    int n = 0;
    for (const CardSlot& c : s.Hand[1][kind]) {
        n += c.State == CardState::InHand ? 1 : 0;
    }
    return n;
}

void ShowPanel(GameState& s) {
    s.controls.Pic吃碰胡.Visible = true;
}

// Serves events until the human answers the panel; the computer playing for the human answers
// after the next serving of events.
void WaitForAnswer(Game& t) {
    GameState& s = t.s;
    bool served = false;
    bool computerAnswered = false;
    WaitUntil(t.svc.pump, [&] {
        if (served && s.AutoPlay) {
            computerAnswered = true;
        }
        served = true;
        return computerAnswered || s.Answer.has_value();
    });
}

// The human's 碰: every copy of the kind in the kept arrangement joins the group.
int ChoosePeng(GameState& s, int kind) {
    const int code = PengCodeOf(kind);
    for (CardSlot& c : s.WorkHand2[kind]) {
        if (c.State == CardState::Offered || c.State == CardState::InHand) {
            c.Code = code;
        }
    }
    return code;
}

// The human's 吃 pick runs in the card handler; it ends by clearing ChiStep, with CurCode the
// group the card joined (0 when cancelled). The pick's group codes replace the kept ones.
int PickChi(Game& t) {
    GameState& s = t.s;
    s.ChiStep = 1;
    s.controls.txt吃牌信息.Visible = true;
    s.controls.txt吃牌信息.Caption = "请选择2张牌";
    WaitUntil(t.svc.pump, [&] { return s.ChiStep == 0; });
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int copy = 1; copy <= kCopies; ++copy) {
            s.WorkHand2[kind][copy].Code = s.WorkHand[kind][copy].Code;
        }
    }
    return s.CurCode;
}

// Shows the panel, confining the pointer to it when `confine`, and waits for the answer.
void PoseQuestion(Game& t, bool confine) {
    ShowPanel(t.s);
    if (confine) {
        t.svc.pointer.confine(t.s.ChoiceClipRect);
    }
    WaitForAnswer(t);
}

int AskWin(Game& t, int answer) {
    GameState& s = t.s;
    TableControls& c = s.controls;
    c.胡牌按钮.Enabled = true;
    c.吃牌按钮.Enabled = false;
    c.碰牌按钮.Enabled = false;
    PoseQuestion(t, true);
    if (s.Answer == PanelAnswer::Win || s.AutoPlay) {
        answer = kHuAnswer;
    }
    c.胡牌按钮.Enabled = false;
    c.吃牌按钮.Enabled = true;
    c.碰牌按钮.Enabled = true;
    return answer;
}

int AskChiPeng(Game& t, int answer) {
    GameState& s = t.s;
    TableControls& c = s.controls;
    const int kind = KindInPlay(s);
    c.碰牌按钮.Enabled = !s.ChouFlags[1][kind] && HeldInHand(s, kind) == 2;
    c.吃牌按钮.Enabled = true;
    PoseQuestion(t, false);  // the pointer stays free
    if (s.Answer == PanelAnswer::Peng) {
        answer = ChoosePeng(s, kind);
    } else if (s.Answer == PanelAnswer::Chi) {
        answer = PickChi(t);
    } else if (s.AutoPlay) {
        answer = s.CurCode;
    } else if (s.Answer == PanelAnswer::Pass) {
        answer = 0;
        c.Pic吃碰胡.Visible = false;
        c.摸牌按钮.Visible = false;
    }
    return answer;
}

int AskPeng(Game& t, int answer) {
    GameState& s = t.s;
    TableControls& c = s.controls;
    const int kind = KindInPlay(s);
    if (HeldInHand(s, kind) != 2) {
        return answer;
    }
    c.吃牌按钮.Enabled = false;
    c.碰牌按钮.Enabled = true;
    PoseQuestion(t, true);
    if (s.Answer == PanelAnswer::Peng) {
        answer = ChoosePeng(s, kind);
    } else if (!s.AutoPlay) {
        answer = 0;
    }
    return answer;
}

// The answer has been given: nothing of the panel stays in the way.
void ClosePanel(Game& t) {
    TableControls& c = t.s.controls;
    c.摸牌按钮.Visible = false;
    c.Pic吃碰胡.Visible = false;
    t.svc.pointer.release();
}

// A disabled button, or one on the hidden panel, takes no mouse events.
bool ButtonTakesClicks(const GameState& s, const Control& button) {
    return s.controls.Pic吃碰胡.Visible && button.Visible && button.Enabled;
}

// The 吃 and 碰 buttons: a left click chooses, any other button passes.
void ChooseTake(Game& t, const PanelMouse& m, PanelAnswer take) {
    GameState& s = t.s;
    Delay(t.svc.pump, pause::kPanelPress);
    AnswerPanel(s, m.Button == 1 ? take : PanelAnswer::Pass);
    s.controls.吃牌按钮.Enabled = false;
    s.controls.碰牌按钮.Enabled = false;
    ClosePanel(t);
}

}  // namespace

int AskHuman(Game& t, HumanQuestion question) {
    GameState& s = t.s;
    int answer = s.CurCode;
    switch (question) {
        case HumanQuestion::是否胡牌:
            answer = AskWin(t, answer);
            break;
        case HumanQuestion::吃碰:
            answer = AskChiPeng(t, answer);
            break;
        case HumanQuestion::碰牌:
            answer = AskPeng(t, answer);
            break;
    }
    s.Answer.reset();
    return answer;
}

void AnswerPanel(GameState& s, PanelAnswer answer) {
    if (!s.Answer || *s.Answer < answer) {
        s.Answer = answer;
    }
}

void Pic吃碰胡_MouseDown(Game& t, const PanelMouse& m) {
    GameState& s = t.s;
    if (m.Button != 2 || !s.controls.Pic吃碰胡.Visible) {
        return;
    }
    AnswerPanel(s, PanelAnswer::Pass);
    s.controls.吃牌按钮.Enabled = false;
    s.controls.碰牌按钮.Enabled = false;
    ClosePanel(t);
}

void 胡牌按钮_MouseDown(Game& t, const PanelMouse& m) {
    GameState& s = t.s;
    if (!ButtonTakesClicks(s, s.controls.胡牌按钮)) {
        return;
    }
    Delay(t.svc.pump, pause::kPanelPress);
    AnswerPanel(s, m.Button == 1 ? PanelAnswer::Win : PanelAnswer::Pass);
    ClosePanel(t);
}

void 吃牌按钮_MouseDown(Game& t, const PanelMouse& m) {
    if (ButtonTakesClicks(t.s, t.s.controls.吃牌按钮)) {
        ChooseTake(t, m, PanelAnswer::Chi);
    }
}

void 碰牌按钮_MouseDown(Game& t, const PanelMouse& m) {
    if (ButtonTakesClicks(t.s, t.s.controls.碰牌按钮)) {
        ChooseTake(t, m, PanelAnswer::Peng);
    }
}

void 自动出牌按钮_Click(Game& t) {
    GameState& s = t.s;
    if (!s.controls.自动出牌按钮.Visible) {
        return;
    }
    t.svc.pointer.release();
    s.AutoDiscard = true;
    s.controls.自动出牌按钮.Visible = false;
}

void 摸牌按钮_Click(Game& t) {
    GameState& s = t.s;
    if (!s.controls.摸牌按钮.Visible) {
        return;
    }
    s.controls.摸牌按钮.Visible = false;
    s.DrawPressed = true;
    // The draw prompt shows between questions: an answer left on the panel is void.
    s.Answer.reset();
}

void tmrCumopai_Timer(Game& t) {
    TableControls& c = t.s.controls;
    int frame = c.摸牌按钮Picture + 1;
    if (frame >= 13) {
        frame = 1;
    }
    c.摸牌按钮Picture = frame;
    c.自动出牌按钮Picture = frame + 12;
}

}  // namespace korvel
