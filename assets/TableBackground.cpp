// The table: green baize with a fine fibre grain, soft mottling, a darker rim and a faint
// border ornament, 800 x 600.
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Output.h"
#include "assets/Paint.h"
#include "assets/Random.h"

namespace korvel::assetgen {

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Smooth value noise on a coarse grid, 0..1.
class Mottle {
  public:
    // at() also reads the next column and row, so the grid holds more points than cells. Twelve
    // cells give 14 columns, enough for any x from 0 up to 13, exclusive.
    Mottle(int cellsX, int cellsY, std::uint64_t seed) : w_(cellsX + 2), h_(cellsY + 2) {
        Random random(seed);
        values_.resize(static_cast<size_t>(w_ * h_));
        for (double& v : values_) {
            v = random.unit();
        }
    }
    double at(double x, double y) const {  // x, y in cells
        const int ix = static_cast<int>(x);
        const int iy = static_cast<int>(y);
        // Blends the four surrounding grid points, first along x and then along y. Indices aren't
        // checked, so callers must keep x and y non-negative and inside the grid.
        const double fx = smooth(x - ix);
        const double fy = smooth(y - iy);
        const double top = lerp(value(ix, iy), value(ix + 1, iy), fx);
        const double bottom = lerp(value(ix, iy + 1), value(ix + 1, iy + 1), fx);
        return lerp(top, bottom, fy);
    }

  private:
    // The curve is flat at 0 and 1, which hides creases where cells meet; 0.25 becomes about
    // 0.156.
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double value(int x, int y) const { return values_[static_cast<size_t>(y * w_ + x)]; }
    int w_, h_;
    std::vector<double> values_;
};

QImage baize() {
    QImage felt(kWidth, kHeight, QImage::Format_ARGB32);
    // The cell counts match the divisors used below: 799 / 66.7 is just under 12 and 799 / 10 just
    // under 80. Changing one means changing the other.
    const Mottle coarse(12, 9, 17);
    const Mottle fine(80, 60, 29);
    // One value is taken per pixel, row by row, so the loop order is part of the fixed result.
    Random grain(41);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(felt.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // dx and dy run from -1 to nearly 1. Half their squared sum is 1 in a corner and 0.5
            // at the middle of an edge, which gives a vignette of 0.72 and about 0.88.
            const double dx = (x - kWidth / 2.0) / (kWidth / 2.0);
            const double dy = (y - kHeight / 2.0) / (kHeight / 2.0);
            const double vignette =
                1.0 - 0.28 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2), 1.2);
            // Ranges from about 0.815 to 1.075 before the vignette, so green peaks at 126.
            const double light = 0.86 + 0.12 * coarse.at(x / 66.7, y / 66.7) +
                                 0.05 * fine.at(x / 10.0, y / 10.0) + grain.between(-0.045, 0.045);
            const double k = light * vignette;
            line[x] = qRgb(std::clamp(static_cast<int>(14 * k), 0, 255),
                           std::clamp(static_cast<int>(118 * k), 0, 255),
                           std::clamp(static_cast<int>(54 * k), 0, 255));
        }
    }
    return felt;
}

void drawCornerKnot(QPainter& p, double x, double y, double sx, double sy) {
    p.save();
    p.translate(x, y);
    // A scale of -1 mirrors the top-left shape for the other corners. Translating first keeps the
    // knot's own corner at (x, y).
    p.scale(sx, sy);
    QPainterPath knot;
    knot.moveTo(0, 34);
    knot.lineTo(0, 0);
    knot.lineTo(34, 0);
    knot.moveTo(8, 34);
    knot.lineTo(8, 8);
    knot.lineTo(34, 8);
    knot.moveTo(16, 26);
    knot.lineTo(16, 16);
    knot.lineTo(26, 16);
    knot.lineTo(26, 26);
    knot.closeSubpath();
    p.drawPath(knot);
    p.restore();
}

void drawBorder(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line(190, 220, 150, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 2.0));
    p.drawRect(QRectF(14, 14, kWidth - 28, kHeight - 28));
    p.setPen(QPen(line, 1.0));
    // The half-pixel position lets the one-pixel line fill whole pixels, 20.5 from every side.
    p.drawRect(QRectF(20.5, 20.5, kWidth - 41, kHeight - 41));
    p.setPen(QPen(QColor(190, 220, 150, 70), 1.5));
    drawCornerKnot(p, 26, 26, 1, 1);
    drawCornerKnot(p, kWidth - 26, 26, -1, 1);
    drawCornerKnot(p, 26, kHeight - 26, 1, -1);
    drawCornerKnot(p, kWidth - 26, kHeight - 26, -1, -1);
}

void drawCentreRose(QPainter& p) {
    // A faint medallion under the stock and the win row.
    const QPointF centre(kWidth / 2.0, kHeight / 2.0 - 20);
    QRadialGradient glow(centre, 170);
    glow.setColorAt(0, QColor(120, 200, 120, 34));
    // The glow fades to nothing exactly at the radius of the ellipse, so no edge shows.
    glow.setColorAt(1, QColor(120, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 170, 170);
    // Without this the two rings would be filled with the glow again.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 230, 160, 26), 1.5));
    p.drawEllipse(centre, 120, 120);
    p.drawEllipse(centre, 112, 112);
    for (int i = 0; i < 8; ++i) {
        // Saving and restoring per step keeps the rotations from adding up; each cloud sits 92
        // from the centre, inside the rings.
        p.save();
        p.translate(centre);
        p.rotate(i * 45);
        drawCloud(p, 0, -92, 12, QColor(200, 230, 160, 30));
        p.restore();
    }
}
}  // namespace

void makeTableBackground() {
    QImage felt = baize();
    QPainter p(&felt);
    drawCentreRose(p);
    drawBorder(p);
    // Painting ends before the image is handed over for saving.
    p.end();
    savePicture(felt, assetfile::kTableBackground);
}

}  // namespace korvel::assetgen
