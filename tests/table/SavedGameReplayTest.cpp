// A saved game opened again later, through the real hand loop: the human saves at a draw of the
// seventh hand, plays on, and opens the file at a draw of a later hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prompts.h"
#include "engine/headless/HeadlessTable.h"
#include "table/SavedGameCommands.h"
#include "table/SavedGameFile.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// Seat holding each dealt card 1..61 when the dealer makes its first play.
using Holders = std::array<int, 62>;

Holders holdersOf(const GameState& s) {
    Holders holders{};
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int kind = 1; kind <= kKinds; ++kind) {
            for (const CardSlot& slot : s.Hand[seat][kind]) {
                if (slot.Card >= 1 && slot.Card <= 61) {
                    holders[static_cast<std::size_t>(slot.Card)] = seat;
                }
            }
        }
    }
    return holders;
}

struct DealWatch : Observer {
    struct Deal {
        SavedGame game;  // what a save at this moment would hold
        Holders holders{};
    };
    std::vector<Deal> deals;
    bool firstPlaySeen = true;

    void onDeal(const GameState& s) override {
        deals.push_back({savedGameOf(s), {}});
        firstPlaySeen = false;
    }
    void onPlay(const GameState& s, int /*seat*/, int /*card*/) override {
        if (!firstPlaySeen) {
            firstPlaySeen = true;
            deals.back().holders = holdersOf(s);
        }
    }
};

struct SavedGameReplay : ::testing::Test {
    HeadlessTable tt{3};
    GameState& s = tt.s;
    DealWatch watch;
    fs::path file =
        fs::temp_directory_path() / ("korvel-replay-" + std::to_string(::getpid()) + ".tkx");
    std::optional<SavedGame> saved;
    std::size_t dealsBeforeOpen = 0;
    bool busy = false;

    void SetUp() override {
        s.牌局数 = 6;  // the first deal is the seventh hand
        tt.table.observer = &watch;
        tt.load();
        tt.bindTimers();
        tt.pump.setIdleHandler([this] { onIdle(); });
    }
    void TearDown() override { fs::remove(file); }

    // The human: passes every question, lets the computer pick each card to play, draws; at
    // the first draw of hand 7 it saves, at the first draw of a later hand it opens the file.
    void onIdle() {
        const TableControls& c = s.controls;
        if (busy) {
            return;
        }
        if (c.Pic吃碰胡.Visible && !s.Answer && s.ChiStep == 0) {
            answer([this] { Pic吃碰胡_MouseDown(tt.table, PanelMouse{2, 0, 60, 60}); });
        } else if (s.WaitDiscard && c.自动出牌按钮.Visible) {
            answer([this] { 自动出牌按钮_Click(tt.table); });
        } else if (c.摸牌按钮.Visible && !s.DrawPressed && s.StepText != TableStep::发牌) {
            answer([this] { draw(); });
        }
    }
    void answer(std::function<void()> act) {
        busy = true;
        tt.pump.post([this, act] {
            act();
            busy = false;
        });
    }
    void draw() {
        if (!saved && s.牌局数 == 7) {
            ASSERT_TRUE(SaveGameTo(tt.table, file));
            saved = savedGameOf(s);
        } else if (saved && s.牌局数 > 7 && dealsBeforeOpen == 0) {
            dealsBeforeOpen = watch.deals.size();
            ASSERT_TRUE(OpenGameFrom(tt.table, file));
            return;  // the wait ends through AutoPlay
        }
        摸牌按钮_Click(tt.table);
    }
    bool redealt() const {
        return dealsBeforeOpen > 0 && watch.deals.size() > dealsBeforeOpen && watch.firstPlaySeen;
    }
};

TEST_F(SavedGameReplay, ASaveDuringTheSeventhHandReopenedDealsTheSameCardsFromTheSameDealer) {
    while (!redealt() && s.牌局数 < 20) {
        tt.pump.serveOnce(tt.pump.now() + 1);
    }
    ASSERT_TRUE(saved.has_value()) << "no draw of the human in hand 7";
    ASSERT_TRUE(redealt()) << "the opened game was not dealt";

    const DealWatch::Deal& seventh = watch.deals[0];
    const DealWatch::Deal& again = watch.deals[dealsBeforeOpen];
    EXPECT_EQ(seventh.game.Integers[7], 7);  // 牌局数
    ASSERT_GE(dealsBeforeOpen, 2u);
    EXPECT_GT(watch.deals[dealsBeforeOpen - 1].game.Integers[7], 7);  // opened in a later hand
    EXPECT_NE(watch.deals[dealsBeforeOpen - 1].game.Deck, seventh.game.Deck);
    EXPECT_EQ(again.game.Deck, seventh.game.Deck);
    EXPECT_EQ(again.game.DealerSeat, seventh.game.DealerSeat);
    EXPECT_EQ(again.game, *saved);  // scores as saved, 牌局数 7 again
    EXPECT_EQ(again.holders, seventh.holders);
    for (int card = 1; card <= 61; ++card) {
        EXPECT_EQ(again.holders[static_cast<std::size_t>(card)],
                  (again.game.DealerSeat - 1 + card - 1) % 3 + 1)
            << card;
    }
    EXPECT_FALSE(s.AbortFlag);
}

}  // namespace
}  // namespace korvel
