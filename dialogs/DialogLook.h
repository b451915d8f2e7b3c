#pragma once
// What the front-end dialogs share in their look: positions in twips (15 to the pixel), the
// fonts by their design names, text colours, the green picture-style buttons, and pictures
// that may be missing (a dialog then draws a plain background).
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class QPushButton;
class QRadioButton;
class QWidget;

namespace korvel {

int twipsToPx(int twips);
QRect twipsRect(int left, int top, int width, int height);
QPoint twipsPoint(int x, int y);

// A font by the name a window was designed with (宋体, 楷体_GB2312, System ...); the
// substitutions to the installed faces are installed on first use.
QFont designFont(const char* family, double points, bool bold, bool italic = false);

// Text colour of a label, a button or a text box.
void setTextColour(QWidget& widget, QColor colour);
// Plain background colour of a widget that fills its own background.
void setBackColour(QWidget& widget, QColor colour);

// Widens a control whose caption the installed font sets wider than its design width, so the
// caption is not cut off ("Lindao" beside its option circle).
void widenToCaption(QWidget& widget);

// An option button whose choice shows at a glance on the dark dialogs: an open dark circle
// with a light ring, and a bright dot in the chosen one.
void styleOption(QRadioButton& option);

// A command button in picture style with a green face.
QPushButton* makeGreenButton(QWidget* parent, const char* name, const char* caption, QRect where);

// The top-left corner of the game screen the dialogs are placed on: that of the window that
// opens them (the full-screen menu or table), else of the primary screen.
QPoint gameScreenOrigin(const QWidget* opener);

}  // namespace korvel
