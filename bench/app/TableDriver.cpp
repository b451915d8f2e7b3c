/*
 * Steers the game from a repeating timer: each tick looks at what is on screen and takes one step,
 * answering the new-player dialog, asking for a new player at the menu, or handing the table to
 * the atTable callback. playForTheHuman supplies a callback that works by key presses, and
 * playGameForTheHuman wraps application, game and driver into one complete run.
 */
#include "bench/app/TableDriver.h"

#include <QApplication>
#include <QPushButton>

#include "dialogs/MenuWindow.h"
#include "dialogs/NewPlayerDialog.h"
#include "platform/RecordingSound.h"
#include "platform/qt/FontSubstitution.h"
#include "platform/qt/GameScreen.h"
#include "startup/ui/App.h"
#include "table/TableCommands.h"
#include "table/TableWindow.h"

namespace korvel::bench {

TableDriver::TableDriver(App& app, int intervalMs) : app_(app) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

void TableDriver::tick() {
    // The dialog is checked first because its modal loop keeps delivering these ticks; the return
    // below holds back the menu and table steps while it is open.
    if (auto* dialog = qobject_cast<NewPlayerDialog*>(QApplication::activeModalWidget())) {
        if (auto* ok = dialog->findChild<QPushButton*>(QString::fromUtf8("cmd确定"))) {
            ok->click();
        }
        return;
    }
    if (!newPlayerAsked_ && app_.menu() != nullptr && app_.menu()->buttonVisible(6)) {
        // Set before the click is posted, so that later ticks cannot ask a second time.
        newPlayerAsked_ = true;
        // Posted: the dialog's modal loop must not run inside this timer's tick.
        QTimer::singleShot(0, [this] { app_.menu()->MenuButton_Click(1); });
        return;
    }
    if (TableWindow* table = app_.tableWindow(); table != nullptr && atTable) {
        atTable(*table, app_.table()->s);
    }
}

void TableDriver::playForTheHuman(int hands) {
    atTable = [this, hands](TableWindow& table, const GameState& s) {
        // The hand count is tested before the prompt, so once enough hands are played Esc wins
        // over A. It is sent again on each tick until the app reports that it has ended.
        if (app_.handsPlayed() >= hands && !app_.ended()) {
            table.commands().Form_KeyDown(KeyEsc);
        } else if (humanAsked(s) && !s.AutoPlay) {
            // AutoPlay is off here by the test above, so ticks that find the computer already
            // playing send no key.
            table.commands().Form_KeyDown(KeyA);
        }
    };
}

int playGameForTheHuman(int argc, char** argv, int hands,
                        const std::function<void(App&, int played)>& onHandEnd) {
    const auto application = makeGameApplication(argc, argv);
    installFontSubstitutions();
    AppOptions options;
    options.speed = 50;
    options.silent = true;  // wait-mode waves would hold the thread at their real length
    options.autoAnswers = QtHost::AutoAnswers{};
    App app(options);
    app.onHandEnd([&](int played) {
        // The silent player records every wave it is asked for; the game's own player keeps
        // nothing, so neither may the figures.
        if (auto* waves = dynamic_cast<RecordingWavePlayer*>(&app.waves())) {
            waves->calls.clear();
        }
        onHandEnd(app, played);
    });
    // Declared after app and so destroyed before it, as the driver keeps a reference to it. Its
    // timer can already be running here, but ticks arrive only once an event loop runs.
    TableDriver driver(app, 2);
    driver.playForTheHuman(hands);
    app.start();
    return QApplication::exec();
}

bool humanAsked(const GameState& s) {
    const TableControls& c = s.controls;
    // One visible control of the three is enough, but a ChiStep other than 0 overrules them all.
    return (c.自动出牌按钮.Visible || c.摸牌按钮.Visible || c.Pic吃碰胡.Visible) && s.ChiStep == 0;
}

}  // namespace korvel::bench
