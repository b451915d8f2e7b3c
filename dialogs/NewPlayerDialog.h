#pragma once
// The new-player dialog: name, sex (which also picks the male or the female avatars), age,
// years of card play, avatar and rule variant. OK stores the profile in the module state; the
// rule variant is stored the moment an option is clicked, so going back keeps it. Each showing
// is a fresh dialog with the design values.
#include <QPixmap>
#include <functional>

#include "dialogs/ButtonClosedDialog.h"
#include "engine/ModuleState.h"
#include "platform/qt/PictureClip.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvel {

class Spinner;

class NewPlayerDialog : public ButtonClosedDialog {
    Q_OBJECT
  public:
    // `avatarSheet` is the sheet of 4 rows x 6 avatars (the splash's game picture item 5);
    // `opener` is the window that shows the dialog (the menu), whose screen places it;
    // a null `background` loads the dialog's picture from the program folder, or draws a
    // plain one.
    NewPlayerDialog(ModuleState& state, const QPixmap& avatarSheet, QWidget* opener = nullptr,
                    QPixmap background = {});

    // Run once the dialog has closed and its modal loop has ended: after OK (the profile is
    // stored; the caller opens the table and closes the menu) or after back.
    std::function<void()> onAccepted;
    std::function<void()> onBack;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildProfileControls();
    void buildAvatarControls();
    void buildRuleControls();
    void buildButtons();
    void Form_Load();
    void OptBoy_Click();
    void OptGirl_Click();
    void UpDnAge_Change();
    void UpdnPhoto_Change();
    void Opt规则_Click(int index);
    void cmd确定_Click();
    void cmd返回_Click();
    void runCallback(int result) override;
    void showAvatar(int avatar);
    void chooseAvatarRange(int first, int last);

    ModuleState& state_;
    QPixmap avatarSheet_;
    QPixmap background_;
    PictureClip PhotoClip;
    QLineEdit* TxtName = nullptr;
    QRadioButton* OptBoy = nullptr;
    QRadioButton* OptGirl = nullptr;
    QLabel* lblAge = nullptr;
    Spinner* UpDnAge = nullptr;
    QLabel* lblPaiage = nullptr;
    Spinner* UpDnPaiage = nullptr;
    QLabel* PhotoImage = nullptr;
    Spinner* UpdnPhoto = nullptr;
    QRadioButton* Opt规则[3] = {};
    QPushButton* cmd确定 = nullptr;
    QPushButton* cmd返回 = nullptr;
};

}  // namespace korvel
