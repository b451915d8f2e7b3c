#pragma once
// A dialog that only its two buttons close: Esc and Enter do nothing. The callback for the way
// it closed runs once its modal loop has ended, or, shown without a modal loop, as it closes.
#include <QDialog>

namespace korvel {

class ButtonClosedDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

    // Shows the dialog modally; returns Accepted or Rejected, after the callback.
    int exec() override;

  protected:
    // Closes the dialog with Accepted (the OK button) or Rejected (the back button).
    void finish(int result);
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Runs the callback of the way the dialog closed.
    virtual void runCallback(int result) = 0;

    bool inExec_ = false;
};

}  // namespace korvel
