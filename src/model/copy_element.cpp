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

void CopyElementFields(Plan& plan, ElementIndex from, ElementIndex to) {
    const PlanElement& s = plan.elements.At(from);
    PlanElement& d = plan.elements.At(to);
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
RecordIndex CopyRecord(Plan& plan, RecordPool<Record>& pool, RecordIndex from, ElementIndex copy,
                       Allocate allocate) {
    Record source = pool[from];
    const RecordIndex to = allocate();
    plan.elements.At(copy).KindIndex = to;
    source.Owner = copy;
    pool[to] = std::move(source);
    return to;
}

// The record with the estimation rows of its sheet kind, when it has some.
template <typename Record, typename Allocate>
RecordIndex CopyRecordWithRows(Plan& plan, SheetRowStore& rows, RecordPool<Record>& pool,
                               ElementIndex element, ElementIndex copy, SheetRowKind kind,
                               Allocate allocate) {
    const RecordIndex to = CopyRecord(plan, pool, plan.elements.At(element).KindIndex, copy, allocate);
    if (pool[to].HasSheet != 0) rows.CopySheetRows(kind, element.value(), copy.value());
    return to;
}

void CopyKabe(Plan& plan, SheetRowStore& rows, ElementIndex element, ElementIndex copy) {
    auto& pool = plan.records.KabeRecords;
    const RecordIndex to = CopyRecordWithRows(plan, rows, pool, element, copy, SheetRowKind::Other,
                                              [&] { return NewKabeRecord(plan); });
    // The second face of a type-2 wall has rows of its own; the copy keeps Type 2 and needs them.
    if (pool[to].HasSheet != 0 && pool[to].Type == 2) {
        CopyOtherSheetRows(rows, static_cast<int16_t>(-(element.value() + 1)),
                           static_cast<int16_t>(-(copy.value() + 1)));
    }
}

void CopyKindRecord(Plan& plan, SheetRowStore& rows, ElementIndex element, ElementIndex copy) {
    KindRecordTables& t = plan.records;
    const RecordIndex from = plan.elements.At(element).KindIndex;
    constexpr SheetRowKind kFour = SheetRowKind::Bihin;
    switch (static_cast<ElementKind>(plan.elements.At(element).Kind())) {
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
            ChangeBihinUseCount(plan, plan.elements.At(copy).SubType, BihinUse::Add);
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

ElementIndex CopyElement(Plan& plan, SheetRowStore& rows, ElementIndex element, LayerIndex layer) {
    if (layer == kNoLayer) layer = plan.elements.At(element).Layer;
    const ElementIndex copy = NewElement(plan, layer);
    if (copy == kNoElement) return kNoElement;
    CopyElementFields(plan, element, copy);
    if (plan.elements.At(element).KindIndex != kNoRecord) CopyKindRecord(plan, rows, element, copy);
    return copy;
}

}  // namespace model
