// The marked faces drawn over a finished picture (a red outline and a red backward-diagonal hatch),
// and the crease angle that tells an elevation's outline pass where one surface meets another.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_types.h"
#include "threed/render/renderer.h"

namespace threed::render {

namespace {

// The canvas's mode, pen and brush as they were, back when the overlay ends.
class CanvasStateGuard {
  public:
    // The members are set in declaration order, and SetBkMode both switches to transparent and
    // returns the mode to put back.
    explicit CanvasStateGuard(platform::Canvas& canvas)
        : canvas_(canvas),
          pen_(canvas.CurrentPen()),
          brush_(canvas.CurrentBrush()),
          mode_(canvas.SetBkMode(platform::BkMode::Transparent)) {}
    ~CanvasStateGuard() {
        canvas_.SelectPen(pen_);
        canvas_.SelectBrush(brush_);
        canvas_.SetBkMode(mode_);
    }
    // A copy would restore the canvas a second time, at the end of its own life.
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

  private:
    platform::Canvas& canvas_;
    platform::Pen pen_;
    platform::Brush brush_;
    platform::BkMode mode_;
};

// The clamp comes before the cast because a float outside the int range has no defined conversion.
// Halves go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t Pixel(float v) {
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, -1.0e9f, 1.0e9f)));
}

}  // namespace

// Works from the screen points and projected vertices as they stand, so it belongs after the frame
// they were made for. A target without a canvas is left alone.
void Renderer::DrawMarkedPlanes() {
    if (Buffers.Target == nullptr) return;
    platform::Canvas* canvas = Buffers.Target->DrawingCanvas();
    if (canvas == nullptr) return;
    {
        // The inner block ends the guard before the refresh below, so the canvas has its old state
        // back by then.
        CanvasStateGuard guard(*canvas);
        platform::Pen pen;
        pen.type = platform::PenType::Cosmetic;
        pen.style = platform::PenStyle::Solid;
        pen.width = 1;
        pen.color = platform::Rgb(255, 0, 0);
        canvas->SelectPen(pen);
        canvas->SelectBrush(platform::Brush{platform::BrushStyle::Hatched, platform::HatchStyle::BDiagonal,
                                            platform::Rgb(255, 0, 0)});
        // The shadow volumes above the count are never drawn.
        for (int32_t i = Scene::PlaneBase; i < scene_.PlaneCount; ++i) {
            const Plane3& p = scene_.Planes[static_cast<size_t>(i)];
            if (p.Frame.ScreenPointCount <= 0 || (p.Flags & Marked) == 0) continue;
            // An index outside the vertex table gives null. Such a corner is left out of the
            // outline, but a bad last corner skips the whole face, since the path starts there.
            const auto at = [this, &p](int32_t k) -> const ProjVertex* {
                const int32_t v = p.Frame.ScreenPoints[static_cast<size_t>(k)];
                if (v < 0 || v >= static_cast<int32_t>(Projection.ProjVertices.size())) return nullptr;
                return &Projection.ProjVertices[static_cast<size_t>(v)];
            };
            const int32_t n = std::min<int32_t>(p.Frame.ScreenPointCount,
                                                static_cast<int32_t>(p.Frame.ScreenPoints.size()));
            if (n <= 0) continue;
            const ProjVertex* lastPoint = at(n - 1);
            if (lastPoint == nullptr) continue;
            canvas->BeginPath();
            // Starting at the last corner makes the first line the closing side: for four corners
            // the path runs 3, 0, 1, 2, 3.
            canvas->MoveToEx(Pixel(lastPoint->x), Pixel(lastPoint->y));
            for (int32_t k = 0; k < n; ++k)
                if (const ProjVertex* v = at(k)) canvas->LineTo(Pixel(v->x), Pixel(v->y));
            canvas->CloseFigure();
            canvas->EndPath();
            canvas->StrokeAndFillPath();
        }
    }
    Buffers.Target->Refresh();
}

// Gives 0 for the same plane, kSurfaceCrease where two surfaces surely differ, and otherwise the
// angle between the normals in radians. A missing plane, such as the -1 of an empty column, counts
// as a different surface.
float Renderer::PlaneCreaseAngle(int32_t a, int32_t b) const {
    if (a == b) return 0.0f;
    const std::vector<Plane3>& planes = scene_.Planes;
    const auto valid = [&planes](int32_t i) { return i >= 0 && static_cast<size_t>(i) < planes.size(); };
    if (!valid(a) || !valid(b)) return kSurfaceCrease;
    const Plane3& pa = planes[static_cast<size_t>(a)];
    const Plane3& pb = planes[static_cast<size_t>(b)];
    if ((pa.HasVertexNormals & pb.HasVertexNormals) != 0) return 0.0f;
    // Parallel faces at different depths have equal normals and would give angle 0; offsets of 100
    // and 120 differ by more than 5 and so count as a crease.
    if (std::abs(pa.PlaneD - pb.PlaneD) > 5) return kSurfaceCrease;
    if (pa.TextureIndex != pb.TextureIndex) return kSurfaceCrease;
    // Rounding can push the product of unit normals slightly past 1, which would put a negative
    // number under the root. Opposite normals give -1 and, through abs, the angle 0.
    const double c =
        std::clamp(pa.NormalY * pb.NormalY + pa.NormalX * pb.NormalX + pa.NormalZ * pb.NormalZ, -1.0, 1.0);
    // The angle between the planes folded into 0..pi/2; perpendicular normals give pi/2.
    return static_cast<float>(std::atan2(std::sqrt(1.0 - c * c), std::abs(c)));
}

}  // namespace threed::render
