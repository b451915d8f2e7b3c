/*
 * Turns a backslash name into a path in the program folder and writes a picture or raw bytes
 * there. Both writers get their path from outputPath, which creates the directory first, and both
 * throw when the write fails. Pictures that were written are also kept in one process-wide list,
 * which savedPictures exposes read-only.
 */
#include "assets/Output.h"

#include <fstream>
#include <stdexcept>

#include "platform/ProgramPaths.h"

namespace korvel::assetgen {

namespace {
std::vector<SavedPicture>& saved() {
    static std::vector<SavedPicture> pictures;
    return pictures;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the tail. Case matters.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

void setOutputFolder(const std::filesystem::path& folder) {
    setProgramFolder(folder);
}

std::filesystem::path outputPath(const std::string& literal) {
    auto path = programPath(literal);
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void savePicture(const QImage& picture, const std::string& literal) {
    const auto path = outputPath(literal);
    const QString file = QString::fromStdString(path.string());
    bool ok = false;
    if (endsWith(literal, ".bmp")) {
        ok = picture.convertToFormat(QImage::Format_RGB888).save(file, "BMP");
    } else if (endsWith(literal, ".jpg")) {
        ok = picture.convertToFormat(QImage::Format_RGB888).save(file, "JPG", 92);
    } else {
        // Names with any other extension land here too and become PNG.
        ok = picture.convertToFormat(QImage::Format_ARGB32).save(file, "PNG");
    }
    if (!ok) {
        throw std::runtime_error("cannot write " + path.string());
    }
    // Reached only after a successful save; a repeated name adds a second entry.
    saved().push_back({literal, picture});
}

void saveBytes(const std::string& bytes, const std::string& literal) {
    const auto path = outputPath(literal);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

const std::vector<SavedPicture>& savedPictures() {
    return saved();
}

}  // namespace korvel::assetgen
