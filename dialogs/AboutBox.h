#pragma once
// The about box: the program's title, version and a short text, and on request the key help of
// the game table below them. Each showing opens at the small size with the help out of sight.
#include <QDialog>
#include <QPixmap>
#include <functional>

class QLabel;
class QTextEdit;
class QPushButton;

namespace korvel {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    // `opener` is the window that shows the box (menu or table), whose screen places it; a
    // null `icon` loads the program's icon from the program folder, or draws one.
    explicit AboutBox(QWidget* opener = nullptr, QPixmap icon = {});

    // Run once the box has closed (OK, Enter, Esc or the close box) and its modal loop ended.
    std::function<void()> onClosed;

    int exec() override;

  protected:
    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildTexts();
    void buildButtons();
    void Form_Load();
    void cmdHelp_Click();
    void cmdOK_Click();

    bool inExec_ = false;
    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;
    QTextEdit* Text1 = nullptr;
};

}  // namespace korvel
