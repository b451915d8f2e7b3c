/*
 * Runs the menu as two timed animations over one design state in twips. Handlers change the
 * numbers and flags, then call place(), which moves and shows the widgets to match. Form_Load
 * starts the slide-in on videoTimer_, whose last tick brings up the logo and the buttons;
 * ShowIntro starts and ends the scrolling text on introTimer_. logoVisible_ doubles as the sign
 * that the menu is at rest, which the hover and click handlers test. Input arrives through
 * eventFilter and the clicked signals, and the pointer is freed before a dialog opens.
 */
#include "dialogs/MenuWindow.h"

#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <fstream>

#include "assets/AssetFiles.h"
#include "dialogs/DialogLook.h"
#include "platform/Gbk.h"
#include "platform/Numeric.h"
#include "platform/ProgramPaths.h"
#include "platform/Twips.h"
#include "platform/qt/ImageList.h"

namespace korvel {

namespace {
constexpr int kTwips = 15;
constexpr int kButtonsTop = 4500, kButtonStep = 660;
constexpr int kFrameLeft = 5040, kFrameTop = 4680, kFrameWidth = 6975, kFrameHeight = 3615;

QFont introFont(double points) {
    QFont f(QString::fromUtf8("楷体_GB2312"));
    f.setPointSizeF(points);
    return f;
}

// The lines of a text file in GBK; a line ends at CR, LF or both. Nullopt when unreadable.
std::optional<std::vector<std::string>> readGbkLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string line;
    // Splitting can come before decoding because the second byte of a GBK character is 0x40 or
    // higher and so cannot be CR or LF. Blank lines are kept: two CR LF pairs in a row give an
    // empty line.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            // A line that does not decode is kept as its raw bytes, so one bad line does not lose
            // the file.
            lines.push_back(gbkToUtf8(line).value_or(line));
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(gbkToUtf8(line).value_or(line));
    }
    return lines;
}
}  // namespace

// Builds the widgets and timers but starts nothing; Form_Load does that. The timers come from
// svc_.pump, so svc_ has to stay declared before them. Services holds references, and what they
// refer to must outlive the window.
MenuWindow::MenuWindow(Services services, Actions actions)
    : svc_(services),
      actions_(std::move(actions)),
      videoTimer_(svc_.pump.createTimer()),
      introTimer_(svc_.pump.createTimer()) {
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Window).darker(110));
    setPalette(palette);
    const QPixmap pointer(QString::fromStdString(programPath(assetfile::kPointer).string()));
    if (!pointer.isNull()) {
        setCursor(QCursor(pointer, assetfile::kPointerHotX, assetfile::kPointerHotY));
    }

    title_ = new QLabel(this);
    title_->setScaledContents(true);
    title_->installEventFilter(this);
    lower_ = new QLabel(this);
    lower_->setScaledContents(true);
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(this);
        button->setFlat(true);
        button->setStyleSheet("QPushButton { border: none; background: transparent; }");
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(720 / kTwips, (kButtonsTop + kButtonStep * i) / kTwips, 2295 / kTwips,
                            675 / kTwips);
        button->setIconSize(button->size());
        // Move events then come without a pressed mouse button, which the hover in eventFilter
        // needs.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        button->setObjectName(QString("MenuButton%1").arg(i + 1));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { MenuButton_Click(i + 1); });
        buttons_[static_cast<std::size_t>(i)] = button;
    }
    introFrame_ = new QFrame(this);
    introFrame_->setGeometry(kFrameLeft / kTwips, kFrameTop / kTwips, kFrameWidth / kTwips,
                             kFrameHeight / kTwips);
    introFrame_->setAutoFillBackground(true);
    QPalette framePalette = introFrame_->palette();
    framePalette.setColor(QPalette::Window, QColor(20, 40, 30));
    introFrame_->setPalette(framePalette);
    introFrame_->hide();
    introText_ = new QLabel(introFrame_);
    introText_->setObjectName("IntroText");
    introText_->setFont(introFont(15));
    introText_->setStyleSheet("color: white; background: transparent;");
    introText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo_ = new QLabel(this);
    logo_->setPixmap(loadOptionalPicture(assetfile::kLogo));
    logo_->setGeometry(8460 / kTwips, 7605 / kTwips, 2175 / kTwips, 1035 / kTwips);
    logo_->installEventFilter(this);
    logo_->hide();
    // The window filters itself too, so Esc reaches eventFilter when the window has the focus.
    installEventFilter(this);

    videoTimer_->setInterval(20);
    videoTimer_->onTick([this] { VideoTimer_Timer(); });
    introTimer_->setInterval(20);
    introTimer_->onTick([this] { IntroTimer_Timer(); });
}

MenuWindow::~MenuWindow() = default;

QPushButton* MenuWindow::menuButton(int index) const {
    return buttons_.at(static_cast<std::size_t>(index - 1));
}
QWidget* MenuWindow::titlePicture() const {
    return title_;
}
QWidget* MenuWindow::logo() const {
    return logo_;
}
bool MenuWindow::buttonVisible(int index) const {
    return buttonsShown_.at(static_cast<std::size_t>(index - 1));
}
int MenuWindow::buttonPicture(int index) const {
    return buttonPictures_.at(static_cast<std::size_t>(index - 1));
}

// Moves the widgets to the design state.
void MenuWindow::place() {
    title_->setGeometry(0, titleTop_ / kTwips, 12060 / kTwips, 4200 / kTwips);
    lower_->setGeometry(6720 / kTwips, lowerTop_ / kTwips, 4575 / kTwips, 2655 / kTwips);
    lower_->setVisible(lowerVisible_);
    logo_->setVisible(logoVisible_);
    introFrame_->setVisible(introVisible_);
    introText_->setGeometry(0, introTextTop_ / kTwips, kFrameWidth / kTwips,
                            introTextHeight_ / kTwips);
    for (int i = 0; i < 6; ++i) {
        buttons_[static_cast<std::size_t>(i)]->setVisible(
            buttonsShown_[static_cast<std::size_t>(i)]);
    }
}

void MenuWindow::setButtonPicture(int index, int item) {
    buttonPictures_[static_cast<std::size_t>(index - 1)] = item;
    menuButton(index)->setIcon(QIcon(svc_.buttons.picture(item)));
}

void MenuWindow::Form_Load() {
    // An 800 by 600 window is 12000 by 9000 twips; at 15 twips to the pixel its centre is 400,
    // 300.
    const int w = width() * kTwips, h = height() * kTwips;
    const double px = kTwipsPerPixel;
    cursorRect_ = {nearest(w / px / 2), nearest(h / px / 2), nearest(w / px / 2 + 2),
                   nearest(h / px / 2)};
    svc_.pointer.confine(cursorRect_);
    svc_.pointer.show(false);
    // The title picture is 4200 high and so starts just above the window; the lower one starts at
    // its bottom edge.
    titleTop_ = -4200;
    lowerTop_ = h;
    lowerVisible_ = true;
    logoVisible_ = false;
    introVisible_ = false;
    buttonsShown_.fill(false);
    title_->setPixmap(svc_.game.picture(6));
    lower_->setPixmap(svc_.game.picture(7));
    place();
    videoTimer_->setEnabled(true);
}

// One tick of the slide-in. The title goes from -4200 in steps of 98 and passes 0 on tick 43, at
// 14, which the next tick sets to 0. The lower picture then rises from 9000 by 58 a tick and is
// first under 4500 on its 78th step, at 4476, which ends the slide.
void MenuWindow::VideoTimer_Timer() {
    if (titleTop_ < 0) {
        titleTop_ += 98;
        place();
        return;
    }
    titleTop_ = 0;
    lowerTop_ -= 58;
    place();
    if (lowerTop_ >= 4500) {
        return;
    }
    logoVisible_ = true;
    // Stopped before the waits below, so that no tick starts the reveal over again while Delay
    // runs on the pump.
    videoTimer_->setEnabled(false);
    place();
    for (int i = 1; i <= 6; ++i) {
        setButtonPicture(i, i);
        buttonsShown_[static_cast<std::size_t>(i - 1)] = true;
        place();
        Delay(svc_.pump, 0.2);
    }
    svc_.pointer.show(true);
    svc_.pointer.release();
}

// During the slide the timer keeps running: once the title is down, the next tick takes 4500 to
// 4442, which is under the limit and brings up the buttons. At rest this just puts the lower
// picture at 4500.
void MenuWindow::TitlePicture_Click() {
    lowerTop_ = 4500;
    place();
}

void MenuWindow::Form_KeyDown(int keyCode) {
    if (keyCode != 27) {
        return;
    }
    titleTop_ = 0;
    lowerTop_ = 4500;
    place();
    Form_Deactivate();
    if (actions_.showNewUser) {
        actions_.showNewUser();
    }
}

void MenuWindow::MenuButton_Click(int index) {
    // The logo is hidden while the instructions are open, so a click then closes them first.
    // Button 3 during the scroll thus starts the text again from the bottom.
    if (!logoVisible_) {
        ShowIntro("关闭");
    }
    svc_.waves.playAsync(programPath(assetfile::kMenuClick).string());
    switch (index) {
        case 1:
            Form_Deactivate();
            if (actions_.showNewUser) {
                actions_.showNewUser();
            }
            break;
        case 3:
            ShowIntro("显示");
            break;
        case 4:
            Form_Deactivate();
            if (actions_.showOptions) {
                actions_.showOptions();
            }
            break;
        case 6:
            // The recorded screen size goes to the display before endProgram, since that call ends
            // at once. A size of 800 by 600 needs no switch.
            if (svc_.module.ScreenWidthPx != 800 || svc_.module.ScreenHeightPx != 600) {
                svc_.display.set(svc_.module.ScreenWidthPx, svc_.module.ScreenHeightPx);
            }
            if (actions_.endProgram) {
                actions_.endProgram();
            }
            break;
        default:
            break;
    }
}

void MenuWindow::kvrImage_Click() {
    Form_Deactivate();
    if (actions_.showAbout) {
        actions_.showAbout();
    }
}

// Sets the six buttons back to items 1 to 6, then lights this one with index + 6, so button 2
// shows item 8. lastHover_ lets the sound play once per change of button. Moving off to the
// background changes nothing, so the last button stays lit.
void MenuWindow::MenuButton_MouseMove(int index) {
    if (!logoVisible_ || index == lastHover_) {
        return;
    }
    svc_.waves.playAsync(programPath(assetfile::kMenuHover).string());
    for (int i = 1; i <= 6; ++i) {
        setButtonPicture(i, i);
    }
    setButtonPicture(index, index + 6);
    lastHover_ = index;
}

void MenuWindow::ShowIntro(const std::string& action) {
    if (action == "显示") {
        videoTimer_->setEnabled(false);
        // Puts the lower picture at rest, in case the slide-in was cut short, so that it is in
        // place when the panel closes.
        lowerTop_ = 4500;
        introTimer_->setEnabled(false);
        const auto lines = readGbkLines(programPath("\\doc\\说明.txt"));
        if (!lines) {
            // Without its text the panel stays closed; the menu goes on.
            place();
            if (actions_.message) {
                actions_.message(QString::fromUtf8("找不到说明文件 doc/说明.txt。"),
                                 QString::fromUtf8("说明"));
            }
            return;
        }
        QString text;
        for (const std::string& line : *lines) {
            text += QString::fromStdString(line) + "\r\n";
        }
        // The text has to be set before its size hint is read below. It starts at the frame's
        // lower edge, 3615, out of sight.
        introText_->setText(text);
        introTextTop_ = kFrameHeight;
        // The height of the text as laid out, every line counted at the height it takes: a line
        // whose characters come from a fallback face is taller than the font's own spacing.
        introTextHeight_ = introText_->sizeHint().height() * kTwips;
        scrollTop_ = kFrameHeight;
        // The picture starts at 6720 and the logo at 8460, both within the panel's span of 5040 to
        // 12015, so they give way to it.
        lowerVisible_ = false;
        logoVisible_ = false;
        introVisible_ = true;
        place();
        introTimer_->setEnabled(true);
    } else if (action == "关闭") {
        introTimer_->setEnabled(false);
        introVisible_ = false;
        lowerVisible_ = true;
        logoVisible_ = true;
        place();
        update();
    }
}

// scrollTop_ is the position for the next tick, introTextTop_ the one shown. The text is done when
// its lower edge has risen more than 200 above the frame's: at a height of 6000, tick 239 leaves
// scrollTop_ at -2599, and 3415 > 3401 holds. The end of the text then stands for a wait before
// the panel closes.
void MenuWindow::IntroTimer_Timer() {
    introTextTop_ = scrollTop_;
    place();
    scrollTop_ -= 26;
    if (kFrameHeight - 200 > scrollTop_ + introTextHeight_) {
        Delay(svc_.pump, 3);
        ShowIntro("关闭");
    }
}

void MenuWindow::Form_Deactivate() {
    svc_.pointer.show(true);
    svc_.pointer.release();
}

void MenuWindow::Form_Unload() {
    svc_.pointer.show(true);
    svc_.pointer.release();
    svc_.waves.stop();
    // Left on, the timers would go on moving the widgets of an unloaded menu.
    videoTimer_->setEnabled(false);
    introTimer_->setEnabled(false);
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event) {
    // keyPreview_ starts false, so Esc does nothing here until setKeyPreview turns it on.
    if (event->type() == QEvent::KeyPress && keyPreview_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Form_KeyDown(27);
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < 6; ++i) {
            if (watched == buttons_[static_cast<std::size_t>(i)]) {
                MenuButton_MouseMove(i + 1);
            }
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Labels have no clicked signal, so their presses are caught here, whichever mouse button
        // is used.
        if (watched == title_) {
            TitlePicture_Click();
            return true;
        }
        if (watched == logo_) {
            kvrImage_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool MenuWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        Form_Deactivate();
    }
    return QWidget::event(event);
}

}  // namespace korvel
