// GBK at the file boundary: the win texts that saved games carry survive the round trip.
#include <gtest/gtest.h>

#include "platform/Gbk.h"

namespace korvel {
namespace {

class GbkRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(GbkRoundTrip, WinTextComesBackUnchanged) {
    const std::string text = GetParam();
    const auto gbk = utf8ToGbk(text);
    ASSERT_TRUE(gbk.has_value());
    EXPECT_NE(*gbk, text);
    EXPECT_EQ(gbkToUtf8(*gbk), text);
}

INSTANTIATE_TEST_SUITE_P(WinTexts, GbkRoundTrip,
                         ::testing::Values("东家  18胡息  自摸!   3囤",
                                           "南家  15胡息  红胡Ｘ２ = 2囤",
                                           "西家  21胡息  自摸!  乌对Ｘ８ = 32囤"));

TEST(Gbk, UsesTheTwoByteCodesOfTheFiles) {
    EXPECT_EQ(utf8ToGbk("胡 1"), std::string("\xBA\xFA 1"));
    EXPECT_EQ(gbkToUtf8("\xBA\xFA"), std::string("胡"));
}

TEST(Gbk, RefusesWhatItCannotConvert) {
    EXPECT_EQ(utf8ToGbk("\xF0\x9F\x82\xA1"), std::nullopt);  // a playing card emoji: no GBK form
    EXPECT_EQ(gbkToUtf8("ab\xBA"), std::nullopt);            // a code cut in half
    EXPECT_EQ(gbkToUtf8(""), std::string());
}

}  // namespace
}  // namespace korvel
