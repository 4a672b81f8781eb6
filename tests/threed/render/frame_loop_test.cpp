// The rows of a frame: sky, spans class by class, shade, band output, progress and the stop protocol.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "frame_fixture.h"
#include "render_fixture.h"
#include "threed/render/render_hooks.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::Corner;
using render_testing::FrameFixture;
using render_testing::SizedTarget;
using render_testing::Sky;

// A clock that runs a second per call and an event pump that runs what the test gives it.
class SteppingPump final : public threed::render::RenderPump {
  public:
    // Two calls are a full second apart on this clock, so a test does not depend on how fast the
    // machine draws.
    uint32_t TickCount() override { return tick += 1000; }
    void ProcessEvents() override {
        ++pumped;
        if (onEvents) onEvents();
    }
    uint32_t tick = 0;
    int pumped = 0;
    std::function<void()> onEvents;
};

class Progress final : public threed::render::RenderProgress {
  public:
    // Keeps every reported value in order, so a test can check how many reports came as well as
    // their sizes.
    void SetFloodPercent(double percent) override { values.push_back(percent); }
    std::vector<double> values;
};

uint32_t Channels(int r, int g, int b) {
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

constexpr Corner kWall[] = {{-3000, 0, 0}, {3000, 0, 0}, {3000, 2500, 0}, {-3000, 2500, 0}};

int32_t Wall(FrameFixture& f, int16_t texture, uint16_t flags = 0) {
    return f.Textured({kWall[0], kWall[1], kWall[2], kWall[3]}, 0, 0, 1, texture, flags);
}

TEST(FrameLoop, TheSkyDependsOnlyOnTheRow) {
    struct Case {
        int rows;
        int row;
        uint32_t colour;
    };
    // Row 51 of 52 gives t = 51 * 256 / 52 = 251, and 50 * 251 / 256 = 49, so red falls from 100
    // to 51, green rises from 150 to 199 and blue falls from 200 to 151. Row 9 of 10 stops
    // earlier, at t = 230 and a step of 44.
    const Case cases[] = {
        {52, 0, Channels(100, 150, 200)},   {52, 51, Channels(51, 199, 151)},
        {10, 0, Channels(100, 150, 200)},   {10, 9, Channels(56, 194, 156)},
        {300, 299, Channels(51, 199, 151)},
    };
    for (const Case& c : cases) {
        FrameFixture f(QSize(8, c.rows));
        f.renderer.RenderModelView(0);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(f.Pixel(x, c.row), c.colour) << c.rows << " rows, row " << c.row;
    }
}

// Sixteen translucent triangles of one colour around a centre: a column drawn twice would be blended
// twice, a column left out would show the sky inside the disc.
TEST(FrameLoop, NeighbouringPolygonsShareNoColumnAndLeaveNoneOut) {
    FrameFixture f;
    const int16_t glass = f.Texture(0x2060E0, threed::render::kTranslucentTexture);
    constexpr int kSlices = 16;
    for (int k = 0; k < kSlices; ++k) {
        // The extra 0.1 radian keeps the spokes off the horizontal and the vertical. The end angle
        // of one slice is the start angle of the next, so both round to the same corner and share
        // an exact edge.
        const double a0 = 2 * M_PI * k / kSlices + 0.1, a1 = 2 * M_PI * (k + 1) / kSlices + 0.1;
        const Corner centre{0, 1500, 0};
        const Corner p0{int32_t(std::lround(1400 * std::cos(a0))),
                        int32_t(1500 + std::lround(1400 * std::sin(a0))), 0};
        const Corner p1{int32_t(std::lround(1400 * std::cos(a1))),
                        int32_t(1500 + std::lround(1400 * std::sin(a1))), 0};
        f.Textured({centre, p0, p1}, 0, 0, 1, glass);
    }
    f.renderer.RenderModelView(20);
    int covered = 0;
    for (int y = 0; y < 240; ++y) {
        // The sky has one colour along a row, so glass blended over it once also gives one colour.
        // A column drawn by two slices would add a second.
        std::set<uint32_t> colours;
        int first = -1, last = -1;
        for (int x = 0; x < 320; ++x) {
            if (f.Pixel(x, y) == Sky(y, 240)) continue;
            colours.insert(f.Pixel(x, y));
            if (first < 0) first = x;
            last = x;
            ++covered;
        }
        if (first < 0) continue;
        EXPECT_EQ(colours.size(), 1u) << "row " << y;
        // The covered pixels must fill the whole stretch from first to last; a sky pixel inside it
        // makes the count on the right smaller.
        EXPECT_EQ(last - first + 1,
                  [&] {
                      int n = 0;
                      for (int x = first; x <= last; ++x) n += f.Pixel(x, y) != Sky(y, 240);
                      return n;
                  }())
            << "row " << y;
    }
    // Rows without glass are skipped above, so without this check an empty picture would pass.
    EXPECT_GT(covered, 5000);
}

// The shade at column 0 of a span that starts left of it is the one interpolated there.
TEST(FrameLoop, AVertexShadedSpanLeftOfTheAreaIsShadedByInterpolationAtColumnZero) {
    FrameFixture f;
    const int16_t white = f.Texture(0xFFFFFF);
    const int32_t wall =
        f.Textured({{-30000, 0, 0}, {1000, 0, 0}, {1000, 2500, 0}, {-30000, 2500, 0}}, 0, 0, 1, white);
    threed::Plane3& p = f.scene.Planes[static_cast<size_t>(wall)];
    p.HasVertexNormals = -1;
    // The left corners lean one way and the right ones the other, so the two ends of the span get
    // different shades under a light from the side.
    p.VertexNormals = {{-800, 0, -600}, {800, 0, -600}, {800, 0, -600}, {-800, 0, -600}};
    f.renderer.SetShadingMode(-1);
    f.renderer.SetNaikanMode(0);
    f.renderer.Camera.LookAt = {0, 1500, 0};
    f.renderer.Effects.LightVector = {-3, 0, 1};
    f.renderer.PrepareRender(0);
    const int row = 120;
    // Row 120 is the last one drawn, so the shade row and the active edges still hold its values
    // when they are read below.
    ASSERT_TRUE(f.renderer.DrawFrame(0, row + 1).ok());
    const threed::render::Renderer& r = f.renderer;
    const int32_t e = p.Frame.FirstActiveEdge;
    ASSERT_GE(e, 0);
    const int32_t g = r.Edges.ScanEdges[static_cast<size_t>(e)].RingNext;
    // The rounding of a span's ends: a half is added and the fraction cut off toward zero. Left of
    // the area -10.7 becomes -10, where rounding to nearest would give -11.
    const double xa = std::trunc(r.Edges.ScanEdges[static_cast<size_t>(e)].X + 0.5f);
    const double xb = std::trunc(r.Edges.ScanEdges[static_cast<size_t>(g)].X + 0.5f);
    const double sa = r.Edges.ScanEdgeExtras[static_cast<size_t>(e)].Shade,
                 sb = r.Edges.ScanEdgeExtras[static_cast<size_t>(g)].Shade;
    // Without a span that crosses column 0 and has two different shades, the comparison below
    // would prove nothing.
    ASSERT_LT(xa, 0);
    ASSERT_GT(xb, 0);
    ASSERT_NE(sa, sb);
    // The line through both ends taken at x = 0. With ends at -300 and 100, for example, column 0
    // lies three quarters of the way from sa to sb.
    const double expected = sa + (0 - xa) * (sb - sa) / (xb - xa);
    EXPECT_NEAR(r.Buffers.ShadeRow[0], expected, 1.0);
    // Starting the span at column 0 with the shade of its left end would give sa here.
    EXPECT_NE(r.Buffers.ShadeRow[0], sa);
}

TEST(FrameLoop, AFirstRowBelowTheTopGivesTheSpansOfAFullFrame) {
    FrameFixture whole, lower;
    for (FrameFixture* f : {&whole, &lower}) {
        Wall(*f, f->Texture(0xC04040));
        f->renderer.PrepareRender(25);
    }
    ASSERT_TRUE(whole.renderer.DrawFrame(0, 240).ok());
    // An edge that begins above row 100 must still arrive at the right place there, although no
    // row above it is drawn.
    ASSERT_TRUE(lower.renderer.DrawFrame(100, 240).ok());
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // Rows above the first one keep the black that the canvas was created with.
            if (y < 100)
                ASSERT_EQ(lower.Pixel(x, y), 0u) << x << "," << y;
            else
                ASSERT_EQ(lower.Pixel(x, y), whole.Pixel(x, y)) << x << "," << y;
        }
}

TEST(FrameLoop, AFirstRowAtOrBelowTheEndDrawsNothing) {
    // The end itself, one row past it and far past it. All three count as success, send no band
    // and leave the frame's status at rest.
    for (const int first : {240, 241, 500}) {
        render_testing::RenderFixture f;
        threed::render::RastelBinding rastel(KEST_PROGRAM_FOLDER);
        SizedTarget target(QSize(320, 240));
        f.renderer.Rastel = &rastel;
        ASSERT_TRUE(f.renderer.AttachRenderTarget(&target).ok());
        f.renderer.PrepareRender(0);
        ASSERT_TRUE(f.renderer.DrawFrame(first, 240).ok());
        EXPECT_TRUE(target.bands.empty());
        EXPECT_EQ(f.renderer.Status.RenderStopped, 0);
        EXPECT_EQ(f.renderer.Status.RenderDepth, 0);
    }
}

// An opaque plane and a translucent one over it at the same depth: the opaque class is drawn first
// and keeps the pixel; the translucent one alone is blended over the sky.
TEST(FrameLoop, AtOneDepthTheClassDrawnFirstKeepsThePixel) {
    FrameFixture both, glassOnly;
    const int16_t glassFlags = threed::render::kTranslucentTexture;
    const int16_t red = both.Texture(0xC04040);
    // The glass is added before the opaque wall, so drawing in plane order would let it win; only
    // the order of the classes gives the pixel to the red wall.
    Wall(both, both.Texture(0x2060E0, glassFlags));
    Wall(both, red);
    Wall(glassOnly, glassOnly.Texture(0x2060E0, glassFlags));
    both.renderer.RenderModelView(0);
    glassOnly.renderer.RenderModelView(0);
    EXPECT_EQ(both.Pixel(160, 120), 0xC04040u);
    // Neither the pure glass colour nor the bare sky: the pixel is a mixture of both.
    EXPECT_NE(glassOnly.Pixel(160, 120), 0x2060E0u);
    EXPECT_NE(glassOnly.Pixel(160, 120), Sky(120, 240));
}

TEST(FrameLoop, ATranslucentTextureIsOpaqueInParallelProjection) {
    FrameFixture f;
    Wall(f, f.Texture(0x2060E0, threed::render::kTranslucentTexture));
    f.renderer.SetParallelProjection(0);
    ASSERT_TRUE(f.renderer.SetParallelScale(0.04).ok());
    f.renderer.RenderModelView(0);
    EXPECT_EQ(f.Pixel(160, 120), 0x2060E0u);
    // Outside the wall a parallel view shows plain white, not the sky gradient.
    EXPECT_EQ(f.Pixel(2, 2), 0xFFFFFFu);
}

// An elevation outlines its surfaces in black; a perspective view draws no outline.
TEST(FrameLoop, AnElevationOutlinesItsSurfaces) {
    for (const int16_t perspective : {int16_t{0}, int16_t{-1}}) {
        FrameFixture f;
        Wall(f, f.Texture(0xC04040));
        f.renderer.SetParallelProjection(perspective);
        ASSERT_TRUE(f.renderer.SetParallelScale(0.04).ok());
        f.renderer.RenderModelView(0);
        int black = 0;
        // The row crosses the wall once, so the elevation has one black pixel at its left edge and
        // one at its right. Neither the wall nor what lies around it is black.
        for (int x = 0; x < 320; ++x) black += f.Pixel(x, 120) == 0;
        EXPECT_EQ(black, perspective == 0 ? 2 : 0);
        EXPECT_EQ(f.Pixel(160, 120), 0xC04040u);
    }
}

// A renderer wired to a target that records its bands and to the stepping pump, so that a test can
// act between bands and count what was sent.
struct StopCase {
    render_testing::RenderFixture f;
    threed::render::RastelBinding rastel{KEST_PROGRAM_FOLDER};
    SizedTarget target{QSize(640, 480)};
    SteppingPump pump;
    StopCase() {
        f.renderer.Rastel = &rastel;
        f.renderer.Pump = &pump;
        EXPECT_TRUE(f.renderer.AttachRenderTarget(&target).ok());
    }
};

TEST(FrameLoop, AStopDuringABandEndsTheFrameAfterThatBand) {
    StopCase c;
    // The request comes from inside the event call, while the frame is running. The band in
    // progress is still sent whole, and no other follows.
    c.pump.onEvents = [&c] { c.f.renderer.StopRendering(); };
    c.f.renderer.RenderModelView(0);
    ASSERT_EQ(c.target.bands.size(), 1u);
    EXPECT_EQ(c.target.bands[0].rows, c.f.renderer.Buffers.BandRows);
    EXPECT_NE(c.f.renderer.Status.RenderStopped, 0);
    EXPECT_EQ(c.f.renderer.Status.RenderDepth, 0);
    EXPECT_EQ(c.f.renderer.Status.StopLevel, 0);

    // Neither a request outside a frame nor one left over stops the next frame.
    c.pump.onEvents = nullptr;
    c.target.bands.clear();
    c.f.renderer.StopRendering();
    // Stands in for a request that an earlier frame never used up; the next frame must clear it
    // and run to its end.
    c.f.renderer.Status.StopLevel = 1;
    c.f.renderer.RenderModelView(0);
    EXPECT_EQ(c.f.renderer.Status.RenderStopped, 0);
    // Rows are added up because the last band is shorter: 480 rows are nine bands of 49 and one of
    // 39.
    int rows = 0;
    for (const SizedTarget::Band& b : c.target.bands) rows += b.rows;
    EXPECT_EQ(rows, 480);
}

// A frame started from an event handler stops the one it interrupted at that band.
TEST(FrameLoop, ANestedFrameStopsTheOuterOne) {
    StopCase c;
    int nested = 0;
    // Starts at 1, so the 0 expected at the end also proves that the handler ran and its frame
    // finished.
    int16_t innerStopped = 1;
    c.pump.onEvents = [&] {
        // The inner frame pumps events too and enters this handler again. Without the guard each
        // frame would start another one.
        if (nested++ > 0) return;
        ASSERT_TRUE(c.f.renderer.DrawFrame(0, 480).ok());
        // Read at once, because the outer frame goes on afterwards and ends with the flag set.
        innerStopped = c.f.renderer.Status.RenderStopped;
    };
    c.f.renderer.RenderModelView(0);
    EXPECT_EQ(innerStopped, 0);
    EXPECT_NE(c.f.renderer.Status.RenderStopped, 0);
    EXPECT_EQ(c.f.renderer.Status.RenderDepth, 0);
    EXPECT_EQ(c.f.renderer.Status.StopLevel, 0);
}

TEST(FrameLoop, ProgressIsTheShareOfRowsAtEveryFullBand) {
    StopCase c;
    Progress progress;
    c.f.renderer.StatusPanel = &progress;
    c.f.renderer.RenderModelView(0);
    const int band = c.f.renderer.Buffers.BandRows;
    ASSERT_EQ(band, 49);
    // 480 / 49 is 9: the last 39 rows do not fill a band and report nothing, so the values never
    // reach 100.
    ASSERT_EQ(progress.values.size(), size_t(480 / band));
    // The share is taken from the index of the band's last row, not from the number of rows done:
    // the first report is 48 / 480, or 10 percent, and the ninth is 440 / 480.
    for (size_t k = 0; k < progress.values.size(); ++k)
        EXPECT_DOUBLE_EQ(progress.values[k], double(band * int(k + 1) - 1) / 480 * 100);

    // A frame shorter than a band reports none.
    SizedTarget low(QSize(640, 30));
    ASSERT_TRUE(c.f.renderer.AttachRenderTarget(&low).ok());
    progress.values.clear();
    c.f.renderer.RenderModelView(0);
    EXPECT_TRUE(progress.values.empty());
    // The 30 rows are still sent, as one short band; only the progress report is left out.
    EXPECT_EQ(low.bands.size(), 1u);
}
}  // namespace
