#include "engine/MoveCard.h"

#include "engine/Engine.h"
#include "engine/Pauses.h"
#include "platform/Numeric.h"

namespace korvel {

namespace {

struct SlideKind {
    int parts = 0;  // the distance is cut into this many equal steps
    bool slowerWhenWon = false;
};

constexpr SlideKind kAnimated{10, true};
constexpr SlideKind kEightSteps{8, false};

// One axis of a slide. The model holds whole twips, so the exact position is carried here and
// the card shows the nearest twip; a card that something else moved during a pause is taken
// from where it now lies.
struct Axis {
    double exact;
    int shown;
    double step;

    int advance(int current) {
        if (current != shown) {
            exact = current;
        }
        exact += step;
        shown = nearest(exact);
        return shown;
    }
};

// Events are served only in the pauses between the steps; without a pause nobody can see a
// step, so the card goes straight to the end (the headless table plays with no animation time).
bool PausesBetweenSteps(const Game& t, const SlideKind& kind) {
    return t.s.AnimDelay > 0 || (kind.slowerWhenWon && t.s.StatusText == TableStatus::胡牌);
}

void Slide(Game& t, const SlideKind& kind, int card, int left, int top) {
    CardSprite& c = t.s.controls.cmdCARD[card];
    if (!PausesBetweenSteps(t, kind)) {
        c.Left = left;
        c.Top = top;
        return;
    }
    const double parts = kind.parts;
    Axis x{static_cast<double>(c.Left), c.Left, SlideDistance(c.Left, left) / parts};
    Axis y{static_cast<double>(c.Top), c.Top, SlideDistance(c.Top, top) / parts};
    for (int step = 1; step < kind.parts; ++step) {
        c.Left = x.advance(c.Left);
        c.Top = y.advance(c.Top);
        if (kind.slowerWhenWon && t.s.StatusText == TableStatus::胡牌) {
            Delay(t.svc.pump, pause::kWonHandStep);
        }
        Delay(t.svc.pump, t.s.AnimDelay);
    }
    c.Left = left;
    c.Top = top;
}

// The card shows its picture, then its disabled-state picture, three times, and stays
// disabled where it lies.
void Blink(Game& t, int card) {
    CardSprite& c = t.s.controls.cmdCARD[card];
    for (int i = 0; i < 3; ++i) {
        c.Enabled = true;
        Delay(t.svc.pump, pause::kBlink);
        c.Enabled = false;
        Delay(t.svc.pump, pause::kBlink);
    }
}

}  // namespace

int SlideDistance(double from, double to) {
    return nearest(to - from);
}

void MoveCard(Game& t, CardMotion motion, int card, int left, int top) {
    CardSprite& c = t.s.controls.cmdCARD[card];
    switch (motion) {
        case CardMotion::快速:
        case CardMotion::出摸进牌:
            c.Left = left;
            c.Top = top;
            break;
        case CardMotion::动画:
            Slide(t, kAnimated, card, left, top);
            break;
        case CardMotion::摸牌:
        case CardMotion::出手中牌:
        case CardMotion::亮底牌:
            Slide(t, kEightSteps, card, left, top);
            break;
        case CardMotion::闪烁:
            Blink(t, card);
            break;
    }
}

}  // namespace korvel
