#pragma once
// The options dialog: status bar, music, voices and speed switches, the stake and the rule
// variant. The switches and the stake are a working copy that OK stores and return drops; the
// rule variant is stored the moment an option is clicked. Each showing is a fresh dialog.
#include <QPixmap>
#include <functional>

#include "dialogs/ButtonClosedDialog.h"
#include "engine/ModuleState.h"
#include "platform/Sound.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace korvel {

class Spinner;

class OptionsDialog : public ButtonClosedDialog {
    Q_OBJECT
  public:
    // `opener` is the window that shows the dialog (menu or table), which it is centred on. A
    // null `background` loads the dialog's picture from the program folder, or draws a plain
    // one; a null `cardDesign` loads the first card-design picture likewise.
    OptionsDialog(ModuleState& state, WavePlayer& waves, QWidget* opener = nullptr,
                  QPixmap background = {}, QPixmap cardDesign = {});

    // Run once the dialog has closed and its modal loop has ended.
    std::function<void()> onOk;      // the settings are stored
    std::function<void()> onReturn;  // nothing stored but a rule option clicked

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildSwitches();
    void buildStake();
    void buildRuleOptions();
    void buildCardDesigns(const QPixmap& cardDesign);
    void buildButtons();
    void Form_Load();
    void OptCheck_Click(int index);
    void UpDown1_Change();
    void Opt规则_Click(int index);
    void cmdOptionOk_Click();
    void cmdOptionReturn_Click();
    // Setting a value from code raises the control's handler when the value changes.
    void setCheckValue(int index, int value);
    void selectRule(int index);
    int checkValue(int index) const;
    void playClick();
    void runCallback(int result) override;

    ModuleState& state_;
    WavePlayer& waves_;
    QPixmap background_;
    QPushButton* OptCheck[4] = {};
    QLabel* lblChouma = nullptr;
    Spinner* UpDown1 = nullptr;
    QRadioButton* Opt规则[3] = {};
    QPushButton* Opt牌面图案[5] = {};
    QPushButton* cmdOptionOk = nullptr;
    QPushButton* cmdOptionReturn = nullptr;
};

}  // namespace korvel
