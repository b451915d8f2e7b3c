/*
 * Turns toolbar clicks, key presses and pointer moves into changes of the table's state or calls
 * of the window's actions. Buttons and keys share these actions, and the conditions for saving and
 * opening are tested here before the action runs.
 */
#include "table/TableCommands.h"

#include "platform/ProgramPaths.h"
#include "table/MusicTicker.h"

namespace korvel {

namespace {
// Calling an empty std::function throws, so an action that was not supplied is skipped.
void run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}
}  // namespace

TableCommands::TableCommands(Game& table, MusicTicker& music, DisplayMode& display,
                             TableActions actions)
    : t_(table), music_(music), display_(display), actions_(std::move(actions)) {}

void TableCommands::releasePointer() {
    t_.svc.pointer.release();
    t_.svc.pointer.show(true);
}

void TableCommands::Funcbar_ButtonClick(int index) {
    GameState& s = t_.s;
    // Sounds before any condition is tested, so a refused save or open clicks too.
    t_.svc.waves.playAsync(programPath("\\sound\\click2.WAV").string());
    switch (index) {
        case 1:
            // Set before the action, which therefore already finds the table in 退出.
            s.StatusText = TableStatus::退出;
            run(actions_.returnToMenu);
            break;
        case 2:
            run(actions_.showOptions);
            music_.ApplyMusicAndTicker("1");
            break;
        case 3:
            run(actions_.showScoreSheet);
            break;
        case 4:
            if (s.StatusText != TableStatus::开局) {
                run(actions_.save);
            }
            break;
        case 5:
            // OpenGameFrom counts on the engine waiting for the human's draw, a wait it ends
            // through AutoPlay and AbortFlag.
            if (s.controls.摸牌按钮.Visible && s.StepText != TableStep::发牌) {
                run(actions_.open);
            }
            break;
        case 6:
            s.AutoPlay = !s.AutoPlay;
            break;
        case 8:
            run(actions_.showAbout);
            break;
        default:
            break;
    }
}

void TableCommands::Form_KeyDown(int keyCode) {
    GameState& s = t_.s;
    switch (keyCode) {
        case KeyCtrl:
        case KeyAlt:
            releasePointer();
            break;
        case KeyH:
            // H and U set fixed values, so repeating them changes nothing, while A and S toggle.
            s.HiddenKeyMode = -1;
            break;
        case KeyU:
            s.HiddenKeyMode = 0;
            break;
        case KeyA:
            if (s.ChiStep == 0) {
                s.AutoPlay = !s.AutoPlay;
            }
            break;
        case KeyS:
            // Any nonzero value counts as on and becomes 0.
            t_.module.VoiceOn = t_.module.VoiceOn == 0 ? 1 : 0;
            break;
        case KeyF1:
            run(actions_.showAbout);
            break;
        case KeyF4:
            run(actions_.showScoreSheet);
            break;
        case KeyEsc:
            // The dump comes first, while the game is still in memory, and endProgram last, since
            // the steps before it need the running program.
            run(actions_.writeExitDump);
            releasePointer();
            if (t_.module.ScreenWidthPx != 800 || t_.module.ScreenHeightPx != 600) {
                display_.set(t_.module.ScreenWidthPx, t_.module.ScreenHeightPx);
            }
            run(actions_.endProgram);
            break;
        default:
            break;
    }
}

bool TableCommands::Form_MouseMove(int y) {
    TableControls& c = t_.s.controls;
    if (y <= 200) {
        c.Cbo胡牌记录.Visible = true;
        c.Lbl胡牌记录.Visible = true;
    } else if (t_.s.StatusText != TableStatus::胡牌) {
        c.Cbo胡牌记录.Visible = false;
        c.Lbl胡牌记录.Visible = false;
    }
    // With a TableH of 9000 the toolbar shows from y = 8200 on.
    const bool toolbar = y >= t_.s.TableH - 800;
    c.Funcbar.Visible = toolbar;
    // Every move hides the tip, so a caller that wants it visible must show it after this call.
    c.lblMusictip.Visible = false;
    return toolbar;
}

}  // namespace korvel
