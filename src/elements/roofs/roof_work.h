#pragma once
// The work lists of one automatic roof: the shrinking outlines, the planes of the eaves edges and the
// strips the edges sweep. They belong to one generation; the scratch buffers are kept with them so that
// the shrinking loop reuses its memory from event to event.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "model/outline/gaisyu_set.h"
#include "model/point.h"
#include "platform/run_time_error.h"

namespace roofs {

struct YaneWorkVertex {
    int32_t X = 0;
    double Z = 0;
    int32_t Y = 0;
    int32_t MovedX = 0;
    int32_t MovedY = 0;
    double DirX = 0;
    double DirZ = 0;
    double DirY = 0;
    double Koubai = 0;  // rise per 10 of the edge that starts here
};

// Its vertices are YaneWork::vertices[First .. First + Count - 1].
struct YaneWorkPolygon {
    int32_t First = 0;
    int16_t Count = 0;
    double Height = 0;
};

// The plane of an eaves edge over (x, height, y), as a face plane is.
using YaneEdgePlane = model::FacePlane;

inline constexpr int kYaneTopLimit = 11;
inline constexpr size_t kYaneStripLimit = 32760;

struct YaneStrip {
    model::Point Start;
    model::Point End;
    model::Vector Dir;
    std::array<model::Point, kYaneTopLimit> Top{};
    int16_t TopCount = 0;
    double Rise = 0;
    int16_t Generation = 0;
    double StartHeight = 0;
    bool Collapsed = false;
    bool Used = false;
};

struct YaneRise {
    double DirX = 0;
    double DirZ = 0;
    double DirY = 0;
};

// Marks a position of an event inserted by a split rather than standing for a vertex.
inline constexpr int32_t kYaneInsertedPosition = -1;

struct YaneWork {
    std::vector<YaneWorkVertex> vertices;
    std::vector<YaneWorkPolygon> polygons;
    std::vector<YaneEdgePlane> planes;
    std::vector<YaneStrip> strips;
    double workingSlope = 0;  // rise per 10, the slope of an edge that continues no eaves edge

    // Scratch of one event, reused.
    std::vector<model::Point> positions;
    std::vector<int32_t> origins;  // vertex index within the polygon, or kYaneInsertedPosition
    std::vector<model::Point> chain;
    model::GaisyuSet segments;

    std::span<YaneWorkVertex> VerticesOf(const YaneWorkPolygon& p) {
        return {vertices.data() + p.First, static_cast<size_t>(p.Count)};
    }
};

// The reasons a generation stops; the plan is left as it was.
class YaneGenerationError : public platform::RunTimeError {
  public:
    explicit YaneGenerationError(const std::string& what)
        : platform::RunTimeError(platform::RunTimeCode::Overflow, what) {}
};

// Appends a polygon of n zeroed vertices; returns its index.
int32_t NewYaneWorkPolygon(YaneWork& work, int16_t n);
// Appends a polygon at the height whose vertices take the points, the height and the slope.
int32_t AddYaneWorkPolygon(YaneWork& work, std::span<const model::Point> points, double height,
                           double koubai);

}  // namespace roofs
