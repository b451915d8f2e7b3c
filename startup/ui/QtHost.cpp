/*
 * Shows message boxes and the result dialog modally and, when auto_ is set, has timers press their
 * buttons. Both calls block in a nested event loop, so the answer is queued before the box opens
 * and runs inside that loop. boxes_ and resultDialogs_ count the requests.
 */
#include "startup/ui/QtHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "table/ResultDialog.h"

namespace korvel {

void QtHost::answerLater(QWidget& box, const std::function<void()>& answer) {
    QPointer<QWidget> guard(&box);
    // With the box as context, Qt drops the call if the box is destroyed first; the guard and the
    // visibility test cover one already closed.
    QTimer::singleShot(auto_->afterMs, &box, [this, guard, answer] {
        if (guard == nullptr || !guard->isVisible()) {
            return;
        }
        if (auto_ && auto_->onShown) {
            auto_->onShown(*guard);
        }
        answer();
    });
}

Host::Answer QtHost::messageBox(const std::string& text, const std::string& title,
                                Buttons buttons) {
    ++boxes_;
    const bool yesNo = buttons == Buttons::YesNo;
    QMessageBox box(yesNo ? QMessageBox::Question : QMessageBox::Information,
                    QString::fromStdString(title), QString::fromStdString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent_);
    if (auto_) {
        const QMessageBox::StandardButton pick =
            !yesNo ? QMessageBox::Ok
                   : (auto_->yesNo == Answer::No ? QMessageBox::No : QMessageBox::Yes);
        answerLater(box, [&box, pick] { box.button(pick)->click(); });
    }
    const int result = box.exec();
    if (!yesNo) {
        return Answer::Ok;
    }
    // Anything but Yes, such as closing the box, counts as No.
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtHost::answerResultDialogWhenUp(int triesLeft) {
    // The dialog is built and run inside ShowResultDialog; once its loop runs it is the active
    // modal window.
    auto* dialog = qobject_cast<ResultDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        // 200 retries 5 ms apart wait about a second for the dialog, then give up without
        // answering.
        if (triesLeft > 0) {
            QTimer::singleShot(5, &context_,
                               [this, triesLeft] { answerResultDialogWhenUp(triesLeft - 1); });
        }
        return;
    }
    // The raw pointer is used only once answerLater() has found the dialog still visible.
    answerLater(*dialog, [dialog] {
        if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"))) {
            ok->click();
        }
    });
}

void QtHost::showResultDialog(const GameState& s) {
    ++resultDialogs_;
    if (auto_) {
        QTimer::singleShot(0, &context_, [this] { answerResultDialogWhenUp(200); });
    }
    ShowResultDialog(s, parent_);
}

}  // namespace korvel
