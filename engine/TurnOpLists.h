#pragma once
// The op lists the turn engine hands to 整理牌列, each built once: the steps run them many times
// a hand, and a list written at the call would be allocated every time.
#include "engine/ModuleState.h"

namespace korvel {

// 97: the best arrangement found becomes the seat's own.
inline const OpList& CommitBestOps() {
    static const OpList ops{97};
    return ops;
}

// 105, 100: the card in play joins a 坎, 偎 or laid 碰 of the seat as its fourth copy.
inline const OpList& AddFourthOps() {
    static const OpList ops{105, 100};
    return ops;
}

}  // namespace korvel
