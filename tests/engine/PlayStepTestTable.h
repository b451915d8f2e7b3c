#pragma once
// A table for turn-engine tests: the 800 x 600 geometry, hands from HandFixture, rows laid out,
// slides that take no time (so the virtual clock shows only the engine's own pauses), a record
// of what happened when, and a human who answers every prompt through the panel's handlers.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prompts.h"
#include "engine/TurnState.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/engine/ShowGroupTestTable.h"
#include "tests/support/HandFixture.h"

namespace korvel::testing {

struct Happened {
    std::string what;  // draw, play, show, discard, lay, ask
    int seat = 0;
    int detail = 0;  // card, or the code of a lay
    double at = 0;
    bool operator==(const Happened& o) const {
        return what == o.what && seat == o.seat && detail == o.detail;
    }
};

struct EventLog : Observer {
    explicit EventLog(EventPump& p) : pump(p) {}
    EventPump& pump;
    std::vector<Happened> events;
    void add(const char* what, int seat, int detail) {
        events.push_back({what, seat, detail, pump.now()});
    }
    void onDraw(const GameState&, int seat, int card) override { add("draw", seat, card); }
    void onPlay(const GameState&, int seat, int card) override { add("play", seat, card); }
    void onShow(const GameState&, int seat, int card) override { add("show", seat, card); }
    void onDiscard(const GameState&, int seat, int card) override { add("discard", seat, card); }
    void onLay(const GameState&, int seat, int code, const std::vector<int>&) override {
        add("lay", seat, code);
    }
    std::vector<Happened> only(const std::string& what) const {
        std::vector<Happened> out;
        for (const auto& e : events) {
            if (e.what == what) {
                out.push_back(e);
            }
        }
        return out;
    }
};

// What the human answers when the panel asks: the question's buttons as the panel shows them.
enum class Reply { Pass, Hu, Peng, RightClickOnPeng };

struct TurnTable {
    HeadlessTable tt;
    GameState& s = tt.s;
    Game& t = tt.table;
    HandFixture hands{s};
    RowLayout rows{s};
    EventLog log{tt.pump};
    std::function<Reply(const GameState&)> reply = [](const GameState&) { return Reply::Pass; };
    int questions = 0;
    int drawPrompts = 0;
    bool busy = false;

    TurnTable() {
        SetTableGeometry(s);
        s.AnimDelay = 0;
        tt.module.VoiceOn = 1;
        s.StatusText = TableStatus::闲;
        s.DealerSeat = 1;
        for (int seat = 1; seat <= 3; ++seat) {
            s.PaoCount[seat] = 0;
        }
        t.observer = &log;
        tt.pump.setIdleHandler([this] { answer(); });
    }

    void seats(int cur) { SetCurSeat(s, cur); }
    // `prev` has just played a card of `kind` from its hand; the turn has passed.
    int played(int prev, int kind) {
        const int card = hands.setCurrent(kind, CardState::Played);
        hands.addCard(prev, card, 0, CardState::Played);
        s.StepText = TableStep::出手中牌;
        seats(prev % 3 + 1);
        s.controls.cmdCARD[card].Enabled = false;
        return card;
    }
    // `seat` draws next, and the next card of the stock is of `kind` (card 62: the fixture's
    // cards of kind 16 are not used by these tests).
    void drawsNext(int seat, int kind, int drawPos = 61) {
        s.DrawPos = drawPos;
        if (drawPos < kCards) {
            s.Deck[drawPos + 1] = kind;
        }
        s.StepText = TableStep::摸起粑块;
        s.CurCard = 1;
        seats(seat);
    }
    // After the card in play goes to a discard row, the seat then to move draws `kind`.
    void drawsNextAfterDiscard(int kind) {
        s.DrawPos = 61;
        s.Deck[62] = kind;
    }
    void layRows() {
        for (int seat = 1; seat <= 3; ++seat) {
            rows.layRow(seat);
        }
    }
    void step() {
        s.StatusText = TableStatus::闲;
        PlayStep(t);
    }
    bool spoke(const std::string& wave) const {
        for (const auto& c : tt.waves.calls) {
            if (c.path.size() >= wave.size() &&
                c.path.compare(c.path.size() - wave.size(), wave.size(), wave) == 0) {
                return true;
            }
        }
        return false;
    }

    // The human at the table: draws when asked, lets the computer choose the card to play, and
    // answers questions by `reply`.
    void answer() {
        if (busy) {
            return;
        }
        TableControls& c = s.controls;
        if (c.Pic吃碰胡.Visible && !s.Answer) {
            ++questions;
            const Reply r = reply(s);
            post([this, r] {
                switch (r) {
                    case Reply::Hu:
                        胡牌按钮_MouseDown(t, PanelMouse{1, 0, 0, 0});
                        break;
                    case Reply::Peng:
                        碰牌按钮_MouseDown(t, PanelMouse{1, 0, 0, 0});
                        break;
                    case Reply::RightClickOnPeng:
                        碰牌按钮_MouseDown(t, PanelMouse{2, 0, 0, 0});
                        break;
                    case Reply::Pass:
                        Pic吃碰胡_MouseDown(t, PanelMouse{2, 0, 0, 0});
                        break;
                }
            });
        } else if (s.WaitDiscard && c.自动出牌按钮.Visible) {
            post([this] { 自动出牌按钮_Click(t); });
        } else if (c.摸牌按钮.Visible && !s.DrawPressed) {
            ++drawPrompts;
            post([this] { 摸牌按钮_Click(t); });
        }
    }
    void post(std::function<void()> f) {
        busy = true;
        tt.pump.post([this, f] {
            f();
            busy = false;
        });
    }
};

}  // namespace korvel::testing
