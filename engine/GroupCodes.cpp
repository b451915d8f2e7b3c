#include "engine/GroupCodes.h"

#include <cstdint>

namespace korvel {

namespace {

using F = GroupFamily;
using S = GroupShape;
using C = GroupCall;

// What every group has: its code, family, shape, size, cards, twin and weight.
constexpr GroupCode group(int code, F family, S shape, bool big, int count, int twin, int weight,
                          WeightClass weightClass = WeightClass::Group) {
    GroupCode g;
    g.code = code;
    g.family = family;
    g.shape = shape;
    g.big = big;
    g.count = count;
    g.twin = twin;
    g.weight = g.weightMixedTake = weight;
    g.weightClass = weightClass;
    return g;
}

// A card of a group with 息 weighs ten times its share of the 息 (1/120 against 1/12).
constexpr GroupCode sameKind(int code, F family, bool big, int count, int twin, int xi, C call) {
    GroupCode g = group(code, family, S::SameKind, big, count, twin, 10 * xi);
    g.xi = xi;
    g.call = call;
    return g;
}

constexpr GroupCode fixed(int code, bool big, std::array<int, 3> kinds,
                          std::array<std::array<int, 2>, 3> layFirst, int twin, int xi) {
    GroupCode g = group(code, F::Chi, S::Fixed, big, 3, twin, 10 * xi);
    g.kinds = kinds;
    g.layFirst = layFirst;
    g.xi = xi;
    g.sentence = true;
    return g;
}

constexpr GroupCode run(int code, F family, int runPlace) {
    GroupCode g = group(code, family, S::Run, false, 3, 0, 5);
    g.runPlace = runPlace;
    g.sentence = true;
    return g;
}

constexpr GroupCode mixed(int code, F family, bool big, int twin, int weight) {
    GroupCode g = group(code, family, S::Mixed, big, 3, twin, weight);
    g.weightMixedTake = 5;  // as a run
    g.sentence = true;
    return g;
}

constexpr GroupCode pair(int code, bool big, int twin, int weight) {
    return group(code, F::None, S::Pair, big, 2, twin, weight, WeightClass::Pair);
}

// The number of an op that finds groups, where a card could carry it: no group of its own.
constexpr GroupCode OpNumber(int code, const GroupCode& weighedAs) {
    GroupCode g = weighedAs;
    g.code = code;
    g.family = F::None;
    g.shape = S::None;
    g.twin = 0;
    return g;
}

constexpr GroupCode loose(int code) {
    GroupCode g;
    g.code = code;
    return g;
}

// 603 and 703, the numbers of the ops that find mixed groups and pairs, weigh as the mixed
// group of two small cards and the small pair.
constexpr std::array<GroupCode, 28> kGroupCodes{{
    loose(0),
    sameKind(101, F::PaoTi, true, 4, 103, 36, C::提),
    sameKind(102, F::PaoTi, true, 4, 104, 27, C::跑),
    sameKind(103, F::PaoTi, false, 4, 101, 27, C::提),
    sameKind(104, F::PaoTi, false, 4, 102, 18, C::跑),
    sameKind(201, F::None, true, 3, 205, 24, C::None),  // 坎
    sameKind(202, F::PengWei, true, 3, 206, 12, C::碰),
    sameKind(203, F::PengWei, true, 3, 204, 24, C::偎),
    sameKind(204, F::PengWei, false, 3, 203, 12, C::偎),
    sameKind(205, F::None, false, 3, 201, 12, C::None),  // 坎
    sameKind(206, F::PengWei, false, 3, 202, 4, C::碰),
    fixed(301, false, {2, 7, 10}, {{{2, 1}, {0, 2}, {0, 1}}}, 302, 12),   // 二七十
    fixed(302, true, {12, 17, 20}, {{{2, 1}, {2, 0}, {0, 1}}}, 301, 24),  // 贰柒拾
    fixed(303, true, {11, 15, 20}, {{{2, 1}, {2, 0}, {0, 1}}}, 304, 24),  // 壹伍拾
    fixed(304, false, {1, 5, 10}, {{{2, 1}, {0, 2}, {0, 1}}}, 303, 12),   // 一五十
    fixed(401, true, {11, 12, 13}, {{{2, 1}, {0, 2}, {0, 1}}}, 402, 24),  // 壹贰叁
    fixed(402, false, {1, 2, 3}, {{{1, 2}, {2, 0}, {0, 1}}}, 401, 12),    // 一二三
    run(501, F::None, -1),
    run(502, F::Chi, 0),
    run(504, F::Chi, 1),
    run(505, F::Chi, 2),
    mixed(601, F::Chi, true, 602, 12),
    mixed(602, F::Chi, false, 601, 8),
    OpNumber(603, mixed(602, F::Chi, false, 601, 8)),
    pair(701, true, 702, 10),
    pair(702, false, 701, 6),
    OpNumber(703, pair(702, false, 701, 6)),
    loose(KeepMark),
}};

constexpr int kCodeRange = 1000;

// Row of each code 0..999 in the table; 0 (the loose row) for codes that name no group.
constexpr std::array<std::uint8_t, kCodeRange> kRowOfCode = [] {
    std::array<std::uint8_t, kCodeRange> rows{};
    for (std::size_t i = 0; i < kGroupCodes.size(); ++i) {
        rows[static_cast<std::size_t>(kGroupCodes[i].code)] = static_cast<std::uint8_t>(i);
    }
    return rows;
}();

}  // namespace

const GroupCode& GroupCodeOf(int code) {
    if (code < 0 || code >= kCodeRange) {
        return kGroupCodes[0];
    }
    return kGroupCodes[kRowOfCode[static_cast<std::size_t>(code)]];
}

const std::array<GroupCode, 28>& AllGroupCodes() {
    return kGroupCodes;
}

}  // namespace korvel
