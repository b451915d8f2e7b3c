/*
 * Builds a frameless settings window whose controls hold the player's choices until a button
 * closes it. The constructor first makes the controls with their design values, and Form_Load then
 * moves the module state into them through the handlers a click would run, so the captions and the
 * stake label follow. The rule handler writes to the module state at once. OK copies the switches
 * and the stake back before it finishes, and runCallback picks the caller's function from the
 * dialog's result.
 */
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "assets/AssetFiles.h"
#include "dialogs/DialogLook.h"
#include "dialogs/Spinner.h"
#include "platform/Numeric.h"
#include "platform/ProgramPaths.h"
#include "platform/qt/ImageList.h"

namespace korvel {

namespace {
const QColor kSwitchFace(255, 192, 128);
const QColor kRuleText(255, 224, 192);
const char* const kRuleCaptions[3] = {"Lindao", "汉寿", "衡阳"};
// Tops of the switches 0..3: the status bar lies below music, voices and speed.
const int kSwitchTops[4] = {2415, 975, 1455, 1935};

QString switchCaption(int index, bool on) {
    if (index == 3) {
        return QString::fromUtf8(on ? "快" : "慢");
    }
    return QString::fromUtf8(on ? "打开" : "关闭");
}

// The title and the labels the dialog's picture carries, for a dialog drawn without it.
void paintPlainBackground(QPainter& p) {
    p.fillRect(QRect(0, 0, 488, 326), Qt::black);
    p.setPen(QColor(255, 224, 160));
    p.setFont(designFont("楷体_GB2312", 15.75, true));
    p.drawText(QPoint(14, 32), QString::fromUtf8("游戏设置"));
    p.setPen(QColor(255, 192, 128));
    p.setFont(designFont("宋体", 14.25, true));
    const char* labels[] = {"音乐", "语音", "速度", "状态栏"};
    for (int i = 0; i < 4; ++i) {
        // The labels run from top to bottom, not by switch index: row 0 is at y 65, where switch 1
        // sits (975 / 15 twips), and row 3 is at 161, where switch 0 sits (2415 / 15).
        p.drawText(QRect(20, 65 + 32 * i, 96, 33), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(labels[i]));
    }
    p.drawText(QRect(20, 209, 96, 21), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("筹码"));
    p.drawText(QRect(212, 46, 225, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("牌面图案"));
}

QPixmap plainCardDesign() {
    QPixmap picture(40, 110);
    picture.fill(QColor(139, 90, 43));
    return picture;
}
}  // namespace

// Keeps references to `state` and `waves`, so both must outlive the dialog. background_ can still
// be null after the load, which paintEvent handles.
OptionsDialog::OptionsDialog(ModuleState& state, WavePlayer& waves, QWidget* opener,
                             QPixmap background, QPixmap cardDesign)
    : ButtonClosedDialog(opener),
      state_(state),
      waves_(waves),
      background_(background.isNull() ? loadOptionalPicture(assetfile::kOptionsBackground)
                                      : std::move(background)) {
    setObjectName(QStringLiteral("frmOption"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(twipsToPx(7320), twipsToPx(4890));
    setBackColour(*this, Qt::black);
    // Without an opener the dialog is centred on an 800 x 600 area at the game screen's origin.
    // The size has to be fixed before the move, because rect() supplies the half size that is
    // subtracted.
    const QRect over = opener != nullptr ? opener->window()->geometry()
                                         : QRect(gameScreenOrigin(nullptr), QSize(800, 600));
    move(over.center() - rect().center());
    buildSwitches();
    buildStake();
    buildRuleOptions();
    if (cardDesign.isNull()) {
        cardDesign = loadOptionalPicture(assetfile::kCardDesign);
    }
    buildCardDesigns(cardDesign.isNull() ? plainCardDesign() : cardDesign);
    buildButtons();
    // Comes last because it writes to the controls through pointers the build methods set.
    Form_Load();
}

void OptionsDialog::buildSwitches() {
    for (int i = 0; i < 4; ++i) {
        auto* box = new QPushButton(switchCaption(i, true), this);
        box->setObjectName(QStringLiteral("OptCheck%1").arg(i));
        box->setGeometry(twipsRect(1800, kSwitchTops[i], 915, 495));
        box->setFont(designFont("宋体", 14.25, false));
        box->setCheckable(true);
        box->setChecked(true);
        // A ticked box looks pressed.
        box->setStyleSheet(
            QStringLiteral("QPushButton { background-color: rgb(255,192,128); color: black;"
                           " border: 2px outset rgb(255,224,192); padding: 0px; }"
                           "QPushButton:checked { border: 2px inset rgb(160,112,64);"
                           " background-color: rgb(240,176,112); }"));
        // Qt emits clicked for the user's click but not for setChecked, so setCheckValue has to
        // call the handler itself.
        connect(box, &QPushButton::clicked, this, [this, i] { OptCheck_Click(i); });
        OptCheck[i] = box;
    }
}

void OptionsDialog::buildStake() {
    lblChouma = new QLabel(QStringLiteral("15"), this);
    lblChouma->setObjectName(QStringLiteral("lblChouma"));
    lblChouma->setGeometry(twipsRect(1620, 3135, 915, 315));
    lblChouma->setFont(designFont("宋体", 15.75, true, true));
    setTextColour(*lblChouma, palette().color(QPalette::HighlightedText));
    UpDown1 = new Spinner(Spinner::Orientation::Vertical, this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(twipsRect(2460, 3135, 270, 375));
    // The bounds go in before the value: a new Spinner runs 0..10, so 15 set first would be cut to
    // 10. The minimum pulls the value from 0 to 10, and 15 then fits under the maximum of 100.
    UpDown1->setMinimum(10);
    UpDown1->setMaximum(100);
    UpDown1->setStep(5);
    UpDown1->setValue(15);
    // Connected after the values are set, so that building the control plays no click sound.
    connect(UpDown1, &Spinner::changed, this, [this] { UpDown1_Change(); });
}

void OptionsDialog::buildRuleOptions() {
    auto* title = new QLabel(QString::fromUtf8("游戏规则:"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(twipsRect(3240, 3150, 1275, 255));
    title->setFont(designFont("宋体", 12, true));
    setTextColour(*title, Qt::white);
    const QPoint corners[3] = {{4500, 3120}, {5640, 3120}, {4500, 3480}};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(kRuleCaptions[i]), this);
        option->setObjectName(QString::fromUtf8("Opt规则%1").arg(i + 1));
        option->setGeometry(twipsRect(corners[i].x(), corners[i].y(), 915, 315));
        option->setFont(designFont("宋体", 12, true));
        setTextColour(*option, kRuleText);
        styleOption(*option);
        widenToCaption(*option);
        connect(option, &QRadioButton::clicked, this, [this, i] { Opt规则_Click(i + 1); });
        Opt规则[i] = option;
    }
    // Ticks the third option without running its handler, so RuleVariant keeps its value for
    // Form_Load to read.
    Opt规则[2]->setChecked(true);
}

void OptionsDialog::buildCardDesigns(const QPixmap& cardDesign) {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("Picture2"));
    box->setGeometry(twipsRect(3180, 1020, 3375, 1650));
    setBackColour(*box, QColor(192, 0, 0));
    // Checkable push buttons do not exclude each other by themselves; the group keeps one of the
    // five pressed.
    auto* group = new QButtonGroup(box);
    group->setExclusive(true);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(box);
        button->setObjectName(QString::fromUtf8("Opt牌面图案%1").arg(i + 1));
        button->setGeometry(twipsRect(660 * i, 0, 675, 1635));
        button->setCheckable(true);
        button->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: rgb(212,208,200); border: 2px outset white; }"
            "QPushButton:checked { border: 2px inset rgb(128,128,128); }"));
        if (i == 0) {
            button->setIcon(QIcon(cardDesign));
            button->setIconSize(cardDesign.size());
        }
        group->addButton(button, i + 1);
        Opt牌面图案[i] = button;
    }
    Opt牌面图案[0]->setChecked(true);
}

void OptionsDialog::buildButtons() {
    cmdOptionOk = makeGreenButton(this, "cmdOptionOk", "确 定", twipsRect(1800, 4035, 1215, 435));
    cmdOptionReturn =
        makeGreenButton(this, "cmdOptionReturn", "返 回", twipsRect(4260, 4035, 1215, 435));
    connect(cmdOptionOk, &QPushButton::clicked, this, [this] { cmdOptionOk_Click(); });
    connect(cmdOptionReturn, &QPushButton::clicked, this, [this] { cmdOptionReturn_Click(); });
}

void OptionsDialog::Form_Load() {
    // The order is the switch index, and cmdOptionOk_Click must read the switches back in the same
    // order.
    const int settings[4] = {state_.StatusBarOn, state_.MusicOn, state_.VoiceOn, state_.FastSpeed};
    for (int i = 0; i < 4; ++i) {
        setCheckValue(i, settings[i]);
        OptCheck[i]->setText(switchCaption(i, settings[i] == 1));
    }
    // The spinner limits the stake to 10..100: a stored 5 shows as 10, and OK then stores 10. A
    // stored 15 raises no change, and the label already reads 15.
    UpDown1->setValue(state_.Stake);
    selectRule(state_.RuleVariant);
}

// Only 1 counts as ticked. A setting of 0 differs from the built state, so the handler runs and
// its click sounds while the dialog loads; a setting of 1 changes nothing.
void OptionsDialog::setCheckValue(int index, int value) {
    const bool ticked = value == 1;
    if (OptCheck[index]->isChecked() != ticked) {
        OptCheck[index]->setChecked(ticked);
        OptCheck_Click(index);
    }
}

// An index outside 1..3 or an option already ticked changes nothing. Otherwise the handler stores
// the index, which during loading is the value RuleVariant already has.
void OptionsDialog::selectRule(int index) {
    if (index < 1 || index > 3 || Opt规则[index - 1]->isChecked()) {
        return;
    }
    Opt规则[index - 1]->setChecked(true);
    Opt规则_Click(index);
}

int OptionsDialog::checkValue(int index) const {
    return OptCheck[index]->isChecked() ? 1 : 0;
}

void OptionsDialog::playClick() {
    waves_.playAsync(programPath(assetfile::kOptionClick).string());
}

void OptionsDialog::OptCheck_Click(int index) {
    playClick();
    OptCheck[index]->setText(switchCaption(index, checkValue(index) == 1));
}

void OptionsDialog::UpDown1_Change() {
    playClick();
    lblChouma->setText(QString::fromStdString(signedText(UpDown1->value())));
}

void OptionsDialog::Opt规则_Click(int index) {
    state_.RuleVariant = index;
}

// Stores the settings before finish, so that onOk finds the new values. RuleVariant is not set
// here because its own handler has stored it.
void OptionsDialog::cmdOptionOk_Click() {
    playClick();
    state_.StatusBarOn = checkValue(0);
    state_.MusicOn = checkValue(1);
    state_.VoiceOn = checkValue(2);
    state_.FastSpeed = checkValue(3);
    state_.Stake = UpDown1->value();
    finish(QDialog::Accepted);
}

void OptionsDialog::cmdOptionReturn_Click() {
    playClick();
    finish(QDialog::Rejected);
}

// Any result but Accepted counts as return. A callback left empty is skipped, since calling an
// empty std::function throws.
void OptionsDialog::runCallback(int result) {
    const std::function<void()>& callback = result == QDialog::Accepted ? onOk : onReturn;
    if (callback) {
        callback();
    }
}

void OptionsDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);  // scaled to the desktop
    if (background_.isNull()) {
        paintPlainBackground(p);
    } else {
        p.drawPixmap(0, 0, background_);
    }
}

}  // namespace korvel
