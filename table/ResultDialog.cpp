/*
 * Shows the score sheet of a finished hand as a modal dialog. The constructor builds the labels,
 * fills them from the game state through Form_Load and centres the window; paintEvent draws the
 * sheet and its grid beneath them. The button and the loss of activation to another window of the
 * program both end in done, which lets exec return. ShowResultDialog owns the dialog on its stack,
 * so it is gone when the call returns.
 */
#include "table/ResultDialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "assets/AssetFiles.h"
#include "platform/Numeric.h"
#include "platform/ProgramPaths.h"
#include "platform/Twips.h"
#include "platform/qt/FontSubstitution.h"
#include "platform/qt/ImageList.h"
#include "table/ResultText.h"

namespace korvel {

namespace {

// Converts design units to pixels. Position and size are rounded separately, so the right edge may
// differ by a pixel from a converted left + width.
QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

QFont designFont(const char* family, double points, bool bold) {
    // The static's initializer runs once, before the first font is made, so the substitutions are
    // in place for every font built here.
    static const bool installed = (installFontSubstitutions(), true);
    (void)installed;
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, QRect where, QColor text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(where);
    label->setFont(designFont("System", 12, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    // A label draws its text in the WindowText role, so this sets the text colour.
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    return label;
}

// The headings the score-sheet picture carries, for a sheet drawn without it.
void paintPlainSheet(QPainter& p) {
    // These coordinates are pixels, unlike the twips of the labels and the grid.
    p.fillRect(QRect(0, 0, 377, 238), QColor(255, 255, 255));
    p.setPen(QColor(0, 0, 128));
    p.setFont(designFont("宋体", 10.5, true));
    p.drawText(QPoint(40, 30), QString::fromUtf8("胡牌:"));
    p.drawText(QRect(96, 42, 92, 28), Qt::AlignCenter, QString::fromUtf8("本局"));
    p.drawText(QRect(188, 42, 100, 28), Qt::AlignCenter, QString::fromUtf8("总分"));
    const char* seats[] = {"南家", "东家", "西家"};
    // Each row starts where the one above ends: 70 + 34 = 104 and 104 + 32 = 136.
    const int rowTops[] = {70, 104, 136};
    const int rowHeights[] = {34, 32, 35};
    for (int i = 0; i < 3; ++i) {
        p.drawText(QRect(32, rowTops[i], 64, rowHeights[i]), Qt::AlignCenter,
                   QString::fromUtf8(seats[i]));
    }
    p.drawText(QRect(24, 194, 48, 21), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("局数"));
    p.drawText(QRect(104, 194, 48, 21), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("胡牌"));
    p.drawText(QRect(190, 194, 48, 21), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("成绩"));
    p.setPen(QColor(160, 40, 40));
    p.setFont(designFont("楷体_GB2312", 12, true));
    const QString name = QStringLiteral("KORVEL");
    // One letter below the other in steps of 24 pixels: the first box starts at 20, the sixth at
    // 140.
    for (int i = 0; i < name.size(); ++i) {
        p.drawText(QRect(340, 20 + i * 24, 30, 24), Qt::AlignCenter, name.mid(i, 1));
    }
}

// The box and the five lines that draw the grid over the picture.
void paintGrid(QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    // A pen 2 wide is centred on the outline, so one pixel is taken off each side to keep the
    // stroke inside the rectangle.
    p.drawRect(twipsRect(465, 630, 3870, 1920).adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::black, 1));
    // The lines split the box into a heading row and three score rows; the row tops in buildLabels
    // (1185, 1650, 2130) lie just below them and must move with them.
    for (int top : {1050, 1560, 2040}) {
        p.drawLine(QPoint(twipsToPixels(480), twipsToPixels(top)),
                   QPoint(twipsToPixels(4320), twipsToPixels(top)));
    }
    for (int left : {1440, 2820}) {
        p.drawLine(QPoint(twipsToPixels(left), twipsToPixels(630)),
                   QPoint(twipsToPixels(left), twipsToPixels(2565)));
    }
}

}  // namespace

ResultDialog::ResultDialog(const GameState& s, QPixmap background, QWidget* parent)
    : QDialog(parent), background_(std::move(background)) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QStringLiteral("frmHupai"));
    setWindowTitle(QString::fromUtf8("Korvel -- 得分"));
    // Fixed before the centring below, which uses rect().
    setFixedSize(twipsToPixels(5625), twipsToPixels(3555));
    setFont(designFont("HeiTi", 9, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // Must come before Form_Load, which writes into the labels made here.
    buildLabels();
    Form_Load(s);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
}

void ResultDialog::buildLabels() {
    // Starts with no size because its text varies; Form_Load fits it to the text. The fill is
    // switched on so that its background colour shows over the sheet.
    胡牌信息 = makeLabel(this, "胡牌信息", twipsRect(1560, 270, 0, 0), Qt::red);
    胡牌信息->setAutoFillBackground(true);
    QPalette palette = 胡牌信息->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    胡牌信息->setPalette(palette);

    Label10 = makeLabel(this, "Label10", twipsRect(525, 720, 810, 285), QColor(128, 255, 255));
    Label10->setFont(designFont("KaiTi", 14.25, true));
    Label10->setText(QString::fromUtf8("第1轮"));

    const int rowTops[] = {1185, 1650, 2130};
    for (int i = 0; i < 3; ++i) {
        // Array entries count from 0, the object names from 1: entry 0 is named with (1).
        const std::string n = std::to_string(i + 1);
        本局得分[i] = makeLabel(this, ("本局得分(" + n + ")").c_str(),
                                twipsRect(1665, rowTops[i], 690, 315), Qt::black);
        总分[i] = makeLabel(this, ("总分(" + n + ")").c_str(),
                            twipsRect(3120, rowTops[i], 690, 315), Qt::black);
    }
    L牌局总数 = makeLabel(this, "L牌局总数", twipsRect(1080, 2910, 480, 315), Qt::black);
    L胡牌次数 = makeLabel(this, "L胡牌次数", twipsRect(2295, 2910, 480, 360), Qt::black);
    Label9 = makeLabel(this, "Label9", twipsRect(3585, 2910, 480, 360), QColor(128, 255, 128));
    // This text and that of Label10 are replaced by Form_Load before the dialog is shown.
    Label9->setText(QStringLiteral("0"));

    Command1 = new QPushButton(QString::fromUtf8("确  认"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(4440, 2880, 960, 405));
    Command1->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(255,224,192); "
                       "border: 2px outset rgb(200,170,140); }"
                       "QPushButton:pressed { border-style: inset; }"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ResultDialog::Form_Load(const GameState& s) {
    signUnload_ = false;
    const ResultTexts t = FormatResultTexts(s);
    胡牌信息->setText(QString::fromStdString(t.winText));
    // Needs the new text first; without it the label would keep its 0 x 0 size and stay invisible.
    胡牌信息->adjustSize();
    L牌局总数->setText(QString::fromStdString(t.hands));
    L胡牌次数->setText(QString::fromStdString(t.wins));
    for (int i = 0; i < 3; ++i) {
        本局得分[i]->setText(QString::fromStdString(t.handScore[i]));
        总分[i]->setText(QString::fromStdString(t.total[i]));
    }
    Label9->setText(QString::fromStdString(t.player));
    Label10->setText(QString::fromStdString(t.round));
}

void ResultDialog::Command1_Click() {
    done(QDialog::Accepted);
}

// QDialog's own reject calls this as well, so the close box in the title bar also sets
// signUnload_.
void ResultDialog::done(int result) {
    QDialog::done(result);
    signUnload_ = true;
}

void ResultDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);  // scaled to the desktop
    // A null picture means none was loaded; the plain sheet then supplies the headings.
    if (background_.isNull()) {
        paintPlainSheet(p);
    } else {
        p.drawPixmap(0, 0, background_);
    }
    // Drawn last so that the lines lie over either kind of sheet.
    paintGrid(p);
}

void ResultDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    // wasActive_ keeps activation changes from closing the sheet before it has been active for the
    // first time.
    if (isActiveWindow()) {
        wasActive_ = true;
    } else if (wasActive_) {
        // Activation moves in steps; look once it has settled.
        QMetaObject::invokeMethod(
            this, [this] { closeIfAnotherWindowIsActive(); }, Qt::QueuedConnection);
    }
}

void ResultDialog::closeIfAnotherWindowIsActive() {
    // Only another window of the program closes the sheet, not a switch to another program.
    const QWidget* active = QApplication::activeWindow();
    // The dialog may have been closed while the call was queued, hence the visibility test.
    // activeWindow is null when another program has the focus.
    if (isVisible() && active != nullptr && active != this) {
        done(QDialog::Accepted);
    }
}

void ResultDialog::keyPressEvent(QKeyEvent* event) {
    // The sheet has no cancel button: Esc neither closes it nor reaches the table.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Other keys keep QDialog's handling, so Enter still presses the button.
    QDialog::keyPressEvent(event);
}

void ShowResultDialog(const GameState& s, QWidget* parent) {
    ResultDialog dialog(s, loadOptionalPicture(assetfile::kResultBackground), parent);
    dialog.setWindowIcon(QIcon(loadOptionalPicture(assetfile::kIcon)));
    // Blocks in its own event loop until done is called; the result code is not used, so all ways
    // of closing count the same.
    dialog.exec();
}

}  // namespace korvel
