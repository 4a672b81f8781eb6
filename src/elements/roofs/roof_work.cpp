/*
 * Appends polygons to the work lists of a roof; each one owns an unbroken run of the shared vertex
 * list, found through First and Count.
 */
#include "elements/roofs/roof_work.h"

namespace roofs {

int32_t NewYaneWorkPolygon(YaneWork& work, int16_t n) {
    YaneWorkPolygon p;
    p.First = static_cast<int32_t>(work.vertices.size());
    p.Count = n;
    work.vertices.resize(work.vertices.size() + static_cast<size_t>(n));
    work.polygons.push_back(p);
    return static_cast<int32_t>(work.polygons.size()) - 1;
}

int32_t AddYaneWorkPolygon(YaneWork& work, std::span<const model::Point> points, double height,
                           double koubai) {
    const int32_t index = NewYaneWorkPolygon(work, static_cast<int16_t>(points.size()));
    // Taken only after the append, which may reallocate both lists; references and spans obtained
    // before a call here must be fetched again.
    YaneWorkPolygon& p = work.polygons[static_cast<size_t>(index)];
    p.Height = height;
    std::span<YaneWorkVertex> v = work.VerticesOf(p);
    for (size_t i = 0; i < points.size(); ++i) {
        v[i].X = points[i].x;
        v[i].Y = points[i].y;
        v[i].Z = height;
        v[i].Koubai = koubai;
    }
    return index;
}

}  // namespace roofs
