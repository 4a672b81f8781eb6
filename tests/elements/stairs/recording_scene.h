/*
 * Takes the calls of a 3-D build and keeps them as data a test can read. Triangles, quads and
 * pentagons are appended to one list, and the index of a face is the plane number given back to
 * the caller. Later calls for texture fit, flags, holes and marks find the face by that number. A
 * part source and a running serial are shared between calls: setting the source restarts the
 * serial, and a mark then stores on the face the source and serial it is given.
 */
#pragma once
// A 3-D scene builder that keeps every face with its texture's surface slot and the texture mark key
// (part kind, serial) it was linked to.
#include <string>
#include <utility>
#include <vector>

#include "model/scene_builder.h"

namespace stairs_testing {

// The defaults mean that nothing was said about the face: parent -1 for one that is no hole, kind
// and serial 0 for one without a texture mark, and an empty fit where none was set.
struct RecordedFace {
    std::vector<model::ScenePoint> points;
    int32_t slot = 0;  // the surface slot of its texture
    int16_t kind = 0;
    int32_t serial = 0;
    model::ElementIndex source;
    int32_t parent = -1;  // the plane it is a hole of
    int32_t flags = 0;
    // "scale u v", "fitV v" or "fitUV u v".
    std::string fit;
};

class RecordingScene final : public model::SceneBuilder {
  public:
    int32_t Add(std::vector<model::ScenePoint> points, int32_t texture) {
        RecordedFace f;
        f.points = std::move(points);
        f.slot = texture;
        faces.push_back(std::move(f));
        return static_cast<int32_t>(faces.size() - 1);
    }
    // The slot is its own file name, and LoadTexture turns the text back into a number: slot 7
    // becomes "7" and then texture 7. A name that does not begin with a number makes std::stoi
    // throw.
    std::string SurfaceTextureFile(int16_t slot) override { return std::to_string(slot); }
    int32_t LoadTexture(std::string_view file, std::string_view) override {
        return std::stoi(std::string(file));
    }
    int32_t AddTrianglePlane(const std::array<model::ScenePoint, 3>& p, int32_t texture) override {
        return Add({p.begin(), p.end()}, texture);
    }
    int32_t AddQuadPlane(const std::array<model::ScenePoint, 4>& p, int32_t texture, bool) override {
        return Add({p.begin(), p.end()}, texture);
    }
    int32_t AddPentagonPlane(const std::array<model::ScenePoint, 5>& p, int32_t texture) override {
        return Add({p.begin(), p.end()}, texture);
    }
    void AddPlaneHole(int32_t parent, int32_t child) override {
        // The child has to be added before it is made a hole, as at() throws for a number not yet
        // given out. The parent number is stored unchecked.
        faces.at(static_cast<size_t>(child)).parent = parent;
    }
    bool TextureHasSize(int32_t) const override { return false; }
    void SetPlaneTextureScale(int32_t plane, double u, double v) override {
        // The three fit calls write the same text, so the last one made for a plane is the one
        // kept. Flags, in contrast, add up.
        faces.at(static_cast<size_t>(plane)).fit = "scale " + Number(u) + " " + Number(v);
    }
    void FitPlaneTextureV(int32_t plane, double v) override {
        faces.at(static_cast<size_t>(plane)).fit = "fitV " + Number(v);
    }
    void FitPlaneTextureUV(int32_t plane, double u, double v) override {
        faces.at(static_cast<size_t>(plane)).fit = "fitUV " + Number(u) + " " + Number(v);
    }
    void SetPlaneFlag(int32_t plane, int32_t bits) override {
        faces.at(static_cast<size_t>(plane)).flags |= bits;
    }
    // The fraction is cut off, not rounded, so 910.9 reads as 910 in a fit text.
    static std::string Number(double v) { return std::to_string(static_cast<long long>(v)); }
    // Returns the former source and serial, the latter cut to 16 bits, before it replaces them.
    model::PartSourceState SetPartSource(model::ElementIndex s) override {
        const model::PartSourceState before{source, static_cast<int16_t>(serial)};
        source = s;
        serial = 0;
        return before;
    }
    // The stairs add no free polygons and set no fixed-point texels.
    int32_t AddPolygonFace(std::span<const model::ScenePoint>, int32_t) override { return -1; }
    std::optional<model::SceneBox> SceneBounds() const override { return std::nullopt; }
    void SetPlaneTexelSize(int32_t, int32_t, int32_t, bool) override {}
    void SetPlaneTextureOffset(int32_t, int16_t, int16_t) override {}
    model::ElementIndex GetPartSource() const override { return source; }
    // Counts up before it returns, so the first part after a change of source gets 1.
    int32_t NextPartSerial() override { return ++serial; }
    int32_t ApplyTextureMark(model::ElementIndex s, int16_t kind, int32_t n, int32_t plane) override {
        RecordedFace& f = faces.at(static_cast<size_t>(plane));
        f.kind = kind;
        f.serial = n;
        f.source = s;
        return -1;
    }

    std::vector<RecordedFace> faces;
    model::ElementIndex source;
    int32_t serial = 0;
};

}  // namespace stairs_testing
