/*
 * Checks that IndexedArray accepts both of its bounds and refuses the index next to them.
 * failureOf writes through the index operator and turns the outcome into text, so one comparison
 * shows whether the access was refused and which range the error named. Reads through a const
 * array are tested separately.
 */
#include "platform/IndexedArray.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

// What the ProgramError of an access says after the program's own prefix, or "" when the
// access is allowed.
template <class Array>
std::string failureOf(Array& items, int i) {
    try {
        items[i] = 1;
    } catch (const ProgramError& e) {
        const std::string what = e.what();
        const std::size_t index = what.find("index ");
        return index == std::string::npos ? what : what.substr(index);
    }
    return "";
}

TEST(IndexedArray, BothBoundsAreInsideAndTheirNeighboursAreAProgramError) {
    IndexedArray<int, 1, 20> kinds;
    EXPECT_EQ(failureOf(kinds, 1), "");
    EXPECT_EQ(failureOf(kinds, 20), "");
    EXPECT_EQ(failureOf(kinds, 0), "index 0 outside 1..20");
    EXPECT_EQ(failureOf(kinds, 21), "index 21 outside 1..20");

    IndexedArray<int, 0, 21> slots;
    EXPECT_EQ(failureOf(slots, 0), "");
    EXPECT_EQ(failureOf(slots, -1), "index -1 outside 0..21");
}

TEST(IndexedArray, ReadingThroughAConstArrayIsCheckedToo) {
    // The empty braces set the elements to zero, which is why seats[3] can be read as 0 below.
    const IndexedArray<int, 1, 3> seats{};
    EXPECT_EQ(seats[3], 0);
    EXPECT_THROW((void)seats[4], ProgramError);
}

}  // namespace
}  // namespace korvel
