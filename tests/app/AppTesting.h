#pragma once
// Helpers for the whole-program tests: the program run fast and silent with boxes that answer
// themselves, the modal windows it opens, real clicks, and screenshots for review.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ProgramPaths.h"
#include "startup/ui/App.h"
#include "table/TableWindow.h"
#include "tests/support/ScreenshotFolder.h"

namespace korvel::testing {

// A run of the real program, sped up and without sound; every message box and result dialog
// is clicked away shortly after it is shown.
inline AppOptions fastOptions(double speed) {
    AppOptions options;
    options.speed = speed;
    options.silent = true;
    options.autoAnswers = QtHost::AutoAnswers{};
    options.quit = [] {};  // the test sees App::ended()
    return options;
}

inline void saveScreenshot(QWidget& window, const std::string& name) {
    const std::filesystem::path folder = screenshotFolder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(window.grab().save(QString::fromStdString(file.string()))) << file;
}

// The whole desktop as the window system shows it: the game screen and the bars beside it.
inline void saveDesktopScreenshot(const std::string& name) {
    const std::filesystem::path folder = screenshotFolder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    const QPixmap desktop = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(desktop.save(QString::fromStdString(file.string()))) << file;
}

// The modal window now up, if it is a T.
template <class T>
T* activeModal() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Runs `script` once a modal T is up; `trigger` opens it (its modal loop runs inside the
// trigger). A window that does not come up in time is a test failure; the script must close it.
template <class T>
void whenModalUp(const std::function<void()>& trigger, const std::function<void(T&)>& script) {
    bool seen = false;
    QObject context;  // a trigger that opens nothing leaves no timer behind
    QTimer::singleShot(0, &context, [&] {
        const bool up = QTest::qWaitFor([] { return activeModal<T>() != nullptr; }, 5000);
        EXPECT_TRUE(up) << "the modal window did not come up";
        if (!up) {
            return;
        }
        T* window = activeModal<T>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        seen = true;
        script(*window);
    });
    trigger();
    EXPECT_TRUE(seen);
}

// A test's steps as the program sees a user: each step waits until its condition holds and then
// acts, from inside whatever event loop is running at that moment (an engine step waiting for
// the human, a modal dialog). A step's action may itself run a modal loop; the next steps are
// still served while it does.
class EventScript {
  public:
    EventScript& when(std::string name, std::function<bool()> ready, std::function<void()> act) {
        auto step = std::make_unique<Step>();
        step->name = std::move(name);
        step->ready = std::move(ready);
        step->act = std::move(act);
        step->poll.setInterval(2);
        Step* raw = step.get();
        QObject::connect(&raw->poll, &QTimer::timeout, &raw->poll, [this, raw] { poll(*raw); });
        steps_.push_back(std::move(step));
        return *this;
    }
    void start() {
        if (!steps_.empty()) {
            steps_.front()->poll.start();
        }
    }
    bool finished() const { return done_ == steps_.size(); }
    // The first step whose condition has not come yet, for a failure message.
    std::string waitingFor() const {
        for (const auto& step : steps_) {
            if (!step->started) {
                return step->name;
            }
        }
        return "-";
    }

  private:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
        QTimer poll;  // each step its own: a timer never fires again inside its own tick
        bool started = false;
    };
    void poll(Step& step) {
        if (!step.ready()) {
            return;
        }
        step.poll.stop();
        step.started = true;
        for (std::size_t i = 0; i + 1 < steps_.size(); ++i) {
            if (steps_[i].get() == &step) {
                steps_[i + 1]->poll.start();
            }
        }
        step.act();
        ++done_;
    }

    std::vector<std::unique_ptr<Step>> steps_;
    std::size_t done_ = 0;
};

// Presses A on the table whenever the human is asked while the computer does not play for
// them: every deal switches the computer's play off again, as a player who wants it on all the
// time presses A once a hand.
class AutoPlayKeeper {
  public:
    explicit AutoPlayKeeper(App& app) : app_(app) {
        poll_.setInterval(2);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { look(); });
        poll_.start();
    }
    int presses() const { return presses_; }

  private:
    void look() {
        TableWindow* window = app_.tableWindow();
        if (window == nullptr || !window->isVisible() || app_.ended()) {
            return;
        }
        const GameState& s = app_.table()->s;
        const TableControls& c = s.controls;
        const bool asked = c.自动出牌按钮.Visible || c.摸牌按钮.Visible || c.Pic吃碰胡.Visible;
        if (asked && !s.AutoPlay && s.ChiStep == 0) {
            ++presses_;
            QTest::keyClick(window, Qt::Key_A);
        }
    }

    App& app_;
    QTimer poll_;
    int presses_ = 0;
};

inline void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

template <class T = QPushButton>
T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

}  // namespace korvel::testing
