/*
 * Cuts cells from a sheet on demand, keeping just the sheet and its grid; cell sizes are
 * whole-number quotients, so leftover pixels at the right and bottom belong to no cell.
 */
#include "platform/qt/PictureClip.h"

#include <string>

#include "platform/ProgramError.h"

namespace korvel {

PictureClip::PictureClip(const QPixmap& picture, int rows, int columns)
    : picture_(picture), rows_(rows), columns_(columns) {
    if (rows < 1 || columns < 1) {
        failProgram("a picture clip needs at least one row and one column, not " +
                    std::to_string(rows) + " x " + std::to_string(columns));
    }
}

QPixmap PictureClip::cell(int index) const {
    if (index < 0 || index >= cellCount()) {
        failProgram("picture clip cell " + std::to_string(index) + " outside 0.." +
                    std::to_string(cellCount() - 1));
    }
    // With 4 columns, index 6 is row 1, column 2.
    const int row = index / columns_;
    const int column = index % columns_;
    return picture_.copy(column * cellWidth(), row * cellHeight(), cellWidth(), cellHeight());
}

}  // namespace korvel
