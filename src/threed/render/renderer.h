#pragma once
// The renderer of the run, beside the one scene, in parts that it owns: the camera, the viewport, the
// effects, the shadow state, the frame buffers (target, rows, band), the frame's projection, the
// scan-edge table, the span texturing and the render status. The scene's reset reaches it through
// SceneRenderState.
//
// Files by subject: render_target_state.cpp (attach, resize, bands, stop), view_settings.cpp (setters
// and saved views), view_transform.cpp (rotation, clipping, projection), plane_shading.cpp (light,
// texture planes, intensities), scan_edges.cpp (edge set-up and the active edge table), span_setup.cpp
// (one span into the band), frame_loop.cpp (the rows of a frame), marked_planes.cpp (the overlay and the
// crease angle), render_sequence.cpp (one whole render).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/result.h"
#include "rastel/rastel_abi.h"
#include "threed/model/scene_store.h"
#include "threed/render/render_hooks.h"
#include "threed/render/render_target.h"
#include "threed/render/render_view.h"
#include "threed/render/scan_edge.h"

namespace threed::render {

class RastelBinding;

// One vertex of the frame: view space times ViewPrescale, then (when z >= 1) pixel x, y and that depth.
struct ProjVertex {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct LookAtPoint {
    int32_t x = 0;
    int32_t y = 0;  // eye height
    int32_t z = 0;
};

struct SceneBounds {
    int32_t MinX = 0, MinY = 0, MinZ = 0;
    int32_t MaxX = 0, MaxY = 0, MaxZ = 0;
};

// The head of a band as the target receives it: TargetWidth wide, Height rows (negative: top-down).
struct BandHeader {
    int32_t Width = 0;
    int32_t Height = 0;
};

// Translucent, the bit of a texture's flag word that makes its planes a highlight, drawn last.
inline constexpr int16_t kTranslucentTexture = 0x0001;
// NoShade, the bit of a texture's flag word that keeps its planes at full light.
inline constexpr int16_t kNoShadeTexture = 0x0002;
// An outline is drawn between neighbouring pixels whose planes' crease angle is at least this.
inline constexpr float kOutlineCrease = 2.3f;
// The crease angle of planes of different surfaces, and of a plane beside the background.
inline constexpr float kSurfaceCrease = 3.14159f;
inline constexpr int32_t kScanEdgeCapacityAfterReset = 10000;
inline constexpr int32_t kEyeDistanceAfterAttach = 25000;
inline constexpr int32_t kEyeHeightAfterAttach = 500;

// Where the eye stands and how it projects.
struct RenderCamera {
    LookAtPoint LookAt;
    double ViewAngle = 0;   // radians
    double ViewAngleX = 0;  // elevation of the eye, radians
    int32_t EyeDistance = 0;
    int16_t PersProjection = -1;
    double ParallelScale = 1, ParallelScaleInv = 1;

    // A scale of 0 is refused; the scale stays as it was.
    platform::Status SetParallelScale(double scale);
};

// The rectangle of the target that the view fills, its centre and focal width.
struct RenderViewport {
    int16_t ViewLeft = 0, ViewTop = 0, ViewRight = 0, ViewBottom = 0;
    int16_t ViewCentreX = 0, ViewCentreY = 0;
    int16_t FocalWidth = 0;

    // The whole of a target of the size, centred, focal width its width.
    void Fill(int16_t width, int16_t height);
    int32_t Width() const { return ViewRight - ViewLeft; }
    int32_t Height() const { return ViewBottom - ViewTop; }
};

// Light, shading, depth cueing and the background of the frame.
struct RenderEffects {
    int16_t DepthEffectOn = 0;
    int32_t DepthBegin = 5000, DepthDistance = 5000;
    int16_t ShadingOn = 0;
    std::array<double, 3> LightVector{-2, 3, 3};
    std::array<double, 3> RotatedLight{};
    int16_t SoftShadeMode = 0;
    int16_t BackPictureMode = 0;
    int16_t RidgeFlag = 0;
    std::array<int16_t, 6> SkyColors{};  // red, green, blue at the top, then at the horizon

    // Background mode, sky and light as after a scene reset.
    void ResetForNewScene();
};

// The drop shadows' switch, whether this frame draws them, and the row they count into.
struct ShadowState {
    int16_t DropShadowMode = 0;
    int16_t ShadowPassActive = 0;
    std::vector<int16_t> ShadowRow;  // columns 0..width+1, with drop shadows
};

// The render target and the rows and band the frame is drawn into.
struct FrameBuffers {
    RenderTarget* Target = nullptr;
    int32_t TargetWidth = 0, TargetHeight = 0;
    std::vector<int32_t> DepthRow, PlaneRow;         // columns 0..width+1
    std::vector<int32_t> ColumnPlanes, ColumnMarks;  // parallel renders only
    std::vector<uint32_t> FramePixels;               // the band, 0x00RRGGBB
    std::vector<int16_t> ShadeRow;                   // columns 0..width, zeroed for each frame
    int32_t BandRows = 0, BandStride = 0, BandRowOffset = 0;
    BandHeader Band;

    // Row buffers of one entry, as after a scene reset.
    void ResetRows();
    // Depth and plane rows for a view `width` wide (at least -1), zeroed.
    void SizeRows(int32_t width, int32_t planeExtra);
    // The band's rows for the target's width; fewer with drop shadows.
    void SetupBands(bool dropShadows);
    // The band's first `rows` rows onto the target, its last row at `lastRow`.
    void OutputBand(int32_t left, int32_t lastRow, int32_t rows);
};

// The frame's view: the rotation, the depth scale, the projected vertices and the render area.
struct FrameProjection {
    double ViewCos = 1, ViewSin = 0, ViewCosX = 1, ViewSinX = 0;
    int32_t DepthScale = 512;
    float InvDepthScale = 0;
    float ViewPrescale = 1;                // of the last transform
    std::vector<ProjVertex> ProjVertices;  // ProjVertexCapacity entries
    int32_t ProjVertexCount = 0;
    int32_t ProjVertexCapacity = 0;
    int16_t RenderRight = 0, RenderBottom = 0, RenderCentreX = 0, RenderCentreY = 0;
    int16_t FocalDistance = 0;
    int32_t RenderPlaneCount = 0;

    // Room for `room` more projected vertices.
    void EnsureFree(int32_t room);
};

// The scan edges of the frame: one head record per row, then the planes' edges.
struct ScanEdgeTable {
    std::vector<ScanEdge> ScanEdges;  // 0..ScanEdgeCapacity, records 0..ViewBottom-1 the row heads
    std::vector<ScanEdgeExtra> ScanEdgeExtras;
    int32_t ScanEdgeCount = 0;
    int32_t ScanEdgeCapacity = 0;

    // Room for `capacity` edges, none stored.
    void Reset(int32_t capacity);
    // The edge stored as a ring of its own; its index.
    int32_t Store(const ScanEdge& edge, const ScanEdgeExtra& extra);
};

// What the span library is handed: the span block and the frame's copy of the textures.
struct SpanTexturing {
    SpanParams Span{};
    std::vector<RastelTexture> SpanTextures;
};

// How deep the render is and whether it was asked to stop.
struct RenderStatus {
    int16_t RenderDepth = 0, StopLevel = 0, RenderStopped = 0;

    void Stop() {
        if (RenderDepth != 0) StopLevel = RenderDepth;
    }
};

class Renderer final : public SceneRenderState {
  public:
    explicit Renderer(Scene& scene);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Scene& scene() { return scene_; }
    // Background mode, scan-edge capacity, sky, light and row buffers as after a scene reset.
    void ResetForNewScene() override;

    // ---- Render target and bands ---------------------------------------------------------------
    // The target's size becomes the viewport, centred, with the camera's defaults; a size beyond
    // 16 bits is refused and nothing changes.
    platform::Status AttachRenderTarget(RenderTarget* target);
    // The viewport takes the target's size and the centre and focal width scale with it. A view of
    // no width or height has nothing to scale: it is refused and stays as it was.
    platform::Status ResizeRenderTarget(RenderTarget* target);
    void SetupBandOutput();
    // The band's first `rows` rows onto the target, its last row at `lastRow`.
    void OutputBand(int32_t left, int32_t lastRow, int32_t rows);
    void StopRendering();

    // ---- View settings ---------------------------------------------------------------------------
    void SetEyeHeight(int32_t height) { Camera.LookAt.y = height; }
    void SetDepthEffect(int16_t on, int32_t begin, int32_t distance);
    void SetParallelProjection(int16_t perspective) { Camera.PersProjection = perspective; }
    // A scale of 0 is refused; the settings stay as they were.
    platform::Status SetParallelScale(double scale);
    // Each returns the mode in force before the call.
    int16_t SetNaikanMode(int16_t mode);
    void SetShadingMode(int16_t on) { Effects.ShadingOn = on; }
    int16_t SetBackgroundPictureMode(int16_t mode);
    SceneBounds GetSceneBounds() const;
    void SaveRenderView(RenderView& view) const;
    // The view onto the target (or onto none: the bands then follow the view's own viewport).
    void RestoreRenderView(RenderTarget* target, const RenderView& view);

    // ---- View transform --------------------------------------------------------------------------
    void ViewTransform();

    // ---- Light, shading and texture planes -------------------------------------------------------
    // The view-space light of the frame, with shading on.
    void SetUpLight();
    // The plane's texture planes and, with shading on, its flat shade. An arithmetic or table fault
    // ends it with the fields written so far.
    platform::Status MakePlaneMapping(int32_t plane);
    // Intensity x 1024 of one vertex normal; empty when it does not fit 16 bits.
    std::optional<int16_t> CalcVertexShade(const VertexNormal& normal, int16_t textureFlags) const;

    // ---- Scan edges and the active edge table ----------------------------------------------------
    void ResetScanEdgeHeads();
    // MakePlaneMapping, then the plane's edges (and an opening's again as its parent's). A fault ends
    // the plane's set-up; the edges stored before it stay.
    platform::Status MakePlaneEdges(int32_t plane);
    platform::Status AddPlaneEdges(std::span<const int32_t> outline, int32_t count, int32_t plane,
                                   int32_t parent, bool cutParent, std::span<const VertexNormal> normals);
    void UnlinkScanEdgeRing(int32_t edge);
    void UnlinkScanEdgeBucket(int32_t edge);
    // Before a frame's first row: every class list empty, every plane inactive.
    void BeginScanLines();
    void NextScanLine(int32_t row);

    // ---- Span set-up -----------------------------------------------------------------------------
    // The span of plane between edges left and right on row, through the span library.
    void SetUpPerspectiveSpan(int32_t plane, int32_t row, int32_t left, int32_t right);
    // The same in parallel projection, drawn here.
    void DrawParallelSpan(int32_t plane, int32_t row, int32_t left, int32_t right);

    // ---- Frame loop ------------------------------------------------------------------------------
    // Rows firstRow..endRow-1 of the frame into the target band by band; the rows above are only
    // stepped. Sets RenderStopped. Fails only when a row buffer cannot be made.
    platform::Status DrawFrame(int32_t firstRow, int32_t endRow);
    // The frame's copy of the texture table that TexturesPtr names.
    void RefreshSpanTextures();

    // ---- Overlay and crease angle ----------------------------------------------------------------
    void DrawMarkedPlanes();
    float PlaneCreaseAngle(int32_t a, int32_t b) const;

    // ---- Render sequence -------------------------------------------------------------------------
    void RenderModelView(int16_t angleDegrees);
    // Everything of a render before its rows: angles, light, shadow volumes, transform, edges and the
    // render area.
    void PrepareRender(int16_t angleDegrees);
    void PrepareFrameLight();
    // The debug overlay's facing test; empty for a hidden plane or one without corners.
    std::optional<bool> PlaneFacesEye(int32_t plane) const;

    // ---- What the render asks of the windows around it -------------------------------------------
    RastelBinding* Rastel = nullptr;
    RenderProgress* StatusPanel = nullptr;  // RenderStatusPanel
    RenderPump* Pump = nullptr;             // none: Qt's
    RenderPointer* Pointer = nullptr;
    DropShadowPass* Shadows = nullptr;  // none: shadows draw nothing
    bool DebugMode = false;

    // ---- The parts of the renderer, each with its own operations ------------------------------
    RenderCamera Camera;
    RenderViewport Viewport;
    RenderEffects Effects;
    ShadowState Shadow;
    FrameBuffers Buffers;
    FrameProjection Projection;
    ScanEdgeTable Edges;
    SpanTexturing Texturing;
    RenderStatus Status;

  private:
    // The transform's steps.
    void RecentreAndAngles();
    void ChooseScales();
    void RotateVertices();
    bool ClipToNearPlane(Plane3& plane);
    void ClipToGuardBand();
    void Project();
    // The plane's edges; throws platform::RunTimeError on a fault.
    void AddEdges(std::span<const int32_t> outline, int32_t count, int32_t plane, int32_t parent,
                  bool cutParent, std::span<const VertexNormal> normals);
    void MapPlane(int32_t plane);
    int16_t TextureFlagsOf(const Plane3& plane) const;
    void StepRetireAndUnlink();
    void Activate(int32_t row);
    void SortRing(Plane3& plane);
    void MarkJoiningPlanes(int32_t row);
    // The frame loop's steps.
    void DrawPlanesOfRow(int32_t row, int32_t width, bool perspective);
    void ShadeSpan(const Plane3& plane, int32_t index, int32_t left, int32_t right, int32_t width,
                   int16_t textureFlags);
    void DrawOutlines(int32_t width, bool firstRow);
    void DrawDebugOverlay();

    Scene& scene_;
    // Scratch kept for the run so that a frame after the first allocates nothing.
    std::vector<int32_t> clipPoints_[2];
    std::vector<VertexNormal> clipNormals_[2];
    std::vector<int32_t> planeEdges_;
    std::vector<int32_t> ring_;
    // The planes that edges join on the current row, marked with the row's stamp.
    std::vector<int32_t> joining_;
    std::vector<uint32_t> joinMark_;
    uint32_t joinStamp_ = 0;
    QtRenderPump qtPump_;
};

}  // namespace threed::render
