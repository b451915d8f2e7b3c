/*
 * Loads picture files strictly and keeps the results in a list numbered from 1. loadPicture reads
 * the file into memory, lets Qt decode it, then checks BMP and JPEG bytes for a premature end; a
 * failure goes through refuse as a PictureLoadError. appendFile lets that error through, while
 * loadOptionalPicture turns it into an empty pixmap.
 */
#include "platform/qt/ImageList.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ProgramError.h"
#include "platform/ProgramPaths.h"

namespace korvel {

namespace {
// The caller checks that `count` bytes from `at` exist.
std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Qt's BMP and JPEG readers draw whatever a cut file holds and leave the rest black without an
// error, so the headers are held against the bytes the file really has.
bool wholeBmp(const QByteArray& bytes) {
    // 14 bytes of file header and the 12 of the shortest info header; the last field read there
    // ends at 26.
    if (bytes.size() < 26) {
        return false;
    }
    const std::int64_t pixelsAt = littleEndian(bytes, 10, 4);
    const std::uint32_t infoSize = littleEndian(bytes, 14, 4);
    std::int64_t width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (infoSize == 12) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bits = littleEndian(bytes, 24, 2);
    } else {
        if (bytes.size() < 38) {
            return false;
        }
        // Signed, since a negative height marks rows stored from the top down; the size check uses
        // absolute values.
        width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
        height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
        bits = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
        imageSize = littleEndian(bytes, 34, 4);
    }
    const std::int64_t held = bytes.size() - pixelsAt;
    // The header puts the pixels beyond the end of the file.
    if (held < 0) {
        return false;
    }
    constexpr std::int64_t kPlain = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kPlain && compression != kBitFields && compression != kAlphaBitFields) {
        return imageSize <= held;  // run-length data: the header gives its size
    }
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, so (240 + 31) / 32 * 4 = 32
    // bytes.
    const std::int64_t rowBytes = (std::abs(width) * bits + 31) / 32 * 4;
    // Dividing instead of multiplying keeps huge header values from overflowing, and a row of zero
    // bytes is let through before the division.
    return rowBytes == 0 || std::abs(height) <= held / rowBytes;
}

// The image data of a JPEG ends with the end-of-image marker after its last scan.
bool wholeJpeg(const QByteArray& bytes) {
    // Starting at the last scan passes over the end marker of a thumbnail embedded in the metadata
    // before it.
    const qsizetype lastScan = bytes.lastIndexOf("\xFF\xDA");
    return lastScan >= 0 && bytes.indexOf("\xFF\xD9", lastScan) >= 0;
}

[[noreturn]] void refuse(const std::filesystem::path& file, const QString& why) {
    throw PictureLoadError("cannot load the picture " + file.string() + ": " + why.toStdString());
}
}  // namespace

QPixmap loadPicture(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) {
        refuse(file, in.errorString());
    }
    QByteArray bytes = in.readAll();
    // The buffer reads `bytes` in place, so the array must outlive it and stay unchanged while the
    // reader works.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before read(), while the buffer still stands at the start of the picture.
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        refuse(file, reader.errorString());
    }
    if ((format == "bmp" && !wholeBmp(bytes)) || (format == "jpeg" && !wholeJpeg(bytes))) {
        refuse(file, "the file ends before the picture does");
    }
    return QPixmap::fromImage(image);
}

QPixmap loadOptionalPicture(const char* literal) {
    try {
        return loadPicture(programPath(literal));
    } catch (const PictureLoadError&) {
        // Only a refused picture is swallowed; other exceptions pass through.
        return {};
    }
}

int ImageList::append(const QPixmap& picture) {
    pictures_.push_back(picture);
    // Counting from 1, the new size is also the new item's number.
    return count();
}

int ImageList::appendFile(const std::filesystem::path& file) {
    // When loading throws, nothing has been appended and the numbering is unchanged.
    return append(loadPicture(file));
}

// The reference points into the vector, so a later append may invalidate it.
const QPixmap& ImageList::picture(int item) const {
    if (item < 1 || item > count()) {
        failProgram("image list item " + std::to_string(item) + " outside 1.." +
                    std::to_string(count()));
    }
    return pictures_[static_cast<std::size_t>(item - 1)];
}

}  // namespace korvel
