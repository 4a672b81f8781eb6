#pragma once
// The top of a wall face under whatever covers it: the wall line is split into spans wherever the
// cover may change (the outline of the floor above, roof face edges, edges of marked rooms above), each
// span is probed beside its middle, and the face's profile polygon follows the probes' covers.
#include <cstdint>
#include <vector>

#include "model/indices.h"
#include "model/plan.h"
#include "model/point.h"
#include "threed/model/wall_faces.h"

namespace walls {

// The spans of the wall line being profiled, in order along the split segment.
struct WallSpans {
    std::vector<model::Point> starts;
    std::vector<model::Point> ends;
    void Clear() {
        starts.clear();
        ends.clear();
    }
    size_t size() const { return starts.size(); }
};

// Split start-end at the edges of the outline (kNoElement: none) and hand the pieces on to the roof faces;
// true when spans were recorded.
bool SplitWallAtGaisyu(const model::Plan& plan, WallSpans& spans, model::ElementIndex outline,
                       model::FloorIndex floor, model::Point start, model::Point end);
// The same at the edges of the roof faces of the floor and above, from listStart along its layer.
bool SplitWallAtYaneFaces(const model::Plan& plan, WallSpans& spans, model::ElementIndex listStart,
                          model::FloorIndex floor, model::Point start, model::Point end);
// The same at the edges of the rooms marked with bit 0x80, from listStart along its layer.
bool SplitWallAtUpperRooms(const model::Plan& plan, WallSpans& spans, model::ElementIndex listStart,
                           model::FloorIndex floor, model::Point start, model::Point end);

// The face from start to end at the base height, its top under the highest (or lowest) roof face over
// each span. The spans start afresh.
threed::WallPolygon MakeWallProfile(const threed::WallBuildEnv& env, WallSpans& spans,
                                    model::FloorIndex floor, model::Point start, model::Point end,
                                    int32_t base, bool highest);
threed::WallPolygon MakeWallProfileHighest(const threed::WallBuildEnv& env, WallSpans& spans,
                                           model::FloorIndex floor, model::Point start, model::Point end,
                                           int32_t base);
// The profile from spans already split, which run from end back to start.
threed::WallPolygon MakeWallProfileFromSpans(const threed::WallBuildEnv& env, const WallSpans& spans,
                                             model::FloorIndex floor, model::Point start, model::Point end,
                                             int32_t base, bool highest);

}  // namespace walls
