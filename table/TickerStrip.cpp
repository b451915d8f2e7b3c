#include "table/TickerStrip.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "table/DevicePixels.h"

namespace korvel {

namespace {
constexpr Qt::Alignment kAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

TickerStrip::TickerStrip(QWidget* parent) : QWidget(parent) {
    // It fills itself with the status bar's colour, so the bar is not painted under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TickerStrip::sizeHint() const {
    // A size that does not follow the text spares the status bar's layout at every step.
    return {0, fontMetrics().height()};
}

void TickerStrip::setText(const QString& paragraph, const QString& shown) {
    const bool newParagraph = paragraph != paragraph_;
    if (!newParagraph && shown == shown_) {
        return;
    }
    if (newParagraph) {
        paragraph_ = paragraph;
        stripStale_ = true;
    }
    // Found again in a new paragraph too: the old place may lie elsewhere, or past its end.
    shown_ = shown;
    shownAt_ = shown_.isEmpty() ? -1 : paragraph_.indexOf(shown_);
    update();
}

void TickerStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        stripStale_ = true;
    }
    QWidget::changeEvent(event);
}

bool TickerStrip::stripReady() {
    const qreal ratio = devicePixelRatioF();
    if (!stripStale_ && stripRatio_ == ratio && stripHeight_ == height()) {
        return !strip_.isNull();
    }
    stripStale_ = false;
    stripRatio_ = ratio;
    stripHeight_ = height();
    strip_ = QPixmap();
    startX_.clear();
    if (paragraph_.isEmpty() || height() <= 0) {
        return false;
    }
    QTextLayout layout(paragraph_, font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(paragraph_.size()));
    layout.endLayout();
    for (qsizetype i = 0; i <= paragraph_.size(); ++i) {
        startX_.push_back(line.cursorToX(static_cast<int>(i)));
    }
    const int width = static_cast<int>(std::ceil(line.naturalTextWidth())) + 1;
    strip_ = QPixmap(QSize(static_cast<int>(std::ceil(width * ratio)),
                           static_cast<int>(std::ceil(height() * ratio))));
    strip_.fill(palette().color(QPalette::Window));
    QPainter p(&strip_);
    p.scale(ratio, ratio);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(QRect(0, 0, width, height()), kAlignment, paragraph_);
    return true;
}

void TickerStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (shown_.isEmpty()) {
        return;
    }
    if (shownAt_ < 0 || !stripReady()) {
        p.setPen(palette().color(foregroundRole()));
        p.drawText(rect(), kAlignment, shown_);
        return;
    }
    // The strip's part for the window, copied from the device pixel nearest where it begins.
    const qreal ratio = stripRatio_;
    const qreal from = startX_[static_cast<std::size_t>(shownAt_)];
    const qreal to = startX_[static_cast<std::size_t>(shownAt_ + shown_.size())];
    const int sourceX = static_cast<int>(std::lround(from * ratio));
    const int sourceWidth = std::min(static_cast<int>(std::lround(to * ratio)) - sourceX,
                                     static_cast<int>(std::ceil(width() * ratio)));
    drawDevicePixels(p, QPoint(0, 0), strip_, QRect(sourceX, 0, sourceWidth, strip_.height()));
}

}  // namespace korvel
