#pragma once
// Where the game's screen is on the real desktop, and at what scale. The game is drawn for an
// 800 x 600 screen. Rather than switching the desktop's resolution, the whole program is scaled
// uniformly to the largest size at which that screen fits the desktop: Qt's device-independent
// pixels are then the game's pixels, so every window, dialog, message box, font, hit test and
// pointer rectangle stays in game pixels while Qt draws text and controls at the desktop's
// pixels through its painter transform. Where the desktop's shape differs from 4:3, the game
// screen is centred between black bars.
#include <QRect>
#include <array>
#include <memory>
#include <vector>

#include "platform/DisplayMode.h"

class QApplication;
class QWidget;

namespace korvel {

inline constexpr int kGameScreenWidth = 800;
inline constexpr int kGameScreenHeight = 600;

// The largest uniform scale at which the game screen fits a desktop of that many pixels.
double gameScreenScale(int desktopWidth, int desktopHeight);

// The program's application at the scale that fits the primary screen: a short-lived child
// process measures the desktop first, since Qt takes the scale (QT_SCALE_FACTOR, times any the
// user set) only when an application starts. Pictures in labels are scaled smoothly.
std::unique_ptr<QApplication> makeGameApplication(int& argc, char** argv);

// Desktop pixels per game pixel, as the program runs now.
double gameScreenScaleNow();

// A display mode for the primary screen's desktop as it is now, in game pixels.
DisplayMode desktopDisplayMode();
// The game screen in global coordinates.
QRect gameScreenRect(const DisplayMode& mode);
// Shows `window` borderless over the whole game screen.
void showOnGameScreen(QWidget& window, const DisplayMode& mode);

// The black bars beside a game screen that does not fill the desktop: up to four black windows
// on the strips of the desktop around it, which take no focus.
class Letterbox {
  public:
    Letterbox();
    ~Letterbox();
    Letterbox(const Letterbox&) = delete;
    Letterbox& operator=(const Letterbox&) = delete;

    // Covers what the game screen of `mode` leaves of the desktop (nothing: no bars).
    void follow(const DisplayMode& mode);
    // The bars now shown, in global coordinates.
    std::vector<QRect> shown() const;

  private:
    std::array<std::unique_ptr<QWidget>, 4> bars_;
};

}  // namespace korvel
