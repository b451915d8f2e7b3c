/*
 * Builds the about box in code at fixed positions given in twips, with the key help already laid
 * out below the visible bottom edge; the help button merely makes the window taller. The
 * constructor creates the texts and buttons first and then lets Form_Load fill in the title and
 * version. Closing runs through done, which together with exec sees to it that onClosed is called
 * after the box has closed, whether it was shown modally by exec or not.
 */
#include "dialogs/AboutBox.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "assets/AssetFiles.h"
#include "dialogs/AboutText.h"
#include "dialogs/DialogLook.h"
#include "platform/qt/ImageList.h"

namespace korvel {

namespace {
const QColor kActiveBorder(212, 208, 200);
const char* const kDescription =
    "Korvel 是一款三人对局的字牌游戏：你与两位电脑对手同桌，摸牌、出牌、吃碰组合，"
    "凑满胡息即可胡牌。";
const char* const kDisclaimer = "本程序仅供休闲娱乐，请勿将其用于任何形式的赌博。";
const char* const kCredit = "Korvel 制作组  敬上";
// The height of the whole window, frame included, once the help is shown.
constexpr int kHelpOuterHeightTwips = 6438;
// The lower edge of Text1, its top plus its height in buildTexts: 3540 + 2355 = 5895. It has to
// change along with that rectangle.
constexpr int kText1BottomTwips = 5895;

// Last resort when neither the caller nor the assets supply an icon. The card's edges lie on half
// pixels so that the one-pixel pen covers whole ones: a line centred on 7.5 fills the column from
// 7 to 8.
QPixmap drawnIcon() {
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(250, 244, 226));
    p.drawRoundedRect(QRectF(7.5, 1.5, 17, 29), 3, 3);
    p.setPen(QColor(200, 0, 0));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    p.drawText(QRect(7, 1, 18, 30), Qt::AlignCenter, QStringLiteral("K"));
    return icon;
}

// The parent owns the label, so callers with nothing more to set may drop the pointer. Text starts
// out black; lblTitle gets its blue afterwards.
QLabel* makeText(QWidget* parent, const char* name, const char* text, QRect where) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(where);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    setTextColour(*label, Qt::black);
    return label;
}
}  // namespace

AboutBox::AboutBox(QWidget* opener, QPixmap icon) : QDialog(opener) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The height of 3390 twips ends above Text1, whose top is at 3540, so the help exists from the
    // start but is cut off until cmdHelp_Click enlarges the window.
    setFixedSize(twipsToPx(5655), twipsToPx(3390));
    move(gameScreenOrigin(opener) + twipsPoint(2340, 1935));
    setFont(designFont("宋体", 9, false));
    setBackColour(*this, kActiveBorder);
    // The caller's icon comes first, then the asset file, then the drawn one. After these two
    // tests icon holds a picture, and the label below can take its size from it.
    if (icon.isNull()) {
        icon = loadOptionalPicture(assetfile::kIcon);
    }
    if (icon.isNull()) {
        icon = drawnIcon();
    }
    setWindowIcon(QIcon(icon));
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(icon);
    picIcon->setFrameShape(QFrame::NoFrame);
    picIcon->setGeometry(QRect(twipsPoint(240, 240), icon.size()));
    buildTexts();
    buildButtons();
    // Has to follow buildTexts, because it writes into lblTitle and lblVersion.
    Form_Load();
}

void AboutBox::buildTexts() {
    lblTitle = makeText(this, "lblTitle", "", twipsRect(1080, 240, 1905, 360));
    lblTitle->setFont(designFont("宋体", 12, true));
    setTextColour(*lblTitle, Qt::blue);
    lblVersion = makeText(this, "lblVersion", "", twipsRect(3000, 480, 2085, 225));
    makeText(this, "lblDescription", kDescription, twipsRect(1080, 960, 3885, 930));
    makeText(this, "lblDisclaimer", kDisclaimer, twipsRect(360, 2400, 3855, 465));
    makeText(this, "Label1", kCredit, twipsRect(1200, 3000, 2775, 255));

    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(360, 3540, 5055, 2355));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QTextEdit::NoWrap);
    Text1->setFont(designFont("宋体", 8.25, false));
    Text1->document()->setDocumentMargin(2);
    // The lines end in CR LF; the box breaks lines at the LF alone.
    QString help = QString::fromStdString(AboutKeyHelp());
    help.remove(QLatin1Char('\r'));
    // With the CRs gone the last character is the closing LF; left in, it would add an empty line
    // at the end.
    help.chop(1);
    Text1->setPlainText(help);
    // Lines as close as the design font sets them, so the 13 lines fit the box.
    QTextBlockFormat spacing;
    // Thirteen lines at 11.5 pixels take 149.5, and the document margin of 2 above and below
    // brings that to 153.5.
    spacing.setLineHeight(11.5, QTextBlockFormat::FixedHeight);
    QTextCursor all(Text1->document());
    all.select(QTextCursor::Document);
    // Comes after setPlainText, since the selection covers only the blocks that exist by then.
    // Merging changes the line height and leaves the blocks' other properties alone.
    all.mergeBlockFormat(spacing);
}

void AboutBox::buildButtons() {
    cmdHelp = new QPushButton(QString::fromUtf8("帮 助"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setGeometry(twipsRect(4560, 2400, 915, 375));
    cmdHelp->setFont(designFont("宋体", 12, false));
    cmdOK = new QPushButton(QString::fromUtf8("确 定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4560, 2880, 915, 375));
    cmdOK->setFont(designFont("宋体", 12, false));
    // The default button; Esc presses it too, as the dialog's reject closes the box.
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void AboutBox::Form_Load() {
    setWindowTitle(QString::fromUtf8("关于 ") + QString::fromUtf8(kProgramTitle));
    lblVersion->setText(QString::fromStdString(ProgramVersionCaption()));
    lblTitle->setText(QString::fromUtf8(kProgramTitle));
}

void AboutBox::cmdHelp_Click() {
    // What the title bar and borders add to the client height; setFixedHeight counts the client
    // area alone, while the target height includes the frame.
    const int frame = frameGeometry().height() - height();
    // A tall title bar must not hide the help's last lines.
    const int client = std::max(twipsToPx(kHelpOuterHeightTwips) - frame,
                                twipsToPx(kText1BottomTwips) + twipsToPx(120));
    // The two limits differ by 6438 - 6015 = 423 twips: a frame taller than that makes the second
    // one win, which keeps 120 twips free below the text. The box only grows; a second press works
    // out the same height again.
    setFixedHeight(client);
}

void AboutBox::cmdOK_Click() {
    accept();
}

void AboutBox::done(int result) {
    QDialog::done(result);
    // QDialog's accept and reject both end here. During exec the callback is held back, because
    // the modal loop is still running at this point and exec makes the call itself; without the
    // flag onClosed would run twice.
    if (!inExec_ && onClosed) {
        onClosed();
    }
}

int AboutBox::exec() {
    inExec_ = true;
    const int result = QDialog::exec();
    // Cleared before the callback, so that if onClosed shows the box again without exec, done
    // reports that closing too.
    inExec_ = false;
    if (onClosed) {
        onClosed();
    }
    return result;
}

void AboutBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The separator: a white line two pixels wide under a grey one, an etched groove.
    const QPoint from = twipsPoint(30, 2160);
    // The white band is filled first because the grey line shares its top row: the result is one
    // grey row over one white row. The + 1 makes the width include the right end's pixel.
    p.fillRect(QRect(from.x(), from.y(), twipsToPx(5579) - from.x() + 1, 2), Qt::white);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(from, twipsPoint(5594, 2160));
}

}  // namespace korvel
