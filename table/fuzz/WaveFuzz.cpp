// Feeds arbitrary bytes to the wave reader as the start of files of several sizes. Whatever it
// makes of them, a length is a finite number of seconds and no wait holds longer than the limit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/WaveData.h"
#include "table/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvel;
    using fuzz::check;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The file as given, cut short of its header's claims, and far longer than what was read.
    for (const std::uint64_t fileSize : {std::uint64_t{size}, std::uint64_t{1} << 40}) {
        const WaveLength wave = waveLength(bytes, fileSize);
        check(std::isfinite(wave.seconds) && wave.seconds >= 0);
        check(wave.kind == WaveLength::Kind::Sound || wave.seconds == 0);
        const double wait = waveWaitSeconds(wave);
        check(wait >= 0 && wait <= kLongestWaveWait);
    }
    return 0;
}
