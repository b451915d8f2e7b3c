// The texts the table draws from pictures made once look as the texts drawn directly: the
// ticker's window onto the introduction and the labels' pictures.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "table/TextPictures.h"
#include "table/TickerStrip.h"
#include "table/TickerText.h"

namespace korvel {
namespace {

// How much of the two pictures' ink the other lacks: the share of ink pixels (darker than
// half) of either with no ink pixel of the other within one pixel. Glyphs placed a fraction of
// a pixel apart differ in their edges only; a wrong text or a wrong place differs in strokes.
double inkDifference(const QImage& a, const QImage& b) {
    // EXPECT_EQ does not stop the function, so after a size mismatch the comparison goes on over
    // the area common to both; the smaller width and height keep each pixel read inside both
    // pictures.
    EXPECT_EQ(a.size(), b.size());
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    auto ink = [](const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 128; };
    auto nearInk = [&](const QImage& i, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                // The bounds are tested before ink() reads the pixel, because a neighbour of an
                // edge pixel may lie outside the picture.
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && ink(i, nx, ny)) {
                    return true;
                }
            }
        }
        return false;
    };
    // Both counts run over both pictures: a pixel inked in both adds two to inked. With 100 ink
    // pixels in each, one lacking gives 1/200 = 0.005 and passes a limit of 0.01, while two give
    // exactly 0.01 and fail, since the tests ask for less.
    int inked = 0, lacking = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
                if (ink(*one, x, y)) {
                    ++inked;
                    lacking += !nearInk(*other, x, y);
                }
            }
        }
    }
    // Two blank pictures count as wholly different, so a strip and a label that both draw nothing
    // cannot pass.
    return inked == 0 ? 1.0 : static_cast<double>(lacking) / inked;
}

QFont tickerFont() {
    QFont f("System");
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

// The widget need not be on screen to be grabbed. One common format without alpha lets the grey
// values of two grabs be compared directly.
QImage grabbed(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(TickerStrip, ShowsEachWindowOfTheIntroductionAsALabelWouldDrawIt) {
    const QString paragraph = QString::fromUtf8(kTickerParagraph);
    for (const int from : {0, 1, 101, 240, 280}) {
        const QString shown = paragraph.mid(from, 60);
        TickerStrip strip;
        QLabel label;
        // The casts give the list one element type; both widgets then get the same font, colours
        // and size, which leaves the way of drawing as the difference under test.
        for (QWidget* w : {static_cast<QWidget*>(&strip), static_cast<QWidget*>(&label)}) {
            w->setFont(tickerFont());
            // This constructor takes the button and the window colour. Qt derives the text colour
            // from the window's brightness, so the light window gives the dark text that ink()
            // counts.
            w->setPalette(QPalette(Qt::black, QColor(236, 233, 216)));
            w->setAutoFillBackground(true);
            w->resize(716, 22);
        }
        strip.setText(paragraph, shown);
        label.setText(shown);
        EXPECT_LT(inkDifference(grabbed(strip), grabbed(label)), 0.01) << "from " << from;
        EXPECT_EQ(strip.text(), shown);
    }
}

TEST(TickerStrip, DrawsATextFromElsewhereAsItIs) {
    TickerStrip strip;
    QLabel label;
    for (QWidget* w : {static_cast<QWidget*>(&strip), static_cast<QWidget*>(&label)}) {
        w->setFont(tickerFont());
        w->setPalette(QPalette(Qt::black, Qt::white));
        w->setAutoFillBackground(true);
        w->resize(300, 22);
    }
    // The second text need not be a piece of the first; the strip must still show it just as the
    // label does.
    strip.setText(QString::fromUtf8(kTickerParagraph), QString::fromUtf8("不在介绍里的字"));
    label.setText(QString::fromUtf8("不在介绍里的字"));
    EXPECT_LT(inkDifference(grabbed(strip), grabbed(label)), 0.01);
}

// The same window onto another paragraph: it is looked for again there.
TEST(TickerStrip, FindsTheTextAgainInANewParagraph) {
    const QString shown = QString::fromUtf8("岁岁平安");
    TickerStrip strip;
    QLabel label;
    for (QWidget* w : {static_cast<QWidget*>(&strip), static_cast<QWidget*>(&label)}) {
        w->setFont(tickerFont());
        w->setPalette(QPalette(Qt::black, Qt::white));
        w->setAutoFillBackground(true);
        w->resize(300, 22);
    }
    // The shown text starts at character 15 here and at 0 in the next paragraph. It stays the same
    // while its place moves, and the grab in between makes the strip draw once with the old place,
    // so a place kept from this call would show up as a difference.
    strip.setText(QString::fromUtf8("年年有余，万事如意，阖家欢乐，") + shown, shown);
    (void)grabbed(strip);
    strip.setText(shown, shown);
    label.setText(shown);
    EXPECT_LT(inkDifference(grabbed(strip), grabbed(label)), 0.01);
}

TEST(TextPictures, ALabelsPictureIsMadeAgainOnlyWhenItsTextChanges) {
    TextPictures texts;
    QFont font("KaiTi");
    font.setPointSize(12);
    int place = 0;
    // The address of place tells the label apart, not its value. Equal cache keys mean the very
    // same pixmap, not just one that looks alike.
    const qint64 first = texts.picture(&place, "张三", font, Qt::yellow, 1.0).cacheKey();
    EXPECT_EQ(texts.picture(&place, "张三", font, Qt::yellow, 1.0).cacheKey(), first);
    EXPECT_NE(texts.picture(&place, "李四", font, Qt::yellow, 1.0).cacheKey(), first);
    // size() returns a copy, so the two calls may run in either order without disturbing each
    // other's result.
    EXPECT_NE(texts.picture(&place, "李四", font, Qt::yellow, 1.8).size(),
              texts.picture(&place, "李四", font, Qt::yellow, 1.0).size());
}

TEST(TextPictures, ALabelFromItsPictureLooksAsTheTextDrawnDirectly) {
    TextPictures texts;
    QFont font("SimSun");
    font.setPointSizeF(14.25);
    font.setBold(true);
    font.setItalic(true);
    const QString text = QString::fromUtf8(" 19");
    int place = 0;
    for (const qreal ratio : {1.0, 1.8}) {
        // At ratio 1.8 the image has 216 x 72 pixels, yet painters on it still work in 120 x 40
        // units.
        QImage direct(QSize(120, 40) * ratio, QImage::Format_RGB32);
        direct.setDevicePixelRatio(ratio);
        direct.fill(Qt::white);
        QImage fromPicture = direct;
        {
            QPainter p(&direct);
            p.setFont(font);
            p.setPen(Qt::black);
            // The rectangle is far larger than the text, so neither wrapping nor clipping to it
            // plays a part.
            p.drawText(QRect(10, 5, 800, 200), Qt::AlignLeft | Qt::AlignTop, text);
        }
        {
            QPainter p(&fromPicture);
            // Undoes the image's ratio, so the coordinates below are device pixels.
            p.scale(1 / ratio, 1 / ratio);
            const int margin = TextPictures::kMargin;
            // The picture carries a margin around its text, so it is placed that much further up
            // and left; at ratio 1.8 the text then starts at 18 device pixels, where x = 10 falls
            // in the direct drawing.
            p.drawPixmap(QPointF((10 - margin) * ratio, (5 - margin) * ratio),
                         texts.picture(&place, text, font, Qt::black, ratio));
        }
        EXPECT_LT(inkDifference(direct, fromPicture), 0.01) << "at " << ratio;
    }
}

}  // namespace
}  // namespace korvel
