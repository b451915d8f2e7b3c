/*
 * Collects a new player's name, sex, age, years of play, face and rule into the ModuleState. The
 * constructor builds the controls group by group and then calls Form_Load, which sets the face
 * spinner to its starting range. After that signals drive it: the sex buttons pick a range of
 * twelve faces, the face spinner changes picture and name, and the age limits the years of play.
 * The profile is copied to state_ on OK, whereas a rule goes there as it is clicked. Both buttons
 * close through finish, which leads to runCallback.
 */
#include "dialogs/NewPlayerDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "assets/AssetFiles.h"
#include "dialogs/AvatarNick.h"
#include "dialogs/DialogLook.h"
#include "dialogs/Spinner.h"
#include "platform/qt/ImageList.h"

namespace korvel {

namespace {
const QColor kDarkGrey(64, 64, 64);
const QColor kProfileText(255, 192, 128);
const QColor kRuleText(255, 224, 192);
const char* const kRuleCaptions[3] = {"Lindao", "汉寿", "衡阳"};

// The title and the labels the dialog's picture carries, for a dialog drawn without it.
void paintPlainBackground(QPainter& p) {
    // 456 by 293 px is the dialog's 6840 by 4395 twips. The label tops below are those of the
    // controls beside them, 795, 1365, 1935 and 2565 twips over 15, so a control that moves has to
    // take its label along.
    p.fillRect(QRect(0, 0, 456, 293), kDarkGrey);
    p.setPen(QColor(255, 224, 160));
    p.setFont(designFont("楷体_GB2312", 15.75, true));
    p.drawText(QPoint(14, 30), QString::fromUtf8("新玩家"));
    p.setPen(kProfileText);
    p.setFont(designFont("宋体", 14.25, true));
    const char* labels[] = {"姓名", "性别", "年龄", "牌龄"};
    const int tops[] = {53, 91, 129, 171};
    for (int i = 0; i < 4; ++i) {
        p.drawText(QRect(56, tops[i], 60, 21), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(labels[i]));
    }
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const char* caption, QRect where,
                         QFont font, QColor text) {
    auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
    option->setObjectName(name);
    option->setGeometry(where);
    option->setFont(font);
    setTextColour(*option, text);
    styleOption(*option);
    return option;
}

// The text 1 matches the minimum both spinners start at; they send no change at the start that
// would set it.
QLabel* makeBuddyLabel(QWidget* parent, const char* name, QRect where) {
    auto* label = new QLabel(QStringLiteral("1"), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(where);
    label->setFont(designFont("宋体", 15.75, true));
    setTextColour(*label, kProfileText);
    return label;
}

// Limits and value are set before the caller connects to changed, so these settings run no handler
// of the dialog.
Spinner* makeSpinner(QWidget* parent, const char* name, Spinner::Orientation orientation,
                     QRect where, int minimum, int maximum) {
    auto* spinner = new Spinner(orientation, parent);
    spinner->setObjectName(QString::fromUtf8(name));
    spinner->setGeometry(where);
    spinner->setMinimum(minimum);
    spinner->setMaximum(maximum);
    spinner->setValue(minimum);
    return spinner;
}
}  // namespace

// A null background is replaced by the picture file's; if that is null as well, paintEvent draws a
// plain one. Form_Load comes last because it uses the face spinner and the picture label.
NewPlayerDialog::NewPlayerDialog(ModuleState& state, const QPixmap& avatarSheet, QWidget* opener,
                                 QPixmap background)
    : ButtonClosedDialog(opener),
      state_(state),
      avatarSheet_(avatarSheet),
      background_(background.isNull() ? loadOptionalPicture(assetfile::kNewPlayerBackground)
                                      : std::move(background)) {
    setObjectName(QStringLiteral("frmNewUser"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(twipsToPx(6840), twipsToPx(4395));
    move(gameScreenOrigin(opener) + twipsPoint(2535, 1605));
    setBackColour(*this, kDarkGrey);
    buildProfileControls();
    buildAvatarControls();
    buildRuleControls();
    buildButtons();
    Form_Load();
}

void NewPlayerDialog::buildProfileControls() {
    TxtName = new QLineEdit(QString::fromUtf8("寻找"), this);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setGeometry(twipsRect(1875, 795, 1335, 270));
    TxtName->setMaxLength(8);
    TxtName->setFocusPolicy(Qt::ClickFocus);
    TxtName->setFont(designFont("宋体", 14.25, true));
    TxtName->setFrame(false);
    TxtName->setTextMargins(0, 0, 0, 0);
    TxtName->setStyleSheet(
        QStringLiteral("QLineEdit { background: rgb(64,64,64); color: rgb(255,192,128);"
                       " border: none; padding: 0px; }"));

    const QFont sexFont = designFont("宋体", 14.25, true);
    OptBoy = makeOption(this, QStringLiteral("OptBoy"), "男", twipsRect(1890, 1365, 1005, 315),
                        sexFont, kProfileText);
    OptGirl = makeOption(this, QStringLiteral("OptGirl"), "女", twipsRect(2850, 1365, 735, 315),
                         sexFont, kProfileText);
    OptBoy->setChecked(true);
    connect(OptBoy, &QRadioButton::clicked, this, [this] { OptBoy_Click(); });
    connect(OptGirl, &QRadioButton::clicked, this, [this] { OptGirl_Click(); });

    lblAge = makeBuddyLabel(this, "lblAge", twipsRect(1890, 1935, 345, 315));
    UpDnAge = makeSpinner(this, "UpDnAge", Spinner::Orientation::Vertical,
                          twipsRect(2295, 1935, 270, 315), 1, 90);
    lblPaiage = makeBuddyLabel(this, "lblPaiage", twipsRect(1890, 2565, 390, 315));
    UpDnPaiage = makeSpinner(this, "UpDnPaiage", Spinner::Orientation::Vertical,
                             twipsRect(2295, 2565, 270, 315), 1, 60);
    // The buddy labels follow their spinners; the age also bounds the years of play.
    connect(UpDnAge, &Spinner::changed, this, [this](int value) {
        lblAge->setText(QString::number(value));
        UpDnAge_Change();
    });
    connect(UpDnPaiage, &Spinner::changed, this,
            [this](int value) { lblPaiage->setText(QString::number(value)); });
}

void NewPlayerDialog::buildAvatarControls() {
    PhotoImage = new QLabel(this);
    PhotoImage->setObjectName(QStringLiteral("PhotoImage"));
    PhotoImage->setGeometry(twipsRect(4350, 765, 1455, 1695));
    PhotoImage->setFrameShape(QFrame::Box);
    PhotoImage->setLineWidth(1);
    PhotoImage->setScaledContents(true);
    // The maximum of 10 is provisional: Form_Load sets 11 before the dialog is shown.
    UpdnPhoto = makeSpinner(this, "UpdnPhoto", Spinner::Orientation::Horizontal,
                            twipsRect(4470, 2565, 1215, 270), 0, 10);
    connect(UpdnPhoto, &Spinner::changed, this, [this] { UpdnPhoto_Change(); });
}

void NewPlayerDialog::buildRuleControls() {
    // Radio buttons exclude others under the same parent. A widget of their own keeps the rules
    // from unchecking OptBoy and OptGirl, which sit on the dialog itself.
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(990, 3105, 4725, 315));
    auto* title = new QLabel(QString::fromUtf8("游戏规则:"), frame);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(twipsRect(0, 30, 1275, 255));
    title->setFont(designFont("宋体", 12, true));
    setTextColour(*title, Qt::white);
    const int lefts[3] = {1260, 2400, 3540};
    for (int i = 0; i < 3; ++i) {
        Opt规则[i] =
            makeOption(frame, QString::fromUtf8("Opt规则%1").arg(i + 1), kRuleCaptions[i],
                       twipsRect(lefts[i], 0, 915, 315), designFont("宋体", 12, true), kRuleText);
        // Needs the font makeOption has set. The design width is 61 px and the next option starts
        // 76 px along, so a caption can grow by 15 px before it meets its neighbour.
        widenToCaption(*Opt规则[i]);
        connect(Opt规则[i], &QRadioButton::clicked, this, [this, i] { Opt规则_Click(i + 1); });
    }
    // setChecked does not emit clicked, so this marks the first rule without writing RuleVariant.
    Opt规则[0]->setChecked(true);
}

void NewPlayerDialog::buildButtons() {
    cmd确定 = makeGreenButton(this, "cmd确定", "确定", twipsRect(1920, 3645, 1110, 390));
    cmd返回 = makeGreenButton(this, "cmd返回", "返回", twipsRect(4050, 3645, 1110, 390));
    connect(cmd确定, &QPushButton::clicked, this, [this] { cmd确定_Click(); });
    connect(cmd返回, &QPushButton::clicked, this, [this] { cmd返回_Click(); });
}

void NewPlayerDialog::Form_Load() {
    // Without a sheet every cell is an empty picture and the frame stays empty.
    PhotoClip = PictureClip(avatarSheet_, 4, 6);
    // The male range; the value stays 0, so no change runs and the name keeps "寻找".
    UpdnPhoto->setMinimum(0);
    UpdnPhoto->setMaximum(11);
    UpdnPhoto->setValue(0);
    showAvatar(UpdnPhoto->value());
}

// The value goes back to the first face of the range. Where that is a change, UpdnPhoto_Change
// also sets the nickname: going from face 0 to the range 12 to 23 gives 小雨. The direct showAvatar
// covers a value that was already there, for which no change comes.
void NewPlayerDialog::chooseAvatarRange(int first, int last) {
    UpdnPhoto->setMinimum(first);
    UpdnPhoto->setMaximum(last);
    UpdnPhoto->setValue(first);
    showAvatar(UpdnPhoto->value());
}

void NewPlayerDialog::OptBoy_Click() {
    chooseAvatarRange(0, 11);
}

void NewPlayerDialog::OptGirl_Click() {
    chooseAvatarRange(12, 23);
}

// At age 20 the years of play stop at 18; the starting limit of 60 holds until the age first
// changes.
void NewPlayerDialog::UpDnAge_Change() {
    UpDnPaiage->setMaximum(UpDnAge->value() - 2);
}

// Overwrites a typed name as well, so a name of one's own has to be entered after the face is
// chosen.
void NewPlayerDialog::UpdnPhoto_Change() {
    const int avatar = UpdnPhoto->value();
    showAvatar(avatar);
    TxtName->setText(QString::fromStdString(AvatarNick(avatar)));
}

// The sheet is cut into 4 * 6 = 24 cells, so the avatar number serves as cell and nickname index
// alike.
void NewPlayerDialog::showAvatar(int avatar) {
    PhotoImage->setPixmap(PhotoClip.cell(avatar));
}

// Written at once and not undone by the back button.
void NewPlayerDialog::Opt规则_Click(int index) {
    state_.RuleVariant = index;
}

// state_ is filled before finish because, without a modal loop, finish runs onAccepted at once.
// The name is taken as it stands, even if empty.
void NewPlayerDialog::cmd确定_Click() {
    state_.PlayerName = TxtName->text().toStdString();
    state_.PlayerSex = OptBoy->isChecked() ? "男" : "女";
    state_.PlayerAge = UpDnAge->value();
    state_.PlayerPaiage = UpDnPaiage->value();
    state_.PlayerPhoto = UpdnPhoto->value();
    finish(QDialog::Accepted);
}

void NewPlayerDialog::cmd返回_Click() {
    finish(QDialog::Rejected);
}

void NewPlayerDialog::runCallback(int result) {
    // A result other than Accepted counts as going back; an empty callback is skipped.
    const std::function<void()>& callback = result == QDialog::Accepted ? onAccepted : onBack;
    if (callback) {
        callback();
    }
}

void NewPlayerDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);  // scaled to the desktop
    if (background_.isNull()) {
        paintPlainBackground(p);
    } else {
        p.drawPixmap(0, 0, background_);
    }
    // The line under the name, at y 75 with the text box ending at 71, is drawn over either
    // background.
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(twipsPoint(1845, 1125), twipsPoint(3195, 1125));
}

}  // namespace korvel
