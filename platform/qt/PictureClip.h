#pragma once
// A picture cut into rows x columns cells of equal size, numbered row by row from 0 (the card
// faces, the avatar sheet).
#include <QPixmap>

namespace korvel {

class PictureClip {
  public:
    PictureClip() = default;
    PictureClip(const QPixmap& picture, int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cellCount() const { return rows_ * columns_; }
    int cellWidth() const { return rows_ > 0 ? picture_.width() / columns_ : 0; }
    int cellHeight() const { return rows_ > 0 ? picture_.height() / rows_ : 0; }
    // Cell 0..cellCount()-1; any other number is a program error.
    QPixmap cell(int index) const;

  private:
    QPixmap picture_;
    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace korvel
