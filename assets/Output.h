#pragma once
// Where the generator writes: the game folder, addressed by the program's backslash names.
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace korvel::assetgen {

void setOutputFolder(const std::filesystem::path& folder);
// The file for a backslash name below the output folder; its folder is created.
std::filesystem::path outputPath(const std::string& literal);
// Saves a picture by its extension (.bmp as 24-bit, .jpg at high quality, .png with alpha)
// and remembers it for the contact sheet.
void savePicture(const QImage& picture, const std::string& literal);
void saveBytes(const std::string& bytes, const std::string& literal);

struct SavedPicture {
    std::string literal;
    QImage picture;
};
const std::vector<SavedPicture>& savedPictures();

}  // namespace korvel::assetgen
