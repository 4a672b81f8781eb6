// Each preview drawn into the plan picture against a full redraw between two moves: the redraw puts it
// back on the fresh picture, at the new zoom when the view zoomed, so that the next move takes the right
// symbol off and the picture ends as a fresh echo's.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "editor/input/canvas_entry.h"
#include "editor/input/select_replace.h"
#include "editor/redraw/screen_redraw.h"
#include "editor/services/fixture_inputs.h"
#include "elements/fittings/plugged_fittings.h"
#include "elements/placed_parts/bihin_preview.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "elements/roofs/roof_part_choice.h"
#include "elements/roofs/roof_part_echo.h"
#include "model/element_builders.h"
#include "model/records/kind_records.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_state.h"
#include "pointer_fixture.h"
#include "support/gui_app.h"
#include "support/picture_check.h"

namespace editor_testing {
namespace {

using enum editor::EditorState;
using model::Point;
using platform::Color;

constexpr Color kGridGrey = platform::Rgb(160, 160, 160);
constexpr Color kPartOrange = platform::Rgb(255, 128, 0);

// A frame 300 either side of p-q and its diagonal, in the colour and the target's DrawMode.
void Frame(planview::DrawContext& ctx, Point p, Point q, Color c) {
    platform::Canvas& t = ctx.target;
    t.Box(p.x, p.y - 300, q.x, q.y + 300, c);
    t.Line(p.x, p.y - 300, q.x, q.y + 300, c);
}

// Symbols drawn as frames; a fitting adds a leaf on its side.
class FramePainters final : public planview::PlanPainters {
  public:
    void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& s, Color c) override {
        Frame(ctx, s.p1, s.p2, c);
        const int32_t across = s.side % 2 == 0 ? -900 : 900;
        const Point hinge = s.side < 2 ? s.p1 : s.p2;
        ctx.target.Line(hinge.x, hinge.y, hinge.x, hinge.y + across, c);
    }
    std::vector<Point> MakeTateguSymbolPoints(const model::Plan&, const planview::TateguSymbol& s) override {
        return {s.p1, s.p2};
    }
    void DrawDouma(planview::DrawContext& ctx, Point p, Point q, const model::DoumaRecord&,
                   Color c) override {
        Frame(ctx, p, q, c);
    }
    void DrawEntotu(planview::DrawContext& ctx, Point p, Point q, const model::EntotuRecord&,
                    Color c) override {
        Frame(ctx, p, {q.x, q.y + 600}, c);
    }
    void DrawRoofWind(planview::DrawContext& ctx, Point p, Point q, const model::RoofWindowRecord&,
                      Color c) override {
        Frame(ctx, {p.x, p.y - 300}, q, c);
    }
    void DrawKaidanElement(planview::DrawContext&, const model::Plan&, model::ElementIndex, Color) override {}
    void DrawHasiraSymbol(planview::DrawContext&, int16_t, Point, Point, Color, int16_t) override {}
    void DrawKabeatuLine(planview::DrawContext&, Point, Point, int16_t, Color) override {}
    void DrawLineElement(planview::DrawContext&, const model::Plan&, model::ElementIndex) override {}
    void DrawSunpou(planview::DrawContext&, const model::Plan&, model::ElementIndex) override {}
    void DrawBihin(planview::DrawContext& ctx, const model::Plan&, int16_t, Point p, Point q, Color c,
                   model::BihinPlacedSize) override {
        Frame(ctx, p, q, c);
    }
    void DrawGaikouPart(planview::DrawContext&, const model::Plan&, Point, Point,
                        const model::GaikouPartRecord&, Color) override {}
    std::array<Point, 4> MakeBihinOutline(const model::Plan&, int16_t, Point p, Point,
                                          model::BihinPlacedSize) override {
        return {p, p, p, p};
    }
};

// The exterior part's preview, which its subsystem draws in XOR on the plan picture.
class PictureServices final : public RecordingServices {
  public:
    void DrawGaikouPreview(editor::Editor& e, Point p, Point q, bool) override {
        planview::DrawContext& ctx = e.view.PlanContext();
        platform::CanvasState keep(ctx.target);
        ctx.target.SetDrawMode(platform::RasterOp::XorPen);
        Frame(ctx, p, q, kPartOrange);
    }
};

// A view of 400 x 300 pixels; the redraw paints a grid of 910 and ends as the plan window's does. The
// roof parts' echoes are the roofs', registered in the fixture's own registry.
struct EchoPicture : PointerFixture {
    explicit EchoPicture(double zoom) {
        roofs::AddRoofPartEchoes(plugins);
        view.planCanvas = &canvas;
        view.planContext = &ctx;
        editor.services = pictures.All();
        fixtures_testing::PlugFixtures(plugins, windows);
        view.afterDraw = [this] {
            DrawGrid();
            editor::AfterPlanDrawn(editor);
        };
        Zoom(zoom);
    }
    // The view at `zoom` plan units a pixel, its left edge at -455.
    void Zoom(double zoom) {
        canvas.Scale(-455, -455, static_cast<float>(-455 + 400 * zoom),
                     static_cast<float>(-455 + 300 * zoom));
        ctx.ZoomX = zoom;
    }
    void DrawGrid() {
        platform::CanvasState keep(canvas);
        canvas.SetDrawMode(platform::RasterOp::CopyPen);
        canvas.Cls();
        for (int32_t x = 0; x <= 10000; x += 910) canvas.Line(x, -455, x, 8000, kGridGrey);
        for (int32_t y = 0; y <= 8000; y += 910) canvas.Line(-455, y, 10000, y, kGridGrey);
    }
    void Redraw() { view.DrawZumen(); }

    testing_support::GuiApp app;
    platform::ImageCanvas canvas{QSize(400, 300)};
    FramePainters painters;
    planview::DrawContext ctx{canvas, painters};
    PictureServices pictures;
};

void AddRoofFace(EchoPicture& f) {
    const model::ElementIndex face =
        f.Add(model::LayerYane, model::KindYaneFace, {{0, 0}, {6000, 0}, {6000, 5000}, {0, 5000}});
    const model::RecordIndex index = model::NewYaneFaceRecord(f.plan);
    f.El(face).KindIndex = index;
    model::YaneFaceRecord& r = f.plan.records.YaneFaceRecords[index];
    r.Owner = face;
    r.BaseLine = {Point{0, 5000}, Point{6000, 5000}};
    r.Koubai = 0.5;
    f.pictures.faceAt = [face](Point) { return face; };
}

// A fitting of 1820 fixed on a level edge, whose side is pointed.
void FixFitting(EchoPicture& f, int16_t step) {
    fittings_testing::PlugFittings(f.plugins, f.editor);
    f.editor.CurStep = step;
    f.editor.FirstPoint = {1820, 2730};
    f.editor.SecondPoint = {3640, 2730};
    fittings::FittingsRun& run = fittings::RunOf(f.editor);
    run.TateguSide = -1;  // no side shown yet
    run.CurTategu.Type = 1;
    run.CurTategu.Maisu = 2;
}

void FixBaseLineStart(EchoPicture& f) {
    f.editor.CurStep = 1;
    f.editor.FirstPoint = {910, 910};
    f.editor.SecondPoint = f.editor.FirstPoint;
}

struct EchoCase {
    std::string name;
    editor::EditorState state;
    std::function<void(EchoPicture&)> setUp;
    Point first;   // the move that shows the echo
    Point second;  // the next move, after the redraw
};

const std::vector<EchoCase>& EchoCases() {
    static const std::vector<EchoCase> cases{
        {"fixture",
         StateBihinInput,
         [](EchoPicture& f) {
             fixtures::RunOf(f.editor).CurBihinCode = 1;
             FixBaseLineStart(f);
         },
         {3640, 910},
         {3640, 2730}},
        {"exterior_part", StateGaikouInput, FixBaseLineStart, {3640, 1820}, {2730, 3640}},
        {"dormer",
         StateDouma,
         [](EchoPicture& f) {
             AddRoofFace(f);
             roofs::RoofPartOf(f.editor).douma.Width = 1820;
         },
         {2000, 1500},
         {4000, 3000}},
        {"chimney",
         StateEntotu,
         [](EchoPicture& f) {
             AddRoofFace(f);
             roofs::RoofPartOf(f.editor).entotu.Size = 910;
         },
         {2000, 1500},
         {4000, 3000}},
        {"roof_window",
         StateRoofWindow,
         [](EchoPicture& f) {
             AddRoofFace(f);
             roofs::RoofPartOf(f.editor).window.Width = 1365;
         },
         {2000, 1500},
         {4000, 3000}},
        {"room_arc",
         StateRoomArc,
         [](EchoPicture& f) {
             f.SetGrid(0, 0);
             f.editor.CurStep = 2;
             f.editor.FirstPoint = {910, 2730};
             f.editor.SecondPoint = {5460, 2730};
         },
         {3185, 1500},
         {3185, 4500}},
        {"fitting_side_input",
         StateTateguInput,
         [](EchoPicture& f) { FixFitting(f, 1); },
         {2000, 2000},
         {3500, 3500}},
        {"fitting_side_modify",
         StateSelect,
         [](EchoPicture& f) { FixFitting(f, editor::StepTateguModify); },
         {3500, 2000},
         {2000, 3500}},
    };
    return cases;
}

// The state entered on a freshly drawn picture.
void Start(EchoPicture& f, const EchoCase& c) {
    f.Enter(c.state);
    c.setUp(f);
    f.Redraw();
}

QImage FreshEcho(const EchoCase& c, double zoom) {
    EchoPicture f(zoom);
    Start(f, c);
    f.Move(static_cast<float>(c.second.x), static_cast<float>(c.second.y));
    return f.canvas.Image().copy();
}

constexpr double kZoom = 20;
constexpr double kZoomedIn = 15;

// The state's echo, a full redraw, the next move: the picture is that of a fresh echo, and the echo
// itself is on the redrawn picture, not only after the move.
TEST(EchoRedraw, TheNextMoveAfterARedrawLeavesTheFreshEcho) {
    for (const EchoCase& c : EchoCases()) {
        SCOPED_TRACE(c.name);
        EchoPicture f(kZoom);
        Start(f, c);
        const QImage blank = f.canvas.Image().copy();
        f.Move(static_cast<float>(c.first.x), static_cast<float>(c.first.y));
        const QImage echo = f.canvas.Image().copy();
        ASSERT_NE(echo, blank) << "the move shows no echo";
        f.Redraw();
        EXPECT_EQ(f.canvas.Image(), echo) << "the redraw lost the echo";
        f.Move(static_cast<float>(c.second.x), static_cast<float>(c.second.y));
        EXPECT_EQ(f.canvas.Image(), FreshEcho(c, kZoom));
        EXPECT_TRUE(testing_support::MatchesPicture(f.canvas.Image(),
                                                    "editor/pictures/echo_" + c.name + ".png", {20, 8}));
    }
}

// A zoom between two moves: the echo is drawn again where it stands at the new zoom, and no symbol of
// the old zoom stays behind after the next move.
TEST(EchoRedraw, AZoomBetweenTwoMovesLeavesNoStaleSymbol) {
    for (const EchoCase& c : EchoCases()) {
        SCOPED_TRACE(c.name);
        EchoPicture f(kZoom);
        Start(f, c);
        f.Move(static_cast<float>(c.first.x), static_cast<float>(c.first.y));
        f.Zoom(kZoomedIn);
        f.Redraw();
        {
            EchoPicture fresh(kZoomedIn);
            Start(fresh, c);
            fresh.Move(static_cast<float>(c.first.x), static_cast<float>(c.first.y));
            EXPECT_EQ(f.canvas.Image(), fresh.canvas.Image()) << "the echo is not where the zoom put it";
        }
        f.Move(static_cast<float>(c.second.x), static_cast<float>(c.second.y));
        EXPECT_EQ(f.canvas.Image(), FreshEcho(c, kZoomedIn));
        EXPECT_TRUE(testing_support::MatchesPicture(
            f.canvas.Image(), "editor/pictures/echo_" + c.name + "_zoomed.png", {20, 8}));
    }
}

// A redraw after the state is left drops its echo instead of bringing it back.
TEST(EchoRedraw, ARedrawInAnotherStateDropsTheEcho) {
    const EchoCase& c = EchoCases().front();
    EchoPicture f(kZoom);
    Start(f, c);
    const QImage blank = f.canvas.Image().copy();
    f.Move(static_cast<float>(c.first.x), static_cast<float>(c.first.y));
    f.Enter(StateRoomBox);
    f.Redraw();
    EXPECT_EQ(f.canvas.Image(), blank);
    EXPECT_FALSE(static_cast<bool>(f.view.overlay.Preview.Draw));
}

// The fixture change's preview stands at the base line of the fixture under change: a redraw and a
// zoom put it back, a move leaves it, and the press that ends the change takes it off for good.
TEST(EchoRedraw, TheFixtureChangePreviewLastsUntilThePressThatEndsIt) {
    for (const editor::MouseButton ending : {editor::MouseButton::Left, editor::MouseButton::Right}) {
        SCOPED_TRACE(ending == editor::MouseButton::Left ? "replaced" : "restored");
        EchoPicture f(kZoom);
        f.editor.services.fixtures = f.plugins.Services().fixtures;
        f.Enter(StateSelect);
        fixtures::RunOf(f.editor).CurBihinCode = 1;
        f.editor.FirstPoint = {910, 910};
        f.editor.SecondPoint = {3640, 910};
        f.Redraw();
        const QImage blank = f.canvas.Image().copy();
        f.editor.CurStep = editor::StepBihinChange;
        fixtures::ShowBihinChangePreview(f.editor);
        const QImage echo = f.canvas.Image().copy();
        ASSERT_NE(echo, blank) << "the change shows no preview";
        f.Redraw();
        EXPECT_EQ(f.canvas.Image(), echo) << "the redraw lost the preview";
        f.Move(5000, 5000);
        EXPECT_EQ(f.canvas.Image(), echo) << "the preview does not follow the pointer";
        f.Zoom(kZoomedIn);
        f.Redraw();
        EXPECT_TRUE(testing_support::MatchesPicture(f.canvas.Image(),
                                                    "editor/pictures/echo_fixture_change.png", {20, 8}));
        f.Zoom(kZoom);
        f.Redraw();
        f.Press(5000, 5000, ending);
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
        EXPECT_FALSE(static_cast<bool>(f.view.overlay.Preview.Draw));
        f.Redraw();
        // The plan may now hold the new fixture; only the preview must be gone.
        if (ending == editor::MouseButton::Right) {
            EXPECT_EQ(f.canvas.Image(), blank) << "the preview outlived it";
        }
    }
}

}  // namespace
}  // namespace editor_testing
