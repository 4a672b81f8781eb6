// A frame's spans as the scan edges give them, in flat colours and sent to an image canvas band by
// band: a wall with a window cut out of it, a floor running under the eye across the near plane and
// past the viewport's sides, and a translucent pane above the wall, seen at 30 degrees. Each pixel keeps the
// first plane that covers it, classes in drawing order; a wrong edge, a lost row or a misplaced band shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/canvas_painter.h"
#include "render_fixture.h"
#include "support/picture_check.h"
#include "threed/render/render_target.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::RenderFixture;

TEST(EdgeSpansPicture, AWallWithAWindowAFloorAndAPane) {
    RenderFixture f;
    f.plan.textures.TextureFlags.assign(2, 0);
    f.plan.textures.TextureFlags[1] = threed::render::kTranslucentTexture;
    const int32_t wall = f.Face({{-3000, 0, 0}, {3000, 0, 0}, {3000, 2500, 0}, {-3000, 2500, 0}}, 0, 0, 1);
    const int32_t window = f.Face({{-1000, 800, 0}, {1000, 800, 0}, {1000, 2000, 0}, {-1000, 2000, 0}}, 0, 0,
                                  1, threed::Opening);
    f.scene.Planes[static_cast<size_t>(window)].ParentPlane = wall;
    f.Face({{-20000, 0, 40000}, {20000, 0, 40000}, {20000, 0, 0}, {-20000, 0, 0}}, 0, 1, 0);
    const int32_t pane =
        f.Face({{3500, 2700, 1000}, {4500, 2700, 2000}, {4500, 3900, 2000}, {3500, 3900, 1000}},
               -std::sqrt(0.5), 0, std::sqrt(0.5));
    f.scene.Planes[static_cast<size_t>(pane)].TextureIndex = 1;

    platform::ImageCanvas canvas(QSize(320, 240), 0x000000);
    threed::render::ImageCanvasTarget target(canvas);
    threed::render::Renderer& r = f.renderer;
    ASSERT_TRUE(r.AttachRenderTarget(&target).ok());
    r.SetNaikanMode(-1);  // the camera stays on the wall
    r.Camera.LookAt = {0, 1500, 0};
    r.Camera.EyeDistance = 9000;
    r.Camera.ViewAngle = 30 * 3.1415927 / 180;
    f.TransformAndSetUp();

    const int32_t width = r.Buffers.TargetWidth;
    r.Buffers.FramePixels.assign(static_cast<size_t>(width) * r.Buffers.BandRows + 1, 0);
    const uint32_t colours[] = {0, 0, 0, 0, 0x00C08040, 0x00FF00FF, 0x0060A060, 0x004080E0};
    std::vector<int32_t> owner(static_cast<size_t>(width));
    int32_t inBand = 0;
    for (int32_t row = 0; row < r.Viewport.ViewBottom; ++row) {
        r.NextScanLine(row);
        uint32_t* line = r.Buffers.FramePixels.data() + static_cast<size_t>(inBand) * width;
        std::fill(owner.begin(), owner.end(), -1);
        for (int32_t c = 0; c < 3; ++c) {
            for (int32_t pi = f.scene.Planes[static_cast<size_t>(c)].Frame.ClassNext; pi != c;
                 pi = f.scene.Planes[static_cast<size_t>(pi)].Frame.ClassNext) {
                const threed::Plane3& p = f.scene.Planes[static_cast<size_t>(pi)];
                if (p.Frame.ActiveEdgeCount < 2) continue;
                int32_t e = p.Frame.FirstActiveEdge;
                for (int32_t k = 0; k + 1 < p.Frame.ActiveEdgeCount; k += 2) {
                    const int32_t next = r.Edges.ScanEdges[static_cast<size_t>(e)].RingNext;
                    const int32_t a =
                        static_cast<int32_t>(std::trunc(r.Edges.ScanEdges[static_cast<size_t>(e)].X + 0.5f));
                    const int32_t b = static_cast<int32_t>(
                        std::trunc(r.Edges.ScanEdges[static_cast<size_t>(next)].X + 0.5f));
                    for (int32_t x = std::max(a, 0); x < std::min(b, width); ++x) {
                        if (owner[static_cast<size_t>(x)] != -1) continue;
                        owner[static_cast<size_t>(x)] = pi;
                        // The window is its wall's hole: where it wins, the sky shows.
                        line[x] = pi == window ? 0x00D0E8FF : colours[pi];
                    }
                    e = r.Edges.ScanEdges[static_cast<size_t>(next)].RingNext;
                }
            }
        }
        for (int32_t x = 0; x < width; ++x)
            if (owner[static_cast<size_t>(x)] == -1) line[x] = 0x00D0E8FF;
        if (++inBand == r.Buffers.BandRows) {
            r.OutputBand(0, row, inBand);
            inBand = 0;
        }
    }
    if (inBand > 0) r.OutputBand(0, r.Viewport.ViewBottom - 1, inBand);
    EXPECT_TRUE(testing_support::MatchesPicture(canvas.Image(), "threed/render/pictures/edge_spans.png"));
}

}  // namespace
