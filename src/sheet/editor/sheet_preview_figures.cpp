/*
 * Places figures on the sheet from the preview bar and the placement menu. Toolbar3_ButtonClick
 * turns a key into a floor plan, a perspective frame or a site command, all under one busy scope
 * and one fresh print builder, and the two site menu entries run that same click. The picture
 * entry works apart from it: it reads the file first and touches the store once the picture has a
 * usable size. Both the perspective and the picture save an undo point before they add their
 * element.
 */
#include "sheet/editor/sheet_preview_figures.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cmath>
#include <optional>
#include <string>

#include "editor/command_keys.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_heimen_fig.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_site_commands.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// A picture that says nothing of its resolution is taken at the screen's 96 dpi.
constexpr double kDefaultDotsPerInch = 96.0;
constexpr double kMetresPerInch = 0.0254;
constexpr double kTwipsPerInch = 1440.0;

// The destructor ends the busy state, so every return from the click enables the window again. It
// cannot be copied, since a copy's end would clear the state too early.
class PreviewBusyScope {
  public:
    explicit PreviewBusyScope(SheetView& view) : view_(view) { view_.SetBusy(true); }
    ~PreviewBusyScope() { view_.SetBusy(false); }
    PreviewBusyScope(const PreviewBusyScope&) = delete;
    PreviewBusyScope& operator=(const PreviewBusyScope&) = delete;

  private:
    SheetView& view_;
};

// Files keep their resolution in whole dots per metre; a resolution is meant in whole dots per inch.
int32_t PictureTwipsOf(int pixels, int dotsPerMetre) {
    // Rounding to whole dpi undoes the loss in the file: 300 dpi is stored as 11811 dots per
    // metre, which comes back as 299.9994 and is taken as 300. A picture 600 pixels wide then
    // measures 600 * 1440 / 300 = 2880 twips, two inches.
    const double stored = std::nearbyint(dotsPerMetre * kMetresPerInch);
    const double dpi = stored > 0 ? stored : kDefaultDotsPerInch;
    return static_cast<int32_t>(std::nearbyint(pixels * kTwipsPerInch / dpi));
}

platform::Status PlacePers(SheetWindow& w) {
    const print::ViewImageRect& e = w.services.print.ViewImageExtents[4];
    // Nothing has drawn a perspective yet: there is no size to give the frame.
    if (e.left == e.right || e.top == e.bottom) return {};
    model::SheetStore& store = w.plan.sheet;
    // Saved after the size test, so a click with no perspective to place adds no undo step.
    sheet::SaveSheetUndoPoint(store);
    const model::SheetEntryIndex area = sheet::AddSheetArea(store, {e.left, e.top}, {e.right, e.bottom});
    if (area != model::kNoSheetEntry) sheet::SetSheetElementAttr(store, area, kFigPers);
    return AllDraw(w);
}

}  // namespace

// The inverse of a single-precision scale is not exactly whole, so it is rounded before the
// comparisons: 0.02f gives 50 and code -1, which the mask turns into 15. Zero, a negative scale
// and NaN all fail the first test and give 0.
int16_t SheetScaleCode(float sheetScale) {
    if (!(sheetScale > 0)) return 0;
    const double n = std::nearbyint(1.0 / static_cast<double>(sheetScale));
    int16_t code = 0;
    if (n == 50)
        code = -1;
    else if (n == 75)
        code = 4;
    else if (n == 150)
        code = 1;
    else if (n == 200)
        code = 2;
    else if (n == 250)
        code = 3;
    return static_cast<int16_t>(code & 0xF);
}

// Keep this list in step with Toolbar3_ButtonClick: the click handles the first five keys itself
// and hands the last three on to SiteToolbarClick.
bool PreviewFigureHasCommand(std::string_view key) {
    for (std::string_view known : {keys::kOption, keys::k1F, keys::k2F, keys::k3F, editor::keys::kPers,
                                   keys::kShikichiMenseki, keys::kShikichi, keys::kGaiheki})
        if (key == known) return true;
    return false;
}

platform::Status Toolbar3_ButtonClick(SheetPalette& p, std::string_view key) {
    SheetWindow& w = p.pw.window;
    if (key == keys::kOption) {
        if (p.dialogs.options) p.dialogs.options(1);
        return {};
    }
    // Built after the options branch, so the dialog opens with the window still enabled. The
    // builder is declared second and so given back first, before the window is enabled.
    const PreviewBusyScope busy(w.view);
    const print::FreshBuilderScope builder(w.services.output);
    const bool floor = key == keys::k1F || key == keys::k2F || key == keys::k3F;
    if (floor && w.services.calcZumenExtents) w.services.calcZumenExtents();
    // Ten times the scale's denominator: a sheet at 1/50 gives 500.
    if (key == editor::keys::kPers)
        w.services.print.FigureSettings.FigRitumenScale10 =
            static_cast<int32_t>(std::nearbyint(10.0 / static_cast<double>(w.state.job.SheetScale)));
    const int16_t code = SheetScaleCode(w.state.job.SheetScale);
    // The key's second character is the floor digit; the test above lets through just the three
    // floor keys.
    if (floor) return MakeHeimenFig(w, static_cast<int16_t>(key[1] - '0'), code);
    if (key == editor::keys::kPers) return PlacePers(w);
    if (std::optional<platform::Status> site = SiteToolbarClick(w, key)) return *site;
    return {};
}

platform::Status mnuHaichi_GazouFile_Click(SheetPalette& p) {
    SheetWindow& w = p.pw.window;
    const std::string path = w.services.prompt.ChooseOpenFile("", "", kPictureFilter);
    if (path.empty()) return {};
    if (!p.view.RibbonValue(0)) SetRibbon(p, 0, true);
    QImageReader reader(QString::fromStdString(path));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        w.services.prompt.Message(kPictureNotPlaced, platform::PromptIcon::Warning,
                                  platform::PromptButtons::Ok, kPictureNotPlacedTitle);
        return {};
    }
    const int32_t width = PictureTwipsOf(picture.width(), picture.dotsPerMeterX());
    const int32_t height = PictureTwipsOf(picture.height(), picture.dotsPerMeterY());
    if (width <= 0 || height <= 0) return {};
    model::SheetStore& store = w.plan.sheet;
    // By now the picture is read and has a size, so a cancelled choice or an unreadable file
    // leaves neither an undo step nor a lost selection.
    sheet::SaveSheetUndoPoint(store);
    sheet::UnselectSheetLayer(store, store.CurSheetLayer);
    const model::SheetEntryIndex image =
        sheet::AddSheetImage(store, w.services.options.pictures, {0, 0}, width, height, path, picture);
    if (image == model::kNoSheetEntry) {
        w.services.prompt.Message(kPictureNotPlaced, platform::PromptIcon::Warning,
                                  platform::PromptButtons::Ok, kPictureNotPlacedTitle);
        // The old selection is already cleared, so this path redraws as well.
        return AllDraw(w);
    }
    sheet::SelectSheetElement(store, image, sheet::OnOff::On);
    // The marks are made from the selection, so they follow it and come before the redraw.
    RemakeSelectMark(p.pw);
    return AllDraw(w);
}

platform::Status mnuHaichi_MensekiHyou_Click(SheetPalette& p) {
    return Toolbar3_ButtonClick(p, keys::kShikichiMenseki);
}

platform::Status mnuHaichi_Shikichi_Click(SheetPalette& p) {
    return Toolbar3_ButtonClick(p, keys::kShikichi);
}

}  // namespace sheet_editor
