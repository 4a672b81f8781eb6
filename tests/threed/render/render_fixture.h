#pragma once
// A plan, its scene and the renderer over it, with faces made from their corners and the viewport set
// as attaching a target of the given size would.
#include <gtest/gtest.h>

#include <QSize>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/plan.h"
#include "threed/model/scene_store.h"
#include "threed/render/render_target.h"
#include "threed/render/renderer.h"

namespace render_testing {

// A target that only has a size and keeps the bands it is sent.
class SizedTarget final : public threed::render::RenderTarget {
  public:
    explicit SizedTarget(QSize size) : size_(size) {}
    QSize PixelSize() const override { return size_; }
    void CopyBand(int32_t x, int32_t y, int32_t width, int32_t rows, int32_t stride,
                  const uint32_t* pixels) override {
        bands.push_back({x, y, width, rows, stride, pixels});
    }
    void Refresh() override { ++refreshes; }
    bool Visible() const override { return true; }
    void Resize(QSize size) { size_ = size; }

    struct Band {
        int32_t x, y, width, rows, stride;
        const uint32_t* pixels;
    };
    std::vector<Band> bands;
    int refreshes = 0;

  private:
    QSize size_;
};

struct Corner {
    int32_t x, y, z;
};

class RenderFixture {
  public:
    RenderFixture() : scene(plan), renderer(scene) {}

    // The viewport of a target width x height, the camera at `lookAt` (kept: interior mode) and
    // `distance` from it, both angles 0, perspective.
    void View(int16_t width, int16_t height, threed::render::LookAtPoint lookAt = {0, 500, 0},
              int32_t distance = 25000) {
        threed::render::Renderer& r = renderer;
        r.Viewport.ViewLeft = 0;
        r.Viewport.ViewTop = 0;
        r.Viewport.ViewRight = width;
        r.Viewport.ViewBottom = height;
        r.Viewport.ViewCentreX = static_cast<int16_t>(width / 2);
        r.Viewport.ViewCentreY = static_cast<int16_t>(height / 2);
        r.Viewport.FocalWidth = width;
        r.Camera.LookAt = lookAt;
        r.Camera.EyeDistance = distance;
        r.Camera.ViewAngle = 0;
        r.Camera.ViewAngleX = 0;
        r.Effects.SoftShadeMode = -1;
        r.Camera.PersProjection = -1;
    }

    // A face through the corners with the given unit normal; its texture axis runs from the first
    // corner to the second.
    int32_t Face(std::initializer_list<Corner> corners, double nx, double ny, double nz, uint16_t flags = 0) {
        std::vector<int32_t> indices;
        for (const Corner& c : corners) indices.push_back(scene.AddVertex(c.x, c.y, c.z));
        scene.ReservePlanes(1);
        const int32_t index = scene.PlaneCount;
        threed::Plane3& p = scene.Planes[static_cast<size_t>(index)];
        p = threed::Plane3{};
        p.Flags = flags;
        p.VertexIndices = indices;
        p.CornerCount = static_cast<int16_t>(indices.size());
        p.NormalX = nx;
        p.NormalY = ny;
        p.NormalZ = nz;
        const model::Vertex3& first = scene.Vertices[static_cast<size_t>(indices[0])];
        p.PlaneD = -(nx * first.x + ny * first.height + nz * first.z);
        p.ParentPlane = index;
        p.NextHole = -1;
        p.MarkIndex = -1;
        p.AxisOrigin = indices[0];
        p.AxisEnd = indices[1];
        ++scene.PlaneCount;
        scene.MirrorPlaneCount();
        return index;
    }

    // The transform and the edge set-up of every plane it left on screen, then the frame's start.
    void TransformAndSetUp() {
        renderer.ResetScanEdgeHeads();
        renderer.ViewTransform();
        for (int32_t i = threed::Scene::PlaneBase; i < scene.PlaneCount; ++i) {
            const threed::Plane3& p = scene.Planes[static_cast<size_t>(i)];
            if (p.Frame.ScreenPointCount > 0 && (p.Flags & threed::Hidden) == 0) {
                EXPECT_TRUE(renderer.MakePlaneEdges(i).ok()) << "plane " << i;
            }
        }
        renderer.BeginScanLines();
    }

    model::Plan plan;
    threed::Scene scene;
    threed::render::Renderer renderer;
};

}  // namespace render_testing
