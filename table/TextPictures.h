#pragma once
// Texts drawn once into pictures in device pixels, one for each place of the table that shows
// a text. A label is repainted whenever a repaint crosses it (a frame of the prompt, a step of
// the music box's lights), many times for each change of its text, and laying out and drawing
// glyphs is the dearest step of a paint.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <unordered_map>

namespace korvel {

class TextPictures {
  public:
    // How far the picture reaches past the text's corner on each side (a slanted glyph's
    // overhang), in pixels of the game screen.
    static constexpr int kMargin = 4;

    // `text` laid out from its top-left corner at `ratio` device pixels to the pixel; the text's
    // corner lies kMargin pixels in from the picture's. `place` names the label: each place
    // keeps the picture of its latest text only.
    const QPixmap& picture(const void* place, const QString& text, const QFont& font,
                           const QColor& colour, qreal ratio);

  private:
    struct Entry {
        QString text;
        QFont font;
        QColor colour;
        qreal ratio = 0;
        QPixmap picture;
    };
    std::unordered_map<const void*, Entry> entries_;
};

}  // namespace korvel
