#pragma once
// Chains the segment set into one closed polygon, consuming the segments it walks.
#include <cstdint>
#include <vector>

#include "model/outline/gaisyu_set.h"

namespace model {

// Starts at the topmost-leftmost start by the start rule and takes, at every joint, the segment with the
// largest signed turn, searching up to 20 units away. A walk that cannot continue leaves the vertices found
// so far in an untrimmed array and the rest of the set in place; callers judge the result by its count.
// An empty set gives no vertices.
void ChainGaisyuPolygon(GaisyuSet& set, std::vector<Point>& polygon, int16_t& n);

}  // namespace model
