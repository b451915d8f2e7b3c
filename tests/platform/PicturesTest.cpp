// The shared picture store and the cells cut from its pictures.
#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>

#include "platform/ProgramError.h"
#include "platform/qt/ImageList.h"
#include "platform/qt/PictureClip.h"
#include "tests/platform/TempFolder.h"

namespace korvel {
namespace {

// Neighbouring cells lie 37 degrees of hue apart, and since 37 and 360 share no factor, the hue
// repeats only after 360 cells. Cell 10 gets 370 % 360 = 10. rgb() has full alpha, as the pixels
// of an RGB32 image do, so the two compare equal.
QRgb cellColour(int index) {
    return QColor::fromHsv((index * 37) % 360, 200, 200).rgb();
}

// A picture whose cell k (row by row) is filled with cellColour(k).
QPixmap sheet(int rows, int columns, int cellW, int cellH) {
    QImage image(columns * cellW, rows * cellH, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            for (int y = 0; y < cellH; ++y) {
                for (int x = 0; x < cellW; ++x) {
                    // With 10 columns, row 1 and column 2 give cell 1 * 10 + 2 = 12, the numbering
                    // that PictureClip is tested against.
                    image.setPixel(c * cellW + x, r * cellH + y, cellColour(r * columns + c));
                }
            }
        }
    }
    return QPixmap::fromImage(image);
}

TEST(PictureClip, CellsAreNumberedRowByRowFromZero) {
    const struct {
        int rows, columns, cellW, cellH;
    } layouts[] = {{2, 10, 41, 109}, {4, 6, 20, 25}, {1, 1, 5, 5}};
    for (const auto& l : layouts) {
        const PictureClip clip(sheet(l.rows, l.columns, l.cellW, l.cellH), l.rows, l.columns);
        ASSERT_EQ(clip.cellCount(), l.rows * l.columns);
        for (int k = 0; k < clip.cellCount(); ++k) {
            const QImage cell = clip.cell(k).toImage();
            ASSERT_EQ(cell.size(), QSize(l.cellW, l.cellH));
            EXPECT_EQ(cell.pixel(0, 0), cellColour(k)) << "cell " << k;
            // The first and last pixels are opposite corners, so together with the size check a
            // cell cut even one pixel off in a sheet of several cells shows up as a wrong colour.
            EXPECT_EQ(cell.pixel(l.cellW - 1, l.cellH - 1), cellColour(k)) << "cell " << k;
        }
    }
}

TEST(PictureClip, CellOutsideTheClipIsAProgramError) {
    const PictureClip clip(sheet(2, 10, 4, 4), 2, 10);
    // 2 x 10 cells are numbered 0 to 19, so 20 is the first number past the end.
    EXPECT_THROW(clip.cell(20), ProgramError);
    EXPECT_THROW(clip.cell(-1), ProgramError);
    // A clip without rows is refused by the constructor already, before any cell is asked for.
    EXPECT_THROW(PictureClip(sheet(1, 1, 4, 4), 0, 3), ProgramError);
}

TEST(ImageList, ItemsAreNumberedFromOneInTheOrderAppended) {
    testing::TempFolder folder;
    // The pictures are all the same green, so their different sizes are what tells them apart.
    // Sizes also survive the lossy JPEG file, where pixel values might not.
    const QSize sizes[] = {{820, 218}, {41, 109}, {800, 600}};
    const char* names[] = {"card.bmp", "back.bmp", "formback.jpg"};
    ImageList list;
    for (int i = 0; i < 3; ++i) {
        QImage image(sizes[i], QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(QString::fromStdString(folder.file(names[i]).string())));
        // appendFile returns the number of the new picture, which is the one that picture() takes:
        // the first file gives 1.
        EXPECT_EQ(list.appendFile(folder.file(names[i])), i + 1);
    }
    ASSERT_EQ(list.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.picture(i + 1).size(), sizes[i]);
    }
    EXPECT_THROW(list.picture(0), ProgramError);
    EXPECT_THROW(list.picture(4), ProgramError);
}

TEST(ImageList, MissingOrUnreadablePictureNamesTheFile) {
    testing::TempFolder folder;
    // This file exists but holds no image, while the missing one below is only a path and is never
    // created.
    const std::string broken = folder.write("qzpk.jpg", "not a picture");
    const std::string missing = folder.file("allhead.jpg").string();
    for (const std::string& file : {broken, missing}) {
        ImageList list;
        try {
            list.appendFile(file);
            // Reached only when appendFile did not throw, and marks the test as failed.
            ADD_FAILURE() << "no error for " << file;
        } catch (const PictureLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        // A failed load adds no entry, so it does not use up a number.
        EXPECT_EQ(list.count(), 0);
    }
}

}  // namespace
}  // namespace korvel
