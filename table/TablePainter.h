#pragma once
// Drawing the table state. Everything is painted from the model; positions are twips / 15.
#include <QRegion>

#include "engine/GameState.h"

class QPainter;

namespace korvel {

class TablePictures;

void paintTable(QPainter& p, const GameState& s, const TablePictures& pictures,
                const QRegion& dirty);

}  // namespace korvel
