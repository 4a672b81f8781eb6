// Regions and clipping on a canvas.
#include "platform/canvas.h"
#include "platform/canvas_log_line.h"

namespace platform {
namespace {

// A metafile's picture is what was drawn, not its reference device: with no clip region it may be
// drawn anywhere, as far as its records reach.
constexpr int32_t kFarInMetafile = 1 << 24;

}  // namespace

CanvasRegion Canvas::UnclippedArea() const {
    if (device_.Kind() == DeviceKind::Metafile)
        return CanvasRegion::FromRect(-kFarInMetafile, -kFarInMetafile, kFarInMetafile, kFarInMetafile);
    return CanvasRegion::FromRect(0, 0, PixelWidth(), PixelHeight());
}

// ---- Regions and clipping ------------------------------------------------------------------------

void Canvas::FillRgn(const CanvasRegion& region, const Brush& brush) {
    if (Recording()) {
        Record((LogLine("FillRgn") << brush).Take());
    }
    FillWith(region.Path(), brush);
}

void Canvas::SelectClipRgn(const CanvasRegion* region) {
    if (Recording()) Record(region ? "SelectClipRgn region" : "SelectClipRgn none");
    if (region) {
        clip_ = *region;
    } else {
        clip_.reset();
    }
    device_.SetClip(clip_ ? std::optional<QPainterPath>(clip_->Path()) : std::nullopt);
}

void Canvas::ExtSelectClipRgn(const CanvasRegion* region, RegionCombine mode) {
    if (Recording()) Record((LogLine("ExtSelectClipRgn") << static_cast<int32_t>(mode)).Take());
    if (mode == RegionCombine::Copy || !region) {
        if (mode == RegionCombine::Copy) {
            clip_ = region ? std::optional<CanvasRegion>(*region) : std::nullopt;
            device_.SetClip(clip_ ? std::optional<QPainterPath>(clip_->Path()) : std::nullopt);
        }
        return;
    }
    if (!clip_ && mode == RegionCombine::And &&
        UnclippedArea().BoundingRect().contains(region->BoundingRect())) {
        // Inside the device, the region is its own intersection with the device: the path arithmetic,
        // dearer than what a room draws under it, is skipped.
        clip_ = *region;
    } else {
        CanvasRegion current = clip_ ? *clip_ : UnclippedArea();
        clip_ = current.Combined(*region, mode);
    }
    device_.SetClip(clip_->Path());
}

void Canvas::IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (Recording()) {
        Record((LogLine("IntersectClipRect") << DevicePoint{left, top} << DevicePoint{right, bottom}).Take());
    }
    CanvasRegion box = CanvasRegion::FromRect(left, top, right, bottom);
    CanvasRegion current = clip_ ? *clip_ : UnclippedArea();
    clip_ = current.Combined(box, RegionCombine::And);
    device_.SetClip(clip_->Path());
}

}  // namespace platform
