#pragma once
// The up-down control of the dialogs: two arrow buttons over a value between a minimum and a
// maximum. Every change of the value raises `changed`, whether an arrow was clicked or code
// set the value or moved a bound past it, as the dialogs' handlers rely on.
#include <QWidget>

class QToolButton;

namespace korvel {

class Spinner : public QWidget {
    Q_OBJECT
  public:
    enum class Orientation { Vertical, Horizontal };

    Spinner(Orientation orientation, QWidget* parent);

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int value() const { return value_; }
    int step() const { return step_; }
    // While the maximum lies below the minimum the value is held at the minimum.
    int top() const { return max_ < min_ ? min_ : max_; }

    // A bound moved past the value pulls the value along (and raises `changed`).
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setStep(int step) { step_ = step > 0 ? step : 1; }
    // Clamped to the range; raises `changed` when the value differs.
    void setValue(int value);

    // The arrow that raises the value (up, or right when horizontal) and the one that lowers it.
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void changed(int value);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void clampValue();

    Orientation orientation_;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 10;
    int value_ = 0;
    int step_ = 1;
};

}  // namespace korvel
