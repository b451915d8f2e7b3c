#pragma once
// The table's saved-game commands on a file already chosen: save, open (the loaded deck is dealt
// again by the play timer) and the exit dump. The toolbar and the Esc key hold their gates; the
// file dialogs are in SavedGameDialog.h.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Game.h"

namespace korvel {

inline const std::string kNotASavedGame = "不是Korvel存盘文件!";
inline const std::string kSavedGameErrorTitle = "错误信息";

// Writes the running game to `path`. A game or a file that cannot be written is reported in a
// message box, and an existing file at `path` is then left as it was. A score or count beyond
// the file's 16 bits is stored at the nearest value it can hold, and the box says so. Returns
// whether it was written.
bool SaveGameTo(Game& t, const std::filesystem::path& path);

// Reads the game in `path` over the running hand: deck, dealer, scores; hides the cards and has
// the computer end the human's wait so that the play timer deals the loaded deck. A file that
// cannot be read (missing, no permission, a folder, a named pipe or a device) is refused with a
// message naming it and the reason; a file read that is not a sound saved game with
// "不是Korvel存盘文件!". Either changes nothing. Returns whether the game was loaded.
bool OpenGameFrom(Game& t, const std::filesystem::path& path);

// err.tkx in the program folder, written without a dialog or a message as the program ends.
std::filesystem::path exitDumpPath();
bool WriteExitDump(const GameState& s);

// The whole file's contents written so that a failure leaves any earlier file intact: into a
// temporary file of this process beside it (NAME.PID.part), flushed to the disk, then renamed
// over it. Temporary files that a save cut short left in the folder are removed first.
bool writeFileWhole(const std::filesystem::path& path, const std::string& bytes);
// The temporary name a save of `path` by this process writes first.
std::filesystem::path partFileFor(const std::filesystem::path& path);

// The first `limit` bytes of a regular file, opened without waiting on it (a named pipe or a
// device is refused before anything could block); or why it could not be read, in words for
// the player.
struct FileStart {
    std::optional<std::string> bytes;
    std::string failure;
};
FileStart readFileStart(const std::filesystem::path& path, std::size_t limit);

}  // namespace korvel
