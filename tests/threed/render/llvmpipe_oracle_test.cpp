// A generated scene (boxes and overlapping hexagons at many depths) with every plane in a colour of
// its own and no shading or fog, beside Mesa's llvmpipe drawing the same triangles with the same
// camera and a depth test: the pictures may differ only on pixels at an edge, and on few of them.
#include <GL/gl.h>
#include <GL/osmesa.h>
#include <gtest/gtest.h>

#include <QSize>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "frame_fixture.h"
#include "threed/render/renderer.h"

// Mesa's compiler keeps caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    // The sanitizer's runtime looks this function up by its C name; each line of the string is one
    // pattern, and a leak is dropped when a frame of its stack matches.
    return "leak:libLLVM\nleak:libgallium\nleak:libOSMesa\nleak:libglapi\n";
}

namespace {

using render_testing::Corner;
using render_testing::FrameFixture;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int32_t kEyeDistance = 25000;
constexpr int32_t kEyeHeight = 500;
constexpr int16_t kAngleDegrees = 17;
// RenderModelView takes the whole degrees, Mesa's matrix the radians, so both come from one
// constant: 17 degrees is about 0.2967.
constexpr double kAngle = kAngleDegrees * 3.1415927 / 180;
constexpr double kAngleX = 0.1;

// The corners run round a convex outline, which the triangle fan in MesaPicture relies on. The
// normal goes to our renderer alone.
struct Face {
    std::vector<Corner> corners;
    double nx, ny, nz;
};

// The colour of plane i: red at 128 or more, never the sky's, never black.
uint32_t ColourOf(int i) {
    // The multiplier is odd, so indices below 2^23 cannot share a colour: 0 gives 0x800000 and 1
    // gives 0x801EEF.
    return 0x800000u | static_cast<uint32_t>((i * 7919) & 0x7FFFFF);
}

// The fixed seed repeats the scene on every run. A face's place in the list picks its colour in
// both pictures, so the order must be the same for both.
std::vector<Face> Scene() {
    std::mt19937 engine(20261219);
    // A 32-bit draw divided by 2^32 lies in [0, 1), so hi itself is left out.
    const auto between = [&](double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); };
    std::vector<Face> faces;
    // Hexagons facing the eye, each at a depth of its own, overlapping one another.
    for (int n = 0; n < 120; ++n) {
        // Depths run from 4000 for n = 0 to 24587 for n = 119, so no two hexagons share a plane.
        const int32_t z = kEyeDistance - 4000 - n * 173;
        const double depth = kEyeDistance - z;
        // Centre and radius grow with depth, so before the camera turns, far hexagons look as
        // large as near ones: a radius of 0.15 * depth is 48 pixels at 320 pixels per unit of x /
        // depth.
        const double cx = between(-0.5, 0.5) * depth, cy = between(-0.35, 0.35) * depth + kEyeHeight;
        const double r = between(0.04, 0.15) * depth;
        Face f{{}, 0, 0, 1};
        for (int k = 0; k < 6; ++k) {
            const double a = 2 * M_PI * k / 6 + n;
            f.corners.push_back(
                {int32_t(std::lround(cx + r * std::cos(a))), int32_t(std::lround(cy + r * std::sin(a))), z});
        }
        faces.push_back(f);
    }
    // Boxes among them: the faces that look out of the box.
    for (int n = 0; n < 12; ++n) {
        const double depth = between(8000, 30000);
        const int32_t x0 = int32_t(between(-0.4, 0.3) * depth), y0 = int32_t(between(-0.3, 0.2) * depth);
        const int32_t z1 = kEyeDistance - int32_t(depth), s = int32_t(between(1500, 4000));
        const int32_t x1 = x0 + s, y1 = y0 + s, z0 = z1 - s;
        // Corners go anticlockwise seen from outside the box, in agreement with the normal given
        // beside them.
        faces.push_back({{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, 0, 0, 1});
        faces.push_back({{{x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}}, 0, 0, -1});
        faces.push_back({{{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}, -1, 0, 0});
        faces.push_back({{{x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}}, 1, 0, 0});
        faces.push_back({{{x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}}, 0, 1, 0});
        faces.push_back({{{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, 0, -1, 0});
    }
    return faces;
}

// Entry points are fetched by name at run time; decltype needs only the type of each gl function,
// so none of them has to be linked.
struct MesaGl {
    template <typename F>
    static F Get(const char* name) {
        return reinterpret_cast<F>(OSMesaGetProcAddress(name));
    }
    decltype(&glViewport) Viewport = Get<decltype(&glViewport)>("glViewport");
    decltype(&glMatrixMode) MatrixMode = Get<decltype(&glMatrixMode)>("glMatrixMode");
    decltype(&glLoadIdentity) LoadIdentity = Get<decltype(&glLoadIdentity)>("glLoadIdentity");
    decltype(&glFrustum) Frustum = Get<decltype(&glFrustum)>("glFrustum");
    decltype(&glLoadMatrixd) LoadMatrixd = Get<decltype(&glLoadMatrixd)>("glLoadMatrixd");
    decltype(&glEnable) Enable = Get<decltype(&glEnable)>("glEnable");
    decltype(&glDepthFunc) DepthFunc = Get<decltype(&glDepthFunc)>("glDepthFunc");
    decltype(&glClearColor) ClearColor = Get<decltype(&glClearColor)>("glClearColor");
    decltype(&glClear) Clear = Get<decltype(&glClear)>("glClear");
    decltype(&glBegin) Begin = Get<decltype(&glBegin)>("glBegin");
    decltype(&glEnd) End = Get<decltype(&glEnd)>("glEnd");
    decltype(&glColor3ub) Color3ub = Get<decltype(&glColor3ub)>("glColor3ub");
    decltype(&glVertex3d) Vertex3d = Get<decltype(&glVertex3d)>("glVertex3d");
    decltype(&glFinish) Finish = Get<decltype(&glFinish)>("glFinish");
};

// llvmpipe's picture of the faces, top row first, 0x00RRGGBB, black where nothing is drawn.
std::vector<uint32_t> MesaPicture(const std::vector<Face>& faces) {
    // The driver is chosen from the environment, so these must be set before the context is
    // created.
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    setenv("LP_NUM_THREADS", "1", 1);
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr);
    // An empty picture tells the caller that Mesa could not draw.
    if (context == nullptr) return {};
    std::vector<uint32_t> buffer(kWidth * kHeight);
    if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, kWidth, kHeight)) return {};
    const MesaGl gl;
    const double c = std::cos(kAngle), s = std::sin(kAngle), cx = std::cos(kAngleX), sx = std::sin(kAngleX);
    // A turn about y by kAngle followed by a tilt about x by kAngleX, multiplied into one matrix.
    const double rows[3][3] = {{c, 0, s}, {sx * s, cx, -sx * c}, {-cx * s, sx, cx * c}};
    const double at[3] = {0, kEyeHeight, 0};
    GLdouble m[16] = {};
    for (int i = 0; i < 3; ++i) {
        // OpenGL stores matrices by column, so row i, column j goes to m[j * 4 + i]; the s of the
        // first row lands in m[8].
        for (int j = 0; j < 3; ++j) m[j * 4 + i] = rows[i][j];
        m[12 + i] = -(rows[i][0] * at[0] + rows[i][1] * at[1] + rows[i][2] * at[2]);
    }
    // The translation above brings the look-at point to the origin. This moves it kEyeDistance
    // down the negative z axis, where OpenGL's eye looks.
    m[14] -= kEyeDistance;
    m[15] = 1;
    gl.Viewport(0, 0, kWidth, kHeight);
    gl.MatrixMode(GL_PROJECTION);
    gl.LoadIdentity();
    const double n = 100;
    // Half the width is 50 at a near distance of 100, so the focal length equals the picture's
    // width, 320 pixels; half the height is 37.5, which keeps pixels square.
    gl.Frustum(-n / 2, n / 2, -n * kHeight / (2.0 * kWidth), n * kHeight / (2.0 * kWidth), n, 1e6);
    gl.MatrixMode(GL_MODELVIEW);
    gl.LoadMatrixd(m);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (size_t i = 0; i < faces.size(); ++i) {
        const uint32_t colour = ColourOf(int(i));
        gl.Color3ub(GLubyte(colour >> 16), GLubyte(colour >> 8), GLubyte(colour));
        gl.Begin(GL_TRIANGLES);
        // A fan from corner 0: a hexagon becomes (0,1,2), (0,2,3), (0,3,4) and (0,4,5).
        for (size_t k = 1; k + 1 < faces[i].corners.size(); ++k)
            for (const size_t v : {size_t{0}, k, k + 1})
                gl.Vertex3d(faces[i].corners[v].x, faces[i].corners[v].y, faces[i].corners[v].z);
        gl.End();
    }
    // Drawing must have reached the buffer before the context goes and the pixels are read.
    gl.Finish();
    OSMesaDestroyContext(context);
    std::vector<uint32_t> picture(buffer.size());
    // OpenGL's bottom row comes first, so y = 0 reads row 239; the mask drops alpha.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture[size_t(y * kWidth + x)] = buffer[size_t((kHeight - 1 - y) * kWidth + x)] & 0xFFFFFFu;
    return picture;
}

TEST(LlvmpipeOracle, APlaneColouredSceneDiffersOnlyAtEdges) {
    const std::vector<Face> faces = Scene();
    FrameFixture f(QSize(kWidth, kHeight));
    for (size_t i = 0; i < faces.size(); ++i) {
        const Face& face = faces[i];
        const int16_t texture = f.Texture(ColourOf(int(i)));
        const int32_t plane =
            f.Face({face.corners[0], face.corners[1], face.corners[2]}, face.nx, face.ny, face.nz);
        threed::Plane3& p = f.scene.Planes[static_cast<size_t>(plane)];
        // The face was made from three corners only; its indices are rebuilt from the full
        // outline, and CornerCount must follow their number.
        p.VertexIndices.clear();
        for (const Corner& corner : face.corners)
            p.VertexIndices.push_back(f.scene.AddVertex(corner.x, corner.y, corner.z));
        p.CornerCount = static_cast<int16_t>(p.VertexIndices.size());
        p.TextureIndex = texture;
        p.TexelSizeU = p.TexelSizeV = 131072;
    }
    // These values must stay equal to those in MesaPicture's matrix, or the whole picture shifts.
    f.renderer.Camera.LookAt = {0, kEyeHeight, 0};
    f.renderer.Camera.EyeDistance = kEyeDistance;
    f.renderer.Camera.ViewAngleX = kAngleX;
    f.renderer.RenderModelView(kAngleDegrees);

    const std::vector<uint32_t> mesa = MesaPicture(faces);
    // Stops here on an empty picture, since the loops below index mesa by pixel.
    ASSERT_EQ(mesa.size(), size_t(kWidth * kHeight)) << "no llvmpipe";
    std::vector<uint32_t> ours(mesa.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t pixel = f.Pixel(x, y);
            // Sky becomes 0 to match Mesa's black background.
            ours[size_t(y * kWidth + x)] = pixel == render_testing::Sky(y, kHeight) ? 0 : pixel;
        }
    // True if one of up to eight neighbours in the same picture has another colour; the picture's
    // border alone is no edge.
    const auto atEdge = [&](const std::vector<uint32_t>& pic, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u < 0 || v < 0 || u >= kWidth || v >= kHeight) continue;
                if (pic[size_t(v * kWidth + u)] != pic[size_t(y * kWidth + x)]) return true;
            }
        return false;
    };
    int differ = 0, inside = 0, drawn = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            drawn += ours[size_t(y * kWidth + x)] != 0;
            if (ours[size_t(y * kWidth + x)] == mesa[size_t(y * kWidth + x)]) continue;
            ++differ;
            // An edge in either picture excuses the difference, as the two may round an outline to
            // neighbouring pixels.
            if (!atEdge(ours, x, y) && !atEdge(mesa, x, y)) ++inside;
        }
    // Two empty pictures would agree perfectly, so more than 25600 of the 76800 pixels must be
    // covered.
    EXPECT_GT(drawn, kWidth * kHeight / 3);
    // The limit is 384 pixels, half a percent of the picture.
    EXPECT_LT(differ, kWidth * kHeight / 200) << differ << " pixels differ";
    EXPECT_EQ(inside, 0) << inside << " differing pixels lie away from every edge";
}

}  // namespace
