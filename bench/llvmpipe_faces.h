#pragma once
// A scene's faces drawn by llvmpipe, the peer of a frame: each face's outline, cut by the faces whose
// parent it is, tessellated by GLU and written to a file with the renderer's camera; a process of its own
// (the benchmark run again with --peer-frame or --peer-elevations) draws them through OSMesa with a
// depth test, the one-sided faces culled from behind, and times it.
#include <GL/glu.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mesa_gl.h"
#include "threed/model/scene_store.h"

namespace bench_support {

// The sky of the plain frame, one colour from top to horizon, as the peer clears.
inline constexpr std::array<int16_t, 3> kSky{200, 220, 250};
inline uint32_t SkyRgb() {
    return uint32_t(kSky[0]) << 16 | uint32_t(kSky[1]) << 8 | uint32_t(kSky[2]);
}

// A colour of its own for every face, never the sky's.
inline uint32_t FaceColour(int32_t plane) {
    uint32_t c = (uint32_t(plane) * 2654435761u >> 8) & 0xFFFFFFu;
    return c == SkyRgb() ? c ^ 0x010101u : c;
}

// What the peer draws, written to a file: the camera and the faces' triangles in scene coordinates,
// each with its face's colour, those drawn from one side and those drawn from both.
struct Camera {
    // The picture; of the elevations, the largest side, each side of its own size.
    int32_t width = 0, height = 0;
    std::array<int32_t, 4> sideWidths{}, sideHeights{};
    double focal = 0, centreX = 0, centreY = 0;
    double lookX = 0, lookY = 0, lookZ = 0, eyeDistance = 0, angle = 0, angleX = 0;
};
struct Vertex {
    float x, y, z;
    uint8_t rgba[4];
};
struct Faces {
    std::vector<Vertex> oneSided, twoSided;
};

// The outline of a face, and of each face that cuts it, tessellated by GLU with the odd rule; the
// triangles turn counter-clockwise seen from the side the face's normal points to.
class Tessellator {
  public:
    Tessellator() : tess_(gluNewTess()) {
        using Callback = void(GLAPIENTRY*)();
        gluTessCallback(tess_, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&Begin));
        gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&Emit));
        gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&Combine));
        gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&EdgeFlag));
        gluTessCallback(tess_, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&Error));
        gluTessProperty(tess_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    }
    ~Tessellator() { gluDeleteTess(tess_); }
    Tessellator(const Tessellator&) = delete;
    Tessellator& operator=(const Tessellator&) = delete;

    // Appends the triangles of the outlines (each a list of corners) in the colour.
    void Add(const std::vector<std::vector<std::array<double, 3>>>& outlines,
             const std::array<double, 3>& normal, uint32_t colour, std::vector<Vertex>& out) {
        points_.clear();
        made_.clear();
        gluTessNormal(tess_, normal[0], normal[1], normal[2]);
        gluTessBeginPolygon(tess_, this);
        for (const auto& outline : outlines) {
            gluTessBeginContour(tess_);
            for (const auto& corner : outline) {
                points_.push_back(corner);
                gluTessVertex(tess_, points_.back().data(), points_.back().data());
            }
            gluTessEndContour(tess_);
        }
        gluTessEndPolygon(tess_);
        const uint8_t rgba[4] = {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), 255};
        for (size_t k = 0; k + 2 < made_.size(); k += 3) {
            std::array<const double*, 3> t{made_[k], made_[k + 1], made_[k + 2]};
            const double ux = t[1][0] - t[0][0], uy = t[1][1] - t[0][1], uz = t[1][2] - t[0][2];
            const double vx = t[2][0] - t[0][0], vy = t[2][1] - t[0][1], vz = t[2][2] - t[0][2];
            const double facing = (uy * vz - uz * vy) * normal[0] + (uz * vx - ux * vz) * normal[1] +
                                  (ux * vy - uy * vx) * normal[2];
            if (facing < 0) std::swap(t[1], t[2]);
            for (const double* v : t)
                out.push_back({float(v[0]), float(v[1]), float(v[2]), {rgba[0], rgba[1], rgba[2], rgba[3]}});
        }
    }
    int errors = 0;

  private:
    static void GLAPIENTRY Begin(GLenum, void*) {}
    static void GLAPIENTRY EdgeFlag(GLboolean, void*) {}
    static void GLAPIENTRY Emit(void* vertex, void* self) {
        static_cast<Tessellator*>(self)->made_.push_back(static_cast<const double*>(vertex));
    }
    static void GLAPIENTRY Combine(GLdouble at[3], void* [4], GLfloat[4], void** out, void* self) {
        auto* t = static_cast<Tessellator*>(self);
        t->points_.push_back({at[0], at[1], at[2]});
        *out = t->points_.back().data();
    }
    static void GLAPIENTRY Error(GLenum, void* self) { ++static_cast<Tessellator*>(self)->errors; }

    GLUtesselator* tess_;
    std::deque<std::array<double, 3>> points_;
    std::vector<const double*> made_;
};

// The faces the renderer draws: every face not hidden that heads its outline, cut by the faces whose
// parent it is; an opening also drawn itself.
inline Faces FacesOf(const threed::Scene& scene) {
    const auto corners = [&scene](const threed::Plane3& p) {
        std::vector<std::array<double, 3>> out;
        const auto n = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(p.CornerCount, 0)),
                                        p.VertexIndices.size());
        for (size_t k = 0; k < n; ++k) {
            const model::Vertex3& v = scene.Vertices[static_cast<size_t>(p.VertexIndices[k])];
            out.push_back({double(v.x), double(v.height), double(v.z)});
        }
        return out;
    };
    const auto drawn = [](const threed::Plane3& p) {
        return (p.Flags & threed::Hidden) == 0 && p.CornerCount >= 3;
    };
    std::vector<std::vector<int32_t>> cuts(static_cast<size_t>(scene.PlaneCount));
    for (int32_t i = threed::Scene::PlaneBase; i < scene.PlaneCount; ++i) {
        const threed::Plane3& p = scene.Planes[static_cast<size_t>(i)];
        if (drawn(p) && p.ParentPlane != i && p.ParentPlane >= 0 && p.ParentPlane < scene.PlaneCount)
            cuts[static_cast<size_t>(p.ParentPlane)].push_back(i);
    }
    Faces faces;
    Tessellator tess;
    for (int32_t i = threed::Scene::PlaneBase; i < scene.PlaneCount; ++i) {
        const threed::Plane3& p = scene.Planes[static_cast<size_t>(i)];
        if (!drawn(p)) continue;
        const bool heads = p.ParentPlane == i;
        if (!heads && (p.Flags & threed::Opening) == 0) continue;
        std::vector<std::vector<std::array<double, 3>>> outlines{corners(p)};
        if (heads)
            for (const int32_t cut : cuts[static_cast<size_t>(i)])
                outlines.push_back(corners(scene.Planes[static_cast<size_t>(cut)]));
        tess.Add(outlines, {p.NormalX, p.NormalY, p.NormalZ}, FaceColour(i),
                 (p.Flags & threed::TwoSided) != 0 ? faces.twoSided : faces.oneSided);
    }
    return faces;
}

inline void WriteFaces(const std::filesystem::path& file, const Camera& camera, const Faces& faces) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&camera), sizeof camera);
    for (const std::vector<Vertex>* list : {&faces.oneSided, &faces.twoSided}) {
        const uint64_t n = list->size();
        out.write(reinterpret_cast<const char*>(&n), sizeof n);
        out.write(reinterpret_cast<const char*>(list->data()),
                  static_cast<std::streamsize>(n * sizeof(Vertex)));
    }
}

inline bool ReadFaces(const std::filesystem::path& file, Camera& camera, Faces& faces) {
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(&camera), sizeof camera);
    for (std::vector<Vertex>* list : {&faces.oneSided, &faces.twoSided}) {
        uint64_t n = 0;
        in.read(reinterpret_cast<char*>(&n), sizeof n);
        list->resize(n);
        in.read(reinterpret_cast<char*>(list->data()), static_cast<std::streamsize>(n * sizeof(Vertex)));
    }
    return bool(in);
}

// The renderer's camera in GL's terms: its rotation (with view z turned to GL's, which looks down -z)
// about the look-at point at the eye distance.
inline void LoadView(const MesaGl& gl, const Camera& c) {
    const double s = std::sin(c.angle), k = std::cos(c.angle), sx = std::sin(c.angleX),
                 cx = std::cos(c.angleX);
    const double rows[3][3] = {{k, 0, s}, {sx * s, cx, -sx * k}, {-cx * s, sx, cx * k}};
    GLdouble m[16] = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m[j * 4 + i] = rows[i][j];
        m[12 + i] = -(rows[i][0] * c.lookX + rows[i][1] * c.lookY + rows[i][2] * c.lookZ);
    }
    m[14] -= c.eyeDistance;
    m[15] = 1;
    gl.MatrixMode(GL_MODELVIEW);
    gl.LoadMatrixd(m);
}

// x = focal·X/Z + centreX and y = centreY - focal·Y/Z on the renderer's rows from the top, as a frustum.
inline void LoadPerspective(const MesaGl& gl, const Camera& c) {
    const double n = 100, w = c.width, h = c.height;
    const double across = n * w / c.focal, up = n * h / c.focal;
    const double mx = (2 * c.centreX / w - 1) * across / 2, my = (1 - 2 * c.centreY / h) * up / 2;
    gl.MatrixMode(GL_PROJECTION);
    gl.LoadIdentity();
    gl.Frustum(mx - across / 2, mx + across / 2, my - up / 2, my + up / 2, n, 1e7);
}

inline void DrawFaces(const MesaGl& gl, const Faces& faces) {
    for (const std::vector<Vertex>* list : {&faces.oneSided, &faces.twoSided}) {
        if (list->empty()) continue;
        if (list == &faces.oneSided)
            gl.Enable(GL_CULL_FACE);
        else
            gl.Disable(GL_CULL_FACE);
        gl.VertexPointer(3, GL_FLOAT, sizeof(Vertex), &list->front().x);
        gl.ColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), list->front().rgba);
        gl.DrawArrays(GL_TRIANGLES, 0, GLsizei(list->size()));
    }
}

// The peer: the frame (or with `elevations`, four orthographic sides at ParallelScale pixels a mm) drawn
// 3 times and timed over 20; prints the milliseconds of one, and writes the frame's pixels, rows from
// the top, to `pixels`.
inline int RunPeer(const std::filesystem::path& file, const std::filesystem::path& pixels, bool elevations) {
    Camera camera;
    Faces faces;
    if (!ReadFaces(file, camera, faces)) return 1;
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr);
    if (context == nullptr) return 1;
    std::vector<uint32_t> buffer(size_t(camera.width) * size_t(camera.height));
    if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, camera.width, camera.height)) return 1;
    const MesaGl gl;
    std::fprintf(stderr, "peer: %s\n", reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)));
    gl.Viewport(0, 0, camera.width, camera.height);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.CullFace(GL_BACK);
    gl.EnableClientState(GL_VERTEX_ARRAY);
    gl.EnableClientState(GL_COLOR_ARRAY);
    const auto draw = [&] {
        const int sides = elevations ? 4 : 1;
        for (int side = 0; side < sides; ++side) {
            if (elevations) {
                const int32_t w = camera.sideWidths[size_t(side)], h = camera.sideHeights[size_t(side)];
                gl.Viewport(0, 0, w, h);
                gl.MatrixMode(GL_PROJECTION);
                gl.LoadIdentity();
                const double hw = w / (2 * camera.focal), hh = h / (2 * camera.focal);
                gl.Ortho(-hw, hw, -hh, hh, -1e7, 1e7);
                Camera turned = camera;
                turned.angle = camera.angle + side * 3.14159265358979 / 2;
                turned.eyeDistance = 0;
                LoadView(gl, turned);
            } else {
                LoadPerspective(gl, camera);
                LoadView(gl, camera);
            }
            gl.ClearColor(kSky[0] / 255.0f, kSky[1] / 255.0f, kSky[2] / 255.0f, 1);
            gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            DrawFaces(gl, faces);
            gl.Finish();
        }
    };
    const double ms = MeanFrameMs(draw);
    if (!elevations) {
        draw();
        std::ofstream out(pixels, std::ios::binary);
        for (int32_t y = camera.height - 1; y >= 0; --y)
            out.write(reinterpret_cast<const char*>(&buffer[size_t(y) * size_t(camera.width)]),
                      std::streamsize(camera.width) * 4);
    }
    std::printf("%.4f\n", ms);
    OSMesaDestroyContext(context);
    return 0;
}

inline double PeerMilliseconds(const std::filesystem::path& file, const std::filesystem::path& pixels,
                               bool elevations) {
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    const std::string command = std::string("env GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=1 '") + self + "' " +
                                (elevations ? "--peer-elevations '" : "--peer-frame '") + file.string() +
                                "' '" + pixels.string() + "'";
    double ms = -1;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
        pclose(pipe);
    }
    return ms;
}

}  // namespace bench_support
