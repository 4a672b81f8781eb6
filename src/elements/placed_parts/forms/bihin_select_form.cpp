/*
 * Runs the fixture palette: a pressed ribbon fills the thumbnails with its folder, and a chosen
 * thumbnail sets the size fields and goes to the editor through the host callbacks. The fixture in
 * hand lives in the shared state, not in the form, and SetCurrent moves the plan's use count along
 * with it. Kind stepping goes through the same state and also draws the preview. The size fields
 * accept typed digits, and Enter sends their values on.
 */
#include "elements/placed_parts/forms/bihin_select_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/bihin_lookup.h"
#include "elements/placed_parts/bihin_placement.h"
#include "elements/placed_parts/forms/bihin_preview.h"
#include "elements/placed_parts/forms/palette_keys.h"
#include "elements/placed_parts/forms/thumbnail_control.h"
#include "platform/forms/form_font.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "platform/numbers.h"

namespace fixtures {
namespace {

constexpr int kBihinRibbonWidth = 100;
constexpr int kBihinRibbonHeight = 22;
constexpr int kBihinMargin = 4;
// Twelve ribbons in two columns make six rows, so the fields start at 4 + 6 * 22 + 6 = 142 and the
// thumbnails 28 lower, at 170.
constexpr int kBihinFieldTop = kBihinMargin + 6 * kBihinRibbonHeight + 6;
constexpr int kBihinThumbTop = kBihinFieldTop + 28;
constexpr int kBihinPaletteWidth = 211;
// The catalogue panel's preview box, pixels.
const QSize kBihinPreviewBox(150, 120);

// The field's text as a whole number; none when it holds no number or one beyond 32 bits.
std::optional<int32_t> BihinFieldValue(const QLineEdit* field) {
    bool ok = false;
    const double v = field->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return platform::ToInt32(v);
}

// The ribbon's text serves as the category's key: it names the folder and is compared with the
// first part of a fixture's name.
std::string CategoryOf(const platform::RibbonButton* ribbon) {
    return ribbon->text().trimmed().toStdString();
}

}  // namespace

BihinSelectForm::BihinSelectForm(BihinPaletteState& state, FixtureEnv env, BihinFormHost host,
                                 QWidget* parent)
    : QWidget(parent), state_(state), env_(env), host_(std::move(host)) {
    setWindowTitle(QStringLiteral("備品"));
    setObjectName("BihinSelectForm");
    setFont(platform::FormFont("Arial", 6));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(73, 102, 166));
    setPalette(back);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (size_t i = 0; i < categories_.size(); ++i) {
        auto* r = new platform::RibbonButton(this);
        r->setText(QString::fromUtf8(kBihinCategories[i].data(), int(kBihinCategories[i].size())));
        r->setObjectName(QStringLiteral("SSRibbon1_%1").arg(i));
        r->setFont(QApplication::font());
        // Even indexes go left and odd ones right: ribbon 5 is in column 1, row 2, at x 4 + 102 =
        // 106 and y 4 + 2 * 22 = 48.
        r->setGeometry(kBihinMargin + static_cast<int>(i % 2) * (kBihinRibbonWidth + 2),
                       kBihinMargin + static_cast<int>(i / 2) * kBihinRibbonHeight, kBihinRibbonWidth,
                       kBihinRibbonHeight);
        group->addButton(r);
        categories_[i] = r;
        connect(r, &QAbstractButton::toggled, this, [this, i](bool on) {
            // In an exclusive group the ribbon that pops up raises toggled as well; only the one
            // going down may change the category.
            if (on) CategoryPressed(static_cast<int>(i));
        });
        connect(r, &platform::RibbonButton::PointerMoved, this,
                [this, r] { platform::HighlightPaletteButton(*this, r); });
    }
    auto field = [this](const char* label, const char* name, int left) {
        auto* caption = new QLabel(QString::fromUtf8(label), this);
        caption->setStyleSheet("color: white");
        caption->setGeometry(left, kBihinFieldTop + 3, 16, 16);
        auto* box = new QLineEdit(QStringLiteral("1800"), this);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignRight);
        box->setFont(QApplication::font());
        box->setGeometry(left + 18, kBihinFieldTop, 76, 22);
        box->installEventFilter(this);
        return box;
    };
    width_ = field("横", "txtWidth", kBihinMargin);
    depth_ = field("縦", "txtDepth", kBihinMargin + kBihinRibbonWidth + 2);
    // The hidden field carries a height from SetBihinSize to the next GetBihinSize.
    height_ = new QLineEdit(QStringLiteral("0"), this);
    height_->setObjectName("txtHeight");
    height_->hide();
    thumbnails_ = new SumbnailControl(env_.app.dataFolder, this);
    thumbnails_->setObjectName("SumbnailControl1");
    thumbnails_->setFont(QApplication::font());
    connect(thumbnails_, &SumbnailControl::Click, this, [this](const QString& n) { ThumbnailClick(n); });
    connect(thumbnails_, &SumbnailControl::DblClick, this,
            [this](const QString& n) { ThumbnailDblClick(n); });
    resize(kBihinPaletteWidth, 520);

    // Load.
    if (state_.current != -1) model::ChangeBihinUseCount(env_.plan, state_.current, model::BihinUse::Add);
    const bool editable = env_.app.heimen.BihinSizeModify != 0;
    width_->setEnabled(editable);
    depth_->setEnabled(editable);
    state_.putEntry = 0;
    platform::PaintPaletteBack(*this, env_.app.programFolder, platform::kModePaletteHeight);
    thumbnails_->SetBackColor(QApplication::palette().color(QPalette::Button));
    thumbnails_->SetImageSize(100);
    thumbnails_->SetFileType(1);
    thumbnails_->SetDragEnabled(false);
    // Comes last because checking the ribbon runs CategoryPressed at once, which needs the size
    // fields and the thumbnails ready.
    categories_[0]->setChecked(true);
}

BihinSelectForm::~BihinSelectForm() {
    // Gives back the use of whatever fixture is current now, which need not be the one counted at
    // loading: SetCurrent has moved the use along.
    if (state_.current != -1) model::ChangeBihinUseCount(env_.plan, state_.current, model::BihinUse::Remove);
}

// Keeps one use on the current fixture, with -1 standing for none and counted nowhere. The same
// code again returns early, so repeated clicks do not change the counts.
void BihinSelectForm::SetCurrent(int16_t code) {
    if (code == state_.current) return;
    if (state_.current != -1) model::ChangeBihinUseCount(env_.plan, state_.current, model::BihinUse::Remove);
    state_.current = code;
    if (code != -1) model::ChangeBihinUseCount(env_.plan, code, model::BihinUse::Add);
}

// Lists the category's folder. Outside select mode it also tells the editor that no fixture is
// chosen, passing the sizes in the fields; state_.current is not touched here.
void BihinSelectForm::CategoryPressed(int index) {
    state_.category = CategoryOf(categories_[static_cast<size_t>(index)]);
    const std::filesystem::path folder = BihinKindFolder(env_.app.dataFolder, state_.category);
    thumbnails_->SetPath(QString::fromStdString(folder.string()));
    if (state_.SelectMode()) return;
    const int32_t w = FieldNumber(width_);
    const int32_t d = FieldNumber(depth_);
    if (host_.setCurBihinType) host_.setCurBihinType(-1, w, d, 0);
}

int32_t BihinSelectForm::FieldNumber(QLineEdit* field) {
    std::optional<int32_t> v = BihinFieldValue(field);
    if (!v) {
        field->setText(QStringLiteral("1000"));
        v = 1000;
    }
    return *v;
}

// Turns a file name into a code by looking up "category\file" in the plan. An empty name gives -1,
// which goes to the editor with 1000 by 1000 while the fields keep their text.
void BihinSelectForm::ThumbnailClick(const QString& fileName) {
    int16_t code = -1;
    if (!fileName.isEmpty())
        code = GetBihinCategoryID(env_.plan, state_.category + "\\" + fileName.toStdString());
    int32_t w = 1000;
    int32_t d = 1000;
    if (code != -1) {
        // A fixture without a footprint counts as 1000 by 1000. The absolute values keep the sizes
        // positive whichever way round the rectangle's corners are.
        const BihinRect r = GetBihinRect(env_, code).value_or(BihinRect{0, 0, 1000, 1000});
        w = std::abs(r.right - r.left);
        d = std::abs(r.bottom - r.top);
        width_->setText(QString::number(w));
        depth_->setText(QString::number(d));
        height_->setText(QString::number(GetBihinHeight(env_.plan, code)));
    }
    // The height goes as 0 here; only Enter in a size field sends the height held by the form.
    if (host_.setCurBihinType) host_.setCurBihinType(code, w, d, 0);
    SetCurrent(code);
}

void BihinSelectForm::ThumbnailDblClick(const QString& fileName) {
    if (!state_.SelectMode() || fileName.isEmpty()) return;
    // changeBihin takes no code, so the clicked fixture has to be made current first.
    ThumbnailClick(fileName);
    if (host_.changeBihin) host_.changeBihin();
}

// Brings the palette in line with a code from outside. The name is read as "category\file",
// optionally with more after a second separator. A name without a separator still changes the
// current fixture but leaves ribbons and thumbnails alone.
void BihinSelectForm::SetBihin(int16_t code) {
    if (code == state_.current) return;
    SetCurrent(code);
    const std::string name = model::GetBihinName(env_.plan, code);
    const size_t first = name.find('\\');
    if (first == std::string::npos) return;
    const std::string category = name.substr(0, first);
    for (platform::RibbonButton* r : categories_)
        if (CategoryOf(r) == category) {
            // Pressing the ribbon fills the thumbnail list from its folder, which the search by
            // file name below depends on.
            r->setChecked(true);
            break;
        }
    // In "A\b.jxp\c" the separators are at 1 and 7, so the file is the 5 characters from position
    // 2: "b.jxp". Without a second separator the rest of the name is taken.
    const size_t second = name.find('\\', first + 1);
    const QString file = QString::fromStdString(
        name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    for (int32_t i = 0; i < thumbnails_->ListCount(); ++i)
        if (thumbnails_->FileName(i).compare(file, Qt::CaseInsensitive) == 0) thumbnails_->SetListIndex(i);
}

// Reads the fields and fills the gaps: a 0 in width or depth becomes the footprint's, and text
// without a number becomes 1000. Both are written back, so the call changes what is shown. A
// height that is 0 or unreadable is taken from the current fixture.
BihinSize BihinSelectForm::GetBihinSize() {
    const BihinRect r = GetBihinRect(env_, state_.current).value_or(BihinRect{});
    BihinSize size;
    size.width = FieldNumber(width_);
    size.depth = FieldNumber(depth_);
    if (size.width == 0) size.width = r.right - r.left;
    if (size.depth == 0) size.depth = r.bottom - r.top;
    width_->setText(QString::number(size.width));
    depth_->setText(QString::number(size.depth));
    size.height = BihinFieldValue(height_).value_or(0);
    if (size.height == 0) size.height = GetBihinHeight(env_.plan, state_.current);
    return size;
}

void BihinSelectForm::SetBihinSize(const BihinSize& size) {
    width_->setText(QString::number(size.width));
    depth_->setText(QString::number(size.depth));
    height_->setText(QString::number(size.height));
    // Reading the fields back replaces zeros by the current fixture's sizes; a size of 0, 600, 0
    // on a footprint 900 wide ends as 900, 600 and the fixture's own height. The height reaches
    // its field only through the last line here.
    const BihinSize normal = GetBihinSize();
    width_->setText(QString::number(normal.width));
    depth_->setText(QString::number(normal.depth));
    height_->setText(QString::number(normal.height));
}

void BihinSelectForm::SelClear() {
    thumbnails_->SetListIndex(-1);
}

// The current fixture and its use stay; only what the panel shows is emptied.
void BihinSelectForm::ClearBihinView() {
    shownName_.clear();
    preview_ = QImage();
    if (host_.cmdInputBihin) host_.cmdInputBihin();
}

void BihinSelectForm::PressKind(int kindButton) {
    // The clamp keeps the index within the sixteen keys from 0 to 15.
    const std::string_view key = kBihinPanelKeys[static_cast<size_t>(std::clamp(kindButton, 0, 15))];
    // For this one key the size fields are open whatever the setting says.
    const bool editable = key == keys::kHannyou || env_.app.heimen.BihinSizeModify != 0;
    width_->setEnabled(editable);
    depth_->setEnabled(editable);
    // No code means the press landed on no fixture, and the current one stays as it is.
    if (const std::optional<int16_t> code = PressBihinKind(state_, env_.plan, kindButton)) {
        SetCurrent(*code);
        ShowFixture();
    }
}

void BihinSelectForm::StepKind(bool forward) {
    if (const std::optional<int16_t> code = StepBihinKind(state_, env_.plan, forward)) {
        SetCurrent(*code);
        ShowFixture();
    }
}

// Works from state_.current, so callers run SetCurrent first. It overwrites the fields with the
// fixture's sizes, or 0 by 0 without a footprint, before telling the editor.
void BihinSelectForm::ShowFixture() {
    const int16_t code = state_.current;
    if (code == -1) return;
    shownName_ = model::GetBihinName(env_.plan, code);
    const BihinRect r = GetBihinRect(env_, code).value_or(BihinRect{});
    const int32_t w = r.right - r.left;
    const int32_t d = r.bottom - r.top;
    width_->setText(QString::number(w));
    depth_->setText(QString::number(d));
    height_->setText(QString::number(GetBihinHeight(env_.plan, code)));
    preview_ = DrawBihinPreview(env_, code, kBihinPreviewBox);
    if (host_.setCurBihinType) host_.setCurBihinType(code, w, d, 0);
}

void BihinSelectForm::Beep() {
    if (host_.beep) host_.beep();
}

// Watches the width and depth fields only. Returning true swallows the event, while false lets the
// field handle it as usual.
bool BihinSelectForm::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || (field != width_ && field != depth_)) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        QString text = field->text().trimmed();
        text.remove('\r');
        text.remove('\n');
        field->setText(text);
        // With all text selected, the first digit typed replaces the old value.
        field->selectAll();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (state_.current == -1) {
            Beep();
            return true;
        }
        // Zeros and unreadable text are settled here, so the editor gets the same width and depth
        // that the fields then show.
        const BihinSize size = GetBihinSize();
        if (host_.setCurBihinType) host_.setCurBihinType(state_.current, size.width, size.depth, size.height);
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty()) return false;  // moves, modifiers and other keys without a character
    const char16_t c = text.at(0).unicode();
    // Digits pass, and so do the space and control characters such as backspace (8). A minus sign
    // or a decimal point beeps and is dropped.
    if ((c >= u'0' && c <= u'9') || c <= 32) return false;
    Beep();
    return true;
}

void BihinSelectForm::resizeEvent(QResizeEvent*) {
    const int left = kBihinMargin;
    const int width = kBihinPaletteWidth - 2 * kBihinMargin;
    // At the initial height of 520 this leaves 520 - 170 - 5 = 345; a window too low for any
    // thumbnails falls back to 100.
    int height = this->height() - kBihinThumbTop - 5;
    if (height <= 0) height = 100;
    thumbnails_->setGeometry(left, kBihinThumbTop, width, height);
}

void BihinSelectForm::changeEvent(QEvent* event) {
    // When the window loses activation it passes itself in place of a ribbon, so no ribbon is
    // named as the one to highlight.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        platform::HighlightPaletteButton(*this, this);
    QWidget::changeEvent(event);
}

}  // namespace fixtures
