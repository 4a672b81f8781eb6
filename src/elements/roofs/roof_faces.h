#pragma once
// Roof face assembly and trimming: the strips of one roof plane chained into one face outline, the
// outline cleaned, a lower roof cut under the higher eaves bases, and the edges that end under a higher
// face of the same eaves base pulled out by their overhang.
#include <cstdint>
#include <vector>

#include "elements/roofs/roof_work.h"
#include "model/indices.h"
#include "platform/result.h"

namespace model {
struct Plan;
}

namespace roofs {

// A face outline under construction. The array always holds one entry beyond count, the spare slot,
// where the chaining hands a point to its caller without counting it.
struct YaneFaceDraft {
    std::vector<model::Point> points = std::vector<model::Point>(1);
    int16_t count = 0;

    model::Point Spare() const { return points[static_cast<size_t>(count)]; }
    void SetSpare(model::Point p) { points[static_cast<size_t>(count)] = p; }
    void Append(model::Point p);
    // The spare-slot point becomes the last vertex.
    void CountSpare();
    void Reset(std::initializer_list<model::Point> start);
    std::span<model::Point> Vertices() { return {points.data(), static_cast<size_t>(count)}; }
    std::span<const model::Point> Vertices() const { return {points.data(), static_cast<size_t>(count)}; }
};

// Appends the outline of the strip of generation c (from index first) that starts at or passes through r
// in direction s, and of everything above it; count 0 when the face must not start here.
void ChainYaneStrips(YaneWork& work, YaneFaceDraft& face, int16_t c, size_t first, model::Point r,
                     model::Vector s);
// Drops the vertices that do not turn the outline; an outline on one line keeps none. A corner of the
// eaves outline (pushed out) is kept while it turns at all.
void CleanYaneFacePolygon(YaneFaceDraft& face, std::span<const model::Point> outline = {});
// The face less every eaves base of the floor higher than its own; count 0 when the face lies under one.
platform::Status CutYaneFaceByHigherNoki(const model::Plan& plan, YaneFaceDraft& face, model::FloorIndex kai,
                                         model::ElementIndex nokiElement, model::GaisyuSet& set);
// The overhang of edge h of the face: a verge edge's when one lies at its own overhang from the edge's
// line, else the building's eaves overhang.
int32_t GetEdgeNokiNode(const model::Plan& plan, model::FloorIndex kai, model::ElementIndex face, int16_t h);
// Every roof face of the floor: an edge whose middle lies more than 100 below another face of the same
// eaves base moves out by its overhang, unless it is shared with a face at its height. keep computes the
// offsets into `offsets` (per face, in list order) and leaves the faces alone.
void ExtendYaneFaceEdges(model::Plan& plan, model::FloorIndex kai, bool keep,
                         std::vector<std::vector<int32_t>>* offsets = nullptr);

}  // namespace roofs
