#pragma once
// The checks a command that moves, rotates, mirrors or copies elements makes before it changes
// anything: every point it would store stays in the editable range, and every room it would refresh
// has its room record (a file may lack it). A refused command leaves the plan untouched.
#include <cstdint>
#include <functional>
#include <optional>

#include "editor/transform_matrix.h"
#include "model/plan.h"
#include "model/point.h"
#include "platform/result.h"

namespace editor {

// Stored coordinates the commands make stay within ±kEditableLimit. What a kind places beside its
// vertices (a fitting's label, a mirrored fixture's base line) lies within the margin above it, so
// it never passes 32 bits either.
inline constexpr int32_t kEditableLimit = INT32_MAX - (1 << 20);

// The point as a stored coordinate pair, or none outside the editable range.
std::optional<model::Point> EditablePoint(double x, double y);

// Where a command takes a point; none when the result would leave the editable range.
using PointMap = std::function<std::optional<model::Point>(model::Point)>;

enum class RingSpan {
    Listed,     // the listed elements only (moves in place)
    WholeRing,  // each listed element's group ring as well (copies take a ring whole)
};

// The listed elements of layers 1 to 14 through `vertex` (their vertices) and `baseLine` (a roof face's
// base line).
platform::Status CheckSelectionMove(const model::Plan& plan, RingSpan span, const PointMap& vertex,
                                    const PointMap& baseLine);

// The same through a matrix as ConvPoints takes them: vertices floored, base lines rounded.
platform::Status CheckSelectionThrough(const model::Plan& plan, RingSpan span, const TransformMatrix& t);

// A room element can be refreshed: its room record is there.
platform::Status CheckRoomRecord(const model::Plan& plan, model::ElementIndex element);

}  // namespace editor
