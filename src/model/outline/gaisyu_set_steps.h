#pragma once
// The steps the outline operations run over the segment set, each with its tolerances and visiting order.
#include <cstdint>
#include <span>

#include "model/outline/gaisyu_set.h"

namespace model {

// Splits segments at their mutual crossings and touching ends; true when the count changed.
bool SplitGaisyuSegments(GaisyuSet& set);
void RemoveShortGaisyuSegments(GaisyuSet& set, int tolerance);
// Same-direction duplicates within 5; one copy stays.
void RemoveDuplicateGaisyuSegments(GaisyuSet& set);
// Duplicates in either direction within the tolerance; one copy stays.
void RemoveDuplicateGaisyuSegmentsTol(GaisyuSet& set, int tolerance);
// The union step: opposed pairs vanish, same-direction pairs keep one.
void CancelOpposedGaisyuSegments(GaisyuSet& set);
// Every coinciding pair vanishes, in either direction.
void RemoveDoubledGaisyuSegments(GaisyuSet& set);
// Margin 0 takes the set's default margin (shrinking by it).
void RemoveGaisyuInside(GaisyuSet& set, std::span<const Point> polygon, int16_t margin);
// Margin 0 takes minus the default margin (growing by it).
void KeepGaisyuInside(GaisyuSet& set, std::span<const Point> polygon, int16_t margin);
// Joins a later segment that continues an earlier one in the same direction.
void MergeCollinearGaisyu(GaisyuSet& set, int tolerance);

}  // namespace model
