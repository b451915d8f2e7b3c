#pragma once
// The first window of the run: it switches the game screen to 800 x 600, loads every shared
// picture into the two image lists tick by tick while a strip grows, plays the start sound and
// hands over to the menu. It then hides but stays: its lists serve the other windows.
#include <QWidget>
#include <functional>
#include <memory>

#include "engine/ModuleState.h"
#include "platform/DisplayMode.h"
#include "platform/EventPump.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/qt/ImageList.h"

class QLabel;

namespace korvel {

class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    struct Actions {
        // Shows the menu with its key preview on; called once, at the end of loading.
        std::function<void()> showMenu;
        // A picture could not be loaded: the message names the file. The program ends.
        std::function<void(const QString& message)> loadFailed;
    };

    SplashWindow(const ModuleState& module, DisplayMode& display, EventPump& pump,
                 WavePlayer& waves, Actions actions);
    ~SplashWindow() override;

    // The window's load: the display switch and the strip's start; the loading timer runs.
    void Form_Load();
    void TmrProgram_Timer();
    // Ends the loading where it is: the program is ending.
    void stopLoading() { timer_->setEnabled(false); }

    const ImageList& GameImageList() const { return game_; }
    const ImageList& ButtonImageList() const { return buttons_; }
    int loadTick() const { return loadTick_; }
    int stripWidth() const { return stripWidth_; }  // twips
    bool loading() const { return timer_->enabled(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool loadTickPictures();

    const ModuleState& module_;
    DisplayMode& display_;
    WavePlayer& waves_;
    Actions actions_;
    std::unique_ptr<Timer> timer_;
    ImageList game_;
    ImageList buttons_;
    int progressStep_ = 0;
    int loadTick_ = 0;
    int stripWidth_ = 0;
    QLabel* waiting_ = nullptr;
};

}  // namespace korvel
