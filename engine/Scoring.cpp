#include "engine/Scoring.h"

namespace korvel {

int GroupWeight(int code, int curCode) {
    const bool mixedTake = curCode == 601 || curCode == 602;
    switch (code) {
        case 101:
            return 360;
        case 102:
        case 103:
            return 270;
        case 104:
            return 180;
        case 201:
        case 203:
            return 240;
        case 202:
        case 204:
        case 205:
            return 120;
        case 206:
            return 40;
        case 301:
        case 304:
        case 402:
            return 120;
        case 302:
        case 303:
        case 401:
            return 240;
        case 501:
        case 502:
        case 504:
        case 505:
            return 5;
        case 601:
            return mixedTake ? 5 : 12;
        case 602:
        case 603:
            return mixedTake ? 5 : 8;
        case 701:
            return 10;
        case 702:
        case 703:
            return 6;
        default:
            return -3;
    }
}

WeightClass weightClass(int code) {
    switch (code) {
        case 701:
        case 702:
        case 703:
            return WeightClass::Pair;
        default:
            return GroupWeight(code, 0) == -3 ? WeightClass::Loose : WeightClass::Group;
    }
}

int GroupXi(int code) {
    switch (code) {
        case 101:
            return 36;
        case 102:
        case 103:
            return 27;
        case 104:
            return 18;
        case 201:
        case 203:
            return 24;
        case 202:
        case 204:
        case 205:
            return 12;
        case 206:
            return 4;
        case 301:
        case 304:
        case 402:
            return 12;
        case 302:
        case 303:
        case 401:
            return 24;
        default:
            return 0;
    }
}

bool isSentenceCode(int code) {
    switch (code) {
        case 301:
        case 302:
        case 303:
        case 304:
        case 401:
        case 402:
        case 501:
        case 502:
        case 504:
        case 505:
        case 601:
        case 602:
        case 603:
            return true;
        default:
            return false;
    }
}

RedPatternRow RedPattern(int redCards, bool noSentenceUnderRule2) {
    const bool d = noSentenceUnderRule2;
    if (redCards >= 13) {
        return d ? RedPatternRow{8, "加红对Ｘ８ ="} : RedPatternRow{4, "红乌Ｘ４ ="};
    }
    if (redCards >= 10) {
        return d ? RedPatternRow{4, "红对Ｘ４ ="} : RedPatternRow{2, "红胡Ｘ２ ="};
    }
    if (redCards >= 2) {
        return d ? RedPatternRow{4, "碰碰胡Ｘ４ ="} : RedPatternRow{1, ""};
    }
    if (redCards == 1) {
        return {3, "一点红Ｘ３ ="};
    }
    return d ? RedPatternRow{8, "乌对Ｘ８ ="} : RedPatternRow{5, "黑乌Ｘ５ ="};
}

}  // namespace korvel
