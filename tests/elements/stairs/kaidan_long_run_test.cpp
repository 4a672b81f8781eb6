// Stairs read from a file whose run is far longer than any house: the drawing stays within what the
// 16-bit step values count, instead of one tread per 300 mm.
#include <gtest/gtest.h>

#include <QLine>
#include <filesystem>
#include <span>

#include "elements/stairs/kaidan_draw.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/plan_file/plan_file.h"
#include "model/records/stairs_step_records.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_recording.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A picture box that counts the lines drawn on it.
class CountingDevice final : public platform::CanvasDevice {
  public:
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Picture; }
    QSize PixelSize() const override { return {400, 300}; }
    QPointF Dpi() const override { return {96, 96}; }
    void StrokePath(const QPainterPath& path, const platform::Pen&, float, platform::RasterOp) override {
        strokes += path.elementCount() > 0 ? 1 : 0;
    }
    void StrokeLines(std::span<const QLine> lines, const platform::Pen&, float, platform::RasterOp) override {
        strokes += static_cast<int64_t>(lines.size());
    }
    void FillPath(const QPainterPath&, const platform::Brush&, platform::BkMode, platform::Color,
                  platform::RasterOp) override {}
    void DrawText(const platform::TextRun&, platform::RasterOp) override {}
    void DrawImage(const platform::ImageBlit&) override {}
    void SetClip(const std::optional<QPainterPath>&) override {}
    void Clear(platform::Color) override {}

    int64_t strokes = 0;
};

TEST(KaidanLongRun, ARunOfMillionsOfTreadsDrawsNoMoreThanAStepValueCounts) {
    testing_support::ScriptedPrompt prompt;
    testing_support::TempDir dir;
    platform::SettingsStore settings(dir / "settings.ini");
    model::App app(prompt, settings);
    app.programFolder = app.dataFolder = dir.path();
    app.fontNameCache.emplace();  // the plan names no font: no font list is needed
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    model::Plan plan;
    const fs::path file =
        fs::path(KEST_SOURCE_DIR) / "tests" / "elements" / "stairs" / "fixtures" / "run-of-1409742566-mm.jxz";
    const platform::Result<model::PlanFileRead> read = model::ReadPlanFile(app, plan, file, sheet, rows);
    ASSERT_TRUE(read.ok()) << read.error().message;
    ASSERT_FALSE(read.value().damage);
    model::ElementIndex stairs = model::kNoElement;
    for (model::ElementIndex e : model::LayerElements(plan, model::KaiToRoomLayer(model::kFloor1)))
        if (model::ElementAt(plan, e).Kind() == model::KindKaidan) stairs = e;
    ASSERT_NE(stairs, model::kNoElement);
    const model::PlanElement& element = model::ElementAt(plan, stairs);
    ASSERT_EQ(model::ElementVertices(element).back().x, 1409742566);

    CountingDevice device;
    platform::Canvas canvas(device);
    planview::NoPainters none;
    planview::DrawContext ctx{canvas, none};
    ctx.ZoomX = ctx.ZoomY = 1.0;
    ctx.KabeWidth = 120;
    std::vector<int16_t> steps = plan.stairsSteps.KaidanStepRecords[element.KindIndex.slot()].StepPairs;
    ASSERT_EQ(steps[1], -1);
    stairs::DrawKaidanShape(ctx, {plan, model::kFloor1, false}, {model::ElementVertices(element), 910, 0, 0},
                            steps, 0);
    // At most as many treads as a step value holds: the step is 43024 = 1409742566 / 32767 rounded up,
    // 32766.4 treads of it. No more than 32768 lines across, the two sides and the arrow of three lines.
    EXPECT_EQ(steps[1], -32766);
    EXPECT_GE(device.strokes, 32767 + 2 + 3);
    EXPECT_LE(device.strokes, 32768 + 2 + 3);

    // A counted run of as many treads draws the same.
    device.strokes = 0;
    steps[1] = 32767;
    stairs::DrawKaidanShape(ctx, {plan, model::kFloor1, false}, {model::ElementVertices(element), 910, 0, 0},
                            steps, 0);
    EXPECT_LE(device.strokes, 32768 + 2 + 3);
    EXPECT_EQ(steps[1], 32767);
}

}  // namespace
