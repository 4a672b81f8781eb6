/*
 * Builds and runs the auxiliary-line palette: four tool actions, a panel that changes with the
 * tool, and a distance box that takes only 32-bit whole numbers. A triggered tool first runs its
 * command through the host and then switches the panel. The distance is guarded twice, by an event
 * filter that tries each key before the box sees it and by a handler that restores the last good
 * text after other edits. Host callbacks may be empty and are tested before use.
 */
#include "elements/annotations/forms/hojyo_form.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "elements/annotations/command_keys.h"
#include "elements/annotations/forms/palette_keys.h"
#include "platform/qt_string.h"

namespace annotations {
namespace {

constexpr int kHojyoTwipsPerPixel = 15;
// 1635 / 15 gives 109 pixels and, below, 780 / 15 gives 52. Panels and controls are placed by
// fixed geometry derived from this width, as the form has no layout.
constexpr int kHojyoFormWidth = 1635 / kHojyoTwipsPerPixel;
constexpr int kHojyoFormLoadHeight = 780 / kHojyoTwipsPerPixel;
constexpr int kHojyoDistancePanelHeight = 26;
constexpr int kHojyoTypePanelHeight = 42;
constexpr int kHojyoIconSize = 16;
const QColor kHojyoBackColor(73, 102, 166);
const QColor kHojyoLabelBack(0, 0, 128);

// Indexes into panels_. The enum is unscoped so that its values convert to an array index without
// a cast.
enum HojyoPanel : size_t { kHojyoDistancePanel = 0, kHojyoTypePanel = 1, kHojyoEmptyPanel = 2 };

struct HojyoTool {
    std::string_view key;
    std::string_view image;
    const char* tip;
};
// The key serves as the action's object name, by which Button finds it, and as the command passed
// to the host. The image only picks the drawing; an image HojyoToolIcon does not test for gets the
// grid.
constexpr std::array<HojyoTool, 4> kHojyoTools{{
    {keys::kSelectMode, keys::kPointer, "選択"},
    {keys::kPoint2Mode, keys::kPoint2, "２点指定"},
    {keys::kParaMode, keys::kOffset, "指定線からのオフセットで入力"},
    {keys::kAutoMode, keys::kAuto, "自動補助線"},
}};

// The pictures of the four keys, drawn here: a pointer, a line between two points, a line with its
// parallel, and a grid of lines.
QIcon HojyoToolIcon(std::string_view image) {
    QPixmap pixmap(kHojyoIconSize, kHojyoIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    if (image == keys::kPointer) {
        const QPolygon arrow({QPoint(3, 1), QPoint(3, 13), QPoint(6, 10), QPoint(9, 15), QPoint(11, 14),
                              QPoint(8, 9), QPoint(12, 9)});
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
    } else if (image == keys::kPoint2) {
        p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        p.drawLine(2, 13, 13, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawRect(1, 12, 3, 3);
        p.drawRect(12, 1, 3, 3);
    } else if (image == keys::kOffset) {
        p.drawLine(2, 4, 13, 4);
        p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        p.drawLine(2, 11, 13, 11);
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(7, 5, 7, 10);
    } else {
        p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        for (int v : {3, 8, 13}) {
            p.drawLine(v, 1, v, 14);
            p.drawLine(1, v, 14, v);
        }
    }
    return QIcon(pixmap);
}

// The frame starts hidden and belongs to the parent; SetPanel moves it under the toolbar when its
// tool is chosen.
QFrame* HojyoPanelFrame(QWidget* parent, int height) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setFixedSize(kHojyoFormWidth, height);
    frame->hide();
    return frame;
}

}  // namespace

// Blanks are skipped wherever they stand, so an empty box and "1 2" both pass, the latter counted
// as 12. The limit is tested after each digit, which keeps the 64-bit value small however long the
// text is: 2147483647 passes, 2147483648 does not.
bool HojyoDistanceTypable(std::string_view text) {
    int64_t value = 0;
    for (const char c : text) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max()) return false;
    }
    return true;
}

// Stricter than typing about blanks: " 910 " gives 910, but "1 2" gives none because the inner
// blank remains after trimming. An empty or blank box also gives none, which GetOffset turns into
// the grid module.
std::optional<int64_t> HojyoDistanceNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    constexpr int64_t kBeyond = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (const char c : trimmed) {
        if (c < '0' || c > '9') return std::nullopt;
        // Capping at every digit prevents overflow on long texts. Once the value reaches 2^31 it
        // stays there, since ten times the cap is again cut to it.
        value = std::min(value * 10 + (c - '0'), kBeyond);
    }
    return value;
}

// The hints leave a title bar without the usual buttons. Controls are created before the closing
// size and panel calls, which read the toolbar's height and the panels.
HojyoForm::HojyoForm(HojyoFormHost host, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_(std::move(host)) {
    setWindowTitle("補助線");
    QPalette back = palette();
    back.setColor(QPalette::Window, kHojyoBackColor);
    back.setColor(QPalette::WindowText, Qt::white);
    setPalette(back);
    setAutoFillBackground(true);

    toolbar1_ = new QToolBar(this);
    toolbar1_->setIconSize(QSize(kHojyoIconSize, kHojyoIconSize));
    toolbar1_->setAutoFillBackground(true);
    auto* group = new QActionGroup(this);
    // At most one tool is checked, and a click on the checked one releases it, so all four can be
    // up. That click still triggers the action and runs its command.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const HojyoTool& tool : kHojyoTools) {
        QAction* a = toolbar1_->addAction(HojyoToolIcon(tool.image), QString::fromUtf8(tool.tip));
        a->setObjectName(platform::ToQString(tool.key));
        a->setToolTip(QString::fromUtf8(tool.tip));
        a->setCheckable(true);
        group->addAction(a);
        const std::string key(tool.key);
        // The triggered signal comes from a user's choice and not from setChecked, so
        // SetToolPressed can change the look of a button without running its command.
        connect(a, &QAction::triggered, this, [this, key] { Clicked(key); });
    }
    toolbar1_->setGeometry(0, 0, kHojyoFormWidth, toolbar1_->sizeHint().height());

    panels_[kHojyoDistancePanel] = HojyoPanelFrame(this, kHojyoDistancePanelHeight);
    label1_ = new QLabel("距離", panels_[kHojyoDistancePanel]);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setFrameShape(QFrame::Box);
    label1_->setAutoFillBackground(true);
    QPalette navy = label1_->palette();
    navy.setColor(QPalette::Window, kHojyoLabelBack);
    navy.setColor(QPalette::WindowText, Qt::white);
    label1_->setPalette(navy);
    label1_->setGeometry(3, 3, 36, kHojyoDistancePanelHeight - 6);
    text1_ = new QLineEdit("0", panels_[kHojyoDistancePanel]);
    text1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text1_->setGeometry(42, 3, kHojyoFormWidth - 45, kHojyoDistancePanelHeight - 6);
    text1_->setContextMenuPolicy(Qt::NoContextMenu);
    text1_->installEventFilter(this);
    // Gives the edit handler a valid text to go back to before anything has been typed.
    kept_ = text1_->text();
    // A paste or any other edit that is not a key typed here keeps the box to what typing allows.
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (HojyoDistanceTypable(text.toStdString())) {
            kept_ = text;
            return;
        }
        // Setting the text by code does not emit textEdited, so the restoring does not call this
        // handler again.
        text1_->setText(kept_);
        if (host_.beep) host_.beep();
    });

    panels_[kHojyoTypePanel] = HojyoPanelFrame(this, kHojyoTypePanelHeight);
    option1_[0] = new QRadioButton("通り芯", panels_[kHojyoTypePanel]);
    option1_[1] = new QRadioButton("補助", panels_[kHojyoTypePanel]);
    for (size_t i = 0; i < option1_.size(); ++i)
        option1_[i]->setGeometry(6, 2 + 19 * static_cast<int>(i), kHojyoFormWidth - 10, 18);
    // The two buttons share a parent and so exclude each other. Starting with the second makes
    // GetLineType answer 1 until the user chooses otherwise.
    option1_[1]->setChecked(true);

    panels_[kHojyoEmptyPanel] = HojyoPanelFrame(this, kHojyoDistancePanelHeight);

    // Loading: at the canvas's top-left corner, the toolbar alone, then the line-type panel.
    if (host_.canvasScreenPos) move(host_.canvasScreenPos());
    resize(kHojyoFormWidth, kHojyoFormLoadHeight);
    SetFormSize(width(), toolbar1_->height());
    SetPanel(keys::kPoint2Mode);
}

// A typed 0 is a number and is returned as such; only a box without a readable number takes the
// module, or 0 when the host supplies none.
std::optional<int32_t> HojyoForm::GetOffset() {
    const std::optional<int64_t> typed = HojyoDistanceNumber(text1_->text().toStdString());
    if (!typed) {
        const int32_t module = host_.gridModule ? host_.gridModule() : 0;
        text1_->setText(QString::number(module));
        // The handler that normally updates kept_ does not run for setText, so the new text is
        // recorded here. Otherwise a refused edit would bring back the text from before the
        // module.
        kept_ = text1_->text();
        return module;
    }
    if (*typed > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*typed);
}

int16_t HojyoForm::GetLineType() const {
    return option1_[0]->isChecked() ? 2 : 1;
}

// Selecting the whole text lets the next typed distance replace the last one without deleting it
// first.
void HojyoForm::NextOffset() {
    raise();
    activateWindow();
    text1_->setFocus(Qt::OtherFocusReason);
    text1_->selectAll();
}

void HojyoForm::SetPanel(std::string_view key) {
    // The generation runs at once and leaves the panel as it was.
    if (key == keys::kAutoMode) return;
    // Both panels are hidden before one is chosen, so a key with no panel, such as the select key,
    // shrinks the form to its toolbar.
    panels_[kHojyoDistancePanel]->hide();
    panels_[kHojyoTypePanel]->hide();
    QFrame* shown = nullptr;
    if (key == keys::kPoint2Mode) shown = panels_[kHojyoTypePanel];
    if (key == keys::kParaMode) shown = panels_[kHojyoDistancePanel];
    const int top = toolbar1_->height();
    if (shown != nullptr) {
        shown->move(0, top);
        shown->show();
    }
    SetFormSize(width(), top + (shown != nullptr ? shown->height() : 0));
}

// The position is read before the resize and set again after it. For a window both pos and move
// count the frame, so the two calls match and the palette does not creep.
void HojyoForm::SetFormSize(int width, int height) {
    const QPoint at = pos();
    setFixedSize(width, height);
    move(at);
}

bool HojyoForm::ToolPressed(std::string_view key) const {
    const QAction* a = Button(key);
    return a != nullptr && a->isChecked();
}

void HojyoForm::SetToolPressed(std::string_view key, bool pressed) {
    if (QAction* a = Button(key)) a->setChecked(pressed);
}

// Compares with the object names given in the constructor and returns null for an unknown key.
// ToolPressed then answers false and SetToolPressed does nothing.
QAction* HojyoForm::Button(std::string_view key) const {
    for (QAction* a : toolbar1_->actions())
        if (a->objectName().toStdString() == key) return a;
    return nullptr;
}

// Returning true keeps the event from the box. Only key presses are ever withheld; focus and other
// events go on to it.
bool HojyoForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text1_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // After the press that gave the focus has placed the cursor.
        QTimer::singleShot(0, text1_, [box = text1_] { box->selectAll(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Both Enter keys are swallowed without a beep.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
    return !AcceptKey(key->text());
}

// An edit caused by a control character let through here, such as a paste, is checked afterwards
// by the textEdited handler.
bool HojyoForm::AcceptKey(const QString& typed) {
    // Keys without a character (arrows, Delete, ...) and control characters up to the blank pass.
    if (typed.isEmpty() || (typed.size() == 1 && typed[0].unicode() <= 32) || typed == QChar(0x7F))
        return true;
    const bool digit = typed.size() == 1 && typed[0].unicode() >= '0' && typed[0].unicode() <= '9';
    if (digit) {
        // The digit is tried on a copy as the box would apply it. With "910" fully selected a 5
        // gives "5"; with the cursor at the end of "2147483647" any digit goes beyond the limit
        // and is refused with a beep.
        QString after = text1_->text();
        if (text1_->hasSelectedText())
            after.replace(text1_->selectionStart(), text1_->selectedText().size(), typed);
        else
            after.insert(text1_->cursorPosition(), typed);
        if (HojyoDistanceTypable(after.toStdString())) return true;
    }
    if (host_.beep) host_.beep();
    return false;
}

// The command may unload the palette. That is why HojyoPaletteWindow deletes the form later and
// not at once: this object is still used by SetPanel after run returns.
void HojyoForm::Clicked(const std::string& key) {
    if (host_.run) host_.run(key);
    SetPanel(key);
}

}  // namespace annotations
