/*
 * Ties the renderer to its target and keeps viewport, row buffers and band layout in step with the
 * target's size. Attaching sets up a fresh view and camera, while resizing scales the existing
 * view and leaves the camera alone. Both check everything before changing anything, then size the
 * rows and lay out the bands. Finished bands later leave through OutputBand, which relies on that
 * layout.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/numbers.h"
#include "threed/render/renderer.h"

namespace threed::render {

namespace {

// The sum of a minimum and a maximum halved towards zero; an empty scene (maxima below minima) gives 0.
int32_t Centre(int32_t min, int32_t max) {
    return static_cast<int32_t>((int64_t{min} + max) / 2);
}

// Empty when either side does not fit 16 bits, because the viewport stores its edges as int16_t.
std::optional<QSize> TargetSize(const RenderTarget& target) {
    const QSize size = target.PixelSize();
    if (!platform::ToInt16(size.width()) || !platform::ToInt16(size.height())) return std::nullopt;
    return size;
}

platform::Error TooLarge(QSize size) {
    return platform::Error("render target of " + std::to_string(size.width()) + " x " +
                           std::to_string(size.height()) + " pixels does not fit 16 bits");
}

}  // namespace

Renderer::Renderer(Scene& scene) : scene_(scene) {
    ResetForNewScene();
    scene_.SetRenderState(this);
}

// Unregisters from the scene, which is held by reference and so must outlive the renderer.
Renderer::~Renderer() {
    scene_.SetRenderState(nullptr);
}

void RenderEffects::ResetForNewScene() {
    BackPictureMode = 0;
    SkyColors = {100, 150, 200, 50, 200, 150};
    LightVector = {-2, 3, 3};
}

// The focal width starts equal to the view width. Centres drop the half pixel: a width of 641
// gives 320.
void RenderViewport::Fill(int16_t width, int16_t height) {
    ViewLeft = 0;
    ViewTop = 0;
    ViewRight = width;
    ViewBottom = height;
    ViewCentreX = static_cast<int16_t>((ViewRight + ViewLeft) / 2);
    ViewCentreY = static_cast<int16_t>((ViewBottom + ViewTop) / 2);
    FocalWidth = static_cast<int16_t>(ViewRight - ViewLeft);
}

// Leaves one element in each buffer, so indexing at 0 stays valid. OutputBand then finds
// FramePixels too short for any target wider than one pixel and sends nothing.
void FrameBuffers::ResetRows() {
    DepthRow.assign(1, 0);
    PlaneRow.assign(1, 0);
    ColumnPlanes.assign(1, 0);
    ColumnMarks.assign(1, 0);
    FramePixels.assign(1, 0);
}

void FrameBuffers::SizeRows(int32_t width, int32_t planeExtra) {
    // A width of -1 wraps to the largest size_t, and adding 2 wraps back to 1 element. A width of
    // 640 gives 642.
    const size_t columns = static_cast<size_t>(std::max<int32_t>(width, -1));
    DepthRow.assign(columns + 2, 0);
    PlaneRow.assign(columns + static_cast<size_t>(planeExtra), 0);
}

void FrameBuffers::SetupBands(bool dropShadows) {
    // Every row offset inside a band stays below 32000 (the span kernels' 16-bit offset), yet a
    // band always holds a row.
    BandRows = std::clamp(32000 / (std::max(TargetWidth, 0) + 1), 1, 100);
    // Shadows cap a band at 10 rows. A target 1920 wide gets 32000 / 1921 = 16 rows without them
    // and 10 with them; one 100 wide reaches the limit of 100.
    if (dropShadows) BandRows = std::min(BandRows, 10);
    BandStride = TargetWidth;
    BandRowOffset = 0;
    Band = BandHeader{TargetWidth, -BandRows};
}

// The height is stored even when nothing is sent.
void FrameBuffers::OutputBand(int32_t left, int32_t lastRow, int32_t rows) {
    Band.Height = -rows;
    if (Target == nullptr || rows <= 0 || left < 0 || left >= TargetWidth) return;
    // The band holds `rows` rows of TargetWidth pixels from its start; a shorter buffer sends nothing.
    if (int64_t{rows} * TargetWidth > static_cast<int64_t>(FramePixels.size())) return;
    // lastRow is the band's bottom row: 99 with 40 rows puts the top at 60. Columns before left
    // are skipped in source and target alike, so the stride stays the full width.
    Target->CopyBand(left, lastRow - rows + 1, TargetWidth - left, rows, TargetWidth,
                     FramePixels.data() + left);
}

void ScanEdgeTable::Reset(int32_t capacity) {
    ScanEdgeCapacity = capacity;
    // One extra element makes the capacity itself a valid index.
    ScanEdges.assign(static_cast<size_t>(ScanEdgeCapacity) + 1, ScanEdge{});
    ScanEdgeExtras.assign(static_cast<size_t>(ScanEdgeCapacity) + 1, ScanEdgeExtra{});
    ScanEdgeCount = 0;
}

void Renderer::ResetForNewScene() {
    Effects.ResetForNewScene();
    Edges.Reset(kScanEdgeCapacityAfterReset);
    Buffers.ResetRows();
}

// A failed attach leaves the previous target and view in place, since the size is checked before
// the first assignment.
platform::Status Renderer::AttachRenderTarget(RenderTarget* target) {
    if (target == nullptr) return platform::Error("no render target");
    const std::optional<QSize> size = TargetSize(*target);
    if (!size) return TooLarge(target->PixelSize());
    Buffers.Target = target;
    Viewport.Fill(static_cast<int16_t>(size->width()), static_cast<int16_t>(size->height()));
    Camera.LookAt = {Centre(scene_.ModelMinX, scene_.ModelMaxX), kEyeHeightAfterAttach,
                     Centre(scene_.ModelMinZ, scene_.ModelMaxZ)};
    Camera.ViewAngle = 0;
    Camera.EyeDistance = kEyeDistanceAfterAttach;
    Buffers.SizeRows(Viewport.FocalWidth, 2);
    Buffers.TargetWidth = size->width();
    Buffers.TargetHeight = size->height();
    // Must follow the TargetWidth assignment, from which the band size is computed. The shadow
    // mode is read at this moment too.
    SetupBandOutput();
    return {};
}

platform::Status Renderer::ResizeRenderTarget(RenderTarget* target) {
    if (target == nullptr) return platform::Error("no render target");
    const std::optional<QSize> size = TargetSize(*target);
    if (!size) return TooLarge(target->PixelSize());
    const int32_t oldWidth = Viewport.ViewRight - Viewport.ViewLeft;
    const int32_t oldHeight = Viewport.ViewBottom - Viewport.ViewTop;
    // A view that has no extent yet offers nothing to scale from, and the factors below would
    // divide by zero.
    if (oldWidth == 0 || oldHeight == 0)
        return platform::Error("a view of no width or height cannot be resized");
    // From 400 to 800 pixels wide, kx is 2: centre 200 becomes 400 and focal width 400 becomes
    // 800. Height affects only the vertical centre.
    const double kx = double(size->width()) / oldWidth;
    const double ky = double(size->height()) / oldHeight;
    // The scaled values come from the old viewport, so all three are computed and checked before
    // any field is overwritten.
    const std::optional<int16_t> centreX = platform::ToInt16(Viewport.ViewCentreX * kx);
    const std::optional<int16_t> focal = platform::ToInt16(kx * Viewport.FocalWidth);
    const std::optional<int16_t> centreY = platform::ToInt16(Viewport.ViewCentreY * ky);
    if (!centreX || !focal || !centreY) return platform::Error("the resized view does not fit 16 bits");
    Buffers.Target = target;
    Viewport.ViewLeft = 0;
    Viewport.ViewTop = 0;
    Viewport.ViewRight = static_cast<int16_t>(size->width());
    Viewport.ViewBottom = static_cast<int16_t>(size->height());
    Viewport.ViewCentreX = *centreX;
    Viewport.FocalWidth = *focal;
    Viewport.ViewCentreY = *centreY;
    Buffers.DepthRow.assign(static_cast<size_t>(std::max<int32_t>(Viewport.FocalWidth, -1)) + 2, 0);
    Buffers.PlaneRow.assign(static_cast<size_t>(std::max<int32_t>(Viewport.FocalWidth, -1)) + 2, 0);
    Buffers.TargetWidth = size->width();
    Buffers.TargetHeight = size->height();
    SetupBandOutput();
    return {};
}

void Renderer::SetupBandOutput() {
    Buffers.SetupBands(Shadow.DropShadowMode != 0);
}

void Renderer::OutputBand(int32_t left, int32_t lastRow, int32_t rows) {
    Buffers.OutputBand(left, lastRow, rows);
}

void Renderer::StopRendering() {
    Status.Stop();
}

}  // namespace threed::render
