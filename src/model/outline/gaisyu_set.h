#pragma once
// The outline engine's set of directed segments. One operation at a time fills it (InitGaisyu), runs
// steps over it and consumes it (EraseGaisyu). Positions matter: removals move the last segment into
// the hole, and the chain's start and tie-breaks follow positions.
#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/geometry_types.h"

namespace model {

struct GaisyuSegment {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int16_t tag = 0;  // the caller's label of the source; split pieces keep it

    Point Start() const { return {x1, y1}; }
    Point End() const { return {x2, y2}; }
};

struct GaisyuSet {
    std::vector<GaisyuSegment> segments;  // positions 0..capacity
    int16_t count = 0;
    int16_t capacity = 0;
    int16_t defaultMargin = 4;
};

void InitGaisyu(GaisyuSet& set);
void EraseGaisyu(GaisyuSet& set);
int16_t GetGaisyuCount(const GaisyuSet& set);
// Returns the previous margin.
int16_t SetGaisyuMargin(GaisyuSet& set, int16_t margin);

// Adding beyond 32760 segments throws GeometryError (SetFull) and leaves the set as it was.
void AddGaisyuSegment(GaisyuSet& set, Point p1, Point p2, int16_t tag);
// Edges in polygon direction, the closing edge first.
void AddGaisyuPolygon(GaisyuSet& set, std::span<const Point> polygon, int16_t tag);
// Edges reversed, the closing edge first.
void AddGaisyuPolygonReversed(GaisyuSet& set, std::span<const Point> polygon, int16_t tag);

// Move-last removal.
void RemoveGaisyuSegment(GaisyuSet& set, int i);
// Removes i and j together; the last two segments fill whichever of the holes lie below them.
void RemoveGaisyuPair(GaisyuSet& set, int i, int j);
void RemoveGaisyuTag(GaisyuSet& set, int16_t tag);

bool PopGaisyuSegment(GaisyuSet& set, Point& p1, Point& p2);
bool PopGaisyuSegmentTag(GaisyuSet& set, Point& p1, Point& p2, int16_t& tag);
bool GetGaisyuSegment(const GaisyuSet& set, int i, Point& p1, Point& p2, int16_t& tag);
void SetGaisyuSegmentTag(GaisyuSet& set, int i, int16_t tag);

// Lowest position joining p and q within 10 per axis in either direction; -1 when none.
int16_t FindGaisyuSegment(const GaisyuSet& set, Point p, Point q);
// Lowest position from start that straddles p on pq's dominant axis and carries both p and q; -1 when none.
int16_t FindGaisyuSegmentOn(const GaisyuSet& set, Point p, Point q, int start);

// Both |dx| and |dy| below t: a per-axis test, not a distance.
bool GaisyuNear(Point a, Point b, int t);

// Makes room for 20 more segments; throws GeometryError (SetFull) past the 16-bit count.
void GrowGaisyu(GaisyuSet& set);

}  // namespace model
