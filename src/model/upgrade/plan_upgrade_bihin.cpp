#include "model/upgrade/plan_upgrade_bihin.h"

#include <algorithm>
#include <vector>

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

// The kind of the records kept for codes no legacy item has: the symbols' kind, which the legacy table
// carries too.
constexpr int16_t kUnlistedBihinKind = 12;

// A fixture whose code no legacy item has.
struct UnlistedCode {
    int16_t code = 0;
    int32_t uses = 0;
};

// Counts the uses of each legacy item, and of each code no item has: such fixtures stay, drawn as the box
// of a record without symbol.
Status CountUses(Plan& plan, LayerIndex layer, std::vector<UnlistedCode>& unlisted) {
    return ForEachOfLayer(plan, layer, [&plan, &unlisted](ElementIndex, const PlanElement& e) -> Status {
        if (e.Kind() != KindBihin || e.SubType < kFirstCatalogueBihinCode) return {};
        if (BihinLegacyItem* item = FindLegacyItem(plan, e.SubType)) {
            ++item->Uses;
            return {};
        }
        auto found = std::find_if(unlisted.begin(), unlisted.end(),
                                  [&e](const UnlistedCode& u) { return u.code == e.SubType; });
        if (found == unlisted.end()) found = unlisted.insert(unlisted.end(), UnlistedCode{e.SubType, 0});
        ++found->uses;
        return {};
    });
}

BihinRecord& AppendRecord(BihinCatalog& c) {
    if (static_cast<size_t>(c.BihinCount) >= c.BihinTable.size()) {
        c.BihinCapacity = static_cast<int16_t>(c.BihinCapacity + 10);
        c.BihinTable.resize(static_cast<size_t>(c.BihinCapacity) + 1);
    }
    BihinRecord& r = c.BihinTable[static_cast<size_t>(c.BihinCount)];
    r = BihinRecord{};
    ++c.BihinCount;
    return r;
}

void AppendFixture(BihinCatalog& c, const BihinLegacyItem& item, int16_t kind) {
    BihinRecord& r = AppendRecord(c);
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
}

// No name, symbol or part: the record's symbol is the box.
void AppendUnlisted(BihinCatalog& c, const UnlistedCode& u) {
    BihinRecord& r = AppendRecord(c);
    r.Name = "不明";
    r.Code = u.code;
    r.Uses = u.uses;
    r.Kind = kUnlistedBihinKind;
}

}  // namespace

Status SetFixtureOwners(Plan& plan) {
    return SetRecordOwners(plan, kRoomLayers, KindBihin, plan.records.BihinPlaceRecords);
}

Status ConvertOldBihinTable(Plan& plan) {
    plan.bihin = BihinCatalog{};
    plan.bihinKinds.BihinKinds.assign(1, BihinKind{});
    plan.bihinKinds.BihinKindCount = 0;
    for (BihinLegacyKind& kind : plan.bihinKinds.LegacyBihinKinds)
        for (BihinLegacyItem& item : kind.Items) item.Uses = 0;
    std::vector<UnlistedCode> unlisted;
    for (int16_t n = kFirstLayer; n <= kLastLayer; ++n) {
        const LayerIndex layer{n};
        KEST_TRY(ClearPickList(plan, layer));
        KEST_TRY(CountUses(plan, layer, unlisted));
    }
    for (int16_t k = 0; k < kLegacyBihinKindCount; ++k) {
        const BihinLegacyKind& kind = plan.bihinKinds.LegacyBihinKinds[static_cast<size_t>(k)];
        for (size_t i = 0; i < ItemsUsed(kind); ++i)
            if (kind.Items[i].Uses > 0) AppendFixture(plan.bihin, kind.Items[i], k);
    }
    for (const UnlistedCode& u : unlisted) AppendUnlisted(plan.bihin, u);
    return {};
}

}  // namespace model
