#pragma once
// The checks an automatic roof passes before its faces are stored: each face a simple polygon turning
// the outline's way, lying over the eaves outline pushed out by its overhangs, and all of them covering
// that outline once.
#include <span>
#include <vector>

#include "model/point.h"
#include "platform/result.h"

namespace roofs {

enum class YaneCover { Whole, Part };  // Part: higher eaves bases were cut out of the faces

// The reason the faces are no roof over the pushed-out outline, or ok.
platform::Status CheckYaneFaces(std::span<const model::Point> pushedOut,
                                const std::vector<std::vector<model::Point>>& faces, YaneCover cover);

}  // namespace roofs
