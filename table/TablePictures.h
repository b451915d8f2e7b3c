#pragma once
// The pictures the table window draws: the shared ones from the splash window's image list and
// the ones the window carries itself (action buttons, prompt frames, music buttons, toolbar).
#include <QPixmap>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "engine/TableControls.h"
#include "platform/qt/ImageList.h"
#include "platform/qt/PictureClip.h"
#include "table/TextPictures.h"

namespace korvel {

class TablePictures {
  public:
    // `game` is the shared list: 1 faces, 2 back, 3 greyed faces, 4 table, 5 avatar sheet.
    // The window's own pictures are read from files beside the program; a missing one throws
    // PictureLoadError naming the file.
    explicit TablePictures(const ImageList& game);

    // What a card control shows, at its own size; a null pixmap for "no picture".
    QPixmap card(const CardPicture& picture) const;
    const QPixmap& background() const { return background_; }
    const QPixmap& avatar(int number) const;
    const QPixmap& actionButton(int which, bool enabled) const;  // 0 吃, 1 碰, 2 胡
    const QPixmap& panel() const { return panel_; }
    // CuMopaiImageList item 1..24; a null pixmap for 0.
    QPixmap promptFrame(int item) const;
    // MenuImageList item 1..14.
    const QPixmap& musicButton(int item) const;
    const QPixmap& toolbarIcon(int index) const;  // 0..6
    const QPixmap& icon() const { return icon_; }
    // `picture` stretched smoothly, once, to the device pixels that `size` covers at `ratio`
    // device pixels to the pixel: a scaled game screen then copies it pixel for pixel instead of
    // stretching it at every paint.
    const QPixmap& forDevice(const QPixmap& picture, QSize size, qreal ratio) const;
    // The labels' texts as pictures, drawn again only when a text changes.
    TextPictures& texts() const { return texts_; }

  private:
    // Cut once: painting takes them many times a second.
    std::vector<QPixmap> faces_, greyFaces_, avatars_;
    QPixmap back_, background_, panel_, icon_;
    std::array<QPixmap, 6> actionButtons_;  // normal 吃 碰 胡, then dark
    std::vector<QPixmap> promptFrames_;     // 24
    std::vector<QPixmap> musicButtons_;     // 14
    std::vector<QPixmap> toolbarIcons_;     // 7
    // By the picture's cache key and the size it is drawn at.
    mutable std::map<std::tuple<qint64, int, int>, QPixmap> forDevice_;
    mutable qreal forDeviceRatio_ = 1;
    mutable TextPictures texts_;
};

}  // namespace korvel
