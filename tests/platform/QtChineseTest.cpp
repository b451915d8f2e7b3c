// The platform's standard dialogs in the game's language once Qt's Chinese is installed.
#include "platform/qt/QtChinese.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace korvel {
namespace {

TEST(QtChinese, MessageBoxesAndFileDialogsSpeakChinese) {
    // Stops here on failure, since each label checked below would then be wrong for the same
    // single reason.
    ASSERT_TRUE(installQtChinese());
    EXPECT_TRUE(installQtChinese());  // a second call changes nothing

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok |
                           QMessageBox::Cancel);
    const std::pair<QMessageBox::StandardButton, const char*> buttons[] = {
        {QMessageBox::Yes, "是"},
        {QMessageBox::No, "否"},
        {QMessageBox::Ok, "确定"},
        {QMessageBox::Cancel, "取消"}};
    for (const auto& [button, chinese] : buttons) {
        // Looks for the word inside the label rather than comparing the whole, because Qt's
        // translations may add a keyboard mnemonic in brackets after it.
        EXPECT_TRUE(box.button(button)->text().contains(QString::fromUtf8(chinese)))
            << box.button(button)->text().toStdString();
    }

    for (const auto& [mode, chinese] :
         {std::pair{QFileDialog::AcceptOpen, "打开"}, std::pair{QFileDialog::AcceptSave, "保存"}}) {
        QFileDialog dialog;
        // A native dialog has no Qt child widgets. With this option Qt builds the dialog itself,
        // so the button row can be found below.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        auto* row = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(row, nullptr);
        const QString accept = row->buttons().isEmpty() ? QString() : row->buttons()[0]->text();
        bool found = false;
        // Searches the whole row, because the order of the buttons depends on the platform's
        // style. The first label is kept only for the failure message.
        for (QAbstractButton* b : row->buttons()) {
            found = found || b->text().contains(QString::fromUtf8(chinese));
        }
        EXPECT_TRUE(found) << accept.toStdString();
    }
}

}  // namespace
}  // namespace korvel
