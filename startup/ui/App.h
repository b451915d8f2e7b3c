#pragma once
// The whole program: the platform services, the shared state and every window, and the way
// from the splash through the menu and the dialogs to the table and back to the exit.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Game.h"
#include "engine/ModuleState.h"
#include "platform/DisplayMode.h"
#include "startup/ui/QtHost.h"

namespace korvel {

class Letterbox;
class QtPump;
class QtPointer;
class SplashWindow;
class MenuWindow;
class TablePictures;
class TableWindow;

// How the program runs. The defaults are the game itself; tests and benchmarks run it faster,
// silent and with boxes that answer themselves, with the same windows and the same code.
struct AppOptions {
    double speed = 1.0;   // the clock and every timer run this many times faster
    bool silent = false;  // recording sound doubles instead of the sound device
    std::optional<QtHost::AutoAnswers> autoAnswers;
    // How the end of the program leaves the event loop; empty: the application's exit. A test
    // that runs several programs in one process only notes the end, because after the
    // application's exit no modal loop would run again in the process.
    std::function<void()> quit;
};

class App {
  public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Main's last step: the splash window, which loads the pictures and then shows the menu.
    void start();

    ModuleState& module() { return module_; }
    SplashWindow* splash() { return splash_.get(); }
    MenuWindow* menu() { return menu_.get(); }
    TableWindow* tableWindow() { return tableWindow_.get(); }
    Game* table() { return table_.get(); }
    QtPump& pump() { return *pump_; }
    QtHost& host() { return *host_; }
    WavePlayer& waves() { return *waves_; }
    bool ended() const { return ended_; }
    // Hands played to their end (won or drawn) in this run.
    int handsPlayed() const;
    // Called at the end of every hand, after the engine's own bookkeeping.
    void onHandEnd(std::function<void(int handsPlayed)> handler);
    // Called once the menu has been shown (at start-up and after each return from the table).
    void onMenuShown(std::function<void()> handler) { menuShown_ = std::move(handler); }

  private:
    class HandCounter;
    class WindowCloses;

    void showFullScreen(QWidget& window);
    void failed(const QString& message);
    void showMenu(bool keyPreview);
    void showNewUser();
    void showOptions(QWidget* opener);
    void showAbout(QWidget* opener);
    void openTable();
    void closeTable();
    void endProgram();

    AppOptions options_;
    ModuleState module_;
    DisplayMode display_;
    std::unique_ptr<QtPump> pump_;
    std::unique_ptr<EventPump> tablePump_;  // the table's waits, abandoned when it closes
    std::unique_ptr<WavePlayer> waves_;
    std::unique_ptr<MidiSequencer> midi_;
    std::unique_ptr<QtPointer> pointer_;
    std::unique_ptr<QtHost> host_;
    std::unique_ptr<HandCounter> hands_;
    std::unique_ptr<WindowCloses> closes_;
    std::unique_ptr<Letterbox> letterbox_;
    SeededRandom random_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<MenuWindow> menu_;
    std::unique_ptr<Game> table_;
    std::unique_ptr<TablePictures> tablePictures_;
    std::unique_ptr<TableWindow> tableWindow_;
    std::unique_ptr<TableWindow> closing_;
    std::function<void()> menuShown_;
    bool ended_ = false;
};

}  // namespace korvel
