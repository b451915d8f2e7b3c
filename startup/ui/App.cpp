#include "startup/ui/App.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTimer>
#include <map>

#include "dialogs/AboutBox.h"
#include "dialogs/MenuWindow.h"
#include "dialogs/NewPlayerDialog.h"
#include "dialogs/OptionsDialog.h"
#include "engine/Observer.h"
#include "platform/RecordingSound.h"
#include "platform/qt/GameScreen.h"
#include "platform/qt/QtPointer.h"
#include "platform/qt/QtPump.h"
#include "platform/qt/SdlMidiSequencer.h"
#include "platform/qt/SdlWavePlayer.h"
#include "startup/ui/QtHost.h"
#include "startup/ui/SplashWindow.h"
#include "table/MidiDialog.h"
#include "table/ResultDialog.h"
#include "table/SavedGameCommands.h"
#include "table/SavedGameDialog.h"
#include "table/TablePictures.h"
#include "table/TableWindow.h"

namespace korvel {

// Counts the hands played to their end and tells whoever listens.
class App::HandCounter : public Observer {
  public:
    void onHandEnd(const GameState& /*s*/, bool /*won*/) override {
        ++hands;
        if (handler) {
            handler(hands);
        }
    }
    int hands = 0;
    std::function<void(int)> handler;
};

// A close from the window manager on one of the program's own windows takes that window's own
// way out. Left to Qt, the table would only hide while its engine waits for a human who can no
// longer answer, and the process would run on with no window.
class App::WindowCloses : public QObject {
  public:
    void route(QWidget& window, std::function<void()> wayOut) {
        wayOuts_[&window] = std::move(wayOut);
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, this,
                [this](QObject* gone) { wayOuts_.erase(gone); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return false;
        }
        const auto found = wayOuts_.find(watched);
        if (found == wayOuts_.end()) {
            return false;
        }
        // The way out hides or ends the window itself.
        event->ignore();
        const std::function<void()> wayOut = found->second;
        wayOut();
        return true;
    }

  private:
    std::map<QObject*, std::function<void()>> wayOuts_;
};

namespace {
// The same clock, events and timers under a pump of its own: closing the table abandons the
// waits of the table's pump only, so a wait of the menu (its reveal) that the table was opened
// from goes on instead of ending with the table's.
class SharedPump : public EventPump {
  public:
    explicit SharedPump(EventPump& pump) : pump_(pump) {}
    double now() const override { return pump_.now(); }
    void servePending() override { pump_.servePending(); }
    void serveOnce(double deadline) override { pump_.serveOnce(deadline); }
    std::unique_ptr<Timer> createTimer() override { return pump_.createTimer(); }

  private:
    EventPump& pump_;
};

std::unique_ptr<WavePlayer> makeWavePlayer(bool silent) {
    if (silent) {
        return std::make_unique<RecordingWavePlayer>();
    }
    return std::make_unique<SdlWavePlayer>();
}

std::unique_ptr<MidiSequencer> makeMidiSequencer(bool silent) {
    if (silent) {
        return std::make_unique<RecordingMidiSequencer>();
    }
    return std::make_unique<SdlMidiSequencer>();
}
}  // namespace

App::App(AppOptions options)
    : options_(std::move(options)),
      display_(desktopDisplayMode()),
      pump_(std::make_unique<QtPump>(options_.speed)),
      tablePump_(std::make_unique<SharedPump>(*pump_)),
      waves_(makeWavePlayer(options_.silent)),
      midi_(makeMidiSequencer(options_.silent)),
      pointer_(std::make_unique<QtPointer>(display_)),
      host_(std::make_unique<QtHost>()),
      hands_(std::make_unique<HandCounter>()),
      closes_(std::make_unique<WindowCloses>()),
      letterbox_(std::make_unique<Letterbox>()) {
    InitModuleState(module_, static_cast<float>(display_.desktopWidth()),
                    static_cast<float>(display_.desktopHeight()));
    host_->setAutoAnswers(options_.autoAnswers);
    // Qt's pixmap cache keeps the name of every picture it ever held, and a style sheet hands the
    // style a fresh palette, so a new name, for every paint of a styled widget: with any cache
    // at all, each paint of the win record or a dialog's button adds about a kilobyte for as
    // long as the program runs. Those pictures are cheap to draw again; nothing is cached.
    QPixmapCache::setCacheLimit(0);
}

int App::handsPlayed() const {
    return hands_->hands;
}

void App::onHandEnd(std::function<void(int)> handler) {
    hands_->handler = std::move(handler);
}

App::~App() {
    tableWindow_.reset();
    menu_.reset();
    splash_.reset();
}

void App::start() {
    splash_ = std::make_unique<SplashWindow>(
        module_, display_, *pump_, *waves_,
        SplashWindow::Actions{[this] { showMenu(true); },
                              [this](const QString& message) { failed(message); }});
    // The splash has no way out of its own: its close ends the program, as a failed load does.
    closes_->route(*splash_, [this] {
        splash_->stopLoading();
        splash_->hide();
        endProgram();
    });
    splash_->Form_Load();
    showFullScreen(*splash_);
}

// A full-screen window over the game screen, with black bars where the desktop is wider.
void App::showFullScreen(QWidget& window) {
    letterbox_->follow(display_);
    showOnGameScreen(window, display_);
}

void App::failed(const QString& message) {
    host_->messageBox(message.toStdString(), "Korvel", Host::Buttons::Ok);
    endProgram();
}

void App::showMenu(bool keyPreview) {
    if (!menu_) {
        menu_ = std::make_unique<MenuWindow>(
            MenuWindow::Services{*pump_, *pointer_, *waves_, display_, module_,
                                 splash_->GameImageList(), splash_->ButtonImageList()},
            MenuWindow::Actions{[this] { showNewUser(); }, [this] { showOptions(menu_.get()); },
                                [this] { showAbout(menu_.get()); }, [this] { endProgram(); },
                                [this](const QString& text, const QString& title) {
                                    QMessageBox::information(menu_.get(), title, text);
                                }});
        closes_->route(*menu_, [this] { menu_->MenuButton_Click(6); });
    }
    showFullScreen(*menu_);
    menu_->setKeyPreview(keyPreview);
    menu_->Form_Load();
    if (menuShown_) {
        menuShown_();
    }
}

void App::showNewUser() {
    NewPlayerDialog dialog(module_, splash_->GameImageList().picture(5), menu_.get());
    dialog.onAccepted = [this] { openTable(); };
    dialog.exec();
}

void App::showOptions(QWidget* opener) {
    OptionsDialog dialog(module_, *waves_, opener);
    dialog.exec();
}

void App::showAbout(QWidget* opener) {
    AboutBox box(opener);
    box.exec();
}

void App::openTable() {
    if (!tablePictures_) {
        // A picture of the table's own is read here; a bad one ends the program as the
        // splash's do.
        try {
            tablePictures_ = std::make_unique<TablePictures>(splash_->GameImageList());
        } catch (const PictureLoadError& error) {
            failed(QString::fromUtf8(error.what()));
            return;
        }
    }
    if (!table_) {
        table_ = std::make_unique<Game>(
            module_, Services{*tablePump_, *waves_, *midi_, *pointer_, random_, *host_});
        table_->observer = hands_.get();
    }
    TableActions actions{[this] { showOptions(tableWindow_.get()); },
                         [this] { ShowResultDialog(table_->s, tableWindow_.get()); },
                         [this] { showAbout(tableWindow_.get()); },
                         [this] { closeTable(); },
                         [this] { SaveGameCommand(*table_, tableWindow_.get()); },
                         [this] { OpenGameCommand(*table_, tableWindow_.get()); },
                         [this] { WriteExitDump(table_->s); },
                         [this] { endProgram(); }};
    auto chooseMidi = [this]() -> std::optional<std::string> {
        return chooseMidiFile(tableWindow_.get());
    };
    tableWindow_ = std::make_unique<TableWindow>(*table_, *tablePictures_, display_,
                                                 std::move(actions), chooseMidi);
    closes_->route(*tableWindow_, [this, window = tableWindow_.get()] {
        if (tableWindow_.get() == window) {  // not one already closing
            window->commands().Funcbar_ButtonClick(1);
        }
    });
    host_->setParent(tableWindow_.get());
    tableWindow_->load();
    if (menu_) {
        menu_->Form_Unload();
        menu_->hide();
    }
    showFullScreen(*tableWindow_);
}

// Toolbar button 1: the menu comes back and the table closes; a step of the closed table that
// was waiting for the human ends where it waits.
void App::closeTable() {
    showMenu(false);
    tablePump_->abandonWaits();
    host_->setParent(nullptr);
    tableWindow_->hide();
    // Destroyed once the handler that asked for it has returned.
    closing_ = std::move(tableWindow_);
    QTimer::singleShot(0, [this] { closing_.reset(); });
}

void App::endProgram() {
    ended_ = true;
    tablePump_->abandonWaits();
    if (options_.quit) {
        options_.quit();
    } else {
        QCoreApplication::exit(0);
    }
}

}  // namespace korvel
