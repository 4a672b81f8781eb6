/*
 * Lets the user pick a part, a symbol or a drawing tool and turns the choice into editor commands
 * and calls through host_. Load presses the first mode button; from there control runs from
 * RibbonClicked through PressTool to ToolClicked, which sets state_.mode and runs a command. The
 * mode then decides what a click means: 2 places parts, 3 and 4 draw a rectangle or a polygon, 6
 * places symbols, and 1 and 5 make the part list replace selected parts. The editor changes the
 * layout from its side with SetMode. Host callbacks may be empty and are tested before use.
 */
#include "elements/placed_parts/forms/gaikou_select_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

#include "editor/command_keys.h"
#include "elements/placed_parts/command_keys.h"
#include "elements/placed_parts/forms/palette_keys.h"
#include "elements/placed_parts/forms/thumbnail_control.h"
#include "elements/placed_parts/gaikou_fields.h"
#include "elements/placed_parts/gaikou_files.h"
#include "platform/forms/form_font.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"

namespace fixtures {
namespace {

// The position here is the index given to RibbonClicked, so the order must match the cases there.
constexpr std::array kGaikouRibbonCaptions{"外構", "方位", "敷地入力"};
// Every toolbar key; only the rectangle and the polygon are ever shown.
constexpr std::array<std::string_view, 5> kGaikouToolKeys{editor::keys::kSelect, keys::kInput, keys::kBox,
                                                          keys::kPolygon, keys::kHoui};

// Pixels (15 twips each).
constexpr int kGaikouLeft = 4;
constexpr int kGaikouRibbonTop = 4;
constexpr int kGaikouRibbonWidth = 122;
constexpr int kGaikouRibbonHeight = 22;
constexpr int kGaikouRibbonStep = 24;
constexpr int kGaikouNarrowWidth = 130;   // 1950 twips
constexpr int kGaikouListMargin = 9;      // 135 twips
// The first button ends at 4 + 22 = 26 and the second starts at 4 + 24 = 28, so this height shows
// the first one alone.
constexpr int kGaikouCompactHeight = 28;  // the first mode button in view
constexpr int kGaikouLoadHeight = 420;

QString Utf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QIcon ToolIcon(bool polygon) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    if (polygon) {
        const QPoint corners[] = {{2, 12}, {6, 2}, {13, 5}, {11, 13}};
        p.drawPolygon(corners, 4);
    } else {
        p.drawRect(2, 4, 11, 8);
    }
    return QIcon(pixmap);
}

int ToolIndex(std::string_view key) {
    for (size_t i = 0; i < kGaikouToolKeys.size(); ++i)
        if (kGaikouToolKeys[i] == key) return static_cast<int>(i);
    return -1;
}

}  // namespace

GaikouSelectForm::GaikouSelectForm(GaikouPaletteState& state, GaikouFormHost host,
                                   std::filesystem::path dataFolder,
                                   const std::filesystem::path& programFolder, QWidget* parent)
    : QWidget(parent), state_(state), host_(std::move(host)), dataFolder_(std::move(dataFolder)) {
    setWindowTitle(QStringLiteral("外構"));
    setFont(platform::FormFont("ＭＳ Ｐゴシック", 9));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(73, 102, 166));
    setPalette(back);
    for (size_t i = 0; i < ribbons_.size(); ++i) {
        auto* r = new platform::RibbonButton(this);
        r->setText(QString::fromUtf8(kGaikouRibbonCaptions[i]));
        r->setObjectName(QStringLiteral("SSRibbon1_%1").arg(i));
        r->setGeometry(kGaikouLeft, kGaikouRibbonTop + static_cast<int>(i) * kGaikouRibbonStep,
                       kGaikouRibbonWidth, kGaikouRibbonHeight);
        ribbons_[i] = r;
        connect(r, &QAbstractButton::clicked, this, [this, i] { RibbonClicked(static_cast<int>(i)); });
        connect(r, &platform::RibbonButton::PointerMoved, this,
                [this, r] { platform::HighlightPaletteButton(*this, r); });
    }
    thumbs_ = new SumbnailControl(dataFolder_, this);
    thumbs_->setObjectName("SumbnailControl1");
    thumbs_->setFont(QApplication::font());
    connect(thumbs_, &SumbnailControl::Click, this, [this] { ThumbnailClicked(); });
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setIconSize(QSize(16, 16));
    // The group is exclusive by default: checking one action unchecks the others.
    auto* group = new QActionGroup(this);
    for (size_t i = 0; i < tools_.size(); ++i) {
        const std::string_view key = kGaikouToolKeys[i];
        auto* a = new QAction(this);
        a->setObjectName(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
        a->setCheckable(true);
        group->addAction(a);
        toolbar_->addAction(a);
        tools_[i] = a;
        connect(a, &QAction::triggered, this, [this, key] { ToolClicked(key); });
    }
    Tool(editor::keys::kSelect)->setToolTip(QStringLiteral("選択"));
    Tool(keys::kBox)->setIcon(ToolIcon(false));
    Tool(keys::kPolygon)->setIcon(ToolIcon(true));
    // The input and 方位 actions are hidden rather than left out, because PressTool still checks
    // them when a mode button is pressed.
    for (std::string_view key : {editor::keys::kSelect, keys::kInput, keys::kHoui})
        Tool(key)->setVisible(false);
    toolbar_->adjustSize();
    toolbar_->hide();
    partList_ = new QListWidget(this);
    partList_->setObjectName("File1");
    partList_->hide();
    // itemClicked reports clicks by the user, so SetMode can clear the selection and ShowFolder
    // can refill the list without placing a part.
    connect(partList_, &QListWidget::itemClicked, this, [this] { PartListClicked(); });
    // The level above ground is set and read by the editor only.
    glField_ = new QLineEdit(QStringLiteral("0"), this);
    glField_->setObjectName("txtGLHeight");
    glField_->hide();
    glField_->installEventFilter(this);
    // Connected after the field got its "0", so building the form reports no level. The handler
    // reads partList_, which must exist before this.
    connect(glField_, &QLineEdit::textChanged, this, [this] { GroundLevelChanged(); });
    heightRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(heightRow_);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("高さ"), heightRow_);
    caption->setStyleSheet("color: white");
    heightField_ = new QLineEdit(QStringLiteral("100"), heightRow_);
    heightField_->setObjectName("txtHeight");
    heightField_->setAlignment(Qt::AlignRight);
    heightField_->installEventFilter(this);
    row->addWidget(caption);
    row->addWidget(heightField_);
    heightRow_->setFixedWidth(kGaikouRibbonWidth);
    heightRow_->adjustSize();
    heightRow_->hide();

    resize(kGaikouNarrowWidth, kGaikouLoadHeight);
    platform::PaintPaletteBack(*this, programFolder, platform::kModePaletteHeight);
    // Part input is the starting mode even if state_ still holds the mode of an earlier form; the
    // remembered size is left alone.
    state_.mode = 2;
}

// setChecked does not emit clicked, so the handler is called directly. It runs the part input
// command, so the host must be ready by then.
void GaikouSelectForm::Load() {
    ribbons_[0]->setChecked(true);
    RibbonClicked(0);
}

QAction* GaikouSelectForm::Tool(std::string_view key) const {
    const int i = ToolIndex(key);
    return i < 0 ? nullptr : tools_[static_cast<size_t>(i)];
}

int32_t GaikouSelectForm::GetHeight() const {
    return GaikouFieldValue(heightField_->text().toStdString());
}

int32_t GaikouSelectForm::GetGLHeight() const {
    return GaikouFieldValue(glField_->text().toStdString());
}

void GaikouSelectForm::SetHeight(int32_t value) {
    heightField_->setText(QString::number(value));
}

// A changed text emits textChanged, so this also goes through GroundLevelChanged: in mode 2 with a
// list row selected, the editor gets the part again with the new level.
void GaikouSelectForm::SetGLHeight(int32_t value) {
    glField_->setText(QString::number(value));
}

// layout is not the value of state_.mode: 0 gives mode 1, 1 and 2 both give mode 5, and other
// values give mode 1 with size and controls untouched.
void GaikouSelectForm::SetMode(int16_t layout) {
    switch (layout) {
        case 0:
            state_.mode = 1;
            resize(kGaikouNarrowWidth, height());
            SetFormHeight(kGaikouCompactHeight);
            break;
        case 1: {
            state_.mode = 5;
            // Part input never left through a tool: the palette keeps the size it has.
            if (state_.rememberedWidth > 0 && state_.rememberedHeight > 0)
                resize(state_.rememberedWidth, state_.rememberedHeight);
            partList_->show();
            partList_->raise();
            heightRow_->hide();
            // isHidden tells the toolbar's own setting; isVisible would also be false for a
            // toolbar that is switched on while the form itself is not on screen.
            const bool bar = !toolbar_->isHidden();
            const int top = bar ? toolbar_->geometry().bottom() + 1 : toolbar_->y();
            partList_->setGeometry(partList_->x(), top, width() - kGaikouListMargin,
                                   height() - (bar ? toolbar_->height() : 0));
            partList_->clearSelection();
            partList_->setCurrentRow(-1);
            break;
        }
        case 2:
            state_.mode = 5;
            resize(kGaikouNarrowWidth, height());
            SetFormHeight(kGaikouCompactHeight);
            partList_->hide();
            heightRow_->move(kGaikouLeft, toolbar_->geometry().bottom() + 1);
            heightRow_->show();
            heightRow_->raise();
            break;
        default:
            state_.mode = 1;
            break;
    }
}

void GaikouSelectForm::SetFormHeight(int pixels) {
    resize(width(), pixels);
}

// The empty name goes to the callback the current mode uses: symbols in mode 6, parts otherwise.
// ThumbnailClicked ends here too when no thumbnail is selected. The selection in partList_ stays.
void GaikouSelectForm::SelClear() {
    thumbs_->SetListIndex(-1);
    if (state_.mode == 6) {
        if (host_.inputSymbol) host_.inputSymbol("");
    } else if (host_.set3DBihinChange) {
        host_.set3DBihinChange("", GetGLHeight(), 0);
    }
}

void GaikouSelectForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The third button starts at 4 + 2 * 24 = 52 and its last row is 73, so top is 73 + 1 + 5 =
    // 79. At the loading height of 420 the thumbnails get 420 - 79 - 5 = 336 pixels; at the
    // compact 28, rest is -56 and they keep the height they had.
    const int top = ribbons_.back()->geometry().bottom() + 1 + 5;
    const int rest = height() - top - 5;
    thumbs_->setGeometry(kGaikouLeft, top, kGaikouRibbonWidth, rest > 0 ? rest : thumbs_->height());
    toolbar_->move(kGaikouLeft, top + 10);
}

// Sees the keys of both number fields before the fields do; a true result from FieldKey stops the
// key here.
bool GaikouSelectForm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == glField_ || watched == heightField_) && event->type() == QEvent::KeyPress)
        return FieldKey(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// Leaving the palette leaves no mode button red.
void GaikouSelectForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        platform::HighlightPaletteButton(*this, this);
    QWidget::changeEvent(event);
}

// True when the key is swallowed.
bool GaikouSelectForm::FieldKey(QLineEdit* field, QKeyEvent* key) {
    // Enter carries a control character as its text, so it must be caught before the next test
    // lets it through.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
    const QString text = key->text();
    // Keys without a character (arrows, Delete) and control characters edit as usual.
    if (text.isEmpty() || text.front().unicode() <= 32) return false;
    // isDigit also accepts full-width and other Unicode digits; the limit of 128 leaves just 0 to
    // 9.
    if (text.front().isDigit() && text.front().unicode() < 128) return false;
    // Minus flips the sign of the whole level wherever the cursor stands, and is swallowed even if
    // there is nothing to negate. In the height field it falls through to the beep.
    if (field == glField_ && text == QStringLiteral("-")) {
        if (const auto negated = NegatedGaikouField(field->text().toStdString()))
            field->setText(Utf8(*negated));
        return true;
    }
    if (host_.beep) host_.beep();
    return true;
}

void GaikouSelectForm::RibbonClicked(int index) {
    // Sets all the buttons, so one stays down even when the user clicks the one already pressed.
    // setChecked emits no clicked, so this does not call itself again.
    for (size_t i = 0; i < ribbons_.size(); ++i) ribbons_[i]->setChecked(static_cast<int>(i) == index);
    switch (index) {
        case 0:
            toolbar_->hide();
            PressTool(keys::kInput);
            thumbs_->show();
            break;
        case 1:
            toolbar_->hide();
            PressTool(keys::kHoui);
            thumbs_->show();
            break;
        case 2:
            thumbs_->hide();
            PressTool(keys::kBox);
            toolbar_->show();
            break;
        default:
            break;
    }
    update();
}

// setChecked does not emit triggered, so the tool's handler is called here. key must be one of
// kGaikouToolKeys, because Tool gives null for others.
void GaikouSelectForm::PressTool(std::string_view key) {
    Tool(key)->setChecked(true);
    ToolClicked(key);
}

// Each branch sets the mode before its command runs, so a call coming back from the command finds
// the new mode. An unknown key does nothing.
void GaikouSelectForm::ToolClicked(std::string_view key) {
    const auto run = [this](std::string_view command) {
        if (host_.run) host_.run(command);
    };
    if (key == editor::keys::kSelect) {
        // Must come before the mode changes, as RememberSize stores nothing outside mode 2.
        RememberSize();
        state_.mode = 1;
        run(keys::kCmdGaikouSelect);
    } else if (key == keys::kBox) {
        RememberSize();
        state_.mode = 3;
        run(keys::kCmdGaikouBoxInput);
    } else if (key == keys::kPolygon) {
        RememberSize();
        state_.mode = 4;
        run(keys::kCmdGaikouPolyInput);
    } else if (key == keys::kInput) {
        ShowFolder(kGaikouPartFolder);
        state_.mode = 2;
        run(keys::kCmdGaikouInput);
    } else if (key == keys::kHoui) {
        // The command is the same as for part input; mode 6 is what later sends thumbnail clicks
        // to inputSymbol instead of set3DBihinChange.
        state_.mode = 6;
        ShowFolder(kSymbolFolder);
        run(keys::kCmdGaikouInput);
    }
}

// Keeps the size used in part input for SetMode(1) to restore. At 130 by 420 in mode 2, pressing
// the rectangle stores 130 and 420 and sets mode 3; pressing the polygon next finds mode 3 and
// leaves them alone.
void GaikouSelectForm::RememberSize() {
    if (state_.mode != 2) return;
    state_.rememberedWidth = width();
    state_.rememberedHeight = height();
}

// The thumbnails show the given folder, while partList_ is refilled from kGaikouPartFolder
// whichever folder that is. Building the path from a u8string keeps its UTF-8 bytes from being
// read in the system's narrow encoding. shownFolder_ is kept for ThumbnailClicked, which looks up
// a symbol's model there.
void GaikouSelectForm::ShowFolder(std::string_view folder) {
    shownFolder_ = dataFolder_ / std::filesystem::path(std::u8string(folder.begin(), folder.end()));
    thumbs_->SetBackColor(QApplication::palette().color(QPalette::Button));
    thumbs_->SetImageSize(100);
    thumbs_->SetFileType(1);
    thumbs_->SetDragEnabled(false);
    const std::u8string shown = shownFolder_.u8string();
    thumbs_->SetPath(
        QString::fromUtf8(reinterpret_cast<const char*>(shown.data()), static_cast<qsizetype>(shown.size())));
    partList_->clear();
    const std::filesystem::path parts =
        dataFolder_ /
        std::filesystem::path(std::u8string(kGaikouPartFolder.begin(), kGaikouPartFolder.end()));
    for (const std::string& name : FilesWithExtensions(parts, {".jx3", ".tdd"}))
        partList_->addItem(Utf8(name));
}

std::string GaikouSelectForm::GaikouPartName(const std::string& file) const {
    return std::string(kGaikouPartFolder) + "\\" + file;
}

// Acts on the list's selection, not on the name the click reports: a part that cannot be drawn has
// no caption but is still the one chosen.
void GaikouSelectForm::ThumbnailClicked() {
    const int32_t level = GetGLHeight();
    const QString selected = thumbs_->FileName(thumbs_->ListIndex());
    if (selected.isEmpty()) {
        SelClear();
        return;
    }
    const std::string file = selected.toStdString();
    // A symbol is passed by its bare file name, a part with its folder in front.
    if (state_.mode == 6) {
        if (host_.inputSymbol) host_.inputSymbol(file);
    } else if (host_.set3DBihinChange) {
        // The thumbnail shows the part's symbol; the part placed is its model.
        host_.set3DBihinChange(GaikouPartName(GaikouModelOfSymbol(shownFolder_, file)), level, 0);
    }
}

void GaikouSelectForm::PartListClicked() {
    const QList<QListWidgetItem*> selected = partList_->selectedItems();
    if (selected.isEmpty()) return;
    state_.partIndex = partList_->row(selected.front());
    const int32_t level = GetGLHeight();
    const std::string entry = selected.front()->text().toStdString();
    // In modes 1 and 5 a click exchanges parts already in the drawing instead of choosing one to
    // place. The select command and the redraw follow when replaceParts reports true; otherwise
    // nothing more happens.
    if (state_.mode == 1 || state_.mode == 5) {
        if (host_.replaceParts && host_.replaceParts(GaikouPartName(entry), level)) {
            if (host_.run) host_.run(keys::kCmdGaikouSelect);
            if (host_.redraw) host_.redraw();
        }
    } else if (state_.mode == 6) {
        if (host_.inputSymbol) host_.inputSymbol(entry);
    } else if (host_.set3DBihinChange) {
        host_.set3DBihinChange(GaikouPartName(entry), level, 0);
    }
}

// Runs at each change of the text: with a row selected in mode 2, typing 150 into the empty field
// passes on the values of "1", "15" and "150" in turn.
void GaikouSelectForm::GroundLevelChanged() {
    const QList<QListWidgetItem*> selected = partList_->selectedItems();
    if (selected.isEmpty() || state_.mode != 2 || !host_.set3DBihinChange) return;
    host_.set3DBihinChange(GaikouPartName(selected.front()->text().toStdString()), GetGLHeight(), 0);
}

}  // namespace fixtures
