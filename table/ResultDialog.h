#pragma once
// The hand-result dialog: the last win, each seat's score of the hand and total in 囤, the
// number of hands and wins, the player's result and the round. It shows the table's score
// members and changes none of them. Each showing is a fresh dialog; it closes by its button,
// by its close box, or as soon as another window of the program becomes active.
#include <QDialog>
#include <QPixmap>

#include "engine/GameState.h"

class QLabel;
class QPushButton;

namespace korvel {

class ResultDialog : public QDialog {
    Q_OBJECT
  public:
    // `background` is the 377 x 238 score-sheet picture; a null picture draws a plain sheet
    // with the same headings.
    explicit ResultDialog(const GameState& s, QPixmap background = {}, QWidget* parent = nullptr);

    // False from the load until the dialog closes, true after.
    bool SignUnload() const { return signUnload_; }

  protected:
    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildLabels();
    void Form_Load(const GameState& s);
    void Command1_Click();
    void closeIfAnotherWindowIsActive();

    QLabel* 胡牌信息 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* 本局得分[3] = {};
    QLabel* 总分[3] = {};
    QLabel* L牌局总数 = nullptr;
    QLabel* L胡牌次数 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Command1 = nullptr;
    QPixmap background_;
    bool signUnload_ = false;
    bool wasActive_ = false;
};

// Shows a fresh result dialog modally over `parent` (the table) with the score-sheet picture
// of the program folder, and returns once it has closed.
void ShowResultDialog(const GameState& s, QWidget* parent);

}  // namespace korvel
