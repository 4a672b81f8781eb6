// One whole render into the attached target: light and tables, the drop-shadow volumes when asked,
// the transform, every visible plane's edges, the rows, then the marked faces over the picture and,
// in debug mode, the one marked face that faces the eye with its corners and texture axis.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/canvas_types.h"
#include "threed/render/renderer.h"

namespace threed::render {

namespace {

// The window's pointer busy for the render, as it was afterwards.
class BusyPointer {
  public:
    // A null pointer is allowed and makes the guard do nothing. Otherwise the destructor ends the
    // busy state on every way out of the render, exceptions included.
    explicit BusyPointer(RenderPointer* pointer) : pointer_(pointer) {
        if (pointer_ != nullptr) pointer_->SetBusy(true);
    }
    ~BusyPointer() {
        if (pointer_ != nullptr) pointer_->SetBusy(false);
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    RenderPointer* pointer_;
};

// The canvas's scale mode and colour as they were, back when the overlay ends.
class TextStateGuard {
  public:
    explicit TextStateGuard(platform::Canvas& canvas)
        : canvas_(canvas), mode_(canvas.ScaleMode()), fore_(canvas.ForeColor()) {}
    // Colour and scale mode come back, but the current drawing position stays where the overlay
    // left it.
    ~TextStateGuard() {
        canvas_.SetForeColor(fore_);
        canvas_.SetScaleMode(mode_);
    }
    TextStateGuard(const TextStateGuard&) = delete;
    TextStateGuard& operator=(const TextStateGuard&) = delete;

  private:
    platform::Canvas& canvas_;
    platform::ScaleUnits mode_;
    platform::Color fore_;
};

// Adding as doubles avoids integer overflow. Under the default rounding mode halves go to the even
// number: 1 and 2 give 2, and 2 and 3 also give 2.
int32_t HalfSum(int32_t min, int32_t max) {
    return static_cast<int32_t>(std::nearbyint((double(min) + double(max)) / 2));
}

std::string Number(float v) {
    return std::to_string(static_cast<int64_t>(std::nearbyint(v)));
}

}  // namespace

void Renderer::PrepareFrameLight() {
    ResetScanEdgeHeads();
    SetUpLight();
}

void Renderer::RenderModelView(int16_t angleDegrees) {
    // Without a target the call ends before the pointer turns busy or any camera state changes.
    if (Buffers.Target == nullptr) return;
    BusyPointer busy(Pointer);
    PrepareRender(angleDegrees);
    (void)DrawFrame(0, Viewport.ViewBottom);
    // A stopped render skips the marked faces, yet the debug overlay is still drawn over the rows
    // that were finished.
    if (Status.RenderStopped == 0) DrawMarkedPlanes();
    if (DebugMode) DrawDebugOverlay();
    // Shrinks the per-column tables that PrepareRender sized for a parallel view; in perspective
    // it did not touch them.
    if (Camera.PersProjection == 0) {
        Buffers.ColumnPlanes.assign(1, 0);
        Buffers.ColumnMarks.assign(1, 0);
    }
}

void Renderer::PrepareRender(int16_t angleDegrees) {
    // Only this angle arrives in degrees: 90 becomes about 1.5708. ViewAngleX is used directly as
    // radians. The sines and cosines must be set before ViewTransform and the plane mapping use
    // them.
    Camera.ViewAngle = angleDegrees * 3.1415927 / 180;
    Projection.ViewCos = std::cos(Camera.ViewAngle);
    Projection.ViewSin = std::sin(Camera.ViewAngle);
    Projection.ViewCosX = std::cos(Camera.ViewAngleX);
    Projection.ViewSinX = std::sin(Camera.ViewAngleX);
    PrepareFrameLight();

    Scene& s = scene_;
    // Both counts are saved because building shadow volumes may raise them, and they are put back
    // further down.
    const int32_t planeCount = s.PlaneCount;
    const int32_t vertexCount = s.VertexCount;
    Projection.RenderPlaneCount = planeCount;
    if (Shadow.DropShadowMode != 0 && Effects.ShadingOn != 0) {
        // Without soft shading, drop shadows move the look-at point to the middle of the model in
        // x and z, replacing what was set before. Its height stays.
        if (Effects.SoftShadeMode == 0) {
            Camera.LookAt.x = HalfSum(s.ModelMinX, s.ModelMaxX);
            Camera.LookAt.z = HalfSum(s.ModelMinZ, s.ModelMaxZ);
        }
        if (Shadows != nullptr) Shadows->MakeShadowVolumes();
        // Read again to take in the appended volumes. With 200 planes and 12 volumes this is 212,
        // while PlaneCount later returns to 200.
        Projection.RenderPlaneCount = s.PlaneCount;
    }
    Shadow.ShadowPassActive = Shadow.DropShadowMode == -1 ? -1 : 0;
    ViewTransform();
    // The shadow volumes stay only as records above the count.
    s.PlaneCount = planeCount;
    // Runs to RenderPlaneCount, so the volumes get edges too. Hidden planes and those without
    // screen points are skipped, and a plane whose edges fail is passed over so the rest are still
    // drawn.
    for (int32_t i = 0; i < Projection.RenderPlaneCount && static_cast<size_t>(i) < s.Planes.size(); ++i) {
        const Plane3& p = s.Planes[static_cast<size_t>(i)];
        if (p.Frame.ScreenPointCount > 0 && (p.Flags & Hidden) == 0) (void)MakePlaneEdges(i);
    }
    const bool parallel = Camera.PersProjection == 0;
    if (parallel) {
        // Both border columns count: a view from 0 to 640 gets 641 entries. A right edge left of
        // the left edge still gives one.
        const size_t columns = static_cast<size_t>(std::max(Viewport.ViewRight - Viewport.ViewLeft, 0)) + 1;
        Buffers.ColumnPlanes.assign(columns, -1);
        Buffers.ColumnMarks.assign(columns, -1);
    }
    Projection.RenderRight = Viewport.ViewRight;
    Projection.RenderBottom = Viewport.ViewBottom;
    Projection.RenderCentreX = Viewport.ViewCentreX;
    Projection.RenderCentreY = Viewport.ViewCentreY;
    Projection.FocalDistance = Viewport.FocalWidth;
    // Put back only after the transform and the edge loop, so that vertices added for the volumes
    // remain within the count until then.
    s.VertexCount = vertexCount;
}

// Empty means the question does not apply: an index out of range, a hidden plane or one without
// corners. DrawDebugOverlay treats that as not facing.
std::optional<bool> Renderer::PlaneFacesEye(int32_t plane) const {
    if (plane < 0 || static_cast<size_t>(plane) >= scene_.Planes.size()) return std::nullopt;
    const Plane3& p = scene_.Planes[static_cast<size_t>(plane)];
    if ((p.Flags & Hidden) != 0 || p.CornerCount <= 0) return std::nullopt;
    const float sine = static_cast<float>(Projection.ViewSin),
                cosine = static_cast<float>(Projection.ViewCos);
    const float nx = static_cast<float>(p.NormalX), ny = static_cast<float>(p.NormalY);
    const float nz = static_cast<float>(p.NormalZ);
    // A parallel view needs only the horizontal part of the normal. At angle 0 the test is -nz <=
    // 0, so nz = 1 faces the eye, nz = -1 does not, and an edge-on plane counts as facing.
    if (Camera.PersProjection == 0) return sine * nx - cosine * nz <= 0;
    const float w = Viewport.FocalWidth, d = static_cast<float>(p.PlaneD);
    const float lookAtN =
        float(Camera.LookAt.x) * nx + float(Camera.LookAt.y) * ny + float(Camera.LookAt.z) * nz;
    return std::abs(sine * (nx * (w - 2 * d)) + cosine * (nz * (2 * d - w)) + 2 * (d + lookAtN)) >= 0.1f;
}

void Renderer::DrawDebugOverlay() {
    if (Buffers.Target == nullptr) return;
    platform::Canvas* canvas = Buffers.Target->DrawingCanvas();
    if (canvas == nullptr) return;
    int32_t found = -1, passing = 0;
    for (int32_t i = Scene::PlaneBase; i < scene_.PlaneCount; ++i) {
        if ((scene_.Planes[static_cast<size_t>(i)].Flags & Marked) == 0) continue;
        if (PlaneFacesEye(i).value_or(false)) {
            found = i;
            ++passing;
        }
    }
    // The overlay describes a single plane, so with none or several passing nothing is drawn and
    // the canvas stays untouched.
    if (passing != 1) return;
    const Plane3& p = scene_.Planes[static_cast<size_t>(found)];
    // Corner and axis indices may lie outside the projected table; such a vertex comes back empty
    // instead of being read.
    const auto projected = [this](int32_t v) -> std::optional<ProjVertex> {
        if (v < 0 || static_cast<size_t>(v) >= Projection.ProjVertices.size()) return std::nullopt;
        return Projection.ProjVertices[static_cast<size_t>(v)];
    };
    // Created after the last early return and before the first change, so it saves the caller's
    // settings and restores them at the end.
    TextStateGuard guard(*canvas);
    canvas->SetScaleMode(platform::ScaleUnits::Pixels);
    canvas->SetCurrentX(0);
    canvas->SetCurrentY(0);
    canvas->SetForeColor(platform::Rgb(255, 255, 255));
    canvas->Print("pn=" + std::to_string(found));
    // The first pass lists the corners with rounded screen positions; one without a projected
    // vertex still shows its number, such as "(7)". The second pass writes the numbers at the
    // corners themselves and leaves such vertices out.
    for (int32_t k = 0; k < p.CornerCount && static_cast<size_t>(k) < p.VertexIndices.size(); ++k) {
        const int32_t v = p.VertexIndices[static_cast<size_t>(k)];
        const std::optional<ProjVertex> at = projected(v);
        canvas->Print("(" + std::to_string(v) + ")" +
                      (at ? Number(at->x) + "," + Number(at->y) : std::string()));
    }
    for (int32_t k = 0; k < p.CornerCount && static_cast<size_t>(k) < p.VertexIndices.size(); ++k) {
        const int32_t v = p.VertexIndices[static_cast<size_t>(k)];
        if (const std::optional<ProjVertex> at = projected(v)) {
            canvas->SetCurrentX(at->x);
            canvas->SetCurrentY(at->y);
            canvas->Print("(" + std::to_string(v) + ")");
        }
    }
    const std::optional<ProjVertex> origin = projected(p.AxisOrigin);
    const std::optional<ProjVertex> end = projected(p.AxisEnd);
    // The axis line needs both ends, but the circle marking its start is drawn even when the other
    // end has no projection.
    if (origin && end) canvas->Line(origin->x, origin->y, end->x, end->y, platform::Rgb(0, 0, 255));
    if (origin) canvas->Circle(origin->x, origin->y, 4, platform::Rgb(255, 0, 0));
    Buffers.Target->Refresh();
}

}  // namespace threed::render
