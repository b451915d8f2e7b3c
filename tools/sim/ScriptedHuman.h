#pragma once
// The player of seat 1 for the simulator and the soak tests. It looks at the table whenever the
// pump has nothing else to serve and answers the prompt that waits, through the same handlers
// the table window calls for the mouse:
//   - auto: the computer plays for the human from the first prompt of each hand on (AutoPlay,
//     as the A key switches it);
//   - scripted: draws with the draw button, hands the card choice to the computer with the play
//     prompt, takes every win with the 胡 button and every 碰 the evaluation offers with the 碰
//     button, and passes on a 吃 with a right click on the panel.
#include "engine/Table.h"
#include "platform/VirtualPump.h"

namespace korvel::sim {

class ScriptedHuman {
  public:
    enum class Mode { Auto, Scripted };

    struct Counts {
        long draws = 0;
        long plays = 0;
        long winsTaken = 0;
        long pengsTaken = 0;
        long passes = 0;
        long autoPlays = 0;
    };

    ScriptedHuman(Table& table, VirtualPump& pump, Mode mode);
    // Becomes the pump's idle handler.
    void install();
    const Counts& counts() const { return counts_; }

  private:
    void onIdle();
    void answer(void (ScriptedHuman::*act)());
    bool questionWaits() const;
    bool drawWaits() const;
    bool playWaits() const;
    void answerQuestion();
    void draw();
    void play();
    void playForMe();

    Table& t_;
    VirtualPump& pump_;
    Mode mode_;
    bool busy_ = false;  // an answer is posted or running
    Counts counts_;
};

}  // namespace korvel::sim
