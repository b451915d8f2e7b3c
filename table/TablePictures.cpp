/*
 * Loads and cuts the table's pictures once, in the constructor, and then hands them out by number.
 * The numbered vectors are not changed after that, so references into them last as long as the
 * object. forDevice adds a second store of stretched copies, which holds for one pixel ratio at a
 * time and is filled as painting asks for them.
 */
#include "table/TablePictures.h"

#include "assets/AssetFiles.h"
#include "engine/CardModel.h"
#include "platform/ProgramError.h"
#include "platform/ProgramPaths.h"

namespace korvel {

namespace {
QPixmap fromFile(const char* literal) {
    return loadPicture(programPath(literal));
}

std::vector<QPixmap> cells(const QPixmap& picture, int rows, int columns) {
    const PictureClip clip(picture, rows, columns);
    std::vector<QPixmap> out;
    for (int i = 0; i < clip.cellCount(); ++i) {
        out.push_back(clip.cell(i));
    }
    return out;
}

template <std::size_t N>
std::vector<QPixmap> fromFiles(const std::array<const char*, N>& literals) {
    std::vector<QPixmap> out;
    for (const char* literal : literals) {
        out.push_back(fromFile(literal));
    }
    return out;
}
}  // namespace

// Both face sheets are cut 2 by 10 and the avatar sheet 4 by 6; the resulting 24 avatars are the
// bound that drawPortraits checks.
TablePictures::TablePictures(const ImageList& game)
    : faces_(cells(game.picture(1), 2, 10)),
      greyFaces_(cells(game.picture(3), 2, 10)),
      avatars_(cells(game.picture(5), 4, 6)),
      back_(game.picture(2)),
      background_(game.picture(4)),
      panel_(fromFile(assetfile::kActionPanel)),
      icon_(fromFile(assetfile::kIcon)) {
    // The dark buttons follow in the same order as the normal ones, because actionButton finds a
    // dark one by adding 3.
    actionButtons_ = {fromFile(assetfile::kChiButton),      fromFile(assetfile::kPengButton),
                      fromFile(assetfile::kHuButton),       fromFile(assetfile::kChiButtonDark),
                      fromFile(assetfile::kPengButtonDark), fromFile(assetfile::kHuButtonDark)};
    promptFrames_ = fromFiles(assetfile::kDrawPromptFrames);
    // Appended to the same vector, so the play prompt's numbers run on from the draw prompt's.
    for (QPixmap& frame : fromFiles(assetfile::kPlayPromptFrames)) {
        promptFrames_.push_back(frame);
    }
    musicButtons_ = fromFiles(assetfile::kMusicButtons);
    for (QPixmap& lit : fromFiles(assetfile::kMusicButtonsLit)) {
        musicButtons_.push_back(lit);
    }
    toolbarIcons_ = fromFiles(assetfile::kToolbarIcons);
}

// Card kinds count from 1 and the vectors from 0. CheckKind comes before the indexing because
// operator[] checks no range itself.
QPixmap TablePictures::card(const CardPicture& picture) const {
    switch (picture.kind) {
        case CardPicture::Kind::Face:
            CheckKind(picture.cardKind);
            return faces_[static_cast<std::size_t>(picture.cardKind - 1)];
        case CardPicture::Kind::GreyFace:
            CheckKind(picture.cardKind);
            return greyFaces_[static_cast<std::size_t>(picture.cardKind - 1)];
        case CardPicture::Kind::Back:
            return back_;
        case CardPicture::Kind::None:
            break;
    }
    return {};
}

const QPixmap& TablePictures::avatar(int number) const {
    if (number < 0 || number >= static_cast<int>(avatars_.size())) {
        failProgram("avatar " + std::to_string(number));
    }
    return avatars_[static_cast<std::size_t>(number)];
}

const QPixmap& TablePictures::actionButton(int which, bool enabled) const {
    if (which < 0 || which > 2) {
        failProgram("action button " + std::to_string(which));
    }
    // A disabled button 1 gives 1 + 3 = 4, the dark version of picture 1.
    return actionButtons_[static_cast<std::size_t>(enabled ? which : which + 3)];
}

QPixmap TablePictures::promptFrame(int item) const {
    // Zero means no picture and is answered before the range check, which would otherwise report
    // it.
    if (item == 0) {
        return {};
    }
    if (item < 1 || item > 24) {
        failProgram("prompt frame " + std::to_string(item));
    }
    return promptFrames_[static_cast<std::size_t>(item - 1)];
}

const QPixmap& TablePictures::musicButton(int item) const {
    if (item < 1 || item > 14) {
        failProgram("music button picture " + std::to_string(item));
    }
    return musicButtons_[static_cast<std::size_t>(item - 1)];
}

const QPixmap& TablePictures::toolbarIcon(int index) const {
    if (index < 0 || index > 6) {
        failProgram("toolbar icon " + std::to_string(index));
    }
    return toolbarIcons_[static_cast<std::size_t>(index)];
}

// The result may be `picture` itself, so a temporary passed in must not be outlived by the
// reference. References to stretched copies stay good while others are added, but a call with
// another ratio ends them all.
const QPixmap& TablePictures::forDevice(const QPixmap& picture, QSize size, qreal ratio) const {
    if ((ratio == 1.0 && picture.size() == size) || picture.isNull()) {
        return picture;
    }
    // The ratio is not part of the key, so copies made for the old one must go, or they would be
    // found again at the wrong size.
    if (ratio != forDeviceRatio_) {
        forDevice_.clear();
        forDeviceRatio_ = ratio;
    }
    // Copies of a pixmap share its cache key, so the prompt frames that promptFrame returns by
    // value still find their entry.
    auto [at, made] =
        forDevice_.try_emplace(std::tuple(picture.cacheKey(), size.width(), size.height()));
    if (made) {
        // A 41 x 21 button at a ratio of 1.25 becomes 51 x 26 device pixels.
        at->second = picture.scaled(qRound(size.width() * ratio), qRound(size.height() * ratio),
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return at->second;
}

}  // namespace korvel
