/*
 * Runs the table window: it turns mouse, key and timer events into calls on the table's handlers
 * and keeps the screen in line with the state they change. A press goes through hitAt, which finds
 * the thing under the pointer, and then through handle, which runs the step and calls sync. sync
 * repaints what the snapshot reports as changed and updates the child widgets; it also runs when
 * the event loop is about to wait, which covers changes made by timers. The constructor builds the
 * widgets and binds the timers, load then opens the table, and the destructor unhooks both before
 * the pointer is freed.
 */
#include "table/TableWindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <ctime>

#include "engine/Engine.h"
#include "engine/Prompts.h"
#include "platform/Twips.h"
#include "table/TableAreas.h"
#include "table/TableLoad.h"
#include "table/TablePainter.h"
#include "table/TablePictures.h"
#include "table/TableSnapshot.h"
#include "table/TickerStrip.h"

namespace korvel {

namespace {

// One button as 1, 2 or 4, and 0 for any other. buttonsHeld uses the same values as bits.
int buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// Left and right held together give 1 + 2 = 3.
int buttonsHeld(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

// Shift is 1, Ctrl 2 and Alt 4, so Ctrl with Alt gives 6.
int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The key codes the table's handlers know.
int keyCodeOf(const QKeyEvent& e) {
    const int k = e.key();
    // Letters map to their capital's character code, so H gives 72, which is KeyH. A result of 0
    // means the key is not the table's, and eventFilter lets it pass.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        return 'A' + (k - Qt::Key_A);
    }
    switch (k) {
        case Qt::Key_Control:
            return KeyCtrl;
        case Qt::Key_Alt:
            return KeyAlt;
        case Qt::Key_Escape:
            return KeyEsc;
        case Qt::Key_F1:
            return KeyF1;
        case Qt::Key_F4:
            return KeyF4;
        default:
            return 0;
    }
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Indexed by the toolbar button's number less one. The empty seventh text belongs to the gap, for
// which no button is made.
const char* const kToolTexts[8] = {"退出游戏", "游戏设定 ", "得分榜", "牌局存盘",
                                   "读取牌局", "电脑托管",  "",       "关   于"};
}  // namespace

QRect TableWindow::pixels(const Control& c) {
    return rectOf(c);
}

TableWindow::TableWindow(Game& table, const TablePictures& pictures, DisplayMode& display,
                         TableActions actions, MusicTicker::ChooseMidi chooseMidi)
    : t_(table),
      pictures_(pictures),
      cards_(table),
      music_(table, std::move(chooseMidi)),
      commands_(table, music_, display, std::move(actions)),
      drawn_(std::make_unique<TableSnapshot>()) {
    setWindowTitle("Brisko");
    setWindowIcon(QIcon(pictures.icon()));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    setFixedSize(800, 600);
    // Without tracking, moves arrive only while a button is held, and neither the toolbar nor the
    // music buttons could answer to a pointer that merely passes.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt then erases nothing before a paint, so paintTable must cover the whole region itself,
    // which its background does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildChildren();
    bindTimers();
    // Set on the application because a child with the focus, such as the record list, would
    // otherwise get the keys first.
    qApp->installEventFilter(this);
    // Whenever the event loop is about to wait, whatever the engine changed is drawn.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        syncHook_ =
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TableWindow::sync);
    }
}

TableWindow::~TableWindow() {
    // Cut by hand because sync uses the window's members, and QObject would drop the connection
    // only after they are gone.
    disconnect(syncHook_);
    // The timers belong to the game, not to the window, and their callbacks hold `this`.
    unbindTimers();
    TableForm_Unload(t_);
}

void TableWindow::load() {
    TableForm_Load(t_, music_);
    // The returned region is not needed, as the whole window is repainted below. The call fills
    // the snapshot, so that the next sync finds only later changes.
    drawn_->update(t_.s);
    syncChildren();
    update();
}

// Input steps run through here. sync also follows an abandoned step, since the step may have
// changed the state before it ended. Exceptions of other types pass through, and sync is then
// skipped.
template <class F>
void TableWindow::handle(F&& f) {
    try {
        f();
    } catch (const WaitAbandoned&) {
        // The table closed under a waiting step; the step ends here.
    }
    sync();
}

void TableWindow::bindTimers() {
    GameTimers& timers = t_.timers;
    // Wraps a step so that WaitAbandoned ends in the timer's callback and does not travel on into
    // the code that fired it. The step is copied into the callback, so nothing refers to this
    // function's locals afterwards.
    auto guarded = [](auto step) {
        return [step] {
            try {
                step();
            } catch (const WaitAbandoned&) {
                // The table closed while this step waited: nothing of it runs on.
            }
        };
    };
    timers.tmrStartGame->onTick(guarded([this] { tmrStartGame_Timer(t_); }));
    timers.tmrPlay->onTick(guarded([this] { tmrPlay_Timer(t_); }));
    timers.tmrCumopai->onTick([this] { tmrCumopai_Timer(t_); });
    timers.tmrFlashMusic->onTick([this] { music_.tmrFlashMusic_Timer(); });
    timers.tmrFlyword->onTick([this] { music_.tmrFlyword_Timer(); });
    // These two run from the start. The other three are bound here but not switched on.
    timers.tmrCumopai->setEnabled(true);
    timers.tmrFlashMusic->setEnabled(true);
}

void TableWindow::unbindTimers() {
    GameTimers& timers = t_.timers;
    for (Timer* timer : {timers.tmrStartGame.get(), timers.tmrPlay.get(), timers.tmrCumopai.get(),
                         timers.tmrFlashMusic.get(), timers.tmrFlyword.get()}) {
        timer->setEnabled(false);
        // Clearing the callback as well as stopping the timer means that a later setEnabled by the
        // engine cannot reach a window that is gone.
        timer->onTick(nullptr);
    }
}

void TableWindow::buildChildren() {
    // Positions are read from the state once, here. Afterwards syncChildren follows only
    // visibility, texts and the toolbar's place. Each widget gets a parent, which deletes it.
    const TableControls& c = t_.s.controls;
    recordLabel_ = new QLabel(QString::fromUtf8("胡牌记录"), this);
    recordLabel_->move(c.Lbl胡牌记录.Left / kTwipsPerPixel, c.Lbl胡牌记录.Top / kTwipsPerPixel);
    recordLabel_->setStyleSheet("color: white; font-weight: bold;");
    record_ = new QComboBox(this);
    record_->setGeometry(pixels(c.Cbo胡牌记录));
    // The opened list reads as the box does: white bold text on the record's red.
    record_->setStyleSheet(
        "QComboBox, QComboBox QAbstractItemView { background: rgb(192,0,0); color: white; "
        "font-family: SimSun; font-size: 14.25pt; font-weight: bold; }"
        "QComboBox QAbstractItemView { selection-background-color: rgb(128,0,0); "
        "selection-color: white; }");

    chiFrame_ = new QGroupBox(this);
    chiFrame_->setGeometry(pixels(c.txt吃牌信息));
    chiFrame_->setStyleSheet(
        "QGroupBox { background: blue; color: rgb(255,128,255); font-family: SimSun; "
        "font-size: 15pt; font-weight: bold; font-style: italic; border: 1px solid white; }");
    // Children of the frame: their positions count from its corner, and they show and hide with
    // it.
    command2_ = new QPushButton(QString::fromUtf8("重新选择"), chiFrame_);
    command2_->setGeometry(pixels(c.Command2));
    command1_ = new QPushButton(QString::fromUtf8("取消吃牌"), chiFrame_);
    command1_->setGeometry(pixels(c.Command1));
    connect(command2_, &QPushButton::clicked, this,
            [this] { handle([this] { cards_.Command2_Click(); }); });
    connect(command1_, &QPushButton::clicked, this,
            [this] { handle([this] { cards_.Command1_Click(); }); });

    toolbar_ = new QWidget(this);
    toolbar_->setObjectName("Funcbar");
    toolbar_->setGeometry(pixels(c.Funcbar));
    toolbar_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(toolbar_);
    // Seven buttons and the placeholder just fit the window's width without gaps.
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    int icon = 0;
    for (int index = 1; index <= 8; ++index) {
        if (index == 7) {
            // The gap is 6100 / 15 = 406 pixels. With seven buttons of 55 and margins of 2 on both
            // sides that makes 795 of the window's 800. `icon` does not advance here, so button 8
            // takes icon 6.
            row->addSpacing(6100 / kTwipsPerPixel);
            continue;
        }
        auto* button = new QToolButton(toolbar_);
        button->setFixedSize(55, 54);
        button->setIconSize(QSize(48, 48));
        button->setIcon(QIcon(pictures_.toolbarIcon(icon++)));
        button->setToolTip(QString::fromUtf8(kToolTexts[index - 1]));
        button->setObjectName(QString("Funcbar%1").arg(index));
        button->installEventFilter(this);
        if (index == 6) {
            button->setCheckable(true);
        }
        // `index` is captured by value, because the loop variable is gone by the time of a click.
        connect(button, &QToolButton::clicked, this,
                [this, index] { handle([this, index] { commands_.Funcbar_ButtonClick(index); }); });
        row->addWidget(button);
    }
    row->addStretch();

    // Docked at the bottom edge, the whole width of the window. It takes no mouse event, so the
    // pointer at the bottom edge is over the table and brings up the toolbar.
    statusBar_ = new QWidget(this);
    statusBar_->setObjectName("StatusBar");
    // Only the height is taken from the control; the place and the width follow from the window.
    const int barHeight = pixels(c.StatusBar).height();
    statusBar_->setGeometry(0, height() - barHeight, width(), barHeight);
    statusBar_->setAutoFillBackground(true);
    statusBar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    statusBar_->setStyleSheet("font-family: System; font-size: 12pt; font-weight: bold;");
    auto* panels = new QHBoxLayout(statusBar_);
    panels->setContentsMargins(2, 0, 2, 0);
    panels->setSpacing(0);
    // Panel 1: the window's icon beside the clock.
    auto* clockPanel = new QWidget(statusBar_);
    clockPanel->setFixedWidth(80);
    auto* clockRow = new QHBoxLayout(clockPanel);
    clockRow->setContentsMargins(0, 0, 0, 0);
    clockRow->setSpacing(2);
    icon_ = new QLabel(clockPanel);
    icon_->setObjectName("StatusBarIcon");
    // Needs the window icon, so the constructor sets that before it calls buildChildren.
    icon_->setPixmap(windowIcon().pixmap(16, 16));
    clock_ = new QLabel(clockPanel);
    clockRow->addWidget(icon_);
    clockRow->addWidget(clock_, 1);
    ticker_ = new TickerStrip(statusBar_);
    panels->addWidget(clockPanel);
    panels->addWidget(ticker_, 1);
}

void TableWindow::syncChildren() {
    const TableControls& c = t_.s.controls;
    record_->setVisible(c.Cbo胡牌记录.Visible);
    recordLabel_->setVisible(c.Lbl胡牌记录.Visible);
    // Comparing lengths keeps this cheap, as it runs at every sync. A refill puts the selection
    // back on the first line.
    if (record_->count() != static_cast<int>(c.Cbo胡牌记录.Items.size())) {
        record_->clear();
        for (const std::string& line : c.Cbo胡牌记录.Items) {
            record_->addItem(qs(line));
        }
    }
    chiFrame_->setVisible(c.txt吃牌信息.Visible);
    chiFrame_->setTitle(qs(c.txt吃牌信息.Caption));
    // The toolbar stands on the status bar when that is shown, so neither covers the other.
    const QRect bar = pixels(c.Funcbar);
    const int barBottom = c.StatusBar.Visible ? statusBar_->y() : height();
    // The toolbar keeps its own top unless its foot would pass the limit. With a limit of 580 and
    // a toolbar 60 high, a top of 560 becomes 520.
    toolbar_->move(bar.left(), std::min(bar.top(), barBottom - toolbar_->height()));
    toolbar_->setVisible(c.Funcbar.Visible);
    statusBar_->setVisible(c.StatusBar.Visible);
    if (c.StatusBar.Visible) {
        // Set only on a change: each new text is laid out and repainted. The system clock is
        // cheap to read; the local time is read once a minute.
        const std::time_t minute = std::time(nullptr) / 60;
        if (minute != clockMinute_) {
            clockMinute_ = minute;
            clock_->setText(QTime::currentTime().toString("HH:mm"));
        }
        if (c.StatusBarText != tickerShown_) {
            tickerShown_ = c.StatusBarText;
            ticker_->setText(qs(t_.s.TickerText), qs(tickerShown_));
        }
    }
}

void TableWindow::sync() {
    // Brings the snapshot up to date before the repaint, which paints from the same state, so the
    // two agree afterwards.
    const QRegion dirty = drawn_->update(t_.s);
    if (!dirty.isEmpty()) {
        // Painted now, not posted: the loop is about to wait anyway, and a posted repaint would
        // wake it once more only to paint.
        repaint(dirty);
    }
    syncChildren();
}

void TableWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The region can come from sync or from the window system, for instance when the window is
    // uncovered. Both are served from the state, so no image of the table has to be kept.
    paintTable(p, t_.s, pictures_, event->region());
}

QRect TableWindow::cardRect(int card) const {
    const CardSprite& s = t_.s.controls.cmdCARD[card];
    return rectOf(s);
}

// Looks from front to back, the reverse of paintTable's order, and the first match wins. The
// rectangle in the result is the origin from which mousePressEvent measures; the empty one of a
// Surface hit starts at 0, 0 and so gives window coordinates.
TableWindow::Hit TableWindow::hitAt(QPoint p) const {
    const TableControls& c = t_.s.controls;
    if (c.Pic吃碰胡.Visible) {
        const QRect panel = pixels(c.Pic吃碰胡);
        if (panel.contains(p)) {
            const std::pair<const Control*, Hit::What> buttons[] = {
                {&c.吃牌按钮, Hit::What::ChiButton},
                {&c.碰牌按钮, Hit::What::PengButton},
                {&c.胡牌按钮, Hit::What::HuButton}};
            for (const auto& [button, what] : buttons) {
                const QRect r = pixels(*button).translated(panel.topLeft());
                if (r.contains(p)) {
                    // A disabled button takes no mouse event.
                    return button->Enabled ? Hit{what, 0, r} : Hit{Hit::What::Surface, 0, {}};
                }
            }
            // A point on the panel beside its buttons stops here, so that a card underneath is not
            // reached through it.
            return {Hit::What::Panel, 0, panel};
        }
    }
    if (c.摸牌按钮.Visible && pixels(c.摸牌按钮).contains(p)) {
        return {Hit::What::DrawPrompt, 0, pixels(c.摸牌按钮)};
    }
    if (c.自动出牌按钮.Visible && pixels(c.自动出牌按钮).contains(p)) {
        return {Hit::What::PlayPrompt, 0, pixels(c.自动出牌按钮)};
    }
    int best = -1;
    for (int i = 0; i <= 80; ++i) {
        const CardSprite& card = c.cmdCARD[i];
        // Disabled cards take part in the search, so one on top shields the cards below it instead
        // of letting the press through.
        if (card.Visible && cardRect(i).contains(p) &&
            (best < 0 || card.ZOrder > c.cmdCARD[best].ZOrder)) {
            best = i;
        }
    }
    if (best >= 0) {
        // A disabled card takes no mouse event.
        return c.cmdCARD[best].Enabled ? Hit{Hit::What::Card, best, cardRect(best)}
                                       : Hit{Hit::What::Surface, 0, {}};
    }
    const QRect box = pixels(c.PicMenubox);
    if (c.PicMenubox.Visible && box.contains(p)) {
        // Each button takes 600 twips. A pointer 95 pixels into the box gives 1425 / 600 = 2, plus
        // 1 is button 3.
        const int index = (p.x() - box.left()) * kTwipsPerPixel / 600 + 1;
        if (index >= 1 && index <= 7) {
            return {Hit::What::MusicButton, index, box};
        }
    }
    for (int seat = 1; seat <= 3; ++seat) {
        if (c.picPhoto[seat].Visible && pixels(c.picPhoto[seat]).contains(p)) {
            return {Hit::What::Portrait, seat, pixels(c.picPhoto[seat])};
        }
    }
    return {};
}

void TableWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const Hit hit = hitAt(p);
    const int button = buttonOf(event->button());
    const int shift = shiftOf(event->modifiers());
    // Handlers want twips from the corner of the thing that was hit: pointer at 130, card at 100
    // gives 30 * 15 = 450. It is worked out before the step runs, as the step may move the card.
    const int x = (p.x() - hit.rect.left()) * kTwipsPerPixel;
    const int y = (p.y() - hit.rect.top()) * kTwipsPerPixel;
    const PanelMouse panel{button, shift, x, y};
    // Only cards and music buttons have move and release handlers. The hit is noted before the
    // step runs, so that a release arriving while the step waits finds it.
    if (hit.what == Hit::What::Card || hit.what == Hit::What::MusicButton) {
        captured_ = hit;
    }
    handle([&] {
        switch (hit.what) {
            case Hit::What::Card:
                cards_.cmdCARD_MouseDown(hit.index, {button, shift, x, y});
                break;
            case Hit::What::Panel:
                Pic吃碰胡_MouseDown(t_, panel);
                break;
            case Hit::What::ChiButton:
                吃牌按钮_MouseDown(t_, panel);
                break;
            case Hit::What::PengButton:
                碰牌按钮_MouseDown(t_, panel);
                break;
            case Hit::What::HuButton:
                胡牌按钮_MouseDown(t_, panel);
                break;
            case Hit::What::DrawPrompt:
                // Click handlers are told no button, so the left one is checked here. The
                // MouseDown handlers get the button's number passed to them.
                if (button == 1) {
                    摸牌按钮_Click(t_);
                }
                break;
            case Hit::What::PlayPrompt:
                if (button == 1) {
                    自动出牌按钮_Click(t_);
                }
                break;
            case Hit::What::Portrait:
                picPhoto_Click(t_);
                break;
            case Hit::What::MusicButton:
                music_.ImgFuncMenu_MouseDown(hit.index);
                break;
            case Hit::What::Surface:
                break;
        }
    });
}

void TableWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int buttons = buttonsHeld(event->buttons());
    const int shift = shiftOf(event->modifiers());
    if (captured_ && buttons == 0) {
        // The release went elsewhere (a message box opened by the press took it).
        captured_.reset();
    }
    handle([&] {
        if (captured_ && captured_->what == Hit::What::Card) {
            // Read afresh at every move, because the card may have moved since the press and the
            // rectangle in captured_ would be out of date.
            const QRect r = cardRect(captured_->index);
            cards_.cmdCARD_MouseMove(captured_->index,
                                     {buttons, shift, (p.x() - r.left()) * kTwipsPerPixel,
                                      (p.y() - r.top()) * kTwipsPerPixel});
            return;
        }
        // A pressed music button goes on receiving the moves after the pointer has left it.
        const Hit hit = captured_ ? *captured_ : hitAt(p);
        if (hit.what == Hit::What::MusicButton) {
            music_.ImgFuncMenu_MouseMove(hit.index);
        } else if (hit.what == Hit::What::Surface) {
            // Only moves over the bare table come here, so a card or prompt at the screen's edge
            // keeps the toolbar from reacting.
            if (commands_.Form_MouseMove(p.y() * kTwipsPerPixel)) {
                toolbar_->setFocus();
            }
        }
    });
}

void TableWindow::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a noted press is dropped: everything but cards and music buttons acts on
    // the press alone.
    if (!captured_) {
        return;
    }
    // Copied first, since the reset below destroys the original. The capture ends only when the
    // last button is up, so with two buttons held both releases reach the handler.
    const Hit hit = *captured_;
    if (event->buttons() == Qt::NoButton) {
        captured_.reset();
    }
    const QPoint p = event->position().toPoint();
    const int button = buttonOf(event->button());
    const int shift = shiftOf(event->modifiers());
    handle([&] {
        if (hit.what == Hit::What::Card) {
            const QRect r = cardRect(hit.index);
            cards_.cmdCARD_MouseUp(hit.index, {button, shift, (p.x() - r.left()) * kTwipsPerPixel,
                                               (p.y() - r.top()) * kTwipsPerPixel});
        } else {
            music_.ImgFuncMenu_MouseUp(hit.index);
        }
    });
}

void TableWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    const Hit hit = hitAt(event->position().toPoint());
    // The first press of the pair has already run picPhoto_Click by now.
    if (hit.what == Hit::What::Portrait) {
        showMinimized();
        return;
    }
    // Qt sends the second press of a quick pair as a double click instead of a press. Passing it
    // on keeps fast clicks on cards and buttons from being lost.
    mousePressEvent(event);
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    // Handled and stopped here, or Qt would also show its own tip at the pointer.
    if (event->type() == QEvent::ToolTip && watched->parent() == toolbar_) {
        showToolTip(*static_cast<QWidget*>(watched));
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the whole program's events. Keys for a dialog go on to the dialog, and
    // objects that are not widgets are passed over, so that a key on its way through the native
    // window is not handled twice.
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    const int code = keyCodeOf(*static_cast<QKeyEvent*>(event));
    // Keys without a code, such as the arrows, go on to the focused widget. Every letter from A to
    // Z has one, so letters stop here even if the table does nothing with them.
    if (code == 0) {
        return false;
    }
    // The table's own keys stop here, so that F4 opens the score sheet and not the record list.
    handle([&] { commands_.Form_KeyDown(code); });
    return true;
}

void TableWindow::showToolTip(QWidget& button) {
    const QString text = button.toolTip();
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Qt puts a tip under the pointer and keeps it on the desktop only; the toolbar lies at the
    // bottom of the game screen, so the tip goes above its button instead. Qt moves a tip 2, 16
    // pixels from the point it is given.
    const QFontMetrics metrics(QToolTip::font());
    // The tip's size has to be estimated because it is placed before it exists: the text's size
    // plus 12 by 10 pixels.
    const QSize tip = metrics.size(0, text) + QSize(12, 10);
    const QRect screen(mapToGlobal(QPoint(0, 0)), size());
    QPoint at = button.mapToGlobal(QPoint(0, -tip.height() - 2));
    // QRect's right() is the last column inside, hence the + 1. In a window 800 wide at 0, a tip
    // 100 wide may start at 700 at most. The tip must not be wider than the window, as clamp needs
    // its lower bound not to exceed the upper.
    at.setX(std::clamp(at.x(), screen.left(), screen.right() + 1 - tip.width()));
    at.setY(std::max(at.y(), screen.top()));
    QToolTip::showText(at - QPoint(2, 16), text, &button);
}

}  // namespace korvel
