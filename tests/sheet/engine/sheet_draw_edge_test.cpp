// Drawing at the edge of the 32-bit coordinates: whether an entry draws or fails with a run-time
// error half-way, the page leaves the pen stack and the canvas's selected objects as they were.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "platform/canvas_recording.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_draw_primitives.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_pixel_matrix.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet_draw_fixture.h"

namespace {

using model::Point;
using sheet_testing::DrawHarness;

constexpr int32_t kEdge = 2147483645;

// The objects selected into the canvas and its modes. The text alignment is not among them: a text
// sets the one it needs and leaves it, as every text drawing sets its own.
struct Selected {
    platform::Pen pen;
    platform::Brush brush;
    platform::DeviceFont font;
    platform::RasterOp mode;
    bool clipped;

    explicit Selected(const platform::Canvas& c)
        : pen(c.CurrentPen()),
          brush(c.CurrentBrush()),
          font(c.CurrentFont()),
          mode(c.DrawMode()),
          clipped(c.GetClipRgn().has_value()) {}
    bool operator==(const Selected&) const = default;
};

int32_t SegmentWithArrows(model::SheetStore& s, Point from, Point to, int32_t start, int32_t end) {
    const model::SheetEntryIndex entry = sheet::AddSheetSegment(s, from, to, 30, 0x112233, 0);
    const int32_t index = s.LayerTable.At(s.CurSheetLayer).Ops[entry.slot()].EntityIndex;
    model::SheetPolygonExtra& x = s.SheetPolygonExtras[static_cast<size_t>(index)];
    x.StartArrow = start;
    x.EndArrow = end;
    x.StartArrowRatio = 500;
    x.EndArrowRatio = 500;
    return index;
}

// A stored entity drawn through the page, or an arrowhead drawn in device pixels where its last
// corner passes 32 bits after its pen was pushed and its brush selected.
TEST(SheetDrawAtTheEdge, LeavesThePenStackAndTheSelectedObjectsAsTheyWere) {
    const Point near{kEdge - 40, kEdge - 40};
    const Point edge{kEdge, kEdge};
    using Draw = std::function<void(DrawHarness&, platform::Canvas&)>;
    auto onPage = [](std::function<void(model::SheetStore&)> add) -> Draw {
        return [add](DrawHarness& h, platform::Canvas& canvas) {
            add(h.plan.sheet);
            static_cast<void>(h.Draw(canvas));
        };
    };
    auto inPixels = [](Point from, Point to, int32_t start, int32_t end) -> Draw {
        return [=](DrawHarness& h, platform::Canvas& canvas) {
            const int32_t polygon = SegmentWithArrows(h.plan.sheet, from, to, start, end);
            sheet::SheetMatrix identity{};
            sheet::SetIdentityMatrix(identity);
            try {
                sheet::DrawSheetPolygon(canvas, sheet::SheetDrawEnv{h.pens}, h.plan.sheet, polygon, identity,
                                        1.0f, sheet::PolygonPen::Own, 0, sheet::PolygonOutput::Screen);
            } catch (const platform::RunTimeError&) {
                // The page renderer takes it as the entry's failure.
            }
        };
    };
    struct Case {
        std::string name;
        Draw draw;
    };
    std::vector<Case> cases = {
        {"line", onPage([&](model::SheetStore& s) { sheet::AddSheetLine(s, near, edge, 3, 0, 0); })},
        {"text", onPage([&](model::SheetStore& s) {
             sheet::AddSheetText(s, near, edge, "端", sheet::SheetFont{"ＭＳ ゴシック", 12}, 0, 0);
         })},
        {"closed polygon", onPage([&](model::SheetStore& s) {
             const Point pts[] = {near, {kEdge, kEdge - 40}, edge, {kEdge - 40, kEdge}};
             sheet::AddSheetPolygon(s, pts, 4, 0xFF, 0xFF00, 2, model::kSheetPolyClosed | 1);
         })},
        {"area", onPage([&](model::SheetStore& s) { sheet::AddSheetArea(s, near, edge); })},
        {"image without pixels", onPage([&](model::SheetStore& s) {
             QImage picture(2, 2, QImage::Format_RGB32);
             picture.fill(Qt::red);
             sheet::AddSheetImage(s, {}, near, 40, 40, "", picture);
         })},
        {"dimension", onPage([&](model::SheetStore& s) {
             const int32_t d = sheet::AllocSheetSunpou(s);
             model::SheetSunpou& r = s.SheetSunpous.Records[static_cast<size_t>(d)];
             r.Origin = near;
             r.ItemCount = 2;
             r.Items = {{0, ""}, {40, ""}};
             sheet::AppendSheetOp(s, model::SheetOpSunpou, d);
         })},
        {"object", onPage([&](model::SheetStore& s) { sheet::AddSheetObject(s, near, 40, 40, "Box"); })},
    };
    // On the x axis, so that only the head's far side passes the edge.
    const Point tip{kEdge, 0};
    const Point behind{kEdge - 400, 0};
    for (int32_t kind : {sheet::kArrowOpen, sheet::kArrowFilled, sheet::kArrowDot}) {
        const std::string name = "arrowhead " + std::to_string(kind);
        cases.push_back({name + " at the start on the page",
                         onPage([=](model::SheetStore& s) { SegmentWithArrows(s, edge, near, kind, 0); })});
        cases.push_back({name + " at the end on the page",
                         onPage([=](model::SheetStore& s) { SegmentWithArrows(s, near, edge, 0, kind); })});
        cases.push_back({name + " at the start in pixels", inPixels(tip, behind, kind, 0)});
        cases.push_back({name + " at the end in pixels", inPixels(behind, tip, 0, kind)});
    }

    for (const Case& c : cases) {
        for (float pageScale : {1.0f, 0.01f}) {
            SCOPED_TRACE(c.name + ", page scale " + std::to_string(pageScale));
            DrawHarness h;
            h.Page().Scale = pageScale;
            platform::RecordingCanvas canvas;
            const Selected before(canvas);
            c.draw(h, canvas);
            EXPECT_TRUE(Selected(canvas) == before);
            EXPECT_EQ(h.pens.top, 0);
            EXPECT_EQ(h.pens.refused, 0);
        }
    }
}

}  // namespace
