/*
 * Runs the start-up loading as a chain of timer ticks. Form_Load sets the strip's start and step
 * and enables the timer; a tick then loads its share of pictures into one of the two image lists,
 * widens the strip and asks for a repaint. The tick that fills the frame stops the timer, starts
 * the sound, calls showMenu and hides the window. A picture that cannot be read stops the timer
 * before the strip grows, so that path does not reach the menu.
 */
#include "startup/ui/SplashWindow.h"

#include <QFont>
#include <QLabel>
#include <QPainter>

#include "assets/AssetFiles.h"
#include "platform/Numeric.h"
#include "platform/ProgramPaths.h"

namespace korvel {

namespace {
// Twips per pixel: the frame below becomes 463 x 19 pixels at (160, 304).
constexpr int kTwips = 15;
constexpr int kFrameLeft = 2400, kFrameTop = 4560, kFrameWidth = 6945, kFrameHeight = 285;
}  // namespace

SplashWindow::SplashWindow(const ModuleState& module, DisplayMode& display, EventPump& pump,
                           WavePlayer& waves, Actions actions)
    : module_(module),
      display_(display),
      waves_(waves),
      actions_(std::move(actions)),
      timer_(pump.createTimer()) {
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    waiting_ = new QLabel(QString::fromUtf8("请稍候。。。"), this);
    QFont font(QString::fromUtf8("楷体_GB2312"));
    font.setPointSizeF(21.75);
    waiting_->setFont(font);
    waiting_->setStyleSheet("color: white; background: transparent;");
    waiting_->move(4920 / kTwips, 3840 / kTwips);
    waiting_->adjustSize();
    timer_->setInterval(1);
    timer_->onTick([this] { TmrProgram_Timer(); });
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::Form_Load() {
    if (module_.ScreenWidthPx != 800 || module_.ScreenHeightPx != 600) {
        display_.set(800, 600);
    }
    // The start of 10 matters: 6945 / 16 rounds to 434, and 10 + 16 * 434 = 6954 passes the
    // frame's width on tick 16, the last one that loads. From 0 the sum would be 6944, one short.
    stripWidth_ = 10;
    progressStep_ = nearest(kFrameWidth / 16.0);
    timer_->setEnabled(true);
}

// Loads what this tick loads; false when a picture could not be read.
bool SplashWindow::loadTickPictures() {
    static const char* const kGamePictures[] = {
        assetfile::kCardFaces,       assetfile::kCardBack,    assetfile::kCardFacesDim,
        assetfile::kTableBackground, assetfile::kAvatarSheet, assetfile::kTitleUpper,
        assetfile::kTitleLower};
    try {
        // Tick 2 takes entry 0 and tick 14 entry 6; odd ticks load nothing and just move the
        // strip.
        if (loadTick_ % 2 == 0 && loadTick_ >= 2 && loadTick_ <= 14) {
            game_.appendFile(programPath(kGamePictures[loadTick_ / 2 - 1]));
        } else if (loadTick_ == 16) {
            // Read all twelve first, so a failure leaves the list as it was.
            std::vector<QPixmap> pictures;
            for (const char* file : assetfile::kMenuButtons) {
                pictures.push_back(loadPicture(programPath(file)));
            }
            for (const char* file : assetfile::kMenuButtonsLit) {
                pictures.push_back(loadPicture(programPath(file)));
            }
            for (const QPixmap& picture : pictures) {
                buttons_.append(picture);
            }
        }
    } catch (const PictureLoadError& error) {
        // Stopped before the callback, so no further tick can run while loadFailed handles the
        // message.
        timer_->setEnabled(false);
        if (actions_.loadFailed) {
            actions_.loadFailed(QString::fromUtf8(error.what()));
        }
        return false;
    }
    return true;
}

void SplashWindow::TmrProgram_Timer() {
    ++loadTick_;
    if (!loadTickPictures()) {
        return;
    }
    stripWidth_ += progressStep_;
    update();
    if (stripWidth_ >= kFrameWidth) {
        timer_->setEnabled(false);
        waves_.playAsync(programPath(assetfile::kStartWave).string());
        if (actions_.showMenu) {
            actions_.showMenu();
        }
        hide();
    }
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QRect frame(kFrameLeft / kTwips, kFrameTop / kTwips, kFrameWidth / kTwips,
                      kFrameHeight / kTwips);
    p.fillRect(frame, QColor(192, 192, 0));
    // The strip is taller than its frame, so it fills the frame's height.
    const int width = std::min(stripWidth_, kFrameWidth - 10) / kTwips;
    // The cap of 6935 twips ends the strip at 462 of 463 pixels; 10 / 15 is 0 in integers, so it
    // starts at the frame's left edge.
    p.fillRect(QRect(frame.left() + 10 / kTwips, frame.top(), width, frame.height()),
               QColor(0, 0, 192));
}

}  // namespace korvel
