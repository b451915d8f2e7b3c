// One picture of every generated picture, each labelled with its file name, for review.
#include <QFontMetrics>
#include <algorithm>
#include <stdexcept>

#include "assets/Jobs.h"
#include "assets/Output.h"
#include "assets/Paint.h"

namespace korvel::assetgen {

// Arranges the pictures from savedPictures() in rows, writes each one's name beneath it and saves
// the sheet as a PNG, throwing a runtime_error if the save fails. It works in two passes because
// the sheet's height is known only once every picture has a place. Places and pictures are matched
// by index, so the list must not change between the passes.
void makeContactSheet(const std::filesystem::path& file) {
    constexpr int kWidth = 1640;
    constexpr int kGap = 10;
    constexpr int kLabel = 16;
    // Lay the pictures out in rows, small ones shown twice as large.
    struct Place {
        int x, y, w, h;
    };
    std::vector<Place> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const SavedPicture& s : savedPictures()) {
        // A 41 x 109 card is shown at 82 x 218, while a picture 101 wide keeps its size.
        const int scale = s.picture.width() <= 100 && s.picture.height() <= 120 ? 2 : 1;
        // Measured in the font used for drawing below, so a long name widens its slot and does not
        // run into the neighbour.
        const int label = QFontMetrics(QFont("DejaVu Sans", 8))
                              .horizontalAdvance(QString::fromStdString(s.literal)) +
                          4;
        const int w = std::max(s.picture.width() * scale, label);
        const int h = s.picture.height() * scale + kLabel;
        if (x + w + kGap > kWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y, s.picture.width() * scale, s.picture.height() * scale});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet = blankPicture(kWidth, y + rowHeight + kGap, QColor(120, 120, 128));
    QPainter p(&sheet);
    p.setFont(QFont("DejaVu Sans", 8));
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& s = savedPictures()[i];
        const Place& at = places[i];
        p.drawImage(QRect(at.x, at.y, at.w, at.h), s.picture);
        p.setPen(Qt::black);
        p.drawText(QRect(at.x, at.y + at.h + 1, kWidth, kLabel), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(s.literal));
    }
    p.end();
    std::filesystem::create_directories(file.parent_path());
    if (!sheet.save(QString::fromStdString(file.string()), "PNG")) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace korvel::assetgen
