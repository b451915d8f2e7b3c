// What the table window repaints when the state changes: the old and the new place of exactly
// what changed, and nothing for a change that shows nowhere.
#include <gtest/gtest.h>

#include <functional>

#include "engine/GameState.h"
#include "table/TableAreas.h"
#include "table/TableSnapshot.h"

namespace korvel {
namespace {

TEST(TableSnapshot, RepaintsTheOldAndNewPlaceOfWhatChangedOnly) {
    // The expected region is a function because it is worked out from the two states of the row,
    // not from fixed coordinates.
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        std::function<QRegion(const GameState& before, const GameState& after)> expected;
    };
    // The rows capture this helper by reference, so it has to live as long as they are used.
    const auto card = [](const GameState& s) { return rectOf(s.controls.cmdCARD[7]); };
    const Case cases[] = {
        {"nothing", [](GameState&) {},
         [](const GameState&, const GameState&) { return QRegion(); }},
        {"a card moves", [](GameState& s) { s.controls.cmdCARD[7].Left += 300; },
         [&](const GameState& before, const GameState& after) {
             // The card moves by 300 twips, 20 pixels at 15 to the pixel; both places count, or
             // the old picture would stay behind.
             return QRegion(card(before)) + card(after);
         }},
        {"a hidden card moves", [](GameState& s) { s.controls.cmdCARD[8].Left += 300; },
         [](const GameState&, const GameState&) { return QRegion(); }},
        {"a card turns face down",
         [](GameState& s) { s.controls.cmdCARD[7].Picture = CardPicture::back(); },
         [&](const GameState&, const GameState& after) { return QRegion(card(after)); }},
        {"a score's text", [](GameState& s) { s.controls.lbl玩家分数[2].Caption = "￥31"; },
         [](const GameState&, const GameState& after) {
             // A new caption does not move the label, so the area after the change is enough.
             return QRegion(labelArea(after.controls.lbl玩家分数[2], kNameRoom));
         }},
        {"the visible play prompt's frame",
         [](GameState& s) { s.controls.自动出牌按钮Picture = 14; },
         [](const GameState&, const GameState& after) {
             return QRegion(playPromptArea(after.controls.自动出牌按钮));
         }},
        {"the hidden draw prompt's frame", [](GameState& s) { s.controls.摸牌按钮Picture = 3; },
         [](const GameState&, const GameState&) { return QRegion(); }},
        {"a music light", [](GameState& s) { s.controls.ImgFuncMenuPicture[3] = 10; },
         [](const GameState&, const GameState& after) {
             // One light changes, yet the whole music area is expected.
             return QRegion(musicArea(after.controls));
         }},
    };
    for (const Case& c : cases) {
        GameState s;
        // Only card 7 and the play prompt are made visible; card 8 and the draw prompt stay hidden
        // for the rows that expect nothing.
        s.controls.cmdCARD[7].Visible = true;
        s.controls.cmdCARD[7].Picture = CardPicture::face(3);
        s.controls.自动出牌按钮.Visible = true;
        s.controls.自动出牌按钮Picture = 13;
        TableSnapshot drawn;
        // The first update takes in the starting picture and its region is dropped, so the next
        // one reports the row's change alone.
        drawn.update(s);
        // A copy, because the change edits the state in place.
        const GameState before = s;
        c.change(s);
        EXPECT_EQ(drawn.update(s), c.expected(before, s)) << c.what;
        // An update also has to remember what it reported, or every later one would repaint the
        // same part again.
        EXPECT_TRUE(drawn.update(s).isEmpty()) << c.what << ", taken again";
    }
}

}  // namespace
}  // namespace korvel
