#include "model/geometry/polygon_booleans.h"

#include <algorithm>
#include <string>

#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"

namespace model {
namespace {

// The segments of B (tag 0) and A (tag 1) are told apart by their tags.
constexpr int16_t kTagB = 0;
constexpr int16_t kTagA = 1;
// Edge pieces shorter than this on both axes are dropped before splitting.
constexpr int kShortPiece = 3;

platform::Error Failure(const char* operation, const GeometryError& e) {
    return platform::Error{std::string(operation) + ": " + e.what()};
}

bool CrossingFlag(const GaisyuSet& set, bool split) {
    return set.count > 0 && split;
}

}  // namespace

platform::Status PolygonOutline(std::vector<Point>& polygon, int16_t& n) {
    const size_t count = std::min(size_t(std::max<int16_t>(n, 0)), polygon.size());
    const std::vector<Point> input(polygon.begin(), polygon.begin() + std::ptrdiff_t(count));
    GaisyuSet set;
    try {
        InitGaisyu(set);
        AddGaisyuPolygon(set, input, 0);
        if (set.count == 0) return {};
        SplitGaisyuSegments(set);
        CancelOpposedGaisyuSegments(set);
        RemoveGaisyuInside(set, input, 0);
    } catch (const GeometryError& e) {
        return Failure("polygon outline", e);
    }
    ChainGaisyuPolygon(set, polygon, n);
    return {};
}

platform::Result<bool> GaisyuSubtract(GaisyuSet& set, std::span<const Point> a, std::span<const Point> b) {
    try {
        InitGaisyu(set);
        AddGaisyuPolygonReversed(set, b, kTagB);
        AddGaisyuPolygon(set, a, kTagA);
        RemoveShortGaisyuSegments(set, kShortPiece);
        const bool split = SplitGaisyuSegments(set);
        // An edge A and B share in one direction cancels against B's reversed copy.
        CancelOpposedGaisyuSegments(set);
        KeepGaisyuInside(set, a, 0);
        RemoveGaisyuInside(set, b, 0);
        return CrossingFlag(set, split);
    } catch (const GeometryError& e) {
        EraseGaisyu(set);
        return Failure("polygon subtract", e);
    }
}

platform::Result<bool> GaisyuIntersect(GaisyuSet& set, std::span<const Point> a, std::span<const Point> b) {
    try {
        InitGaisyu(set);
        AddGaisyuPolygon(set, b, kTagB);
        AddGaisyuPolygon(set, a, kTagA);
        RemoveShortGaisyuSegments(set, kShortPiece);
        const bool split = SplitGaisyuSegments(set);
        KeepGaisyuInside(set, a, 0);
        KeepGaisyuInside(set, b, 0);
        // Edges the two share in one direction stay once.
        RemoveDuplicateGaisyuSegments(set);
        return CrossingFlag(set, split);
    } catch (const GeometryError& e) {
        EraseGaisyu(set);
        return Failure("polygon intersect", e);
    }
}

}  // namespace model
