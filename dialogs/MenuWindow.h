#pragma once
// The main menu: the two title pictures slide in while the pointer is held at the centre, then
// the logo and the six buttons appear; the buttons open the new-player dialog, the scrolling
// instructions, the options dialog and the exit. Positions are kept in twips as designed.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "engine/ModuleState.h"
#include "platform/DisplayMode.h"
#include "platform/EventPump.h"
#include "platform/Pointer.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/qt/ImageList.h"

class QLabel;
class QFrame;
class QPushButton;

namespace korvel {

class MenuWindow : public QWidget {
    Q_OBJECT

  public:
    struct Services {
        EventPump& pump;
        Pointer& pointer;
        WavePlayer& waves;
        DisplayMode& display;
        ModuleState& module;
        const ImageList& game;     // items 6 and 7: the title pictures
        const ImageList& buttons;  // items 1..12: the buttons, normal then lit
    };
    struct Actions {
        std::function<void()> showNewUser;  // modal
        std::function<void()> showOptions;  // modal
        std::function<void()> showAbout;    // modal
        std::function<void()> endProgram;   // ends at once
        std::function<void(const QString& text, const QString& title)> message;
    };

    MenuWindow(Services services, Actions actions);
    ~MenuWindow() override;

    // Each load of the menu: the slide-in starts again.
    void Form_Load();
    void Form_Unload();
    void Form_Deactivate();
    void Form_KeyDown(int keyCode);
    void MenuButton_Click(int index);
    void MenuButton_MouseMove(int index);
    void TitlePicture_Click();
    void kvrImage_Click();
    void VideoTimer_Timer();
    void IntroTimer_Timer();
    void ShowIntro(const std::string& action);

    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }

    // The design state the handlers work on, in twips.
    int titleTop() const { return titleTop_; }
    int lowerTop() const { return lowerTop_; }
    int scrollTop() const { return scrollTop_; }
    int introTextTop() const { return introTextTop_; }
    int introTextHeight() const { return introTextHeight_; }
    bool logoVisible() const { return logoVisible_; }
    bool introVisible() const { return introVisible_; }
    bool buttonVisible(int index) const;
    int buttonPicture(int index) const;  // ButtonImageList item shown
    int lastHover() const { return lastHover_; }
    PixelRect cursorRect() const { return cursorRect_; }
    Timer& videoTimer() { return *videoTimer_; }
    Timer& introTimer() { return *introTimer_; }
    QPushButton* menuButton(int index) const;
    QWidget* titlePicture() const;
    QWidget* logo() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void place();
    void setButtonPicture(int index, int item);
    void closeAndRestore();

    Services svc_;
    Actions actions_;
    std::unique_ptr<Timer> videoTimer_;
    std::unique_ptr<Timer> introTimer_;
    bool keyPreview_ = false;
    int titleTop_ = -2400;
    int lowerTop_ = 1920;
    int scrollTop_ = 0;
    int introTextTop_ = -120;
    int introTextHeight_ = 3735;
    bool logoVisible_ = false;
    bool introVisible_ = false;
    bool lowerVisible_ = true;
    int lastHover_ = 0;
    PixelRect cursorRect_;
    std::array<int, 6> buttonPictures_{};
    std::array<bool, 6> buttonsShown_{};

    QLabel* title_ = nullptr;
    QLabel* lower_ = nullptr;
    std::array<QPushButton*, 6> buttons_{};
    QFrame* introFrame_ = nullptr;
    QLabel* introText_ = nullptr;
    QLabel* logo_ = nullptr;
};

}  // namespace korvel
