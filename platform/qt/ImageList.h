#pragma once
// A list of whole pictures numbered from 1, filled by appending and never shrunk: the shared
// picture store the windows read by item number.
#include <QPixmap>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace korvel {

// A picture file that is missing, cannot be read or is cut short; the message names the file.
class PictureLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Loads a picture at its own size, or throws PictureLoadError; a file that ends before the
// picture its header announces is refused like a missing one.
QPixmap loadPicture(const std::filesystem::path& file);
// A picture beside the program (a literal such as "\\image\\icon.bmp") that a window can do
// without: a file that loadPicture refuses gives an empty picture.
QPixmap loadOptionalPicture(const char* literal);

class ImageList {
  public:
    // Appends and returns the new item's number.
    int append(const QPixmap& picture);
    int appendFile(const std::filesystem::path& file);
    int count() const { return static_cast<int>(pictures_.size()); }
    // Item 1..count(); any other number is a program error.
    const QPixmap& picture(int item) const;

  private:
    std::vector<QPixmap> pictures_;
};

}  // namespace korvel
