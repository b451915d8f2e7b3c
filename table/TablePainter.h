#pragma once
// Drawing the table state. Everything is painted from the model; positions are twips / 15.
#include <QRect>
#include <array>
#include <string>
#include <vector>

#include "engine/GameState.h"

class QPainter;

namespace korvel {

class TablePictures;

// What was drawn, so the window repaints only what changed.
struct TableSnapshot {
    struct Sprite {
        QRect rect;
        bool visible = false;
        CardPicture shown;
        std::string caption;
        long z = 0;
        bool operator==(const Sprite&) const = default;
    };
    std::array<Sprite, 81> sprites;
    // Every other drawn thing: the area it may cover and its drawn properties as text.
    struct Part {
        QRect area;
        std::string look;
        bool operator==(const Part&) const = default;
    };
    std::vector<Part> parts;

    static TableSnapshot of(const GameState& s);
};

void paintTable(QPainter& p, const GameState& s, const TablePictures& pictures, const QRect& dirty);

QRect twipsToPixels(int left, int top, int width, int height);

}  // namespace korvel
