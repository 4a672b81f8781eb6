/*
 * Draws the rooms of one storey of a plan file as a small picture and fetches the plan's remarks.
 * DrawPlanPreview has ReadPreviewFloor collect outlines and their common box, sets the canvas
 * scale from FitPreview and then draws room by room. ReadPlanRemarks goes its own way through
 * ReadPlan, so a picture and its remarks cost two full reads of the file. No state is kept between
 * calls.
 */
#include "launcher/plan_preview.h"

#include <algorithm>
#include <memory>
#include <span>

#include "model/app.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_boxes.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/canvas_region.h"
#include "platform/canvas_state.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"

namespace launcher {

namespace {

constexpr int kPreviewMargin = 4;
constexpr double kPreviewExtraUnits = 2.0;
constexpr int kRemarksText = 12;
constexpr int kPatternSolid = 6;

// The plan as the editor opens it, without its estimation rows (the launcher has no engine database).
platform::Result<std::unique_ptr<model::Plan>> ReadPlan(const std::filesystem::path& programFolder,
                                                        const std::filesystem::path& planFile) {
    platform::SilentPrompt prompt;  // the editor's messages about a damaged file are not the launcher's
    platform::SettingsStore settings;
    model::App app(prompt, settings);
    app.programFolder = programFolder;
    app.dataFolder = programFolder;
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    auto plan = std::make_unique<model::Plan>();
    platform::Result<model::PlanFileRead> read =
        model::ReadPlanFile(app, *plan, planFile, sheet, rows, model::ErrorDisplay::Silent);
    // On failure the partly filled plan is dropped and only the error goes out.
    if (!read) return read.error();
    return plan;
}

}  // namespace

platform::Result<PreviewFloor> ReadPreviewFloor(const std::filesystem::path& programFolder,
                                                const std::filesystem::path& planFile,
                                                model::FloorIndex floor) {
    PreviewFloor result;
    // A floor that is no storey is not an error: the file is not even opened, and the result has
    // no rooms.
    if (!model::IsStorey(floor)) return result;
    platform::Result<std::unique_ptr<model::Plan>> read = ReadPlan(programFolder, planFile);
    if (!read) return read.error();
    const model::Plan& plan = *read.value();
    for (model::ElementIndex e : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
        const model::PlanElement& element = model::ElementAt(plan, e);
        const std::span<const model::Point> points = model::ElementVertices(element);
        if (points.empty()) continue;
        model::BoundingBox box;
        model::PointsBoundingBox(points, box, model::BoxStart::FromFirstVertex);
        // The box grows with each element of the layer that has vertices, not only with the rooms
        // drawn later, so the fit leaves space for them too.
        result.minX = std::min(result.minX, box.min.x);
        result.minY = std::min(result.minY, box.min.y);
        result.maxX = std::max(result.maxX, box.max.x);
        result.maxY = std::max(result.maxY, box.max.y);
        // The record must be held before it is indexed. A room without one still counts in the box
        // but is not drawn.
        if (element.Kind() == model::KindRoom && plan.records.RoomRecords.Holds(element.KindIndex)) {
            const model::RoomRecord& room = plan.records.RoomRecords[element.KindIndex];
            // The vertices are copied because the span points into the plan, which is freed when
            // this function returns.
            result.rooms.push_back(PreviewRoom{{points.begin(), points.end()}, room.Style, room.Color});
        }
    }
    return result;
}

// Both pixel sizes must be above 4, or the division fails. For 204 x 204 pixels and a box from 0,0
// to 10000,5000, inner is 200, so the larger ratio is 50 and unitsPerPixel 52. Both scale sides
// become 10400, with left at -200 and top at -2700, which centres the box.
PreviewFit FitPreview(const PreviewFloor& floor, int32_t pixelWidth, int32_t pixelHeight) {
    PreviewFit fit;
    const double inner_w = pixelWidth - kPreviewMargin;
    const double inner_h = pixelHeight - kPreviewMargin;
    const double w = static_cast<double>(floor.maxX) - floor.minX;
    const double h = static_cast<double>(floor.maxY) - floor.minY;
    // The larger ratio makes both directions fit at one scale. The extra units leave a border and
    // keep the scale above zero for a box without extent.
    fit.unitsPerPixel = std::max(w / inner_w, h / inner_h) + kPreviewExtraUnits;
    fit.scaleWidth = inner_w * fit.unitsPerPixel;
    fit.scaleHeight = inner_h * fit.unitsPerPixel;
    fit.scaleLeft = (static_cast<double>(floor.minX) + floor.maxX - fit.scaleWidth) / 2;
    fit.scaleTop = (static_cast<double>(floor.minY) + floor.maxY - fit.scaleHeight) / 2;
    return fit;
}

void DrawPreviewRoom(platform::Canvas& target, const PreviewRoom& room, double pixelX, double pixelY) {
    if (room.points.size() < 2) return;
    platform::CanvasState keep(target);
    std::vector<model::Point> pixels;
    model::PlanToCanvasPoints({target.ScaleLeft(), target.ScaleTop()}, room.points, pixelX, pixelY, pixels);
    // It must go before the fill and the path, which take pixels.back() as the room's last vertex.
    pixels.pop_back();  // the buffer's spare entry

    // Bits 0 to 2 of the style hold the pattern, bits 3 and 4 the colour mode. Style 10 is pattern
    // 2 in mode 1: black hatching over the room's colour. Style 2 has the same pattern in mode 0:
    // hatching in the room's colour over white.
    const int pattern = room.style & 7;
    const int colourMode = (room.style >> 3) & 3;
    const platform::Color background = colourMode == 0 ? 0xFFFFFF : room.color;
    target.FillRgn(
        platform::CanvasRegion::FromPolygon(pixels, platform::PolyFillMode::Winding),
        platform::Brush{platform::BrushStyle::Solid, platform::HatchStyle::Horizontal, background});

    target.BeginPath();
    // The path starts at the last vertex: four corners run 3, 0, 1, 2, and the edge from 2 back to
    // 3 has no LineTo of its own.
    target.MoveToEx(pixels.back().x, pixels.back().y);
    for (size_t i = 0; i + 1 < pixels.size(); ++i) target.LineTo(pixels[i].x, pixels[i].y);
    target.EndPath();

    // Hatch lines lie over the background drawn above, not over a box of their own.
    target.SetBkMode(platform::BkMode::Transparent);
    if (pattern == kPatternSolid) {
        target.SelectBrush(
            platform::Brush{platform::BrushStyle::Solid, platform::HatchStyle::Horizontal, room.color});
    } else if (pattern <= static_cast<int>(platform::HatchStyle::DiagCross)) {
        // Modes 2 and 3 both hatch in white over the room's colour.
        const platform::Color hatch = colourMode == 0 ? room.color : colourMode == 1 ? 0x000000 : 0xFFFFFF;
        target.SelectBrush(platform::Brush{platform::BrushStyle::Hatched,
                                           static_cast<platform::HatchStyle>(pattern), hatch});
    } else {
        // Any other pattern gets a null brush, so the background filled above stays visible inside
        // the outline.
        target.SelectBrush(platform::Brush{platform::BrushStyle::Null, platform::HatchStyle::Horizontal, 0});
    }
    const int32_t width = target.DrawWidth();
    target.SelectPen(platform::Pen{platform::PenType::Geometric, platform::PenStyle::Solid,
                                   platform::PenEndCap::Square, platform::PenJoin::Miter, width, 0x000000});
    target.SetMiterLimit(static_cast<float>(width));
    target.StrokeAndFillPath();
}

bool DrawPlanPreview(platform::Canvas& target, const std::filesystem::path& programFolder,
                     const std::filesystem::path& planFile, model::FloorIndex floor) {
    // Clearing comes first, so a plan that cannot be read leaves an empty canvas and not the
    // picture of the plan before.
    target.Cls();
    platform::Result<PreviewFloor> read = ReadPreviewFloor(programFolder, planFile, floor);
    if (!read.ok()) return false;
    const PreviewFloor& plan = read.value();
    if (plan.HasBox()) {
        const PreviewFit fit = FitPreview(plan, target.PixelWidth(), target.PixelHeight());
        target.Scale(static_cast<float>(fit.scaleLeft), static_cast<float>(fit.scaleTop),
                     static_cast<float>(fit.scaleLeft + fit.scaleWidth),
                     static_cast<float>(fit.scaleTop + fit.scaleHeight));
    }
    // The size of a pixel in user units depends on the scale, so it is taken only after Scale has
    // been set.
    const double pixelX = target.ScaleX(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    const double pixelY = target.ScaleY(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    target.SetCurrentX(target.ScaleLeft());
    target.SetCurrentY(target.ScaleTop());
    static constexpr model::FloorTable<std::string_view> kFloorLabels{{"1F", "2F", "3F"}};
    // The label is printed at the top left before the rooms, so a room reaching there is drawn
    // over it. The storey test also guards the table lookup.
    if (model::IsStorey(floor)) target.Print(kFloorLabels.At(floor));
    for (const PreviewRoom& room : plan.rooms) DrawPreviewRoom(target, room, pixelX, pixelY);
    return true;
}

std::string ReadPlanRemarks(const std::filesystem::path& programFolder,
                            const std::filesystem::path& planFile) {
    platform::Result<std::unique_ptr<model::Plan>> read = ReadPlan(programFolder, planFile);
    // An unreadable plan and one without remarks both give an empty string; a caller cannot tell
    // them apart.
    return read ? read.value()->BukkenData.Texts[kRemarksText] : std::string();
}

}  // namespace launcher
