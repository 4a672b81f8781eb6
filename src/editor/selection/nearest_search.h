#pragma once
// Nearest-element searches within a tolerance measured in pixels of the plan view: the line, polygon
// edge or dimension nearest to the pointer. A segment is a candidate only when the pointer lies between
// its ends on the segment's longer axis; its distance is the perpendicular distance to its line, rounded,
// and it is taken only when strictly below the best so far. So equal distances keep the first met: the
// element nearer the head of the layer, and within one element the lower edge.
#include <cstdint>

#include "model/plan.h"
#include "model/point.h"

namespace editor {

struct Segment {
    model::Point a;
    model::Point b;

    friend bool operator==(const Segment&, const Segment&) = default;
};

// Ten pixels of the view: ZoomX × 10 rounded, ZoomX being plan units per canvas pixel.
int32_t DefaultPickTolerance(double zoomX);

// Every element of the layer as the segment Points(0)-Points(1). An end less than one pixel beyond the
// pointer on the longer axis still counts as level with it. A tolerance of 0 or less is the default;
// below 1 it is 1.
model::ElementIndex PickNearestLine(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                                    int32_t tolerance, double zoomX);

// Every edge, the closing one included, of the elements of the kind with the subtype (-1: any). The
// edge found goes to `edge`, which is left alone when nothing is found. A tolerance of 0 or less is the
// default.
model::ElementIndex PickNearestEdge(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                                    model::ElementKind kind, int16_t subType, Segment& edge,
                                    int32_t tolerance, double zoomX);
// The same from the start element (included) along its layer list.
model::ElementIndex PickNearestEdgeFrom(const model::Plan& plan, model::Point p, model::ElementIndex start,
                                        model::ElementKind kind, int16_t subType, Segment& edge,
                                        int32_t tolerance, double zoomX);

// The elements whose whole Flags word equals the value, as the segment Points(0)-Points(1), within the
// default tolerance: with a plain kind as the value a selected or hidden element does not match. The
// segment found goes to `picked`, left alone when nothing is found.
model::ElementIndex PickNearestKindLine(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                                        int16_t flags, double zoomX, Segment& picked);

// The dimension whose dimension line passes nearest to the pointer, the pointer's projection lying from
// the first measured point up to, not including, the second.
model::ElementIndex PickSunpou(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                               double zoomX);

}  // namespace editor
