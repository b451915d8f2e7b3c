/*
 * Looks up a nickname by avatar number in a table that the first call builds and later calls
 * share, so the returned reference stays valid until the program ends.
 */
#include "dialogs/AvatarNick.h"

#include "platform/IndexedArray.h"

namespace korvel {

namespace {
IndexedArray<std::string, 0, kAvatarCount - 1> makeNicks() {
    // The position is the avatar number, so 石头 is 0 and 小雨 is 12.
    const char* nicks[kAvatarCount] = {// male faces
                                       "石头", "山风", "老树根", "铁算盘", "大川", "青松", "阿木",
                                       "雷子", "北斗", "闲云客", "牌桌侠", "江边钓叟",
                                       // female faces
                                       "小雨", "月儿", "彩云", "海棠", "丁香", "露珠", "晚霞",
                                       "春桃", "银铃", "阿梅", "星星", "茉莉花开"};
    IndexedArray<std::string, 0, kAvatarCount - 1> table;
    for (int i = 0; i < kAvatarCount; ++i) {
        table[i] = nicks[i];
    }
    return table;
}
}  // namespace

const std::string& AvatarNick(int avatar) {
    static const auto nicks = makeNicks();
    return nicks[avatar];
}

}  // namespace korvel
