#pragma once
// The table window: draws the table state (cards in z-order, portraits, labels, panel, prompts,
// music buttons) and turns Qt's mouse and key events into the table's handlers with their
// arguments in twips. Everything it shows lives in the Game, which outlives the window.
#include <QWidget>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/Game.h"
#include "table/CardHandling.h"
#include "table/MusicTicker.h"
#include "table/TableCommands.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace korvel {

class TablePictures;
struct TableSnapshot;
class TickerStrip;

class TableWindow : public QWidget {
    Q_OBJECT

  public:
    TableWindow(Game& table, const TablePictures& pictures, DisplayMode& display,
                TableActions actions, MusicTicker::ChooseMidi chooseMidi);
    ~TableWindow() override;

    // The load of the window: resets the table's load fields and starts the first deal.
    void load();
    // Repaints what changed in the table state since the last look.
    void sync();

    CardHandling& cards() { return cards_; }
    MusicTicker& music() { return music_; }
    TableCommands& commands() { return commands_; }
    // Where a card control lies, in window pixels.
    QRect cardRect(int card) const;
    static QRect pixels(const Control& c);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Key preview: every key meant for this window or one of its controls comes here first.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What lies under a point of the window, topmost first.
    struct Hit {
        enum class What {
            Surface,
            Card,
            Panel,
            ChiButton,
            PengButton,
            HuButton,
            DrawPrompt,
            PlayPrompt,
            Portrait,
            MusicButton
        };
        What what = What::Surface;
        int index = 0;  // card number, portrait seat or music button
        QRect rect;     // the control's rectangle in pixels
    };
    Hit hitAt(QPoint p) const;
    void buildChildren();
    void bindTimers();
    void unbindTimers();
    void syncChildren();
    // The toolbar's tip above its button, inside the game screen.
    void showToolTip(QWidget& button);
    // Runs a handler of the table; an abandoned wait inside it ends there.
    template <class F>
    void handle(F&& f);

    Game& t_;
    const TablePictures& pictures_;
    CardHandling cards_;
    MusicTicker music_;
    TableCommands commands_;
    std::unique_ptr<TableSnapshot> drawn_;  // what the window shows
    // The card or music button that took the press: it gets the moves and the release while a
    // button is held, wherever the pointer is.
    std::optional<Hit> captured_;

    QComboBox* record_ = nullptr;
    QLabel* recordLabel_ = nullptr;
    QGroupBox* chiFrame_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* clock_ = nullptr;
    TickerStrip* ticker_ = nullptr;
    std::time_t clockMinute_ = -1;  // the minute (of the system clock) the clock shows
    std::string tickerShown_;       // the ticker's text as shown
    QMetaObject::Connection syncHook_;
};

}  // namespace korvel
