#pragma once
// The toolbar, the keys and the screen edges of the table. The windows they open and the way
// the program ends are the caller's: they arrive as actions, so tests can watch them.
#include <functional>

#include "engine/Game.h"
#include "platform/DisplayMode.h"

namespace korvel {

class MusicTicker;

struct TableActions {
    std::function<void()> showOptions;     // modal; returns when closed
    std::function<void()> showScoreSheet;  // the result dialog as score sheet, modal
    std::function<void()> showAbout;       // modal
    std::function<void()> returnToMenu;    // shows the menu and closes the table
    std::function<void()> save;            // the save command
    std::function<void()> open;            // the open command
    std::function<void()> writeExitDump;   // err.tkx beside the program
    std::function<void()> endProgram;      // ends at once, no window unloaded
};

// Key codes the table acts on.
enum TableKey {
    KeyCtrl = 17,
    KeyAlt = 18,
    KeyEsc = 27,
    KeyA = 65,
    KeyH = 72,
    KeyS = 83,
    KeyU = 85,
    KeyF1 = 112,
    KeyF4 = 115,
};

class TableCommands {
  public:
    TableCommands(Game& table, MusicTicker& music, DisplayMode& display, TableActions actions);

    // Toolbar button 1..8.
    void Funcbar_ButtonClick(int index);
    void Form_KeyDown(int keyCode);
    // The pointer over the table surface, Y in twips. Returns whether the toolbar should have
    // the focus.
    bool Form_MouseMove(int y);

  private:
    void releasePointer();

    Game& t_;
    MusicTicker& music_;
    DisplayMode& display_;
    TableActions actions_;
};

}  // namespace korvel
