#pragma once
// The number forms the game uses everywhere: rounding to the nearest integer with halves to the
// even neighbour, floor, and the signed text form of labels (" 19", "-6").
#include <cstdint>
#include <string>

namespace korvel {

int nearest(double x);
int floorInt(double x);
// One blank before a non-negative value, a minus sign before a negative one.
std::string signedText(int value);
// A 16-bit field: the value must fit, as the saved-game file and the score fields require.
std::int16_t toInt16(int value);

}  // namespace korvel
