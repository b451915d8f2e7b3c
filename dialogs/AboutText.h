#pragma once
// The texts of the about box: the title, the version caption and the key help of the table.
#include <string>
#include <string_view>

namespace korvel {

inline constexpr const char* kProgramTitle = "Korvel";

// "版本 1.0.0": plain decimal numbers, no leading zero, blank or sign.
std::string VersionCaption(int major, int minor, int revision);
// The caption of this build's version.
std::string ProgramVersionCaption();

// Character cells of a text: two for a Chinese character or any other non-ASCII character
// (the full-width brackets), one for an ASCII character.
int TextCells(std::string_view utf8);

// The 13 lines of key help, each the key padded with blanks to 23 cells and its description,
// each ended by CR LF.
std::string AboutKeyHelp();

}  // namespace korvel
