#include "model/upgrade/plan_upgrade_bihin.h"

#include "model/pick_lists.h"
#include "model/plan_file/bihin_blocks.h"
#include "model/upgrade/plan_upgrade_walk.h"

namespace model {

using platform::Status;

namespace {

// Every layer that holds elements: all but the free list and the unused last entry.
constexpr int16_t kFirstLayer = LayerRoom1;
constexpr int16_t kLastLayer = kLayerHeadCount - 2;

size_t ItemsUsed(const BihinLegacyKind& kind) {
    if (kind.Count <= 0) return 0;
    const auto count = static_cast<size_t>(kind.Count);
    return count < kind.Items.size() ? count : kind.Items.size();
}

BihinLegacyItem* FindLegacyItem(Plan& plan, int16_t code) {
    for (BihinLegacyKind& kind : plan.bihinKinds.LegacyBihinKinds)
        for (size_t i = 0; i < ItemsUsed(kind); ++i)
            if (kind.Items[i].Code == code) return &kind.Items[i];
    return nullptr;
}

// Counts the uses of each legacy item; fixtures of no item go on the pick list.
Status CountUses(Plan& plan, LayerIndex layer) {
    return ForEachOfLayer(plan, layer, [&plan, layer](ElementIndex i, const PlanElement& e) -> Status {
        if (e.Kind() != KindBihin || e.SubType < kFirstCatalogueBihinCode) return {};
        if (BihinLegacyItem* item = FindLegacyItem(plan, e.SubType)) {
            ++item->Uses;
            return {};
        }
        return PickForDeletion(plan, layer, i);
    });
}

void AppendFixture(BihinCatalog& c, const BihinLegacyItem& item, int16_t kind) {
    if (static_cast<size_t>(c.BihinCount) >= c.BihinTable.size()) {
        c.BihinCapacity = static_cast<int16_t>(c.BihinCapacity + 10);
        c.BihinTable.resize(static_cast<size_t>(c.BihinCapacity) + 1);
    }
    BihinRecord& r = c.BihinTable[static_cast<size_t>(c.BihinCount)];
    r = BihinRecord{};
    r.Name = item.Name;
    r.Symbol = item.Symbol;
    r.Code = item.Code;
    r.Left = item.Left;
    r.Top = item.Top;
    r.Right = item.Right;
    r.Bottom = item.Bottom;
    r.Uses = item.Uses;
    r.Flags = item.Flags;
    r.Kind = kind;
    ++c.BihinCount;
}

}  // namespace

Status SetFixtureOwners(Plan& plan) {
    return SetRecordOwners(plan, kRoomLayers, KindBihin, plan.records.BihinPlaceRecords);
}

Status ConvertOldBihinTable(Plan& plan, SheetRowStore& rows) {
    plan.bihin = BihinCatalog{};
    plan.bihinKinds.BihinKinds.assign(1, BihinKind{});
    plan.bihinKinds.BihinKindCount = 0;
    for (BihinLegacyKind& kind : plan.bihinKinds.LegacyBihinKinds)
        for (BihinLegacyItem& item : kind.Items) item.Uses = 0;
    for (int16_t n = kFirstLayer; n <= kLastLayer; ++n) {
        const LayerIndex layer{n};
        KEST_TRY(ClearPickList(plan, layer));
        KEST_TRY(CountUses(plan, layer));
        KEST_TRY(DeletePickList(plan, rows, layer));
    }
    for (int16_t k = 0; k < kLegacyBihinKindCount; ++k) {
        const BihinLegacyKind& kind = plan.bihinKinds.LegacyBihinKinds[static_cast<size_t>(k)];
        for (size_t i = 0; i < ItemsUsed(kind); ++i)
            if (kind.Items[i].Uses > 0) AppendFixture(plan.bihin, kind.Items[i], k);
    }
    return {};
}

}  // namespace model
