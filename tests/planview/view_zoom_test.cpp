// Zoom, fit and scroll of the plan view, on a recording canvas whose client area is the canvas less
// its 2-pixel border (an 804 x 604 canvas has 800 x 600 client pixels).
#include "planview/view_zoom.h"

#include <gtest/gtest.h>

#include <QSize>
#include <string>
#include <vector>

#include "model/element_builders.h"
#include "model/plan.h"
#include "planview/plan_painters.h"
#include "platform/canvas_recording.h"
#include "support/gui_app.h"

namespace {

using model::Point;
using planview::PlanScreen;

// Records what the view asks of its host, so that a test can count redraws and look at the state
// of the zoom buttons and the reported moves of the origin.
class FakeHost final : public planview::ScreenHost {
  public:
    // Hooks itself into the screen, so the screen has to exist first and the host must stay at its
    // address while the screen calls it.
    explicit FakeHost(PlanScreen& s) : screen(s) { s.host = this; }
    void DrawZumen() override {
        // A call made while the level is below zero is not counted. Tests can therefore ask for
        // exactly one redraw however often DrawZumen is called while drawing is held back.
        if (screen.gDrawLevel >= 0) ++redraws;
    }
    void ShowScrollValues() override { ++shown; }
    void SetZoomButtons(bool up, bool down) override {
        zoomUp = up;
        zoomDown = down;
    }
    void MoveControls(Point oldOrigin, Point newOrigin) override { moves.push_back({oldOrigin, newOrigin}); }

    PlanScreen& screen;
    int redraws = 0;
    int shown = 0;
    // Both start enabled, so a false seen in a test was set by the view.
    bool zoomUp = true;
    bool zoomDown = true;
    std::vector<std::pair<Point, Point>> moves;
};

struct ZoomFixture {
    // Takes the whole canvas, border included, and builds the recording canvas with the client
    // size: 804 x 604 gives 800 x 600.
    explicit ZoomFixture(QSize canvasPixels = QSize(804, 604))
        : canvas(QSize(canvasPixels.width() - 4, canvasPixels.height() - 4)) {
        // The scale starts at 27 units a pixel with its origin at (0, 0), matching the zoom of 27
        // the screen has before any fit.
        canvas.Scale(0, 0, canvas.PixelWidth() * 27.0f, canvas.PixelHeight() * 27.0f);
    }
    void Fit(planview::FitRequest request = {}) {
        planview::CmdDispFit(screen, plan, request, planview::NoRedrawServices());
    }
    model::ElementIndex Add(int16_t layer, model::ElementKind kind, std::vector<Point> points) {
        return model_testing::AddElement(plan, model::LayerIndex{layer}, kind, std::move(points));
    }
    double Zoom() const { return screen.ctx.ZoomX; }

    // Members are built in this order: the application before the canvas, the canvas and painters
    // before the screen that takes them, and the host last because it registers with the screen.
    testing_support::GuiApp app;
    model::Plan plan;
    platform::RecordingCanvas canvas;
    planview::NoPainters painters;
    PlanScreen screen{canvas, painters};
    FakeHost host{screen};
};

TEST(ViewZoom, EmptyFloorFitsItsDefaultBoxWithOneRedraw) {
    ZoomFixture f;
    f.Fit();
    EXPECT_EQ(f.Zoom(), 27);
    EXPECT_EQ(f.screen.ctx.ZoomY, 27);
    // At zoom 27 the window is 800 x 27 = 21600 wide and 600 x 27 = 16200 high. Centred on (0, 0)
    // it starts at (-10800, -8100), and the bars hold half of that.
    EXPECT_FLOAT_EQ(f.canvas.ScaleLeft(), -10800);
    EXPECT_FLOAT_EQ(f.canvas.ScaleTop(), -8100);
    EXPECT_FLOAT_EQ(f.canvas.ScaleWidth(), 21600);
    EXPECT_EQ(f.screen.HScroll1.Value, -5400);
    EXPECT_EQ(f.screen.VScroll1.Value, -4050);
    EXPECT_EQ(f.host.redraws, 1);
    EXPECT_EQ(f.screen.gDrawLevel, 0);
    EXPECT_GE(f.host.shown, 1);
}

TEST(ViewZoom, FitZoomsAreFourSixToFortyOrFortyOne) {
    struct Case {
        int32_t width;  // of one room on an 800-pixel-wide client area
        double zoom;
    };
    // The width is divided by 800 without remainder, and 4 is added: 1600 gives 2 + 4 = 6 and
    // 28800 gives 36 + 4 = 40. A quotient below 2 gives 4, so 1599 does not give 5, and from 37 on
    // the zoom stays at 41.
    for (const Case c : {Case{100, 4}, Case{1599, 4}, Case{1600, 6}, Case{800 * 36, 40}, Case{800 * 37, 41},
                         Case{59000, 41}}) {
        ZoomFixture f;
        // A height of only 10 leaves the width to decide the zoom.
        f.Add(1, model::KindRoom, {{0, 0}, {c.width, 0}, {c.width, 10}, {0, 10}});
        f.Fit();
        EXPECT_EQ(f.Zoom(), c.zoom) << c.width;
        EXPECT_EQ(f.host.redraws, 1);
    }
}

TEST(ViewZoom, FitFramesTheVisibleVerticesOfTheChosenLayers) {
    ZoomFixture f;
    f.Add(1, model::KindRoom, {{1000, 1000}, {3000, 2000}});
    const auto hidden = f.Add(1, model::KindRoom, {{-20000, -20000}});
    f.plan.elements.At(hidden).Flags |= model::FlagHidden;
    // A room without points must add nothing to the box.
    f.Add(1, model::KindRoom, {});
    f.Add(4, model::KindTategu, {{5000, 1000}});
    f.Add(model::LayerGaikou, model::KindGaikouArea, {{0, 3000}});
    f.Add(2, model::KindRoom, {{-9000, -9000}});  // another floor
    auto box = planview::FitExtent(f.plan, {}, planview::NoRedrawServices());
    // The left edge comes from the exterior point at x 0, the right edge from the fitting at x
    // 5000. The hidden room and the one on layer 2 would have pulled the minimum to -20000 or
    // -9000.
    EXPECT_EQ(box.min, (Point{0, 1000}));
    EXPECT_EQ(box.max, (Point{5000, 3000}));
    // The exterior inputs leave the fittings out.
    box = planview::FitExtent(f.plan, {model::kFloor1, planview::FitLayers::ExteriorLayers, false},
                              planview::NoRedrawServices());
    EXPECT_EQ(box.max, (Point{3000, 3000}));
}

TEST(ViewZoom, ZoomStepsAndTheirLimits) {
    ZoomFixture f;
    std::vector<double> zooms;
    for (int i = 0; i < 8; ++i) {
        // Sets 27 for the first step only; later rounds write back the zoom already reached.
        f.screen.ctx.ZoomX = f.screen.ctx.ZoomY = i == 0 ? 27 : f.Zoom();
        planview::CmdZoomIn(f.screen);
        zooms.push_back(f.Zoom());
    }
    // Steps are 4 wide. From 3 the next would be -1, so the last two calls change nothing and ask
    // for no redraw, which leaves 6 redraws for 8 calls.
    EXPECT_EQ(zooms, (std::vector<double>{23, 19, 15, 11, 7, 3, 3, 3}));
    EXPECT_FALSE(f.host.zoomUp);
    EXPECT_TRUE(f.host.zoomDown);
    EXPECT_EQ(f.host.redraws, 6);

    struct Case {
        double from;
        bool in;
        double to;
        bool upEnabled;
        bool downEnabled;
    };
    // A step is refused when it would pass the limit: 6 may go to 2, but 5 may not go to 1, and 47
    // may go to 51, but 48 may not go to 52. A button goes off as soon as the next step would be
    // refused, so reaching 48 from 44 already disables it.
    for (const Case c :
         {Case{6, true, 2, false, true}, Case{5, true, 5, false, true}, Case{47, false, 51, true, false},
          Case{48, false, 48, true, false}, Case{44, false, 48, true, false}}) {
        ZoomFixture g;
        g.screen.ctx.ZoomX = g.screen.ctx.ZoomY = c.from;
        c.in ? planview::CmdZoomIn(g.screen) : planview::CmdZoomOut(g.screen);
        EXPECT_EQ(g.Zoom(), c.to) << c.from;
        EXPECT_EQ(g.host.zoomUp, c.upEnabled) << c.from;
        EXPECT_EQ(g.host.zoomDown, c.downEnabled) << c.from;
        EXPECT_EQ(g.host.redraws, c.to == c.from ? 0 : 1);
    }
}

TEST(ViewZoom, ZoomStepKeepsTheCentreFromTheBars) {
    ZoomFixture f;
    f.Fit();
    const double centre = f.canvas.ScaleLeft() + f.canvas.ScaleWidth() / 2;
    planview::CmdZoomIn(f.screen);
    // The offsets use the whole canvas, border included: the centre moves right by 8.
    EXPECT_EQ(f.Zoom(), 23);
    // Half of 804 pixels is 402. The old centre is -10800 + 402 x 27 = 54, and the new left edge
    // is 54 - 402 x 23 = -9192, which the bar holds halved as -4596. The client centre is then
    // -9192 + 400 x 23 = 8.
    EXPECT_EQ(f.screen.HScroll1.Value, -4596);
    EXPECT_FLOAT_EQ(f.canvas.ScaleLeft(), -9192);
    EXPECT_NEAR(f.canvas.ScaleLeft() + f.canvas.ScaleWidth() / 2, centre + 8, 2);
}

TEST(ViewZoom, AreaZoomOnOnePointAndOnAnyRectangle) {
    ZoomFixture f;
    // Two equal corners enclose nothing, so the zoom falls to 4 and the point itself becomes the
    // centre.
    planview::ZoomToRect(f.screen, {500, 700}, {500, 700});
    EXPECT_EQ(f.Zoom(), 4);
    EXPECT_FLOAT_EQ(f.canvas.ScaleLeft() + f.canvas.ScaleWidth() / 2, 500);
    EXPECT_FLOAT_EQ(f.canvas.ScaleTop() + f.canvas.ScaleHeight() / 2, 700);
    EXPECT_TRUE(f.screen.gDispChangeFlag);
    EXPECT_EQ(f.host.redraws, 1);

    planview::ZoomToRect(f.screen, {0, 0}, {8000, 1000});
    EXPECT_EQ(f.Zoom(), 12);  // 8000 \ 800 + 2
}

TEST(ViewZoom, WideCanvasZoomedOutClampsItsBarsAndKeepsRedrawing) {
    ZoomFixture f(QSize(3840, 2000));
    f.screen.ctx.ZoomX = f.screen.ctx.ZoomY = 47;
    planview::CmdZoomOut(f.screen);
    EXPECT_EQ(f.Zoom(), 51);
    // At zoom 51 half the canvas width is 3840 x 51 / 2 = 97920 units, or 48960 as a bar value. A
    // view centred near 0 would need a bar position beyond -30000, so it stops there.
    EXPECT_EQ(f.screen.HScroll1.Value, -30000);
    EXPECT_GE(f.screen.VScroll1.Value, -30000);
    EXPECT_LE(f.screen.VScroll1.Value, 30000);
    // The draw level has to be back at 0 even when a bar was clamped; left below zero, it would
    // keep later redraws from counting.
    EXPECT_EQ(f.screen.gDrawLevel, 0);
    EXPECT_EQ(f.host.redraws, 1);

    // A fit centred beyond the bars' reach is held at their end.
    ZoomFixture g;
    g.Add(1, model::KindRoom, {{200000, 0}, {201000, 100}});
    g.Fit();
    // The room's centre is x 200500. At zoom 4 the left edge would be 200500 - 1600 = 198900, a
    // bar value of 99450, far above 30000.
    EXPECT_EQ(g.screen.HScroll1.Value, 30000);
    EXPECT_EQ(g.screen.gDrawLevel, 0);
    EXPECT_EQ(g.host.redraws, 1);
}

TEST(ViewZoom, CanvasWithoutClientAreaIgnoresFitAndAreaZoom) {
    // Four pixels of width are all border, so the client width is 0 and there is nothing to divide
    // an extent by.
    ZoomFixture f(QSize(4, 300));
    f.Fit();
    planview::ZoomToRect(f.screen, {0, 0}, {100, 100});
    EXPECT_EQ(f.Zoom(), 27);
    EXPECT_EQ(f.host.redraws, 0);
}

TEST(ViewZoom, ScrollMovesTheOriginToTwiceTheValue) {
    ZoomFixture f;
    planview::ScrollBarChange(f.screen, planview::ScrollAxis::Horizontal, 150);
    planview::ScrollBarChange(f.screen, planview::ScrollAxis::Vertical, -75);
    EXPECT_FLOAT_EQ(f.canvas.ScaleLeft(), 300);
    EXPECT_FLOAT_EQ(f.canvas.ScaleTop(), -150);
    ASSERT_EQ(f.host.moves.size(), 2u);
    EXPECT_EQ(f.host.moves[0], (std::pair<Point, Point>{{0, 0}, {300, 0}}));
    // The second move starts from the origin the first one left, so the horizontal offset of 300
    // must be kept while the vertical one changes.
    EXPECT_EQ(f.host.moves[1], (std::pair<Point, Point>{{300, 0}, {300, -150}}));
    EXPECT_EQ(f.host.redraws, 2);
}

}  // namespace
