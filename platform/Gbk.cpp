/*
 * Converts whole strings between GBK and UTF-8 through iconv; both public functions share one
 * helper, which gives nullopt rather than a partial result.
 */
#include "platform/Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace korvel {

namespace {
std::optional<std::string> convert(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::vector<char> input(in.begin(), in.end());
    std::string out;
    char* src = input.data();
    size_t srcLeft = input.size();
    char buffer[256];
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        // E2BIG only means the 256-byte buffer is full: what was written is kept and the loop goes
        // on from where src stopped. Any other error, such as a character cut off at the end,
        // fails the whole text.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}
}  // namespace

std::optional<std::string> utf8ToGbk(const std::string& utf8) {
    return convert("GBK", "UTF-8", utf8);
}

std::optional<std::string> gbkToUtf8(const std::string& gbk) {
    return convert("UTF-8", "GBK", gbk);
}

}  // namespace korvel
