#pragma once
// The default nickname of each of the 24 avatars: 0..11 the male faces, 12..23 the female.
#include <string>

namespace korvel {

inline constexpr int kAvatarCount = 24;

// Avatar 0..23; any other number is a program error.
const std::string& AvatarNick(int avatar);

}  // namespace korvel
