#include "platform/qt/ImageList.h"

#include <QImageReader>
#include <string>

#include "platform/ProgramError.h"

namespace korvel {

QPixmap loadPicture(const std::filesystem::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    const QImage image = reader.read();
    if (image.isNull()) {
        throw PictureLoadError("cannot load the picture " + file.string() + ": " +
                               reader.errorString().toStdString());
    }
    return QPixmap::fromImage(image);
}

int ImageList::append(const QPixmap& picture) {
    pictures_.push_back(picture);
    return count();
}

int ImageList::appendFile(const std::filesystem::path& file) {
    return append(loadPicture(file));
}

const QPixmap& ImageList::picture(int item) const {
    if (item < 1 || item > count()) {
        failProgram("image list item " + std::to_string(item) + " outside 1.." +
                    std::to_string(count()));
    }
    return pictures_[static_cast<std::size_t>(item - 1)];
}

}  // namespace korvel
