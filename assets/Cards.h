#pragma once
// The card pictures, also drawn into the titles and the icon.
#include <QImage>
#include <QString>

#include "assets/AssetFiles.h"

namespace korvel::assetgen {

inline constexpr int kCardWidth = assetfile::kCardCellWidth;
inline constexpr int kCardHeight = assetfile::kCardCellHeight;

bool IsRedKind(int kind);
QString kindCharacter(int kind);  // 一 … 十 for 1..10, 壹 … 拾 for 11..20
QImage cardFace(int kind);        // 41 x 109
QImage cardBack();                // 41 x 109

}  // namespace korvel::assetgen
