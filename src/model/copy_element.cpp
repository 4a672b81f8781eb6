#include "model/copy_element.h"

#include <algorithm>
#include <utility>

#include "model/plan.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "model/records/roof_thickness_records.h"
#include "model/records/stairs_step_records.h"
#include "model/records/sunpou_records.h"
#include "model/sheet_row_store.h"

namespace model {

namespace {

PlanElement& At(Plan& plan, int16_t index) {
    return plan.elements.ElementPool[static_cast<size_t>(index)];
}

void CopyElementFields(Plan& plan, int16_t from, int16_t to) {
    const PlanElement& s = At(plan, from);
    PlanElement& d = At(plan, to);
    const size_t count = static_cast<size_t>(std::max<int16_t>(s.Count, 0));
    // One spare entry, as every creator leaves it.
    d.Points.assign(count + 1, Point{});
    std::copy_n(s.Points.begin(), std::min(count, s.Points.size()), d.Points.begin());
    d.Count = s.Count;
    d.Link = s.Link;
    d.GroupNext = s.GroupNext;
    d.SubType = s.SubType;
    d.Generated = s.Generated;
    d.Work = s.Work;
    d.Extra = s.Extra;
    d.Flags = static_cast<int16_t>(s.Flags & ~FlagSelected);
}

// Allocates the copy's record, gives it the source record's contents and the new owner, and returns
// its index. The source is taken by value first: the allocation may grow the table.
template <typename Record, typename Allocate>
int16_t CopyRecord(Plan& plan, RecordPool<Record>& pool, int16_t from, int16_t copy, Allocate allocate) {
    Record source = pool[from];
    const int16_t to = allocate();
    At(plan, copy).KindIndex = to;
    source.Owner = copy;
    pool[to] = std::move(source);
    return to;
}

// The row copies a copy asks for; the first failure goes to the caller of CopyElement, the others
// are still made.
struct RowCopies {
    SheetRowStore& store;
    platform::Status status;

    void Copy(SheetRowKind kind, int16_t from, int16_t to) {
        status.Join(store.CopySheetRows(kind, from, to));
    }
};

// The record with the estimation rows of its sheet kind, when it has some.
template <typename Record, typename Allocate>
int16_t CopyRecordWithRows(Plan& plan, RowCopies& rows, RecordPool<Record>& pool, int16_t element,
                           int16_t copy, SheetRowKind kind, Allocate allocate) {
    const int16_t to = CopyRecord(plan, pool, At(plan, element).KindIndex, copy, allocate);
    if (pool[to].HasSheet != 0) rows.Copy(kind, element, copy);
    return to;
}

void CopyKabe(Plan& plan, RowCopies& rows, int16_t element, int16_t copy) {
    auto& pool = plan.records.KabeRecords;
    const int16_t to = CopyRecordWithRows(plan, rows, pool, element, copy, SheetRowKind::Other,
                                          [&] { return NewKabeRecord(plan); });
    // The second face of a type-2 wall has rows of its own; the copy keeps Type 2 and needs them.
    if (pool[to].HasSheet != 0 && pool[to].Type == 2) {
        rows.Copy(SheetRowKind::Other, static_cast<int16_t>(-(element + 1)),
                  static_cast<int16_t>(-(copy + 1)));
    }
}

void CopyKindRecord(Plan& plan, RowCopies& rows, int16_t element, int16_t copy) {
    KindRecordTables& t = plan.records;
    const int16_t from = At(plan, element).KindIndex;
    constexpr SheetRowKind kFour = SheetRowKind::Bihin;
    switch (static_cast<ElementKind>(At(plan, element).Kind())) {
        case KindRoom:
            CopyRecordWithRows(plan, rows, t.RoomRecords, element, copy, SheetRowKind::Heya,
                               [&] { return NewRoomRecord(plan, copy); });
            return;
        case KindTategu:
            CopyRecordWithRows(plan, rows, t.TateguRecords, element, copy, SheetRowKind::Tategu,
                               [&] { return NewTateguRecord(plan); });
            return;
        case KindKabe:
            CopyKabe(plan, rows, element, copy);
            return;
        case KindYaneFace:
            CopyYaneFaceAtumi(plan, from, CopyRecord(plan, t.YaneFaceRecords, from, copy, [&] {
                                  return NewYaneFaceRecord(plan);
                              }));
            return;
        case KindBihin:
            CopyRecordWithRows(plan, rows, t.BihinPlaceRecords, element, copy, kFour,
                               [&] { return NewBihinPlaceRecord(plan); });
            ChangeBihinUseCount(plan, At(plan, copy).SubType, BihinUse::Add);
            return;
        case KindDouma:
            CopyRecordWithRows(plan, rows, t.DoumaRecords, element, copy, kFour,
                               [&] { return NewDoumaRecord(plan); });
            return;
        case KindEntotu:
            CopyRecordWithRows(plan, rows, t.EntotuRecords, element, copy, kFour,
                               [&] { return NewEntotuRecord(plan); });
            return;
        case KindRoofWindow:
            CopyRecordWithRows(plan, rows, t.RoofWindowRecords, element, copy, kFour,
                               [&] { return NewRoofWindowRecord(plan); });
            return;
        case KindNokiBase:
            CopyNokiAtumi(plan, from, CopyRecord(plan, t.NokiBaseRecords, from, copy, [&] {
                              return NewNokiBaseRecord(plan);
                          }));
            return;
        case KindKeraba:
            CopyRecord(plan, t.KerabaRecords, from, copy, [&] { return NewKerabaRecord(plan); });
            return;
        case KindKaidan:
            CopyKaidanStep(plan, from,
                           CopyRecordWithRows(plan, rows, t.KaidanRecords, element, copy, kFour,
                                              [&] { return NewKaidanRecord(plan, copy); }));
            return;
        case KindGaikouPart:
            CopyRecordWithRows(plan, rows, t.GaikouPartRecords, element, copy, kFour,
                               [&] { return NewGaikouPartRecord(plan, copy); });
            return;
        case KindGaikouArea:
            CopyRecordWithRows(plan, rows, t.GaikouAreaRecords, element, copy, kFour,
                               [&] { return NewGaikouAreaRecord(plan, copy); });
            return;
        case KindLine:
            CopyRecord(plan, t.LineRecords, from, copy, [&] { return AllocLineRecord(plan, copy); });
            return;
        case KindSunpou:
            CopyRecord(plan, t.SunpouRecords, from, copy, [&] { return AllocSunpouRecord(plan, copy); });
            return;
        case KindYaneOutline:
        case KindNokiLine:
        case KindYaneKabe:
        case KindGaisyu:
        case KindKiso:
        case KindYaneLine:
        case KindKabeatu:
        case KindGroup:
            return;
    }
}

}  // namespace

platform::Result<int16_t> CopyElement(Plan& plan, SheetRowStore& rows, int16_t element, int16_t layer) {
    if (layer == -1) layer = At(plan, element).Layer;
    const int16_t copy = NewElement(plan, layer);
    if (copy == -1) return int16_t{-1};
    CopyElementFields(plan, element, copy);
    RowCopies copies{rows, {}};
    if (At(plan, element).KindIndex != -1) CopyKindRecord(plan, copies, element, copy);
    if (!copies.status) return platform::Result<int16_t>::Partial(copy, copies.status.error());
    return copy;
}

}  // namespace model
