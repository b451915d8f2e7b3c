#pragma once
// The engine's host in the game: message boxes and the modal result dialog over the table.
// Tests and benchmarks can let every box answer itself: the box is still shown for real, and a
// click on its button closes it a moment later.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "engine/Game.h"

namespace korvel {

class QtHost : public Host {
  public:
    struct AutoAnswers {
        Answer yesNo = Answer::Yes;  // the deal question's answer
        int afterMs = 0;             // how long a box stays up before it is answered
        // Called with each box and the result dialog while shown, before the answer.
        std::function<void(QWidget& box)> onShown;
    };

    // The window the boxes belong to (the table window while it is open).
    void setParent(QWidget* parent) { parent_ = parent; }
    void setAutoAnswers(std::optional<AutoAnswers> answers) { auto_ = std::move(answers); }
    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;
    void showResultDialog(const GameState& s) override;

    int boxesShown() const { return boxes_; }
    int resultDialogsShown() const { return resultDialogs_; }

  private:
    void answerLater(QWidget& box, const std::function<void()>& answer);
    void answerResultDialogWhenUp(int triesLeft);

    QObject context_;  // ends the host's pending answers with it
    QPointer<QWidget> parent_;
    std::optional<AutoAnswers> auto_;
    int boxes_ = 0;
    int resultDialogs_ = 0;
};

}  // namespace korvel
