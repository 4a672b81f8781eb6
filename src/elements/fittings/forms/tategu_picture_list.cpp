// The picture list of the palette's face, and the modify mode that shows a placed fitting in it.
#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <cmath>

#include "elements/fittings/forms/tategu_select_form.h"
#include "model/records/tategu_code.h"
#include "planview/draw_context.h"
#include "platform/canvas_state.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/ribbon_button.h"
#include "platform/numbers.h"

namespace fittings {
namespace {

// 80 pixels at 15 twips to the pixel.
constexpr int32_t kRowHeight = 1200;  // twips
constexpr double kListZoom = 10;
constexpr int16_t kOpenSideOfList = 3;

int32_t Nearest(double v) {
    return platform::Round32(v);
}

// The list keeps whole rows below the separator: the gap above and below it, in pixels.
constexpr int kTateguListGapPx = 5;
constexpr int kTateguListFramePx = 4;

}  // namespace

// The group is exclusive, so one click fires this for the released ribbon as well as the pressed
// one; only the press rebuilds the list. SyncListToCurrentFitting sets categoryLocked_ to press a
// ribbon without that.
void TateguSelectForm::CategoryToggled(int index, bool pressed) {
    categoryRibbons_[size_t(index)]->update();
    if (!pressed || categoryLocked_) return;
    BuildCategoryList(static_cast<int16_t>(index));
    ApplyListSelection();
    DrawPictureList();
}

// Without the lock, valueChanged would draw the list once here and the caller would draw it again.
void TateguSelectForm::SetScrollQuietly(int value) {
    scrollLocked_ = true;
    scroll_->setValue(value);
    scrollLocked_ = false;
}

// The category must be in range. Only the list's state changes: the caller still has to apply the
// selection and draw.
void TateguSelectForm::BuildCategoryList(int16_t category) {
    const TateguCategory& c = TateguCategories()[size_t(category)];
    entries_.assign(c.entries.begin(), c.entries.end());
    selectedEntry_ = c.picked;
    SetupListScroll();
    SetScrollQuietly(0);
}

void TateguSelectForm::SetupListScroll() {
    platform::ImageCanvas& canvas = picList_->Canvas();
    // Rounds down to whole rows but keeps at least one: a height of 2460 twips gives 2460 / 1200 =
    // 2.
    visibleRows_ = static_cast<int16_t>(std::max<int32_t>(Nearest(canvas.ScaleHeight()) / kRowHeight, 1));
    scrollLocked_ = true;
    scroll_->setValue(0);
    // The largest scroll value puts the last entry in the last visible row: 10 entries in 4 rows
    // give 6. A list that fits gives 0.
    scroll_->setMaximum(std::max(EntryCount() - visibleRows_, 0));
    scroll_->setPageStep(visibleRows_);
    scrollLocked_ = false;
}

// Draws the visible rows from the entries, the scroll value and the current fitting's flags, so
// the symbols show the options now chosen. Changes nothing in the fitting.
void TateguSelectForm::DrawPictureList() {
    if (picList_ == nullptr) return;
    platform::ImageCanvas& canvas = picList_->Canvas();
    platform::CanvasState keep(canvas);
    canvas.Cls();
    planview::DrawContext ctx{canvas, painters_};
    ctx.ZoomX = kListZoom;
    ctx.ZoomY = kListZoom;
    const double w = static_cast<double>(ListWidth());
    const int16_t flags = editor_.CurTategu().Flags;
    for (int i = 0; i < visibleRows_; ++i) {
        const int j = scroll_->value() + i;
        if (j >= EntryCount()) break;
        const PictureListEntry& entry = entries_[size_t(j)];
        const double top = kRowHeight * i + 1;
        const double bottom = top + kRowHeight;
        canvas.Box(1, top, w, bottom, platform::Color{0});
        const std::string_view caption =
            TateguKinds()[size_t(entry.type)].captions[size_t(entry.variant - 1)];
        canvas.SetForeColor(0);
        canvas.SetCurrentX(static_cast<float>(((w + 1) - canvas.TextWidth(caption)) / 2));
        // Leaves a fifth of the text height free under the caption.
        canvas.SetCurrentY(static_cast<float>(bottom - 1.2 * canvas.TextHeight(caption)));
        canvas.Print(caption);
        const bool door = entry.type == 5 || entry.type == 6;
        const int32_t l = door ? 900 : 1000;
        const int32_t m = door ? 1600 : 500;
        // Sets the symbol's line above the caption. In the first row bottom is 1201: a door gets
        // 1201 + 57 - 396 = 862, another type 1201 + 18 - 396 = 823.
        const int32_t ys = static_cast<int32_t>(bottom) + Nearest(m / 28.0) - 396;
        const int32_t wi = static_cast<int32_t>(w);
        const planview::TateguSymbol symbol{
            entry.type, {(wi - l) / 2, ys}, {(wi + l) / 2, ys}, kOpenSideOfList, entry.variant, flags,
            0,          model::kNoRecord};
        // The white pass must come first, as the normal drawing goes over it.
        if (settings_.envTateguWhite) {
            ctx.TateguWhitePass = true;
            painters_.DrawTateguSymbol(ctx, symbol, 0);
            ctx.TateguWhitePass = false;
        }
        painters_.DrawTateguSymbol(ctx, symbol, 0);
        if (j == selectedEntry_) {
            // The selection frame: three pixels wide in the colour of an active title bar.
            const platform::Color frame = platform::Rgb(0, 84, 227);
            for (int k = 0; k < 3; ++k) {
                // Each turn moves the box one pixel inward, 0, 15 and 30 twips at 15 to the pixel,
                // so three thin boxes make one thick frame.
                const double d = canvas.ScaleX(k, platform::ScaleUnits::Pixels, platform::ScaleUnits::Twips);
                canvas.Box(1 + d, top + d, w - d, bottom - d, frame);
            }
        }
    }
    canvas.Refresh();
}

// Turns a height in twips into a row counted from 1, adds the scroll value and steps back to an
// index from 0. A click at 1300 gives 1 with rest 100, so row 2; scrolled by 3 the sum is 5 and
// entry 4 is picked.
void TateguSelectForm::ClickList(double y) {
    const int32_t py = Nearest(y);
    int32_t r = py / kRowHeight;
    const int32_t rest = py % kRowHeight;
    if (rest > 0) r += 1;
    if (rest < 0) r -= 1;
    // The list is a few pixels taller than its rows, so a click in that strip belongs to no row.
    if (r > visibleRows_) return;
    const int32_t sum = r + scroll_->value();
    // A click on the very top edge of an unscrolled list gives 0, which counts as the first entry.
    const int32_t k = sum == 0 ? 0 : sum - 1;
    if (k < 0 || k >= EntryCount()) return;
    selectedEntry_ = static_cast<int16_t>(k);
    ApplyListSelection();
    DrawPictureList();
}

// Carries the selected entry to the buttons and the editor as if the user had pressed them; an
// index outside the list does nothing.
void TateguSelectForm::ApplyListSelection() {
    if (selectedEntry_ < 0 || selectedEntry_ >= EntryCount()) return;
    const PictureListEntry e = entries_[size_t(selectedEntry_)];
    QAction* type = typeButtons_[size_t(e.type)];
    // A type already pressed is not chosen again, because ChooseType would release the option
    // ribbons.
    if (!type->isChecked()) {
        type->setChecked(true);
        ChooseType(TateguKinds()[size_t(e.type)].key);
    }
    // Must follow ChooseType, which presses the type's default leaf count; the entry's own variant
    // replaces it.
    leafButtons_[size_t(e.variant - 1)]->setChecked(true);
    ChooseLeaves(kLeafKeys[size_t(e.variant - 1)]);
}

// Shows the category, entry and row of the record's type and leaf count.
void TateguSelectForm::SyncListToCurrentFitting() {
    const model::TateguRecord& cur = editor_.CurTategu();
    const int16_t c = CategoryOfType(cur.Type);
    // An unlocked press would apply the category's default entry, overwriting the type and count
    // that are searched for below.
    categoryLocked_ = true;
    categoryRibbons_[size_t(c)]->setChecked(true);
    categoryLocked_ = false;
    BuildCategoryList(c);
    // If no entry matches, the category's own pick stays selected.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].type == cur.Type && entries_[i].variant == cur.Maisu)
            selectedEntry_ = static_cast<int16_t>(i);
    ApplyListSelection();
    // Scrolls just far enough to make the selection the last visible row: entry 7 with 4 rows
    // gives 4, so rows 4 to 7 show.
    if (selectedEntry_ >= visibleRows_) SetScrollQuietly(selectedEntry_ - visibleRows_ + 1);
    DrawPictureList();
}

// The list's width for the rows: its inner width less the scroll bar and the frame, in twips.
int32_t TateguSelectForm::ListWidth() {
    const platform::ImageCanvas& canvas = picList_->Canvas();
    const double bar =
        canvas.ScaleX(scroll_->width(), platform::ScaleUnits::Pixels, platform::ScaleUnits::Twips);
    return Nearest(canvas.ScaleWidth() - bar - 2);
}

// The list measures in twips on a form in pixels, so the symbols take the list's own scale, as the
// captions and row boxes do; the scroll bar stands at its right edge.
void TateguSelectForm::LayoutList() {
    platform::ImageCanvas& canvas = picList_->Canvas();
    canvas.Resize(picList_->size());
    canvas.SetContainerScaleMode(platform::ScaleUnits::Pixels);
    canvas.SetScaleMode(platform::ScaleUnits::Twips);
    const int bar = scroll_->sizeHint().width();
    scroll_->setGeometry(picList_->width() - bar, 0, bar, picList_->height());
}

// The list holds whole rows between the option separator and the palette's bottom; its left and
// width are the separator's.
void TateguSelectForm::PlaceList() {
    const int row = Nearest(
        picList_->Canvas().ScaleY(kRowHeight, platform::ScaleUnits::Twips, platform::ScaleUnits::Pixels));
    const int top = separator2_->geometry().center().y() + kTateguListGapPx;
    const int available = height() - top - kTateguListGapPx;
    // With rows of 80 pixels and 300 available, 84 fits and 300 / 80 gives 3 rows, a list 244
    // high. One row is kept even where there is no room.
    const int rows = row > 0 && row + kTateguListFramePx < available ? available / row : 1;
    picList_->setGeometry(separator2_->x(), top, separator2_->width(), row * rows + kTateguListFramePx);
}

void TateguSelectForm::resizeEvent(QResizeEvent* event) {
    // The base class goes first; PlaceList then measures from the separator and the new height.
    QWidget::resizeEvent(event);
    PlaceList();
}

// Loads a placed fitting into the controls. Pressing type, leaf and material buttons through
// setChecked does not run the Choose methods, so the record is not reset to a type's defaults
// while it is being read.
void TateguSelectForm::SetupModifyTategu() {
    model::TateguRecord& cur = editor_.CurTategu();
    SetTateguMaisu(cur.Maisu);
    SetTateguButton(cur.Type);
    // A copy, because the ribbon setters below send bits back to the editor as they change.
    const int16_t flags = cur.Flags;
    SetAmido((flags & 1) != 0);
    SetAmado((flags & 2) != 0, (flags & 16) != 0);
    SetAmadoType((flags & 16) != 0);
    SetHisashi((flags & 4) != 0);
    SetKousi((flags & 32) != 0);
    SetKinzoku(cur.Kinzoku != 0);
    LockPanel(false);
    // Must follow LockPanel(false), which ends by unlocking the sizes too.
    LockSize(true);
    SetTateguWidth(cur.Width);
    // Built from the record and not by KindId, which would read the material and leaf buttons.
    const int16_t kind = model::MakeTateguSyubetuID(
        cur.Type, cur.Kinzoku == 0 ? model::TateguMaterial::Wooden : model::TateguMaterial::Metal, cur.Maisu);
    FillHeightBox(kind, cur.Width);
    SetHight(cur.Height);
    SetUwaba(cur.Uwaba);
    SyncListToCurrentFitting();
    // Must follow LockPanel(false), which enabled every type button, the corner one included.
    SetModifyMode(true);
}

// Keeps the corner type from being chosen while a placed fitting is modified, and limits the
// materials to those its leaf count has. Switching off only gives the corner button back; the
// materials stay as they are.
void TateguSelectForm::SetModifyMode(bool on) {
    QAction* corner = typeButtons_[model::kTateguCornerDemado];
    if (!on) {
        corner->setEnabled(true);
        return;
    }
    corner->setEnabled(false);
    const model::TateguRecord& cur = editor_.CurTategu();
    MaterialsForLeaves(cur.Type, cur.Maisu);
}

}  // namespace fittings
