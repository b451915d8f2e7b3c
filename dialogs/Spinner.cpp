/*
 * Funnels arrow clicks, direct sets and moved bounds through setValue, which clamps the value and
 * emits `changed` when it really moved.
 */
#include "dialogs/Spinner.h"

#include <QToolButton>
#include <algorithm>

namespace korvel {

Spinner::Spinner(Orientation orientation, QWidget* parent)
    : QWidget(parent),
      orientation_(orientation),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    const bool vertical = orientation_ == Orientation::Vertical;
    up_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    down_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton* button : {up_, down_}) {
        // A held arrow repeats clicked, so the value keeps stepping until it meets a bound.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, [this] { setValue(value_ + step_); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(value_ - step_); });
}

void Spinner::setMinimum(int minimum) {
    min_ = minimum;
    clampValue();
}

void Spinner::setMaximum(int maximum) {
    max_ = maximum;
    clampValue();
}

void Spinner::setValue(int value) {
    // top() keeps the upper limit from falling below min_, which std::clamp requires; with minimum
    // 10 and maximum 5 it gives 10.
    const int clamped = std::clamp(value, min_, top());
    if (clamped == value_) {
        return;
    }
    // Stored before the signal, so that a handler reading value() gets the new one.
    value_ = clamped;
    emit changed(value_);
}

void Spinner::clampValue() {
    setValue(value_);
}

void Spinner::resizeEvent(QResizeEvent*) {
    const int w = width();
    const int h = height();
    if (orientation_ == Orientation::Vertical) {
        up_->setGeometry(0, 0, w, h / 2);
        // The second button takes the odd pixel: a height of 25 splits into 12 and 13.
        down_->setGeometry(0, h / 2, w, h - h / 2);
    } else {
        down_->setGeometry(0, 0, w / 2, h);
        up_->setGeometry(w / 2, 0, w - w / 2, h);
    }
}

}  // namespace korvel
