// The view transform against its oracle: tests/threed/render/view_oracle.py places seeded random
// vertices before seeded random cameras, perspective and parallel, and says from the camera's own frame
// where each lands; the rotation, prescale, guard band and projection must put it there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "render_fixture.h"
#include "support/temp_dir.h"
#include "threed/render/renderer.h"

namespace {

TEST(ViewTransformOracle, RandomCamerasPutEveryVertexWhereTheScriptSays) {
    testing_support::TempDir dir;
    const std::string output = (dir / "views.txt").string();
    const std::string command = std::string(KEST_ORACLE_PYTHON) + " " + KEST_SOURCE_DIR +
                                "/tests/threed/render/view_oracle.py 20261219 300 " + output;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(output);
    int cases = 0, worst = 0;
    double worstError = 0;
    int degrees = 0;
    while (in >> degrees) {
        double angleX = 0, scale = 0;
        int32_t distance = 0, lx = 0, ly = 0, lz = 0, focal = 0, width = 0, height = 0, cx = 0, cy = 0;
        int perspective = 0, count = 0;
        in >> angleX >> distance >> lx >> ly >> lz >> focal >> width >> height >> cx >> cy >> perspective >>
            scale >> count;
        render_testing::RenderFixture f;
        std::vector<double> want;
        for (int k = 0; k < count; ++k) {
            int32_t x = 0, y = 0, z = 0;
            double px = 0, py = 0;
            in >> x >> y >> z >> px >> py;
            // Each its own vertex, even where two fall on one point.
            f.scene.Vertices[static_cast<size_t>(f.scene.VertexCount++)] = {x, y, z};
            want.push_back(px);
            want.push_back(py);
        }
        threed::render::Renderer& r = f.renderer;
        f.View(static_cast<int16_t>(width), static_cast<int16_t>(height), {lx, ly, lz}, distance);
        r.Viewport.FocalWidth = static_cast<int16_t>(focal);
        r.Viewport.ViewCentreX = static_cast<int16_t>(cx);
        r.Viewport.ViewCentreY = static_cast<int16_t>(cy);
        r.Camera.ViewAngle = degrees * 3.1415927 / 180;
        r.Camera.ViewAngleX = angleX;
        r.Camera.PersProjection = perspective != 0 ? -1 : 0;
        ASSERT_TRUE(r.SetParallelScale(scale).ok());
        r.ViewTransform();
        for (int k = 0; k < count; ++k) {
            const threed::render::ProjVertex& v = r.Projection.ProjVertices[static_cast<size_t>(k)];
            // Singles carry about seven digits of the prescaled view coordinates.
            const double error = std::max(std::fabs(v.x - want[static_cast<size_t>(2 * k)]),
                                          std::fabs(v.y - want[static_cast<size_t>(2 * k + 1)]));
            EXPECT_LT(error, 0.01) << "case " << cases << " vertex " << k << ": (" << v.x << ", " << v.y
                                   << ") for (" << want[static_cast<size_t>(2 * k)] << ", "
                                   << want[static_cast<size_t>(2 * k + 1)] << ")";
            if (error > worstError) {
                worstError = error;
                worst = cases;
            }
        }
        ++cases;
    }
    EXPECT_EQ(cases, 300);
    RecordProperty("worst_pixel_error", std::to_string(worstError) + " in case " + std::to_string(worst));
}

}  // namespace
