#pragma once
// What the table window last drew, so that it repaints only what changed. The window brings
// the snapshot up to date every time its event loop is about to wait: that compares what the
// state shows with what was drawn, field by field, and copies only what changed, so it costs
// little and allocates nothing once the snapshot holds the table.
#include <QRegion>
#include <array>
#include <string>
#include <vector>

#include "engine/GameState.h"

namespace korvel {

struct TableSnapshot {
    struct Sprite {
        int left = 0, top = 0, width = 0, height = 0;  // twips
        bool visible = false;
        CardPicture shown;
        std::string caption;
        long z = 0;
        QRect rect() const;
    };
    // What a control shows of itself: where it is, whether it is shown and enabled, its caption.
    struct Look {
        int left = 0;
        int top = 0;
        bool visible = false;
        bool enabled = false;
        std::string caption;
    };
    // Every other drawn thing: the area it may cover and what it is drawn from.
    struct Part {
        QRect area;
        std::vector<Look> looks;
        std::vector<int> values;
    };
    static constexpr std::size_t kParts = 16;

    std::array<Sprite, 81> sprites;
    std::array<Part, kParts> parts;

    // Brings the snapshot up to what the state shows; returns what must be repainted for that:
    // the old and the new place of each thing that changed.
    QRegion update(const GameState& s);
};

}  // namespace korvel
