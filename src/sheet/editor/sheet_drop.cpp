/*
 * Adds dropped parts and pictures to the current layer. Parts go through a scratch layer, from
 * which they are copied, moved and selected. Library images and foreign pictures share AddImage
 * and differ in where they hang and whether they become selected; DropForeignFile first filters
 * the files and reads the picture.
 */
#include "sheet/editor/sheet_drop.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/sheet_layer_slots.h"
#include "platform/capped_image.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_file.h"
#include "sheet/engine/sheet_transform.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

constexpr double kDropTwipsPerInch = 1440.0;
constexpr double kDropMetresPerInch = 0.0254;
constexpr double kDropDefaultDpi = 96.0;

// Pixels over dots per inch give inches, and an inch has 1440 twips: 96 pixels without a
// resolution make 1440. At 11811 dots per metre, about 300 dpi, 300 pixels make nearly the same.
double DropTwips(int pixels, int dotsPerMetre) {
    const double dpi = dotsPerMetre > 0 ? dotsPerMetre * kDropMetresPerInch : kDropDefaultDpi;
    return pixels * kDropTwipsPerInch / dpi;
}

int32_t DropRound(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

bool AddImage(SheetPointerWindow& pw, const QImage& picture, const std::string& path, double left, double top,
              bool select) {
    const PictureSize size = PictureSheetSize(picture);
    const int32_t w = DropRound(size.width);
    const int32_t h = DropRound(size.height);
    // Refuses a null picture, and one so small that a side rounds to 0, before the undo point is
    // taken.
    if (picture.isNull() || w <= 0 || h <= 0) return false;
    model::SheetStore& store = pw.store();
    sheet::SaveSheetUndoPoint(store);
    // Must precede the adding, so that the new image ends up as the only selected element.
    if (select) sheet::UnselectSheetLayer(store, store.CurSheetLayer);
    const model::SheetEntryIndex e = sheet::AddSheetImage(
        store, pw.window.services.options.pictures, {DropRound(left), DropRound(top)}, w, h, path, picture);
    if (select && e != model::kNoSheetEntry) {
        sheet::SelectSheetElement(store, e, sheet::OnOff::On);
        RemakeSelectMark(pw);
    }
    RedrawOrLog(pw.window, "drop redraw");
    return e != model::kNoSheetEntry;
}

}  // namespace

PictureSize PictureSheetSize(const QImage& picture) {
    // Each direction uses its own resolution, so a picture with unequal ones keeps its proportions
    // on paper.
    return {DropTwips(picture.width(), picture.dotsPerMeterX()),
            DropTwips(picture.height(), picture.dotsPerMeterY())};
}

LandingRect LandingRectAt(float x, float y, double width, double height) {
    return {x - width / 2, y - height / 2, width, height};
}

bool DropLibraryPart(SheetPointerWindow& pw, const std::string& path, float x, float y, double width,
                     double height) {
    model::SheetStore& store = pw.store();
    // Remembered because loading works on another layer; the page is made current again after the
    // load and once more after the scratch layer is released.
    const model::SheetLayerIndex page = store.CurSheetLayer;
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(store);
    sheet::PartSettings part;
    const bool read = static_cast<bool>(
        sheet::LoadSheetFile(store, path, scratch, pw.window.services.options.pictures, part));
    model::SetCurSheetLayer(store, page);
    if (read && store.LayerTable.Holds(page)) {
        sheet::SaveSheetUndoPoint(store);
        sheet::UnselectSheetLayer(store, page);
        model::BoundingBox box;
        // Measured on the scratch layer, where the part stands alone; on the page other elements
        // would widen the extent.
        sheet::GetSheetLayerExtent(store, scratch, box);
        sheet::SelectAllSheetLayer(store, scratch);
        sheet::CopySheetSelection(store, scratch, page, sheet::EntityCopy::Shared);
        // Brings the extent's left edge to x - width / 2: with box.min.x 200, x 1000 and width 300
        // the move is 650 and the edge lands at 850.
        sheet::MoveSheetSelection(store, static_cast<float>(x - box.min.x - width / 2),
                                  static_cast<float>(y - box.min.y - height / 2));
        RemakeSelectMark(pw);
    }
    // Runs after a failed load too, so no scratch layer is left behind.
    model::ReleaseSheetLayer(store, scratch);
    model::SetCurSheetLayer(store, page);
    RedrawOrLog(pw.window, "drop redraw");
    return read;
}

bool DropLibraryImage(SheetPointerWindow& pw, const std::string& path, const QImage& picture, float x,
                      float y) {
    const PictureSize size = PictureSheetSize(picture);
    return AddImage(pw, picture, path, x - size.width / 2, y - size.height / 2, true);
}

std::optional<std::string> AcceptedPictureFile(const std::vector<std::string>& files) {
    if (files.empty()) return std::nullopt;
    const std::string& first = files.front();
    const size_t dot = first.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    // "plan.JPG" gives "jpg". A dot that occurs only in a folder name, as in "a.b/plan", gives
    // "b/plan", which is refused like any unknown ending.
    std::string ext = first.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != "bmp" && ext != "jpg" && ext != "jpeg") return std::nullopt;
    return first;
}

bool DropForeignPicture(SheetPointerWindow& pw, const QImage& picture, const std::string& path, float x,
                        float y) {
    return AddImage(pw, picture, path, x, y, false);
}

bool DropForeignFile(SheetPointerWindow& pw, const std::vector<std::string>& files, float x, float y) {
    const std::optional<std::string> file = AcceptedPictureFile(files);
    // A file of another kind is passed over silently; only an accepted file that fails to read
    // brings up the message.
    if (!file) return false;
    const std::optional<QImage> picture = platform::ReadCappedImage(*file);
    if (!picture) {
        pw.window.services.prompt.Message(kInvalidPicture, platform::PromptIcon::Error);
        return false;
    }
    return DropForeignPicture(pw, *picture, *file, x, y);
}

}  // namespace sheet_editor
