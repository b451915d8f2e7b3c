#pragma once
// The fuzzers' assertion: a broken promise stops the run where libFuzzer sees it as a crash.

namespace korvel::fuzz {

inline void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

}  // namespace korvel::fuzz
