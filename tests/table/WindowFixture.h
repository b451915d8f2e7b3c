#pragma once
// A table window over a headless table (virtual clock, recording sound, answered boxes), shown,
// with its commands noted instead of run; helpers lay out seat 1's row and click its cards.
#include <gtest/gtest.h>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetFiles.h"
#include "engine/headless/HeadlessTable.h"
#include "platform/ProgramPaths.h"
#include "table/TablePictures.h"
#include "table/TableWindow.h"

namespace korvel::testing {

inline ImageList gameList() {
    ImageList list;
    for (const char* f : {assetfile::kCardFaces, assetfile::kCardBack, assetfile::kCardFacesDim,
                          assetfile::kTableBackground, assetfile::kAvatarSheet}) {
        list.appendFile(programPath(f));
    }
    return list;
}

struct WindowFixture : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    ImageList game = gameList();
    TablePictures pictures{game};
    DisplayMode display{800, 600};
    std::vector<std::string> actions;
    std::unique_ptr<TableWindow> window;

    void SetUp() override {
        auto note = [this](const char* what) { return [this, what] { actions.push_back(what); }; };
        window = std::make_unique<TableWindow>(
            tt.table, pictures, display,
            TableActions{note("options"), note("score"), note("about"),
                         // As the program does: the menu comes back, waits of the table end.
                         [this] {
                             actions.push_back("menu");
                             tt.pump.abandonWaits();
                         },
                         note("save"), note("open"), note("dump"), note("end")},
            [] { return std::optional<std::string>{}; });
        window->load();
        tt.table.timers.tmrStartGame->setEnabled(false);
        window->show();
    }

    // Seat 1's row as a deal leaves it: the hand's cards in kind order, face up and enabled.
    void layOutRow() {
        s.CardStepX = 469;
        int slot = 0;
        for (int kind = 1; kind <= 20; ++kind) {
            for (int copy = 1; copy <= 4; ++copy) {
                const CardSlot& c = s.Hand[1][kind][copy];
                if (c.State != CardState::InHand) {
                    continue;
                }
                ++slot;
                s.SlotTable[1][slot] = {c.Card, 6548, 1107 + (slot - 1) * 469};
                CardSprite& card = s.controls.cmdCARD[c.Card];
                card.Left = 1107 + (slot - 1) * 469;
                card.Top = 6548;
                card.Visible = true;
                card.Enabled = true;
                card.Picture = CardPicture::face(kind);
                card.DisabledPicture = CardPicture::back();
                card.Tag = CardTag::Normal;
                s.controls.bringToFront(c.Card);
            }
        }
        window->sync();
    }
    int cardOfKind(int kind, int copy = 1) { return s.Hand[1][kind][copy].Card; }
    // A point on the visible part of a row card (the left strip a neighbour does not cover).
    QPoint on(int card) { return window->cardRect(card).topLeft() + QPoint(10, 60); }
    void click(int card, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(window.get(), b, Qt::NoModifier, on(card));
    }
};

}  // namespace korvel::testing
