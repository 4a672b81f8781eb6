#include "model/outline/mune_line.h"

#include <cmath>
#include <optional>

#include "model/plan.h"
#include "platform/numbers.h"

namespace model {
namespace {

// The rounded height of the face's plane above p; none for a face without a usable plane.
std::optional<double> FaceHeightAt(const Plan& plan, int16_t face, Point p) {
    const auto& pool = plan.elements.ElementPool;
    if (face < 0 || size_t(face) >= pool.size()) return std::nullopt;
    const int16_t record = pool[size_t(face)].KindIndex;
    const auto& records = plan.records.YaneFaceRecords.Records;
    if (record < 0 || size_t(record) >= records.size()) return std::nullopt;
    const auto& [a, b, c, d] = records[size_t(record)].Plane;
    if (b == 0) return std::nullopt;
    const double h = platform::RoundHalfEven(-(a * p.x + c * p.y + d) / b);
    if (!std::isfinite(h)) return std::nullopt;
    return h;
}

}  // namespace

int16_t MakeMuneLine(Plan& plan, Point p1, Point p2, int16_t faceA, int16_t faceB, int16_t storey) {
    const std::optional<double> heightA = FaceHeightAt(plan, faceA, p1);
    const std::optional<double> heightB = FaceHeightAt(plan, faceB, p2);
    if (!heightA || !heightB) return -1;
    const bool axisParallel = p1.x == p2.x || p1.y == p2.y;
    if (axisParallel && *heightA != *heightB) return -1;
    const int16_t line = NewElement(plan, LayerYaneModel);
    if (line == -1) return -1;
    PlanElement& e = plan.elements.ElementPool[size_t(line)];
    e.Flags = kMuneLineFlags;
    e.Points = {p1, p2};
    e.Count = 2;
    e.SubType = storey;
    e.Generated = -1;
    e.Link = faceA;
    e.Extra = faceB;
    return line;
}

}  // namespace model
