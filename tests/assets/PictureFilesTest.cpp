// The pictures beside the program: every one the windows load, at the sizes and cell layouts
// the windows cut them into, and the card faces readable as cards.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <string>
#include <vector>

#include "assets/AssetFiles.h"
#include "tests/assets/AssetReaders.h"

namespace korvel::testing {
namespace {

namespace af = assetfile;

// One picture the tests require: the path as written in the program, with its leading backslash,
// and the exact size in pixels.
struct Expected {
    std::string literal;
    int width, height;
};

// Builds the list afresh on each call. The first block spells its paths out instead of using the
// constants, so a wrong constant in the header cannot hide a missing file;
// TheHeaderNamesTheFilesTheWindowsLoad then ties constants to the same spellings.
std::vector<Expected> expectedPictures() {
    std::vector<Expected> list = {
        // Named by the windows that load them.
        {"\\image\\card.bmp", 410, 218},
        {"\\image\\cardb.bmp", 410, 218},
        {"\\image\\back.bmp", 41, 109},
        {"\\image\\formback.jpg", 800, 600},
        {"\\image\\allhead.jpg", 606, 452},
        {"\\image\\qzpk.jpg", 804, 280},
        {"\\image\\pqb.jpg", 305, 177},
        {"\\image\\吃.bmp", 61, 49},
        {"\\image\\暗吃.bmp", 61, 49},
        {"\\image\\碰.bmp", 61, 49},
        {"\\image\\暗碰.bmp", 61, 49},
        {"\\image\\胡.bmp", 61, 49},
        {"\\image\\暗胡.bmp", 61, 49},
        // Carried by the windows themselves.
        {af::kActionPanel, 199, 70},
        {af::kIcon, 32, 32},
        {af::kPointer, 32, 32},
        {af::kLogo, 145, 69},
        {af::kResultBackground, 377, 238},
        {af::kNewPlayerBackground, 462, 302},
        {af::kOptionsBackground, 489, 326},
        {af::kCardDesign, 40, 110},
    };
    // The file numbers run from 11 to 16: i = 1 gives but11.bmp and its partner but11d.bmp.
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(10 + i);
        list.push_back({"\\image\\menubutn\\but" + n + ".bmp", 153, 45});
        list.push_back({"\\image\\menubutn\\but" + n + "d.bmp", 153, 45});
    }
    for (const char* f : af::kDrawPromptFrames)
        list.push_back({f, 80, 44});
    for (const char* f : af::kPlayPromptFrames)
        list.push_back({f, 80, 40});
    for (const char* f : af::kMusicButtons)
        list.push_back({f, 56, 21});
    for (const char* f : af::kMusicButtonsLit)
        list.push_back({f, 56, 21});
    // Width and height by position in kToolbarIcons, so the two must keep the same order. The loop
    // below is bounded by the icon array, not by this table, so a new icon needs a new row here.
    const int toolSizes[7][2] = {{32, 32}, {32, 32}, {32, 32}, {37, 38},
                                 {37, 38}, {32, 32}, {75, 50}};
    for (size_t i = 0; i < af::kToolbarIcons.size(); ++i) {
        list.push_back({af::kToolbarIcons[i], toolSizes[i][0], toolSizes[i][1]});
    }
    return list;
}

TEST(PictureFiles, EveryPictureLoadsAtItsSize) {
    for (const Expected& e : expectedPictures()) {
        const QImage picture = loadPicture(e.literal);
        // An unreadable picture ends the test at once, as its size would mean nothing; a wrong
        // size is reported and the loop goes on to the next picture.
        ASSERT_FALSE(picture.isNull()) << e.literal;
        EXPECT_EQ(picture.width(), e.width) << e.literal;
        EXPECT_EQ(picture.height(), e.height) << e.literal;
    }
}

TEST(PictureFiles, TheHeaderNamesTheFilesTheWindowsLoad) {
    EXPECT_STREQ(af::kCardFaces, "\\image\\card.bmp");
    EXPECT_STREQ(af::kCardFacesDim, "\\image\\cardb.bmp");
    EXPECT_STREQ(af::kCardBack, "\\image\\back.bmp");
    EXPECT_STREQ(af::kTableBackground, "\\image\\formback.jpg");
    EXPECT_STREQ(af::kAvatarSheet, "\\image\\allhead.jpg");
    EXPECT_STREQ(af::kTitleUpper, "\\image\\qzpk.jpg");
    EXPECT_STREQ(af::kTitleLower, "\\image\\pqb.jpg");
    EXPECT_STREQ(af::kMenuButtons[5], "\\image\\menubutn\\but16.bmp");
    EXPECT_STREQ(af::kMenuButtonsLit[0], "\\image\\menubutn\\but11d.bmp");
    EXPECT_STREQ(af::kHuButtonDark, "\\image\\暗胡.bmp");
}

// Brightness as the eye weighs it, from 0 to 255. The weights add up to 1, so white gives 255,
// while pure red gives only about 76. Alpha is ignored.
double luminance(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// For a null picture this divides zero by zero and yields NaN. Every comparison with NaN is false,
// so an EXPECT_LT on the result fails rather than passes.
double meanLuminance(const QImage& picture) {
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum += luminance(picture.pixel(x, y));
    return sum / (picture.width() * picture.height());
}

int countPixels(const QImage& picture, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += test(picture.pixel(x, y)) ? 1 : 0;
    return n;
}

// Fixed limits suit the bright sheet only; the greyed sheet needs isDimRed, because darkening can
// take red below 150.
bool isCinnabar(QRgb c) {
    return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}
// Compares red with the other channels instead of asking for a bright red: (100, 50, 50) passes
// since 100 > 90, (100, 60, 60) does not since 100 < 108. The floor of 55 rejects near-black
// pixels such as (10, 2, 2), whose ratio alone would pass.
bool isDimRed(QRgb c) {
    return qRed(c) > 55 && qRed(c) > 1.8 * qGreen(c) && qRed(c) > 1.8 * qBlue(c);
}
bool isInk(QRgb c) {
    return luminance(c) < 90;
}

// Share of pixels that differ clearly between two pictures of one size.
double difference(const QImage& a, const QImage& b) {
    // The loops follow the size of the first picture, so the second must be at least as large.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The three channel distances add up to a value from 0 to 765. A shift of 20 in each
            // channel gives exactly 60 and is not counted, 21 in each gives 63 and is, which
            // leaves room for small compression noise.
            const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q));
            differing += d > 60 ? 1 : 0;
        }
    return static_cast<double>(differing) / (a.width() * a.height());
}

// Share of pixels where one picture has ink (darker than its own mean by far) and the other not.
double shapeDifference(const QImage& a, const QImage& b) {
    // Each picture is measured against its own mean, so evenly darkening one leaves its shape
    // unchanged: with a mean of 200 ink lies below 120, and at half the brightness the mean is 100
    // and the limit 60. That is what lets a greyed face be compared with a bright one.
    const double ma = meanLuminance(a), mb = meanLuminance(b);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = luminance(a.pixel(x, y)) < 0.6 * ma;
            const bool inkB = luminance(b.pixel(x, y)) < 0.6 * mb;
            differing += inkA != inkB ? 1 : 0;
        }
    return static_cast<double>(differing) / (a.width() * a.height());
}

// Kinds run from 1 to 20 in two rows of ten. The red ones are 2, 7 and 10 of the first row and the
// same places in the second, 12, 17 and 20.
bool IsRedKind(int kind) {
    return kind == 2 || kind == 7 || kind == 10 || kind == 12 || kind == 17 || kind == 20;
}

// Reloads both sheets before each test. A failed assertion in SetUp keeps GoogleTest from running
// the test body, so the tests can cut cells without checking for null again.
class CardSheets : public ::testing::Test {
  protected:
    void SetUp() override {
        faces_ = loadPicture("\\image\\card.bmp");
        dim_ = loadPicture("\\image\\cardb.bmp");
        ASSERT_FALSE(faces_.isNull());
        ASSERT_FALSE(dim_.isNull());
    }
    // Kinds count from 1 and cells from 0: kind 1 is cell 0, and kind 11 is cell 10, the first of
    // the second row. Both sheets must share this layout for the kinds to match.
    QImage face(int kind) const { return cell(faces_, 2, 10, kind - 1); }
    QImage dimFace(int kind) const { return cell(dim_, 2, 10, kind - 1); }
    QImage faces_, dim_;
};

// 410 / 10 is 41 and 218 / 2 is 109, the size of the card back as well. These divisions drop a
// remainder; the exact sheet size is held by EveryPictureLoadsAtItsSize.
TEST_F(CardSheets, EveryCellIsACardOfTheControlsSize) {
    EXPECT_EQ(faces_.width() / 10, 41);
    EXPECT_EQ(faces_.height() / 2, 109);
}

TEST_F(CardSheets, EveryFaceCarriesACharacterAndDiffersFromEveryOther) {
    for (int k = 1; k <= 20; ++k) {
        const int marked = countPixels(face(k), isInk) + countPixels(face(k), isCinnabar);
        EXPECT_GT(marked, 120) << "kind " << k;
        // Stopping below k compares each pair once. A cell has 41 x 109 = 4469 pixels, so 0.03
        // asks for at least 135 clearly different ones.
        for (int j = 1; j < k; ++j) {
            EXPECT_GT(difference(face(k), face(j)), 0.03) << "kinds " << j << " and " << k;
        }
    }
}

TEST_F(CardSheets, RedInkOnExactlyTheRedKinds) {
    for (int k = 1; k <= 20; ++k) {
        const int red = countPixels(face(k), isCinnabar);
        const int dimRed = countPixels(dimFace(k), isDimRed);
        if (IsRedKind(k)) {
            EXPECT_GT(red, 100) << "kind " << k;
            EXPECT_GT(dimRed, 100) << "greyed kind " << k;
        } else {
            // Not one red pixel is allowed on the other kinds, so even a stray reddish edge on a
            // black character fails here.
            EXPECT_EQ(red, 0) << "kind " << k;
            EXPECT_EQ(dimRed, 0) << "greyed kind " << k;
        }
    }
}

TEST_F(CardSheets, GreyedFacesAreTheFacesClearlyDarker) {
    for (int k = 1; k <= 20; ++k) {
        EXPECT_LT(meanLuminance(dimFace(k)), 0.75 * meanLuminance(face(k))) << "kind " << k;
        // The same card: the greyed face of a kind has the shape of its own face, not another's.
        for (int j = 1; j <= 20; ++j) {
            if (j != k) {
                // Compares two distances instead of using a fixed limit: the greyed face must be
                // nearer to its own face than to each of the other 19. Swapped cells in the greyed
                // sheet would fail this even if they were dark enough.
                EXPECT_LT(shapeDifference(dimFace(k), face(k)),
                          shapeDifference(dimFace(k), face(j)))
                    << "greyed kind " << k << " against kind " << j;
            }
        }
    }
}

TEST_F(CardSheets, TheBackIsPatternedAndShowsNoFace) {
    const QImage back = loadPicture("\\image\\back.bmp");
    ASSERT_FALSE(back.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            colours.insert(back.pixel(x, y));
    // A flat or nearly flat fill has few colours, so the count shows that a pattern is there.
    EXPECT_GT(colours.size(), 40u);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_GT(difference(back, face(k)), 0.3) << "kind " << k;
    }
}

TEST(AvatarSheet, TwentyFourDistinctPortraits) {
    const QImage sheet = loadPicture("\\image\\allhead.jpg");
    ASSERT_FALSE(sheet.isNull());
    // The cells must divide the sheet evenly, here 606 / 6 = 101 by 452 / 4 = 113, or the
    // portraits would be cut off their borders.
    ASSERT_EQ(sheet.width() % 6, 0);
    ASSERT_EQ(sheet.height() % 4, 0);
    std::vector<QImage> cells;
    for (int n = 0; n < 24; ++n)
        cells.push_back(cell(sheet, 4, 6, n));
    for (int a = 0; a < 24; ++a)
        for (int b = 0; b < a; ++b)
            EXPECT_GT(difference(cells[a], cells[b]), 0.1) << "avatars " << b << " and " << a;
}

// A picture and its other state (lit, dark, the next frame) must differ visibly.
TEST(PictureStates, EveryPairOfStatesDiffers) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i < 6; ++i)
        pairs.emplace_back(af::kMenuButtons[i], af::kMenuButtonsLit[i]);
    for (size_t i = 0; i < 7; ++i)
        pairs.emplace_back(af::kMusicButtons[i], af::kMusicButtonsLit[i]);
    for (size_t i = 0; i < 12; ++i) {
        // The remainder pairs frame 11 with frame 0, so the step where the animation starts over
        // is checked too.
        pairs.emplace_back(af::kDrawPromptFrames[i], af::kDrawPromptFrames[(i + 1) % 12]);
        pairs.emplace_back(af::kPlayPromptFrames[i], af::kPlayPromptFrames[(i + 1) % 12]);
    }
    for (const auto& [a, b] : pairs) {
        const QImage first = loadPicture(a), second = loadPicture(b);
        ASSERT_FALSE(first.isNull()) << a;
        ASSERT_FALSE(second.isNull()) << b;
        // The limit is low because a state may change only a small part: for an 80 x 44 frame it
        // takes 36 pixels.
        EXPECT_GT(difference(first, second), 0.01) << a << " / " << b;
    }
}

TEST(PictureStates, DarkActionButtonsAreDarker) {
    const std::pair<const char*, const char*> buttons[] = {
        {"\\image\\吃.bmp", "\\image\\暗吃.bmp"},
        {"\\image\\碰.bmp", "\\image\\暗碰.bmp"},
        {"\\image\\胡.bmp", "\\image\\暗胡.bmp"}};
    for (const auto& [normal, dark] : buttons) {
        EXPECT_LT(meanLuminance(loadPicture(dark)), 0.7 * meanLuminance(loadPicture(normal)))
            << dark;
    }
}

TEST(PictureStates, ThePointerHasTwoColoursAndAClearGround) {
    // ARGB32 gives every pixel an alpha value to sort by. Converting a null picture gives a null
    // one, so checking after the conversion is enough.
    const QImage pointer = loadPicture(af::kPointer).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(pointer.isNull());
    int black = 0, white = 0, clear = 0, other = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = pointer.pixel(x, y);
            if (qAlpha(c) == 0)
                ++clear;
            else if (qAlpha(c) == 255 && (c & 0xFFFFFF) == 0)
                ++black;
            else if (qAlpha(c) == 255 && (c & 0xFFFFFF) == 0xFFFFFF)
                ++white;
            else
                ++other;
        }
    EXPECT_EQ(other, 0);
    EXPECT_GT(black, 20);
    EXPECT_GT(white, 20);
    EXPECT_GT(clear, 500);
    // The hot spot must lie on a drawn pixel, or the pointer would click beside its visible shape.
    EXPECT_NE(qAlpha(pointer.pixel(af::kPointerHotX, af::kPointerHotY)), 0);
}

}  // namespace
}  // namespace korvel::testing
