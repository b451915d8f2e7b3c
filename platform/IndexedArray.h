#pragma once
// Fixed arrays with the bounds the game's data is defined with (seats 1..3, kinds 1..20,
// copies 1..4, slots 0..21). Every access is checked: a bad index is a ProgramError.
#include <array>
#include <string>

#include "platform/ProgramError.h"

namespace korvel {

// The failure of an index check, kept out of line so that the check itself stays small enough
// to be inlined at every access.
[[noreturn]] void failIndex(int i, int lo, int hi);

template <class T, int Lo, int Hi>
class IndexedArray {
    static_assert(Hi >= Lo);

  public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr int size() { return Hi - Lo + 1; }

    T& operator[](int i) { return items_[offset(i)]; }
    const T& operator[](int i) const { return items_[offset(i)]; }

    static bool inRange(int i) { return i >= Lo && i <= Hi; }

    void fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const IndexedArray&) const = default;

  private:
    static std::size_t offset(int i) {
        if (!inRange(i)) [[unlikely]] {
            failIndex(i, Lo, Hi);
        }
        return static_cast<std::size_t>(i - Lo);
    }

    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> items_{};
};

}  // namespace korvel
