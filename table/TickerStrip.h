#pragma once
// The status bar's ticker: a window of a few dozen characters onto the introduction, moved on
// two characters at every step. Laying out and drawing that many glyphs at every step cost most
// of the idle table's time, so the introduction is drawn once into a strip picture and each
// step copies the window's part of it. A text that is not part of the introduction is drawn
// as it is.
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

namespace korvel {

class TickerStrip : public QWidget {
  public:
    explicit TickerStrip(QWidget* parent = nullptr);

    // Shows `shown`, which is usually a part of `paragraph`.
    void setText(const QString& paragraph, const QString& shown);
    const QString& text() const { return shown_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The strip for this widget's font, colour, height and pixel ratio, drawn when first needed.
    bool stripReady();

    QString paragraph_;
    QString shown_;
    qsizetype shownAt_ = -1;  // where `shown_` begins in the paragraph, or -1
    QPixmap strip_;           // in device pixels
    qreal stripRatio_ = 0;
    int stripHeight_ = 0;
    std::vector<qreal> startX_;  // where each character of the paragraph begins on the strip
    bool stripStale_ = true;
};

}  // namespace korvel
