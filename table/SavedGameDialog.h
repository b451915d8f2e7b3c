#pragma once
// The file dialogs of the saved-game commands, over the table window, in the program's "save"
// folder with the files "*.tkx"; and the two toolbar commands that ask for the file first.
#include <filesystem>
#include <optional>

#include "engine/Game.h"

class QWidget;

namespace korvel {

// The chosen file, or nullopt on a cancel.
std::optional<std::filesystem::path> chooseFileToSave(QWidget* parent);
std::optional<std::filesystem::path> chooseFileToOpen(QWidget* parent);

// Toolbar buttons 4 and 5 once their gates have passed: a cancel changes nothing.
void SaveGameCommand(Game& t, QWidget* parent);
void OpenGameCommand(Game& t, QWidget* parent);

}  // namespace korvel
