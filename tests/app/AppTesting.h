#pragma once
// Helpers for the whole-program tests: the program run fast and silent with boxes that answer
// themselves, the modal windows it opens, real clicks, and screenshots for review.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ProgramPaths.h"
#include "startup/ui/App.h"

namespace korvel::testing {

// A run of the real program, sped up and without sound; every message box and result dialog
// is clicked away shortly after it is shown.
inline AppOptions fastOptions(double speed) {
    AppOptions options;
    options.speed = speed;
    options.silent = true;
    options.autoAnswers = QtHost::AutoAnswers{};
    return options;
}

// The screenshots land in screenshots/ beside the test binary (bin/screenshots in the build).
inline std::filesystem::path screenshotFolder() {
    return programFolder() / "screenshots";
}

inline void saveScreenshot(QWidget& window, const std::string& name) {
    const std::filesystem::path folder = screenshotFolder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(window.grab().save(QString::fromStdString(file.string()))) << file;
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
    EventScript() {
        poll_.setInterval(2);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { step(); });
    }
    EventScript& when(std::string name, std::function<bool()> ready, std::function<void()> act) {
        steps_.push_back({std::move(name), std::move(ready), std::move(act)});
        return *this;
    }
    void start() { poll_.start(); }
    bool finished() const { return done_ == steps_.size(); }
    // The step that has not come yet, for a failure message.
    std::string waitingFor() const { return next_ < steps_.size() ? steps_[next_].name : "-"; }

  private:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void step() {
        if (next_ >= steps_.size() || !steps_[next_].ready()) {
            return;
        }
        const std::size_t i = next_++;
        // Posted, so that a modal loop inside the action does not hold up this poll.
        QTimer::singleShot(0, &poll_, [this, i] {
            steps_[i].act();
            ++done_;
        });
    }

    QTimer poll_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::size_t done_ = 0;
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
