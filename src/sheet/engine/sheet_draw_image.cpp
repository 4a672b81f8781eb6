// Sheet images: their pixels stretched onto the device, or the placeholder of an image without any.
#include <cmath>
#include <optional>

#include "platform/numbers.h"
#include "sheet/engine/sheet_draw_primitives.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_images.h"

namespace sheet {
namespace {

constexpr platform::Color kPlaceholderRed = 255;

// Pixels for the whole bitmap; a record whose sizes promise more than it holds (a damaged file) has
// none, so that nothing reads past them.
bool HasPixels(const model::SheetImage& r) {
    if (r.Pixels.size() <= 1 || r.PixelWidth <= 0 || r.PixelHeight <= 0) return false;
    return static_cast<uint64_t>(r.PixelWidth) * static_cast<uint64_t>(r.PixelHeight) <= r.Pixels.size();
}

void DrawPlaceholder(platform::Canvas& target, const model::SheetImage& r) {
    const double x1 = r.Pos.x;
    const double y1 = r.Pos.y;
    const double x2 = x1 + r.Width;
    const double y2 = y1 + r.Height;
    target.SetDrawStyle(platform::LineStyle::Dot);
    target.SetDrawWidth(1);
    target.Box(x1, y1, x2, y2, kPlaceholderRed);
    target.Line(x1, y1, x2, y2, kPlaceholderRed);
    target.Line(x2, y1, x1, y2, kPlaceholderRed);
}

std::optional<int32_t> DevicePixels(double v) {
    return platform::ToInt32(v);
}

void Stretch(platform::Canvas& target, const model::SheetImage& r) {
    using platform::ScaleUnits;
    const ScaleUnits mode = target.ScaleMode();
    const double left = mode == ScaleUnits::User ? target.ScaleLeft() : 0.0;
    const double top = mode == ScaleUnits::User ? target.ScaleTop() : 0.0;
    std::optional<int32_t> x = DevicePixels(target.ScaleX(r.Pos.x - left, mode, ScaleUnits::Pixels));
    std::optional<int32_t> y = DevicePixels(target.ScaleY(r.Pos.y - top, mode, ScaleUnits::Pixels));
    std::optional<int32_t> w = DevicePixels(std::fabs(target.ScaleX(r.Width, mode, ScaleUnits::Pixels)));
    std::optional<int32_t> h = DevicePixels(std::fabs(target.ScaleY(r.Height, mode, ScaleUnits::Pixels)));
    if (!x || !y || !w || !h) return;
    target.SetStretchBltMode(platform::StretchMode::ColorOnColor);
    platform::DibView dib{reinterpret_cast<const uint32_t*>(r.Pixels.data()), r.PixelWidth, r.PixelHeight};
    target.StretchDIBits(*x, *y, *w, *h, 0, 0, r.PixelWidth, r.PixelHeight, dib);
}

}  // namespace

void DrawSheetImage(platform::Canvas& target, model::SheetStore& store, const PictureFolders& folders,
                    int32_t image) {
    const model::SheetImage* r = SheetRecordAt(store.SheetImages, image);
    if (!r) return;
    // A picture that cannot be loaded leaves the record without pixels: its placeholder is drawn.
    if (r->Pixels.size() <= 1) ReloadSheetImage(store, image, folders);
    if (HasPixels(*r)) {
        Stretch(target, *r);
    } else {
        DrawPlaceholder(target, *r);
    }
}

}  // namespace sheet
