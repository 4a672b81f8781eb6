#include "elements/rooms/room_divide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "editor/selection/element_delete.h"
#include "elements/rooms/rooms_log.h"
#include "model/copy_element.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "platform/log.h"

namespace rooms {
namespace {

using model::Point;
using Outline = std::vector<Point>;

struct Halves {
    Outline first;
    Outline second;
};

// The first edge from `from` on, stopping before `stop`, that the point lies on.
std::optional<size_t> EdgeUnder(std::span<const Point> v, Point p, size_t from, size_t stop) {
    const size_t n = v.size();
    size_t k = from;
    do {
        if (model::PointOnSegment(p, v[k], v[(k + 1) % n], kDivideTolerance)) return k;
        k = (k + 1) % n;
    } while (k != stop);
    return std::nullopt;
}

void AppendLine(Outline& out, std::span<const Point> line, bool reversed) {
    if (reversed)
        out.insert(out.end(), line.rbegin(), line.rend());
    else
        out.insert(out.end(), line.begin(), line.end());
}

// Vertices from index `from` up to and including `to`, cyclically.
void AppendVertices(Outline& out, std::span<const Point> v, size_t from, size_t to) {
    for (size_t k = from % v.size();; k = (k + 1) % v.size()) {
        out.push_back(v[k]);
        if (k == to) return;
    }
}

// Both ends on edge e: the line cuts a bay off that edge. The rest of the room takes the line in the
// order that starts near vertex e; the bay takes it the other way and closes along the edge.
Halves Notch(std::span<const Point> v, std::span<const Point> line, size_t e) {
    const int32_t d0 = model::ManhattanDistance(v[e], line.front());
    const int32_t d1 = model::ManhattanDistance(v[e], line.back());
    const bool forward = d0 < d1;
    Halves h;
    h.first.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(e + 1));
    AppendLine(h.first, line, !forward);
    h.first.insert(h.first.end(), v.begin() + static_cast<std::ptrdiff_t>(e + 1), v.end());
    AppendLine(h.second, line, forward);
    return h;
}

// Start on edge e, end on edge l: each half is the line and the vertices on its side.
Halves Across(std::span<const Point> v, std::span<const Point> line, size_t e, size_t l) {
    Halves h;
    AppendLine(h.first, line, false);
    AppendVertices(h.first, v, l + 1, e);
    AppendLine(h.second, line, true);
    AppendVertices(h.second, v, e + 1, l);
    return h;
}

// The outline as CleanRoomOutline leaves it.
Outline Cleaned(const Outline& outline) {
    Outline kept;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i)
        if (!model::PointsEqual(outline[i], outline[(i + 1) % n])) kept.push_back(outline[i]);
    kept.resize(size_t(model::CleanupPolygon(kept)));
    return kept;
}

bool IsRoom(const Outline& outline) {
    return outline.size() >= 3 && outline.size() < size_t(std::numeric_limits<int16_t>::max()) &&
           std::abs(model::TwicePolygonArea(outline)) * 0.5 >= kMinRoomArea;
}

std::optional<Halves> SplitOutline(std::span<const Point> v, std::span<const Point> line) {
    const size_t n = v.size();
    if (n < 3 || line.size() < 2) return std::nullopt;
    const std::optional<size_t> e = EdgeUnder(v, line.front(), 0, 0);
    if (!e) return std::nullopt;
    if (model::PointOnSegment(line.back(), v[*e], v[(*e + 1) % n], kDivideTolerance))
        return Notch(v, line, *e);
    const std::optional<size_t> l = EdgeUnder(v, line.back(), (*e + 1) % n, *e);
    if (!l) return std::nullopt;
    return Across(v, line, *e, *l);
}

void GiveOutline(model::Plan& plan, model::ElementIndex element, const Outline& outline) {
    model::PlanElement& e = plan.elements.At(element);
    model::PointList& points = plan.elements.WritePoints(element);
    points.assign(outline.begin(), outline.end());
    points.resize(outline.size() + 1);
    e.Count = static_cast<int16_t>(outline.size());
}

// A copy takes the room's ring link, but a half is a room of its own, outside the room's group.
model::ElementIndex CopyOutOfRing(model::Plan& plan, model::SheetRowStore& rows, model::ElementIndex room) {
    // A copy whose estimation rows could not be copied still stands as a room.
    const platform::Result<model::ElementIndex> copied =
        model::CopyElement(plan, rows, room, model::kNoLayer);
    if (!copied.has_value() || copied.value() == model::kNoElement) return model::kNoElement;
    const model::ElementIndex copy = copied.value();
    model::PlanElement& e = plan.elements.At(copy);
    e.GroupNext = model::kNoElement;
    e.GroupParent = model::kNoElement;
    return copy;
}

}  // namespace

bool DivideRoom(RoomRefresh& refresh, model::SheetRowStore& rows, model::ElementIndex room,
                std::span<const Point> line) {
    model::Plan& plan = refresh.plan;
    const model::PlanElement& source = plan.elements.At(room);
    if (!plan.records.RoomRecords.Holds(source.KindIndex)) {
        // Only a damaged file holds such a room: its halves would have no record to copy.
        platform::Log(
            LogCategory(), platform::LogLevel::Warning,
            "room divide refused: room element " + std::to_string(room.value()) + " has no room record");
        return false;
    }
    const std::optional<Halves> halves = SplitOutline(model::ElementVertices(source), line);
    if (!halves) return false;
    const Outline first = Cleaned(halves->first), second = Cleaned(halves->second);
    if (!IsRoom(first) || !IsRoom(second)) return false;

    const model::ElementIndex copy1 = CopyOutOfRing(plan, rows, room);
    if (copy1 == model::kNoElement) return false;
    const model::ElementIndex copy2 = CopyOutOfRing(plan, rows, room);
    if (copy2 == model::kNoElement) {
        platform::Discard(editor::DeleteElementOutOfGroup(plan, rows, copy1),
                          "the copy is gone; at most its estimation rows, copied a moment ago, stay");
        return false;
    }
    GiveOutline(plan, copy1, first);
    GiveOutline(plan, copy2, second);
    UpdateRoomInfo(refresh, copy1);
    UpdateRoomInfo(refresh, copy2);
    return true;
}

}  // namespace rooms
