#pragma once
// GBK, the encoding of the saved games' texts and of the instructions file. The program works
// in UTF-8 and converts at the file boundary.
#include <optional>
#include <string>

namespace korvel {

// UTF-8 -> GBK bytes; nullopt when a character has no GBK form.
std::optional<std::string> utf8ToGbk(const std::string& utf8);
// GBK bytes -> UTF-8; nullopt for bytes that are not valid GBK.
std::optional<std::string> gbkToUtf8(const std::string& gbk);

}  // namespace korvel
