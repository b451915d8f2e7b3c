#pragma once
// Drawing helpers shared by the picture jobs: the two Chinese faces, text placement, bevels.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace korvel::assetgen {

inline constexpr const char* kKaiFamily = "AR PL UKai CN";
inline constexpr const char* kSongFamily = "AR PL UMing CN";

QFont kaiFont(double pixelSize, bool bold = false);
QFont songFont(double pixelSize, bool bold = false);
QFont latinFont(double pixelSize, bool bold = true);

QImage blankPicture(int width, int height, QColor fill = Qt::transparent);

// Text centred in a box, with an optional soft shadow or outline behind it.
void drawCentred(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& colour);
void drawShadowed(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& shadow, double offset = 1.5);
void drawOutlined(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, double width);
// Characters one below the other, centred in the box.
void drawVertical(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour);

// A raised rounded panel: gradient body, light upper rim, dark lower rim.
void drawBevelPanel(QPainter& p, const QRectF& box, double radius, const QColor& top,
                    const QColor& bottom, const QColor& rim);
// Lacquer-like background: vertical gradient with faint cloud scrolls.
void drawLacquer(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom,
                 unsigned seed);
// A thin double frame in gold.
void drawGoldFrame(QPainter& p, const QRectF& box, double inset);
// An auspicious cloud scroll centred at (x, y).
void drawCloud(QPainter& p, double x, double y, double size, const QColor& colour);

// Multiplies every pixel by the factor (and pulls it towards grey by the amount).
QImage dimmed(const QImage& picture, double factor, double greyAmount);

}  // namespace korvel::assetgen
