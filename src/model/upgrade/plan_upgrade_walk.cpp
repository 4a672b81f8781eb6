/*
 * Checks data from a plan file before other code follows it: pool membership of an element, the
 * vertex count of an outline, and everything a deletion would touch. PickForDeletion only tests
 * and then lists the element; the caller deletes the list after its walk, so the chain being
 * walked stays intact. Failures come back as errors that name the element.
 */
#include "model/upgrade/plan_upgrade_walk.h"

#include <optional>

#include "model/pick_lists.h"
#include "model/records/kind_table.h"

namespace model {

namespace {

platform::Error ElementError(ElementIndex element, const std::string& what) {
    return platform::Error{"element " + std::to_string(element.value()) + ": " + what};
}

// The smaller of the stated capacity and the last stored index, because the file may state more
// than it holds. With 11 records, a capacity of 20 gives 10 and a capacity of 6 gives 6. An empty
// pool gives -1, which rules out every index.
template <typename Record>
int16_t UpperOf(const RecordPool<Record>& pool) {
    const auto stored = static_cast<int16_t>(pool.Records.size() - 1);
    return pool.Header.Capacity < stored ? pool.Header.Capacity : stored;
}

// The highest record index the release of a kind may touch; empty for kinds without records.
std::optional<int16_t> KindTableUpper(const Plan& plan, ElementKind kind) {
    // Stays empty when the kind has no pool to visit, which the caller takes as nothing to check.
    std::optional<int16_t> upper;
    VisitKindPool(
        kind, [&upper](const auto& pool) { upper = UpperOf(pool); }, plan.records);
    return upper;
}

bool LinkInPool(const ElementStore& s, ElementIndex i) {
    return i == kNoElement || InElementPool(s, i);
}

// Releasing a placed part looks through the exterior layer for other users of its symbol.
platform::Status CheckExteriorLayer(Plan& plan) {
    // All placed parts are checked, not just the one to be deleted, because the search reads their
    // records as well. Parts without a record are passed over.
    return ForEachOfLayer(plan, LayerGaikou,
                          [&plan](ElementIndex i, const PlanElement& e) -> platform::Status {
                              if (e.Kind() != KindGaikouPart || e.KindIndex == kNoRecord) return {};
                              platform::Result<GaikouPartRecord*> r =
                                  KindRecordOf(plan.records.GaikouPartRecords, i, e, RecordNeed::Required);
                              if (!r) return r.error();
                              return {};
                          });
}

}  // namespace

bool InElementPool(const ElementStore& s, ElementIndex i) {
    // The capacity itself is still a valid index.
    return s.Holds(i) && i.value() <= s.ElementCapacity;
}

platform::Result<std::span<const Point>> OutlineOf(ElementIndex element, const PlanElement& e, int least) {
    // A negative count is caught by the first test as long as least is not negative, before the
    // cast would turn it into a huge number. A count of 4 with 6 points is accepted and yields the
    // first 4; a count of 7 fails.
    if (e.Count < least || static_cast<size_t>(e.Count) > e.Points.size())
        return ElementError(element, std::to_string(e.Count) + " vertices do not fit its " +
                                         std::to_string(e.Points.size()) + " points");
    // The span points into the element, so it must not outlive a change of its points.
    return std::span<const Point>(e.Points.data(), static_cast<size_t>(e.Count));
}

platform::Status PickForDeletion(Plan& plan, LayerIndex layer, ElementIndex element) {
    const ElementStore& s = plan.elements;
    const PlanElement& e = s.At(element);
    // The pick list belongs to one layer, so an element that names another would be unlinked from
    // the wrong list.
    if (e.Layer != layer)
        return ElementError(element, "listed in layer " + std::to_string(layer.value()) +
                                         " but names layer " + std::to_string(e.Layer.value()));
    if (!LinkInPool(s, e.LayerNext) || !LinkInPool(s, e.LayerPrev))
        return ElementError(element, "its layer links run out of the pool");
    // The stored kind is used because hidden elements report none through Kind(), yet their
    // records need the same check.
    const ElementKind kind = e.StoredKind();
    if (e.KindIndex != kNoRecord) {
        if (std::optional<int16_t> upper = KindTableUpper(plan, kind)) {
            if (e.KindIndex.value() < 0 || e.KindIndex.value() > *upper)
                return ElementError(element, "kind record " + std::to_string(e.KindIndex.value()) +
                                                 " lies outside its table");
            if (kind == KindGaikouPart)
                if (platform::Status st = CheckExteriorLayer(plan); !st) return st;
        }
    }
    // Reached only when all checks have passed; up to here the plan is unchanged.
    return AddToPickList(plan, element);
}

}  // namespace model
