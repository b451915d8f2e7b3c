/*
 * Asks the player for a saved-game file and passes the chosen path on to SaveGameTo or
 * OpenGameFrom. Both choosers share one helper and differ in accept mode, title and folder string.
 * An empty optional carries a cancel back to the two commands, which then skip the save or load.
 */
#include "table/SavedGameDialog.h"

#include <QFile>
#include <QFileDialog>
#include <string>
#include <system_error>

#include "platform/ProgramPaths.h"
#include "table/SavedGameCommands.h"

namespace korvel {

namespace {

std::optional<std::filesystem::path> choose(QWidget* parent, QFileDialog::AcceptMode mode,
                                            const char* title, const std::string& folder) {
    // The error-code overload reports a failure without throwing, so the dialog still opens when
    // the folder cannot be made.
    std::error_code ignored;
    std::filesystem::create_directories(programPath("\\save"), ignored);
    QFileDialog dialog(parent, QString::fromUtf8(title), QFile::decodeName(folder.c_str()),
                       QStringLiteral("Korvel (*.tkx)"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // An existing file is replaced without a question; writeFileWhole renames over it only once
    // the new bytes are complete.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without the extension still gives a file that the open dialog lists.
    dialog.setDefaultSuffix(QStringLiteral("tkx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}

}  // namespace

std::optional<std::filesystem::path> chooseFileToSave(QWidget* parent) {
    return choose(parent, QFileDialog::AcceptSave, "Korvel--存盘", programPath("\\save").string());
}

std::optional<std::filesystem::path> chooseFileToOpen(QWidget* parent) {
    return choose(parent, QFileDialog::AcceptOpen, "Korvel--打开文件",
                  programPath("\\save\\").string());
}

void SaveGameCommand(Game& t, QWidget* parent) {
    // The result is dropped because SaveGameTo reports its own failures in a message box.
    if (auto path = chooseFileToSave(parent)) {
        SaveGameTo(t, *path);
    }
}

void OpenGameCommand(Game& t, QWidget* parent) {
    if (auto path = chooseFileToOpen(parent)) {
        OpenGameFrom(t, *path);
    }
}

}  // namespace korvel
