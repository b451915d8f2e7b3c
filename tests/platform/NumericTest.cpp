// The number forms of the game: nearest with halves to even, floor, the signed text form.
#include <gtest/gtest.h>

#include "platform/Numeric.h"
#include "platform/ProgramError.h"

namespace korvel {
namespace {

TEST(Numeric, NearestRoundsHalvesToEven) {
    // Only exact halves look for the even neighbour: 306.5 goes down to 306 and 307.5 up to 308,
    // while 2.4999 and 2.5001 go to the nearer number. 6945 / 16.0 is exactly 434.0625.
    const struct {
        double x;
        int expected;
    } cases[] = {{307.5, 308}, {306.5, 306},    {0.5, 0},   {1.5, 2},
                 {-0.5, 0},    {-1.5, -2},      {-2.5, -2}, {2.4999, 2},
                 {2.5001, 3},  {434.0625, 434}, {-7.6, -8}, {6945 / 16.0, 434}};
    for (const auto& c : cases) {
        EXPECT_EQ(nearest(c.x), c.expected) << c.x;
    }
}

TEST(Numeric, EveryHalfGoesToItsEvenNeighbour) {
    for (int whole = -5000; whole <= 5000; ++whole) {
        // whole + 0.5 is exact in a double at this size, so each pass is a true tie; for whole =
        // -3 it is -2.5, which gives -2.
        const int rounded = nearest(whole + 0.5);
        EXPECT_EQ(rounded % 2, 0) << whole;
        EXPECT_TRUE(rounded == whole || rounded == whole + 1) << whole;
    }
}

TEST(Numeric, FloorGoesDown) {
    // -0.5 tells floor from truncation: a plain cast to int would give 0, not -1.
    const struct {
        double x;
        int expected;
    } cases[] = {{2.9, 2}, {-0.5, -1}, {-3.0, -3}, {0.0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(floorInt(c.x), c.expected) << c.x;
    }
}

TEST(Numeric, SignedTextPutsABlankBeforeNonNegatives) {
    // The blank stands where the minus would, and zero gets it too.
    const struct {
        int value;
        const char* text;
    } cases[] = {{19, " 19"}, {-6, "-6"}, {0, " 0"}, {1, " 1"}, {-100, "-100"}};
    for (const auto& c : cases) {
        EXPECT_EQ(signedText(c.value), c.text);
    }
}

TEST(Numeric, SixteenBitFieldsRefuseWhatDoesNotFit) {
    EXPECT_EQ(toInt16(32767), 32767);
    EXPECT_EQ(toInt16(-32768), -32768);
    // One past either end throws instead of wrapping round; 32768 must not come back as -32768.
    EXPECT_THROW(toInt16(32768), ProgramError);
    EXPECT_THROW(toInt16(-32769), ProgramError);
}

}  // namespace
}  // namespace korvel
