#include "model/outline/roof_lines.h"

#include <algorithm>
#include <span>
#include <string>

#include "model/element_chain.h"
#include "model/floor_table.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/outline/mune_line.h"
#include "model/plan.h"

namespace model {
namespace {

// Face edges match when their ends lie at most 2 mm apart on each axis.
constexpr int kMatch = 3;

// Each face's edges carry the element whose roof-face record holds its plane.
void AddFaces(const Plan& plan, GaisyuSet& set, FloorIndex storey) {
    const ElementStore& s = plan.elements;
    for (ElementIndex i : LayerElements(plan, LayerYaneModel)) {
        const PlanElement& e = s.At(i);
        if (e.Kind() != KindYaneFace || e.SubTypeFloor() != storey) continue;
        AddGaisyuPolygon(set, ElementVertices(e), e.Link.value());
    }
}

bool Opposed(const GaisyuSegment& a, const GaisyuSegment& b) {
    return GaisyuNear(a.Start(), b.End(), kMatch) && GaisyuNear(a.End(), b.Start(), kMatch);
}

bool SameDirection(const GaisyuSegment& a, const GaisyuSegment& b) {
    return GaisyuNear(a.Start(), b.Start(), kMatch) && GaisyuNear(a.End(), b.End(), kMatch);
}

// An edge two faces share in opposite directions becomes a line; a second copy in the same direction (a
// face wound the other way) is only dropped.
void PairSharedEdges(Plan& plan, GaisyuSet& set, FloorIndex storey) {
    for (int i = 0; i < set.count; ++i) {
        for (int j = 0; j < set.count && i < set.count;) {
            if (j == i) {
                ++j;
                continue;
            }
            const GaisyuSegment si = set.segments[i];
            const GaisyuSegment sj = set.segments[j];
            if (Opposed(si, sj)) {
                MakeMuneLine(plan, si.Start(), si.End(), ElementIndex{si.tag}, ElementIndex{sj.tag}, storey);
                RemoveGaisyuPair(set, i, j);
                j = 0;
            } else if (SameDirection(si, sj)) {
                RemoveGaisyuSegment(set, j);
            } else {
                ++j;
            }
        }
    }
}

}  // namespace

platform::Status MakeYaneLines(Plan& plan) {
    for (FloorIndex storey : kStoreys) {
        GaisyuSet set;
        try {
            InitGaisyu(set);
            AddFaces(plan, set, storey);
            SplitGaisyuSegments(set);
        } catch (const GeometryError& e) {
            return platform::Error{"roof lines of storey " + std::to_string(storey.value()) + ": " +
                                   e.what()};
        }
        PairSharedEdges(plan, set, storey);
    }
    return {};
}

}  // namespace model
