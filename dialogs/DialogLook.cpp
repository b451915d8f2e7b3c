/*
 * Turns design measures, fonts and colours into Qt ones for the dialogs. Twips go through one
 * conversion, twipsToPx, which the rectangle and point helpers share. The styling helpers change a
 * widget in place, while makeGreenButton builds one and hands it to its parent, which then deletes
 * it. A dialog adds twipsPoint to gameScreenOrigin to find its place.
 */
#include "dialogs/DialogLook.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include "platform/Numeric.h"
#include "platform/ProgramPaths.h"
#include "platform/Twips.h"
#include "platform/qt/FontSubstitution.h"
#include "platform/qt/ImageList.h"

namespace korvel {

int twipsToPx(int twips) {
    return twipsToPixels(twips);
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

QPoint twipsPoint(int x, int y) {
    return QPoint(twipsToPx(x), twipsToPx(y));
}

QFont designFont(const char* family, double points, bool bold, bool italic) {
    // The static initialiser runs the substitutions once, before the first font is made; later
    // calls skip it.
    static const bool installed = (installFontSubstitutions(), true);
    (void)installed;
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setTextColour(QWidget& widget, QColor colour) {
    // Labels draw with WindowText, buttons with ButtonText and text boxes with Text, so one call
    // serves them.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

void setBackColour(QWidget& widget, QColor colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The width hint depends on the font, so the font has to be set first. The left edge and the
// height stay, and a control that is wide enough is left alone.
void widenToCaption(QWidget& widget) {
    const int needed = widget.sizeHint().width();
    if (needed > widget.width()) {
        widget.resize(needed, widget.height());
    }
}

// The ring measures 12 + 2 * 2 = 16 px across, so a radius of 8 makes it a circle.
void styleOption(QRadioButton& option) {
    option.setStyleSheet(QStringLiteral(
        "QRadioButton::indicator { width: 12px; height: 12px; border: 2px solid rgb(235,235,235);"
        " border-radius: 8px; background: rgb(40,40,40); }"
        "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5,"
        " radius:0.5, fx:0.5, fy:0.5, stop:0 rgb(255,255,170), stop:0.5 rgb(255,210,0),"
        " stop:0.62 rgb(40,40,40), stop:1 rgb(40,40,40)); }"));
}

QPushButton* makeGreenButton(QWidget* parent, const char* name, const char* caption, QRect where) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(where);
    button->setFont(designFont("楷体_GB2312", 15.75, true, true));
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(0,160,0); color: rgb(255,255,224);"
        " border: 2px outset rgb(96,208,96); padding: 0px; }"
        "QPushButton:pressed { border-style: inset; background-color: rgb(0,136,0); }"));
    return button;
}

QPoint gameScreenOrigin(const QWidget* opener) {
    if (opener != nullptr) {
        return opener->window()->geometry().topLeft();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint(0, 0);
}

}  // namespace korvel
