#pragma once
// What one sheet window keeps between its commands, in the parts that own it: the job and its page,
// the view's zoom and grid with the places of the floating controls, the style of what is made next,
// the pointer and its tool, the handles and the form objects. The commands and the redraw read and
// write it; the window holds one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/point.h"
#include "model/sheet_indices.h"
#include "platform/canvas_types.h"

namespace sheet_editor {

// The jobs of the window (held in FormMode); other values draw over the old picture.
enum SheetMode : int16_t {
    kModeHeimenPreview = 0,
    kModeBihinEdit = 1,
    kModeShikichi = 2,
    kModeHaichi = 3,
    kModeTateguPattern = 4,
    kModeBihinEdit2 = 5,
    kModePersPreview = 6,
    kModeRitumenPreview = 7,
    kModeSeinouDiag = 8,
    kModePrintForm = 9,
    kModePlain = 10,
    kModeAsIs = 11,
    kModeSeinouSheetRun = 12,
};

// The pointer states the redraw and the fit look at.
inline constexpr int16_t kStatePolygon = 4;
inline constexpr int16_t kStateSelect = 11;
inline constexpr int16_t kStateAreaZoom = 13;
// Operating the form objects of a performance sheet.
inline constexpr int16_t kStateFormObjects = 25;

// 1 mm in twips, as the window starts.
inline constexpr float kGridPitchOneMm = 1440.0f / 25.4f;

// The job the window does and the page it shows: the book, the work layer and its scale, the caption,
// the redraw lock and the wait panel.
struct SheetJobState {
    // Non-zero: no redraw, and the scroll bars' changes do nothing. Set from loading until the
    // first activation.
    int16_t DrawLock = -1;
    int16_t FormMode = kModeAsIs;
    int16_t CurBook = -1;
    model::SheetLayerIndex WorkLayer = model::kNoSheetLayer;
    float SheetScale = 0.01f;
    // The caption the job set; the page part follows after " - ".
    std::string BaseCaption;
    // Where the next floor-plan figure goes, in sheet twips.
    model::Point FigPlacePos;
    // The wait panel: the user asked to stop, and the value that is 100 %.
    bool WaitCancel = false;
    int16_t WaitMaxValue = 0;

    bool Locked() const { return DrawLock != 0; }
};

// The view: its zoom and grid, the area zoom under way, and where the controls that float over the
// drawing stand in sheet units, which the zoom moves.
struct SheetZoomState {
    // Sheet twips per twip of the drawing box.
    float ViewZoom = 1.5f;
    // Sheet twips between grid lines.
    float GridPitch = kGridPitchOneMm;
    model::Point ZoomCorner;
    bool AreaZoomActive = false;
    // The state an area zoom interrupted, with the drawing box's draw mode and auto-redraw.
    int16_t SavedPointerState = kStateSelect;
    platform::RasterOp SavedDrawMode = platform::RasterOp::CopyPen;
    bool SavedAutoRedraw = false;
    // Where the in-place boxes Text2(0..2) and the highlight rectangle stand.
    std::array<model::Point, 3> SiteBoxPos{};
    model::Point HighlightPos;
};

// The style of what the tools make next: texts (which the font dialog and the alignment buttons set:
// no font until the font dialog first opens; alignment 0 left, 1 right, 2 centre), lines, segments and
// outlines, the fill of new polygons, and the corner-rounding radius last accepted.
struct SheetDrawStyle {
    std::optional<platform::CanvasFont> CurTextFont;
    platform::Color CurTextColor = 0;
    int16_t CurTextAlign = 0;
    bool CurFillOn = false;
    int16_t CurSensyu = 0;
    platform::Color CurLineColor = 0;
    int16_t CurLineWidth = 0;
    platform::Color CurFillColor = 0xFFFFFF;
    std::array<int32_t, 5> CurStartEnd{};
    std::array<int32_t, 5> CurEndEnd{};
    // Offered by the next rounding prompt.
    std::string LastRoundRadius;
};

// The pointer's data (sheet/editor/sheet_pointer.h names the states and the steps) and what the
// tool under way has entered so far.
struct SheetPointerState {
    // The press that started a move or a handle drag, as the pointer gave it.
    struct FloatPoint {
        float x = 0;
        float y = 0;
    };

    int16_t PointerState = kStateSelect;
    int16_t SelectStep = 0;
    // 1: pointer positions snap. Nothing changes it.
    int16_t SnapMode = 1;
    // Positions pass as they come: the select tool (but for a move), the area zoom, the triangles.
    bool NoSnap = false;
    FloatPoint PressPoint;
    // The last snapped position a movement saw; kept across tools for the window's life.
    FloatPoint LastPointer;
    // NOT the index of the sheet dimension drawn red under the pointer; 0 none. A redraw resets it.
    int32_t LastHoverEntry = 0;
    // The figure being rubber-banded: rubber line i joins the two points RubberLinks[i] names.
    std::vector<model::Point> RubberPoints;
    std::vector<std::pair<int16_t, int16_t>> RubberLinks;
    // The polygon being entered; the entry after the last entered point is the pointer.
    std::vector<model::Point> PolyPoints;
    int16_t PolyPointCount = 0;
    int16_t PolyCapacity = 10;
    // The site and triangle tools' points and lengths, and the text tool's box.
    int16_t SitePointCount = 0;
    std::array<float, 3> SiteLengths{};
    std::array<model::Point, 2> TextRect{};
    // The text the text tool opened in place: its box, its entry and its record.
    std::array<model::Point, 2> EditBox{};
    model::SheetEntryIndex EditTextEntry = model::kNoSheetEntry;
    int32_t EditTextIndex = -1;
    // The part last chosen in the part dialog: its layer, its base point and its extent.
    model::SheetLayerIndex PartLayer = model::kNoSheetLayer;
    int16_t PartBaseId = 0;
    model::Point PartMin;
    model::Point PartMax;

    bool Selecting() const { return PointerState == kStateSelect; }
};

// The handles over the selection and the setback guides: how many stand, the one being dragged (-1
// none) with what it stands for and the box it drags, and what the last handle pass met: texts and
// lines, and the last free-standing one of each (-1 none).
struct SheetHandleState {
    int16_t HandleCount = 0;
    int16_t GuideCount = 0;
    int16_t DragHandle = -1;
    int16_t DragKind = -1;
    int32_t DragIndex = 0;
    int16_t DragCorner = 0;
    std::array<model::Point, 11> BoxPts{};
    int32_t DragBoxW = 0;
    int32_t DragBoxH = 0;
    int16_t SelTextCount = 0;
    int16_t SelLineCount = 0;
    int32_t LastSelText = -1;
    int32_t LastSelLine = -1;
    // The setback guide whose value Text1 edits; -1 none (sheet_value_boxes.cpp).
    int16_t EditedGuide = -1;

    bool Dragging() const { return DragHandle >= 0; }
};

// The form objects of the print-form editor and of a performance sheet.
struct SheetFormObjectState {
    // The next data-field label.
    int16_t TextNumber = 0;
    int16_t FocusedObject = -1;
    // The object whose control is shown over it for operation; -1 none (nothing makes one active yet).
    int16_t ActiveObject = -1;
};

struct SheetWindowState {
    SheetJobState job;
    SheetZoomState zoom;
    SheetDrawStyle style;
    SheetPointerState pointer;
    SheetHandleState handles;
    SheetFormObjectState objects;
};

// Lowers DrawLock for a scope and puts it back on every way out: a redraw asked for meanwhile
// returns at once.
class DrawLockScope {
  public:
    explicit DrawLockScope(SheetWindowState& state) : job_(state.job) { --job_.DrawLock; }
    ~DrawLockScope() { ++job_.DrawLock; }
    DrawLockScope(const DrawLockScope&) = delete;
    DrawLockScope& operator=(const DrawLockScope&) = delete;

  private:
    SheetJobState& job_;
};

}  // namespace sheet_editor
