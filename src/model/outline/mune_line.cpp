/*
 * Turns an edge shared by two roof faces into a line element when the heights of the faces' planes
 * allow it. Face A is measured at p1 and face B at p2, and both measurements come before the
 * element is taken from the pool, so an edge refused for its heights uses up no slot.
 */
#include "model/outline/mune_line.h"

#include <cmath>
#include <optional>

#include "model/plan.h"
#include "platform/numbers.h"

namespace model {
namespace {

// The rounded height of the face's plane above p; none for a face without a usable plane.
std::optional<double> FaceHeightAt(const Plan& plan, ElementIndex face, Point p) {
    if (!plan.elements.Holds(face)) return std::nullopt;
    const RecordIndex record = plan.elements.At(face).KindIndex;
    const auto& records = plan.records.YaneFaceRecords;
    if (!records.Holds(record)) return std::nullopt;
    const auto& [a, b, c, d] = records[record].Plane;
    if (b == 0) return std::nullopt;
    // Solves a*x + b*h + c*y + d = 0 for h: with a = 0, b = 2, c = -1, d = -10 and p.y = 100, h is
    // 55.
    const double h = platform::RoundHalfEven(-(a * p.x + c * p.y + d) / b);
    if (!std::isfinite(h)) return std::nullopt;
    return h;
}

}  // namespace

ElementIndex MakeMuneLine(Plan& plan, Point p1, Point p2, ElementIndex faceA, ElementIndex faceB,
                          FloorIndex storey) {
    const std::optional<double> heightA = FaceHeightAt(plan, faceA, p1);
    const std::optional<double> heightB = FaceHeightAt(plan, faceB, p2);
    if (!heightA || !heightB) return kNoElement;
    const bool axisParallel = p1.x == p2.x || p1.y == p2.y;
    // An edge slanted in plan skips this test, so its two heights may differ.
    if (axisParallel && *heightA != *heightB) return kNoElement;
    const ElementIndex line = NewElement(plan, LayerYaneModel);
    if (line == kNoElement) return kNoElement;
    PlanElement& e = plan.elements.At(line);
    e.Flags = kMuneLineFlags;
    plan.elements.WritePoints(line) = {p1, p2};
    e.Count = 2;
    e.SetSubTypeFloor(storey);
    e.Generated = -1;
    e.Link = faceA;
    e.Extra = faceB.value();
    return line;
}

}  // namespace model
