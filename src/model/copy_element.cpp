#include "model/copy_element.h"

#include <algorithm>
#include <utility>

#include "model/plan.h"
#include "model/records/kind_table.h"
#include "model/sheet_row_store.h"

namespace model {

namespace {

void CopyElementFields(Plan& plan, ElementIndex from, ElementIndex to) {
    const PlanElement& s = plan.elements.At(from);
    PlanElement& d = plan.elements.At(to);
    const size_t count = static_cast<size_t>(std::max<int16_t>(s.Count, 0));
    // One spare entry, as every creator leaves it.
    PointList& points = plan.elements.WritePoints(to);
    points.assign(count + 1, Point{});
    std::copy_n(s.Points.begin(), std::min(count, s.Points.size()), points.begin());
    d.Count = s.Count;
    d.Link = s.Link;
    d.GroupNext = s.GroupNext;
    d.SubType = s.SubType;
    d.Generated = s.Generated;
    d.Work = s.Work;
    d.Extra = s.Extra;
    d.Flags = static_cast<int16_t>(s.Flags & ~FlagSelected);
}

// Gives the copy a record of its own with the source record's contents and the new owner, the
// estimation rows of the record, and whatever else the kind copies along. Row copies that fail are
// returned (the first failure); the others are still made.
platform::Status CopyKindRecord(Plan& plan, SheetRowStore& rows, ElementIndex element, ElementIndex copy) {
    const ElementKind kind = plan.elements.At(element).Kind();
    const KindRow* row = KindRowOf(kind);
    if (row == nullptr) return {};
    const RecordIndex from = plan.elements.At(element).KindIndex;
    platform::Status copied;
    VisitKindPool(
        kind,
        [&](auto& pool) {
            // Taken by value first: the allocation may grow the table.
            auto source = pool[from];
            const RecordIndex to = row->allocate(plan, copy);
            plan.elements.At(copy).KindIndex = to;
            source.Owner = copy;
            pool[to] = std::move(source);
            if constexpr (requires { pool[to].HasSheet; }) {
                if (row->rows && pool[to].HasSheet != 0)
                    copied.Join(rows.CopySheetRows(*row->rows, element.value(), copy.value()));
            }
            if (row->afterCopy != nullptr)
                copied.Join(row->afterCopy(plan, rows, CopiedRecord{element, copy, from, to}));
        },
        plan.records);
    return copied;
}

}  // namespace

platform::Result<ElementIndex> CopyElement(Plan& plan, SheetRowStore& rows, ElementIndex element,
                                           LayerIndex layer) {
    if (layer == kNoLayer) layer = plan.elements.At(element).Layer;
    const ElementIndex copy = NewElement(plan, layer);
    if (copy == kNoElement) return kNoElement;
    CopyElementFields(plan, element, copy);
    if (plan.elements.At(element).KindIndex != kNoRecord) {
        const platform::Status copied = CopyKindRecord(plan, rows, element, copy);
        if (!copied) return platform::Result<ElementIndex>::Partial(copy, copied.error());
    }
    return copy;
}

}  // namespace model
