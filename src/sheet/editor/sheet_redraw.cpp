/*
 * Redraws the drawing box and everything that lies over it. AllDraw sets the scale and origin from
 * the zoom and scroll bars, lays a ground that depends on the form mode, then draws the paper
 * frame layer and the current layer. Floating controls, an unfinished polygon and the toolbar
 * buttons follow from the same state. Sheet coordinates start at the corner of the printable area,
 * so the paper's own corner is at negative values. A layer that fails ends the redraw there, while
 * a failing rubber polyline is logged and passed over.
 */
#include "sheet/editor/sheet_redraw.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "editor/command_keys.h"
#include "model/sheet_layer_slots.h"
#include "platform/numbers.h"
#include "print/output_model.h"
#include "print/printer_info.h"
#include "sheet/documents/rubber_polyline.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_render_context.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// Wider than ShowsPaperFrame: the last three modes get a paper and grid but no frame layer.
bool IsPaperMode(int16_t mode) {
    switch (mode) {
        case kModeHeimenPreview:
        case kModeShikichi:
        case kModeHaichi:
        case kModePersPreview:
        case kModeRitumenPreview:
        case kModeSeinouDiag:
        case kModePrintForm:
        case kModeSeinouSheetRun:
            return true;
        default:
            return false;
    }
}

// A mode in neither this list nor IsPaperMode has no ground laid, and AllDraw draws over what the
// box already shows.
bool IsPlainMode(int16_t mode) {
    switch (mode) {
        case kModeBihinEdit:
        case kModeTateguPattern:
        case kModeBihinEdit2:
        case kModePlain:
        case kModeAsIs:
            return true;
        default:
            return false;
    }
}

// Lines at trunc(v + 0.5) of a single-precision running sum from 0 while v <= end.
template <typename DrawAt>
void GridPass(float step, float end, DrawAt draw) {
    // The sum keeps its fraction and just the drawn position is rounded, so errors of rounding do
    // not add up: a step of 283.5 draws at 0, 284, 567. The step must be above zero or the loop
    // never ends.
    for (float v = 0; v <= end; v += step) draw(std::trunc(v + 0.5f));
}

void DrawPaper(SheetWindow& w, platform::Canvas& box) {
    box.SetBackColor(kDeskColour);
    box.Cls();
    const PaperOnPage paper = DrawnPaper(w);
    const print::PrintableArea area =
        print::GetPrintableArea(w.services.print, w.services.printer, w.services.prompt);
    const double l = paper.left;
    const double t = paper.top;
    const double r = paper.right;
    const double b = paper.bottom;
    box.SetDrawWidth(1);
    box.SetDrawStyle(platform::LineStyle::Solid);
    box.SetFillStyle(platform::FillPattern::Transparent);
    box.Box(l, t, r, b, kPaperColour, platform::BoxFill::Filled);
    // The shadow is ten screen pixels whatever the zoom.
    const double s = platform::RoundHalfEven(w.view.TwipsPerPixelX() * 10);
    // Two strips, right and below, each moved by the shadow's width so that the shadow seems cast
    // down and to the right. At 15 twips a pixel the width is 150.
    box.Box(r, s + t, r + s, b + s, kShadowColour, platform::BoxFill::Filled);
    box.Box(s + l, b, r + s, b + s, kShadowColour, platform::BoxFill::Filled);

    // Widths, not positions: the grid starts at 0, the corner of the printable area, and does not
    // cover the paper's margins.
    const float right = area.right - area.left;
    const float bottom = area.bottom - area.top;
    // Tells how wide a grid step appears: 800 pixels over 12000 units give 0.067 a unit, so a
    // pitch of 100 is about 6.7 pixels. A scale width of 0 would divide by zero and is taken as 0.
    const double pixelsPerUnit =
        box.ScaleWidth() != 0 ? box.PixelWidth() / std::fabs(double{box.ScaleWidth()}) : 0;
    const float pitch = w.state.zoom.GridPitch;
    // The coarse grid, at five times the pitch, comes second so that its lines cover the fine ones
    // they fall on.
    for (const auto& [step, colour] :
         {std::pair{pitch, kFineGridColour}, std::pair{pitch * 5, kCoarseGridColour}}) {
        // A pitch too fine to see would draw lines without end.
        if (!(step * pixelsPerUnit >= kMinGridPixels)) continue;
        const platform::Color c = colour;
        GridPass(step, bottom, [&box, right, c](float p) { box.Line(0, p, right, p, c); });
        GridPass(step, right, [&box, bottom, c](float p) { box.Line(p, 0, p, bottom, c); });
    }
    // The borders come after the grid, which would otherwise cross them.
    box.Box(l, t, r, b, kPaperBorderColour);
    box.Box(0, 0, right, bottom, kPrintableColour);
}

// The scroll values count pixels: 33 at 7.5 twips a pixel gives 247.5, cut to 247.
void SetViewOrigin(SheetWindow& w, platform::Canvas& box) {
    box.SetScaleLeft(
        static_cast<float>(std::trunc(w.view.ScrollValue(ScrollAxis::Horizontal) * w.view.TwipsPerPixelX())));
    box.SetScaleTop(
        static_cast<float>(std::trunc(w.view.ScrollValue(ScrollAxis::Vertical) * w.view.TwipsPerPixelY())));
}

// Steps that follow the drawing: a failure of one is logged and the next runs.
void PlaceFloatingControls(SheetWindow& w) {
    // These controls lie over the picture, so a new zoom or origin would leave them in the wrong
    // place; each is placed again from its stored position.
    SheetView& view = w.view;
    SheetWindowState& s = w.state;
    for (int16_t k = 0; k < 2; ++k)
        if (view.ValueBoxVisible(k)) view.MoveValueBox(k, s.zoom.SiteBoxPos[static_cast<size_t>(k)]);
    if (view.HighlightVisible()) view.MoveHighlight(s.zoom.HighlightPos);
    for (int16_t i = 0; i < view.RubberLineCount(); ++i) {
        if (!view.RubberLineVisible(i)) continue;
        // A line without its ends ends the re-placing; the rest goes on.
        if (static_cast<size_t>(i) >= s.pointer.RubberLinks.size()) break;
        const auto [a, b] = s.pointer.RubberLinks[static_cast<size_t>(i)];
        if (a < 0 || b < 0 || static_cast<size_t>(a) >= s.pointer.RubberPoints.size() ||
            static_cast<size_t>(b) >= s.pointer.RubberPoints.size())
            break;
        view.SetRubberLine(i, s.pointer.RubberPoints[static_cast<size_t>(a)],
                           s.pointer.RubberPoints[static_cast<size_t>(b)]);
    }
    view.HideSizeLabels();
    if (s.handles.HandleCount != 0) view.RePosHandle();
    if (s.handles.GuideCount != 0) view.MoveAllGuide(0, 0);
    view.RePlaceGuideEditor();
}

void UpdateButtons(SheetWindow& w) {
    SheetView& view = w.view;
    view.SetFillSample(w.state.style.CurFillOn);
    view.SetButtonEnabled(SheetToolbar::Main, editor::keys::kUndo, sheet::HasSheetUndo(w.plan.sheet));
    // Bit 0 stands for the first floor: a mask of 5 enables 1F and 3F and disables 2F.
    const int16_t mask = w.services.print.FigureSettings.FloorMask;
    if (view.PreviewBarVisible()) {
        static constexpr std::string_view kFloors[] = {keys::k1F, keys::k2F, keys::k3F};
        static constexpr const char* kRibbons[] = {"SSRibbon1(3)", "SSRibbon1(4)", "SSRibbon1(5)"};
        for (int bit = 0; bit < 3; ++bit)
            view.SetButtonEnabled(SheetToolbar::Preview, kFloors[bit], (mask >> bit) & 1);
        // The palette's ribbons copy the state the preview buttons have just been given, so this
        // loop must come second.
        for (int bit = 0; bit < 3; ++bit)
            view.SetButtonEnabled(SheetToolbar::Palette, kRibbons[bit],
                                  view.ButtonEnabled(SheetToolbar::Preview, kFloors[bit]));
    }
    if (view.PerformanceBarVisible()) {
        for (const std::string& key : view.ButtonKeys(SheetToolbar::Performance)) {
            // kT1F, kK2F ...: the letter names the figure, the digit the floor.
            if (key.size() != 4 || key[0] != 'k' || key[3] != 'F' ||
                std::string("TKSJC").find(key[1]) == std::string::npos)
                continue;
            // "kT2F" gives 1, the bit of the second floor. A digit beyond 3 leaves its button as
            // it was.
            const int floor = key[2] - '1';
            if (floor < 0 || floor > 2) continue;
            view.SetButtonEnabled(SheetToolbar::Performance, key, (mask >> floor) & 1);
        }
    }
}

}  // namespace

// Moves the paper from its own corner to that of the printable area: a paper of 11906 by 16838
// with margins of 360 gives (-360, -360) to (11546, 16478).
PaperOnPage DrawnPaper(SheetWindow& w) {
    float width = 0;
    float height = 0;
    static_cast<void>(print::GetPaperSize(w.services.printer, width, height));
    const print::PrintableArea area =
        print::GetPrintableArea(w.services.print, w.services.printer, w.services.prompt);
    const double l = area.left;
    const double t = area.top;
    return {-l, -t, width - l, height - t};
}

// The failure ends in the log under the given name; the caller learns nothing of it.
void RedrawOrLog(SheetWindow& w, std::string_view what) {
    if (platform::Status drawn = AllDraw(w); !drawn) LogSheetEditorFailure(what, drawn.error());
}

// PrintPage asks this too, with the book's mode, so screen and printer agree on which modes carry
// a frame.
bool ShowsPaperFrame(int16_t mode) {
    switch (mode) {
        case kModeHeimenPreview:
        case kModeShikichi:
        case kModeHaichi:
        case kModePersPreview:
        case kModeRitumenPreview:
            return true;
        default:
            return false;
    }
}

platform::Status AllDraw(SheetWindow& w) {
    SheetWindowState& s = w.state;
    // A locked window reports success, so callers cannot tell a skipped redraw from a finished
    // one.
    if (s.job.Locked()) return {};
    w.run.ShowSysLayers = s.pointer.Selecting() || s.job.FormMode == kModePrintForm ? 1 : 0;
    s.pointer.LastHoverEntry = 0;
    DrawLockScope lock(s);

    platform::Canvas& box = w.view.Picture();
    const platform::RasterOp drawMode = box.DrawMode();
    // The polygon tool leaves the box in exclusive-or between presses; drawn that way, the layers
    // would mix with the old picture.
    box.SetDrawMode(platform::RasterOp::CopyPen);
    struct DrawModeBack {
        platform::Canvas& box;
        platform::RasterOp mode;
        ~DrawModeBack() { box.SetDrawMode(mode); }
    } modeBack{box, drawMode};

    // The zoom is a factor on the visible extent, so a smaller one enlarges: a width of 12000 at
    // 0.5 shows 6000 units across the same box.
    box.SetScaleWidth(static_cast<float>(std::trunc(box.Width() * s.zoom.ViewZoom)));
    box.SetScaleHeight(static_cast<float>(std::trunc(box.Height() * s.zoom.ViewZoom)));
    SetViewOrigin(w, box);

    if (IsPaperMode(s.job.FormMode)) {
        DrawPaper(w, box);
    } else if (IsPlainMode(s.job.FormMode)) {
        box.SetBackColor(w.run.DebugMode ? kDebugGround : kPlainGround);
        box.Cls();
    }

    sheet::SheetTextCodes codes(w.plan, w.services.company, &w.services.formulas);
    sheet::SheetRenderContext context = SheetRenderContextOf(w, codes);
    context.options.showInputFields = w.run.ShowSysLayers;
    context.options.debugMode = w.run.DebugMode;
    // A fresh builder for the elevation frames, the one registered before given back after.
    const print::FreshBuilderScope builder(w.services.output);
    if (ShowsPaperFrame(s.job.FormMode) && w.run.FigYoushiwaku)
        KEST_TRY(sheet::DrawSheetLayer(box, context, model::FindSheetLayer(w.plan.sheet, "用紙枠")));
    // A failure returns from here; modeBack still restores the draw mode, but the controls and
    // buttons below are not updated.
    KEST_TRY(sheet::DrawSheetLayer(box, context, model::GetCurSheetLayer(w.plan.sheet)));
    // Figure frames may have moved the origin.
    SetViewOrigin(w, box);

    PlaceFloatingControls(w);
    box.SetDrawMode(drawMode);
    // An area zoom started in the middle of a polygon keeps the polygon as its saved state, and
    // the unfinished line must survive that redraw as well.
    if (s.pointer.PointerState == kStatePolygon ||
        (s.pointer.PointerState == kStateAreaZoom && s.zoom.SavedPointerState == kStatePolygon)) {
        // The ground has wiped the line, so it is drawn once in exclusive-or; the tool's next
        // identical drawing then erases it.
        box.SetDrawMode(platform::RasterOp::XorPen);
        // The extra point is the moving one: three entered vertices draw four points.
        const platform::Status drawn = sheet::DrawRubberPolyline(
            box, s.pointer.PolyPoints, static_cast<int16_t>(s.pointer.PolyPointCount + 1));
        if (!drawn) LogSheetEditorFailure("rubber polyline", drawn.error());
        box.SetDrawMode(drawMode);
    }
    UpdateButtons(w);
    // The picture is shown at once, not at the pointer's next move.
    box.Refresh();
    return {};
}

}  // namespace sheet_editor
