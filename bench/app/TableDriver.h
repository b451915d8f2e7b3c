#pragma once
// Plays the part of the human in a benchmark's child process: from the menu to the table by
// the handlers the clicks reach (新玩家, then 确定), then whatever the benchmark does at the
// table on each of its ticks.
#include <QTimer>
#include <functional>

namespace korvel {
class App;
class TableWindow;
struct GameState;
}  // namespace korvel

namespace korvel::bench {

class TableDriver {
  public:
    TableDriver(App& app, int intervalMs);
    // Called on every tick while the table window is up.
    std::function<void(TableWindow&, const GameState&)> atTable;
    void stop() { timer_.stop(); }
    // At the table the computer plays for the human (A again after every deal, which switches
    // it off) until `hands` hands are played; then Esc leaves the table.
    void playForTheHuman(int hands);

  private:
    void tick();
    App& app_;
    QTimer timer_;
    bool newPlayerAsked_ = false;
};

// The table waits for the human: a prompt or the action panel is up outside a 吃 pick.
bool humanAsked(const GameState& s);

// A child's whole program, fast (50 times the game's pace) and silent, in which the computer
// plays `hands` hands for the human; `onHandEnd` is told the count after each hand. Returns the
// event loop's code once the table has been left.
int playGameForTheHuman(int argc, char** argv, int hands,
                        const std::function<void(App&, int played)>& onHandEnd);

}  // namespace korvel::bench
