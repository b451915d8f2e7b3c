#pragma once
// Files beside the program. The game names them as literals such as "\image\card.bmp"; they
// resolve below the program folder with the separators of this system.
#include <filesystem>
#include <string>

namespace korvel {

// The folder the literals resolve against: the executable's folder unless set (tests set it).
void setProgramFolder(const std::filesystem::path& folder);
const std::filesystem::path& programFolder();
// "\image\card.bmp" -> <program folder>/image/card.bmp
std::filesystem::path programPath(const std::string& literal);

}  // namespace korvel
